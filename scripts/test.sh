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
ctest --output-on-failure --no-tests=error -j "$(nproc)"
