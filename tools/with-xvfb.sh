#!/usr/bin/env bash
# Runs a command on an X server.
#
#   with-xvfb.sh command...             on the server that DISPLAY names, or else on one of its own
#                                       (Xvfb, 1280x1024, 24 bits) that ends with the command
#   with-xvfb.sh --pool N command...    as above, and with N more servers of its own that end with
#                                       the command; VYX_DISPLAY_RESOURCES names a CTest resource file
#                                       that offers them as the resource "displays", one slot each
#
# Under CTest with resource allocation (tools/test.sh), a test that needs a display is given one
# server of the pool for itself (CTEST_RESOURCE_GROUP_0_DISPLAYS) and runs on it: no other test's
# window takes its focus, grabs its popups or moves its pointer. Without resource allocation a test
# uses DISPLAY, or a server of its own when none is set.
# The servers choose free display numbers themselves (-displayfd), so many of these can start at
# once; `xvfb-run -a` picks the number before the server starts, and two runs started together
# could take the same one and fail.
set -u

if [ -n "${CTEST_RESOURCE_GROUP_0_DISPLAYS:-}" ]; then
    # "id:NN,slots:1": the id is the display number.
    id=${CTEST_RESOURCE_GROUP_0_DISPLAYS#id:}
    id=${id%%,*}
    export DISPLAY=":$id"
    exec "$@"
fi

pool=0
if [ "${1:-}" = "--pool" ]; then
    pool=$2
    shift 2
    case $pool in
    '' | *[!0-9]*)
        echo "with-xvfb: --pool needs a number" >&2
        exit 2
        ;;
    esac
fi
if [ -n "${DISPLAY:-}" ] && [ "$pool" -eq 0 ]; then
    exec "$@"
fi

dir=$(mktemp -d "${TMPDIR:-/tmp}/vyx-xvfb.XXXXXX") || exit 1
servers=()
finish() {
    for server in "${servers[@]}"; do
        kill "$server" 2>/dev/null
    done
    for server in "${servers[@]}"; do
        wait "$server" 2>/dev/null
    done
    rm -rf "$dir"
}
trap finish EXIT

# start_server NAME: starts one server; its display number goes to $dir/NAME.
# -noreset: the server stays as it is between the clients of a whole test run.
start_server() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$dir/$1" 2>"$dir/$1.log" &
    servers+=($!)
}

# wait_server NAME PID: waits until the server writes its display number and a newline, which it
# does once it accepts clients.
wait_server() {
    for _ in $(seq 600); do
        [ "$(wc -l <"$dir/$1")" -ge 1 ] && return 0
        if ! kill -0 "$2" 2>/dev/null; then
            echo "with-xvfb: Xvfb did not start:" >&2
            cat "$dir/$1.log" >&2
            exit 1
        fi
        sleep 0.1
    done
    echo "with-xvfb: Xvfb gave no display number within 60 s" >&2
    exit 1
}

names=()
if [ -z "${DISPLAY:-}" ]; then
    names+=(main)
fi
for i in $(seq "$pool"); do
    names+=("pool$i")
done
for name in "${names[@]}"; do
    start_server "$name"
done
for i in "${!names[@]}"; do
    wait_server "${names[$i]}" "${servers[$i]}"
done

if [ -z "${DISPLAY:-}" ]; then
    export DISPLAY=":$(head -n1 "$dir/main")"
fi
if [ "$pool" -gt 0 ]; then
    {
        printf '{"version": {"major": 1, "minor": 0}, "local": [{"displays": ['
        sep=
        for i in $(seq "$pool"); do
            printf '%s{"id": "%s", "slots": 1}' "$sep" "$(head -n1 "$dir/pool$i")"
            sep=', '
        done
        printf ']}]}\n'
    } >"$dir/resources.json"
    export VYX_DISPLAY_RESOURCES="$dir/resources.json"
fi
"$@"
