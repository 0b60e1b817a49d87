#!/usr/bin/env bash
# Runs a command on a desktop of its own: an X server (Xvfb) on a free display with the openbox
# window manager on it, so that what a window manager does to windows (frames, titles, popups
# placed by the system) is seen as on a user's machine. Both are stopped when the command ends,
# also when it fails or is interrupted; the command's exit code is passed on.
#   scripts/x-desktop.sh [--screen WIDTHxHEIGHTxDEPTH] [--dpi N] [--xft-dpi N] command [arguments...]
# The screen is 1280x800x24 unless given; its resolution 96 dots per inch unless given (as the
# server reports it: openbox sets its titles at it). --xft-dpi puts Xft.dpi into the desktop's
# resources, as a desktop that enlarges its text does: openbox then sets its titles at it and
# Qt scales the program by it over 96. The command runs with QT_QPA_PLATFORM=xcb and DISPLAY
# set to the new display; QT_SCALE_FACTOR and the rest of the environment pass through.
set -euo pipefail

usage="usage: $0 [--screen WxHxD] [--dpi N] [--xft-dpi N] command [arguments...]"
screen=1280x800x24
dpi=96
xft_dpi=""
while [ $# -gt 0 ]; do
    case "$1" in
    --screen)
        screen=${2:?"--screen needs a size, e.g. 1920x1080x24"}
        shift 2
        ;;
    --dpi)
        dpi=${2:?"--dpi needs dots per inch, e.g. 100"}
        shift 2
        ;;
    --xft-dpi)
        xft_dpi=${2:?"--xft-dpi needs dots per inch, e.g. 120"}
        shift 2
        ;;
    *)
        break
        ;;
    esac
done
for value in "$dpi" "$xft_dpi"; do
    case "$value" in
    *[!0-9]*)
        echo "x-desktop: a resolution is a whole number of dots per inch, not '$value'" >&2
        echo "$usage" >&2
        exit 2
        ;;
    esac
done
if [ $# -eq 0 ]; then
    echo "$usage" >&2
    exit 2
fi
tools=(Xvfb openbox)
if [ -n "$xft_dpi" ]; then
    tools+=(xprop)
fi
for tool in "${tools[@]}"; do
    if ! command -v "$tool" >/dev/null; then
        echo "x-desktop: $tool is not installed (scripts/install-deps.sh installs it)" >&2
        exit 2
    fi
done

# How long the server and the window manager may take to start on a busy machine.
wait_limit=${TANDRIL_X_WAIT:-60}

work=$(mktemp -d)
xvfb_pid=""
openbox_pid=""
command_pid=""
stop() {
    if [ -n "$command_pid" ]; then
        kill "$command_pid" 2>/dev/null || true
        wait "$command_pid" 2>/dev/null || true
    fi
    if [ -n "$openbox_pid" ]; then
        kill "$openbox_pid" 2>/dev/null || true
        wait "$openbox_pid" 2>/dev/null || true
    fi
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Waits until `test_command` succeeds, or says what did not start and fails.
wait_for() {
    local what=$1 pid=$2 test_command=$3 waited=0
    until eval "$test_command"; do
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "x-desktop: $what ended while starting" >&2
            cat "$work/$what.log" >&2 || true
            return 1
        fi
        if [ "$waited" -ge $((wait_limit * 10)) ]; then
            echo "x-desktop: $what did not start within $wait_limit s" >&2
            cat "$work/$what.log" >&2 || true
            return 1
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
}

# The desktop's settings, caches and home are its own: neither openbox nor the command reads
# the user's settings (a file dialog's saved columns, a window manager's theme) or writes them.
mkdir -p "$work/home" "$work/config" "$work/cache"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"

# Xvfb picks a free display itself and writes its number once it accepts clients. The file is
# there before Xvfb starts, so that the wait reads an empty file rather than none.
: >"$work/display"
Xvfb -displayfd 3 -screen 0 "$screen" -dpi "$dpi" -nolisten tcp -noreset \
    3>"$work/display" >"$work/Xvfb.log" 2>&1 &
xvfb_pid=$!
wait_for Xvfb "$xvfb_pid" '[ "$(wc -l <"$work/display")" -ge 1 ]'
display=":$(tr -d '[:space:]' <"$work/display")"

# The desktop's resources, as xrdb leaves them on the root window: read by openbox and by Qt
# as they connect, so set before either starts.
if [ -n "$xft_dpi" ]; then
    DISPLAY=$display xprop -root -format RESOURCE_MANAGER 8s \
        -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s\n' "$xft_dpi")"
fi

# openbox runs its startup command once it manages the screen.
DISPLAY=$display openbox --sm-disable --startup "touch $work/openbox.ready" \
    >"$work/openbox.log" 2>&1 &
openbox_pid=$!
wait_for openbox "$openbox_pid" '[ -e "$work/openbox.ready" ]'

# Qt keeps its runtime files in a folder of the user's own; the desktop has one of its own.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

# The command waited for in the background, so that a signal to this script stops it too.
DISPLAY=$display QT_QPA_PLATFORM=xcb "$@" &
command_pid=$!
status=0
wait "$command_pid" || status=$?
command_pid=""
exit "$status"
