#!/usr/bin/env bash
# Runs a command (a test binary) under a home and a settings folder of the check's own, both
# fresh and empty ($HOME and $XDG_CONFIG_HOME, removed when the check ends), and fails, naming
# what it found, when anything appeared or changed there: a command that keeps its settings in
# a folder of its own writes nothing into the settings of the environment it was given. Being
# the check's own, no other program on the desktop writes there during the run.
#   scripts/settings-untouched.sh command [arguments...]
# The command's exit code is passed on when nothing changed.
set -euo pipefail
if [ $# -eq 0 ]; then
    echo "usage: $0 command [arguments...]" >&2
    exit 2
fi
given=$(mktemp -d)
trap 'rm -rf "$given"' EXIT
mkdir "$given/home" "$given/config"

# Everything under the two folders: its kind, modification time and size, and each file's
# checksum (a file rewritten within the same second, at the same size, differs there).
snapshot() {
    (
        cd "$given"
        find . -printf '%p %y %T@ %s\n' | sort
        find . -type f -exec md5sum {} + | sort
    )
}
before=$(snapshot)
status=0
HOME="$given/home" XDG_CONFIG_HOME="$given/config" "$@" || status=$?
after=$(snapshot)
if [ "$before" != "$after" ]; then
    echo "settings-untouched: the run changed the home or the settings folder it was given" \
        "(home: ./home, settings: ./config):" >&2
    diff <(echo "$before") <(echo "$after") >&2 || true
    exit 1
fi
exit "$status"
