#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Tandril needs.
# Safe to run again: apt-get skips what is already there. A fresh machine often runs its own
# updates at first boot: while another apt or dpkg holds the package manager's lock, this
# script waits for it (up to TANDRIL_APT_WAIT seconds, 30 minutes unless set) instead of failing.
set -euo pipefail
packages=(
    cmake ninja-build g++ pkg-config lld
    qt6-base-dev qt6-qpa-plugins libgl-dev qt6-translations-l10n
    libsqlite3-dev sqlite3
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation2 fonts-dejavu-core
    poppler-utils
    # The window tests' desktop: an X server and a window manager. Qt's xcb platform plugin
    # is part of libqt6gui6, whose dependencies bring every X library the plugin loads.
    xvfb openbox
    # The X connection's own screen and resources are read through libxcb; the window tests'
    # desktop is given its text resolution (Xft.dpi) with xprop.
    libxcb1-dev x11-utils
    # A print job goes to the print system through libcups; the print tests start a print
    # server of their own (cupsd), set up its queues with the CUPS commands, and let them write
    # each job's PDF to a file through pdftopdf.
    libcups2-dev cups-daemon cups-client cups-filters-core-drivers
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
wait_limit=${TANDRIL_APT_WAIT:-1800}

# apt-get with the lock waited for: apt's own timeout covers dpkg's lock; a lock it still
# reports busy (the package lists' lock of an update running elsewhere) is retried until the
# time is up. Any other failure ends the script at once.
apt_get() {
    local started log status
    started=$(date +%s)
    log=$(mktemp)
    while :; do
        status=0
        $SUDO apt-get -o DPkg::Lock::Timeout=60 "$@" 2>"$log" || status=$?
        cat "$log" >&2
        if [ "$status" -eq 0 ]; then
            rm -f "$log"
            return 0
        fi
        if ! grep -qiE 'could not get lock|unable to lock|is another process using it' "$log" ||
            [ $(($(date +%s) - started)) -ge "$wait_limit" ]; then
            rm -f "$log"
            return "$status"
        fi
        echo "install-deps: the package manager is busy (another update is running); waiting..." >&2
        sleep 10
    done
}

apt_get update
apt_get install -y --no-install-recommends "${missing[@]}"
