#!/usr/bin/env bash
# Runs a command on an X server: the one that DISPLAY names, or else one of its own (Xvfb,
# 1280x1024, 24 bits) that ends with the command. tools/test.sh starts one server for the whole test
# run, so each test that needs a display uses it; a test run on its own gets its own server.
# The server chooses a free display number itself (-displayfd), so many of these can start at once;
# `xvfb-run -a` picks the number before the server starts, and two runs started together could
# take the same one and fail.
set -u
if [ -n "${DISPLAY:-}" ]; then
    exec "$@"
fi
dir=$(mktemp -d "${TMPDIR:-/tmp}/vyx-xvfb.XXXXXX") || exit 1
# -noreset: the server stays as it is between the clients of a whole test run.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/log" &
server=$!
finish() {
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    rm -rf "$dir"
}
trap finish EXIT
# The server writes its display number and a newline once it accepts clients.
for _ in $(seq 600); do
    [ "$(wc -l <"$dir/display")" -ge 1 ] && break
    if ! kill -0 "$server" 2>/dev/null; then
        echo "with-xvfb: Xvfb did not start:" >&2
        cat "$dir/log" >&2
        exit 1
    fi
    sleep 0.1
done
if [ "$(wc -l <"$dir/display")" -lt 1 ]; then
    echo "with-xvfb: Xvfb gave no display number within 60 s" >&2
    exit 1
fi
export DISPLAY=":$(head -n1 "$dir/display")"
"$@"
