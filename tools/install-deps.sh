#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need, and nothing else.
#   tools/install-deps.sh          the build and the tests (GCC)
#   tools/install-deps.sh --fuzz   also clang and libFuzzer, for tools/fuzz.sh only
set -euo pipefail

packages=(
  cmake ninja-build ccache g++ lld
  qt6-base-dev qt6-pdf-dev libqt6opengl6-dev qt6-svg-dev
  libglu1-mesa-dev libgl-dev libgl1-mesa-dri
  zlib1g-dev libpcre2-dev libjpeg-dev
  libgtest-dev libgmock-dev libbenchmark-dev clang-format
  xvfb xauth fonts-liberation2 fonts-dejavu-core
  qt6-translations-l10n
  desktop-file-utils shared-mime-info
  # the start check (tools/check-start.sh): finding the program's window and closing it
  xdotool libx11-dev
)
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
