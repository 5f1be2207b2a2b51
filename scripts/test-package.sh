#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Daybrook developers
# Builds the Debian package and tries it as a user would: checks what it holds, installs it
# with apt-get, starts /usr/bin/daybrook offscreen with a fresh home folder and waits for the
# weather (the weather service it starts itself, the cache files, the data folder), starts it
# once more with the weather host elsewhere (no service then), and removes the package again,
# checking nothing of it is left in /usr. Needs root (or sudo) for apt-get and for a network
# namespace of its own, where port 8642 and the single-copy socket are Daybrook's alone.
# Refuses to run when a daybrook package is installed already, so it never replaces one.
# Daybrook itself runs as the user nobody, with the fresh home folder.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
daybrook_install dpkg-dev iproute2 util-linux procps lintian appstream

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

if dpkg-query -W -f='${Status}' daybrook 2>/dev/null | grep -q "ok installed"; then
    echo "test-package: a daybrook package is installed already; remove it first" >&2
    exit 1
fi

fail() { echo "test-package: FAILED: $*" >&2; exit 1; }

deb=$(bash scripts/package.sh | tail -n 1)
echo "Package: $deb"

# 1. The contents.
contents=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|')
for path in /usr/bin/daybrook /usr/bin/daybrook-weatherd \
    /usr/lib/daybrook/daybrook /usr/lib/daybrook/daybrook-weatherd /usr/lib/daybrook/bldc.wcd \
    /usr/lib/daybrook/daybrook-sound.so \
    /usr/lib/daybrook/current.wmt /usr/lib/daybrook/Sounds/ /usr/lib/daybrook/Themes/ \
    /usr/lib/daybrook/Images/Icons32/ /usr/lib/daybrook/help/ \
    /usr/share/applications/daybrook.desktop \
    /usr/share/icons/hicolor/48x48/apps/daybrook.png \
    /usr/share/icons/hicolor/256x256/apps/daybrook.png \
    /usr/share/metainfo/io.github.daybrook.Daybrook.metainfo.xml \
    /usr/share/man/man1/daybrook.1.gz /usr/share/man/man1/daybrook-weatherd.1.gz \
    /usr/share/bash-completion/completions/daybrook \
    /usr/share/doc/daybrook/copyright; do
    grep -qxF "$path" <<<"$contents" || fail "$path is not in the package"
done
dpkg-deb -f "$deb" Depends | grep -q "qt6-qpa-plugins" || fail "no dependency on the Qt plugins"
dpkg-deb -f "$deb" Depends | grep -q "qt6-wayland" || fail "no dependency on Qt's Wayland plugin"
echo "Contents: the programs, shipped files, menu entry, icons, metainfo and man pages are in"

# The package's policy checks (errors fail, warnings are shown) and the metainfo.
lintian --fail-on error --tag-display-limit 0 "$deb" || fail "lintian reports errors"
metainfo_dir=$(mktemp -d)
metainfo=$metainfo_dir/io.github.daybrook.Daybrook.metainfo.xml
dpkg-deb --fsys-tarfile "$deb" |
    tar -xO ./usr/share/metainfo/io.github.daybrook.Daybrook.metainfo.xml >"$metainfo"
validated=0
appstreamcli validate --no-net "$metainfo" || validated=$?
rm -rf "$metainfo_dir"
[ "$validated" -eq 0 ] || fail "appstreamcli rejects the metainfo"

# 2. Install; from here on the package is removed again however the test ends.
home=$(mktemp -d /tmp/daybrook-package-test.XXXXXX)
cleanup() {
    local status=$?
    if dpkg-query -W -f='${Status}' daybrook 2>/dev/null | grep -q "ok installed"; then
        DEBIAN_FRONTEND=noninteractive $sudo apt-get purge -y -qq daybrook >/dev/null || status=1
    fi
    rm -rf "$home"
    exit "$status"
}
trap cleanup EXIT
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$deb" >/dev/null
installed_files=$(dpkg -L daybrook)
echo "Installed: $(dpkg-query -W -f='${Package} ${Version}' daybrook)"

# Runs /usr/bin/daybrook in a network namespace of its own with the fresh home folder until
# the weather has arrived (or 60 s have passed), then asks it to exit (SIGTERM, as at logout).
# $1: the [Weather] "Host" to set, "" for the default. Prints Daybrook's terminal output.
run_daybrook() {
    local host=$1 data="$home/.local/share/daybrook"
    rm -rf "$home" && mkdir -p "$data" "$home/tmp"
    # A place chosen beforehand, so the first start fetches instead of opening the location search.
    printf '[Weather]\r\nLocId=US0001\r\n' >"$data/settings.ini"
    if [ -n "$host" ]; then printf 'Host=%s\r\n' "$host" >>"$data/settings.ini"; fi
    # Daybrook runs as an ordinary user (nobody): root could write the installed program folder,
    # which then counts as a portable one and would get the data folder.
    chown -R 65534:65534 "$home"
    $sudo unshare --net env -i PATH=/usr/bin:/bin HOME="$home" TMPDIR="$home/tmp" LANG=C.UTF-8 \
        QT_QPA_PLATFORM=offscreen bash -c '
        ip link set lo up
        setpriv --reuid=65534 --regid=65534 --clear-groups /usr/bin/daybrook >"$HOME/out.log" 2>&1 &
        pid=$!
        for _ in $(seq 1 600); do
            ls "$HOME"/.local/share/daybrook/*/*.xml >/dev/null 2>&1 && break
            [ -n "'"$host"'" ] && [ $SECONDS -ge 8 ] && break
            kill -0 $pid 2>/dev/null || break
            sleep 0.1
        done
        child=$(pgrep -P $pid -f daybrook-weatherd || true)
        echo "child=$child" >"$HOME/child"
        ls "$HOME"/.local/share/daybrook/*/*.xml >"$HOME/cache" 2>/dev/null || true
        kill -TERM $pid
        for _ in $(seq 1 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
        kill -0 $pid 2>/dev/null && { echo "daybrook did not exit" >>"$HOME/out.log"; kill -KILL $pid; }
        if [ -n "$child" ] && kill -0 "$child" 2>/dev/null; then
            echo "the weather service outlived daybrook" >>"$HOME/out.log"
            kill -KILL "$child"
        fi
        true'
}

# 3. The default host: Daybrook starts the installed service and the weather arrives.
started=$(date +%s)
run_daybrook ""
cat "$home/out.log"
grep -q "^child=[0-9]" "$home/child" || fail "daybrook started no daybrook-weatherd"
grep -q "Started /usr/lib/daybrook/daybrook-weatherd on http://127.0.0.1:8642" "$home/out.log" ||
    fail "daybrook did not log the service it started"
[ -s "$home/cache" ] || fail "no weather arrived in the cache"
grep -q "outlived\|did not exit" "$home/out.log" && fail "the service or daybrook did not stop"
for file in settings.ini datacomp.wcd daybrook-weatherd.log; do
    [ -e "$home/.local/share/daybrook/$file" ] || fail "$file is not in ~/.local/share/daybrook"
done
echo "Weather: arrived from the service daybrook started ($(wc -l <"$home/cache") cache files," \
    "$(($(date +%s) - started)) s)"

# 4. A host elsewhere: no service is started.
run_daybrook "http://127.0.0.1:9"
grep -q "^child=$" "$home/child" || fail "daybrook started a service for a host elsewhere"
echo "Host elsewhere: no service started"

# 5. Remove; nothing of the package stays in /usr.
DEBIAN_FRONTEND=noninteractive $sudo apt-get purge -y -qq daybrook >/dev/null
while read -r path; do
    if [ -e "$path" ] || [ -L "$path" ]; then
        case "$path" in *daybrook*) fail "$path is left after the removal" ;; esac
    fi
done <<<"$installed_files"
left=$(find /usr -path /usr/local -prune -o -iname '*daybrook*' -print)
[ -z "$left" ] || fail "left in /usr: $left"
echo "Removed: nothing of daybrook is left in /usr"
echo "test-package: passed"
