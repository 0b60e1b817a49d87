#!/usr/bin/env bash
# Installs what is missing, builds, and starts Tandril in the current folder:
# the program keeps Tandril.MDB and Lumbrat.MDB in the folder it is started from.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build.sh"
exec "$root/build/src/app/tandril"
