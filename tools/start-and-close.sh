#!/usr/bin/env bash
# Starts the program on the X server of DISPLAY with a home folder of its own, waits until its main
# window is mapped, closes that window as a window manager would (the WM_DELETE_WINDOW message) and
# expects the program to end with status 0 within 30 s. Prints the program's output when it fails.
#   tools/start-and-close.sh <program>
set -euo pipefail
program=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/vyx-start.XXXXXX")
pid=
finish() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT
fail() {
    echo "start-and-close: $*" >&2
    sed 's/^/  | /' "$work/output" >&2
    exit 1
}

# What a window manager sends when the user closes a window.
c++ -x c++ -o "$work/wm-delete" - -lX11 <<'CODE'
#include <X11/Xlib.h>
#include <cstdlib>
int main(int argc, char** argv)
{
    Display* display = argc == 2 ? XOpenDisplay(nullptr) : nullptr;
    if (display == nullptr)
        return 2;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    XCloseDisplay(display);
    return 0;
}
CODE

home=$work/home
mkdir -p "$home"
HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache \
    LIBGL_ALWAYS_SOFTWARE=1 "$program" >"$work/output" 2>&1 &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" --name '.' 2>/dev/null | head -n1) || true
[ -n "$window" ] || fail "no window of $program was mapped within 60 s"
echo "$program: window \"$(xdotool getwindowname "$window")\" mapped; closing it"
"$work/wm-delete" "$window"
for _ in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "$program still runs 30 s after its window was closed"
status=0
wait "$pid" || status=$?
pid=
[ $status -eq 0 ] || fail "$program ended with status $status"
echo "$program: ended with status 0"
