#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, and runs every test: offscreen, and
# the window tests (Desktop*) again under an X server with a window manager, each entry on a
# display of its own (scripts/x-desktop.sh).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export QT_QPA_PLATFORM=offscreen
export LANG=C.UTF-8
export TZ=Europe/Sofia
"$root/scripts/build.sh" -DTANDRIL_WERROR=ON
cd "$root/build"
# The tests read and write settings in a folder of the run's own, never the user's (each test
# binary also makes one of its own); set after the build, whose compiler cache stays the user's.
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
mkdir -p "$settings/home" "$settings/config" "$settings/cache"
export HOME="$settings/home" XDG_CONFIG_HOME="$settings/config" XDG_CACHE_HOME="$settings/cache"
ctest --output-on-failure --no-tests=error -j "$(nproc)"
