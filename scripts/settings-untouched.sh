#!/usr/bin/env bash
# Runs a command (a test binary) and checks that it left the settings of the environment it was
# given as they were: the settings folder ($XDG_CONFIG_HOME, and ~/.config) keeps its files,
# their times and their contents, or stays missing. Fails, naming what changed, when not.
#   scripts/settings-untouched.sh command [arguments...]
set -euo pipefail
if [ $# -eq 0 ]; then
    echo "usage: $0 command [arguments...]" >&2
    exit 2
fi
folders=("$HOME/.config")
if [ -n "${XDG_CONFIG_HOME:-}" ] && [ "$XDG_CONFIG_HOME" != "$HOME/.config" ]; then
    folders+=("$XDG_CONFIG_HOME")
fi
# The folder itself, and its files (not other programs' folders, which change on their own):
# name, modification time, size and checksum.
snapshot() {
    local folder
    for folder in "${folders[@]}"; do
        if [ ! -d "$folder" ]; then
            echo "$folder: missing"
            continue
        fi
        echo "$folder: $(stat -c '%y' "$folder")"
        find "$folder" -maxdepth 1 -type f -printf '%p %T@ %s\n' | sort
        find "$folder" -maxdepth 2 -path "$folder/QtProject*" -type f -exec md5sum {} + | sort
    done
}
before=$(snapshot)
status=0
"$@" || status=$?
after=$(snapshot)
if [ "$before" != "$after" ]; then
    echo "settings-untouched: the run changed the user's settings:" >&2
    diff <(echo "$before") <(echo "$after") >&2 || true
    exit 1
fi
exit "$status"
