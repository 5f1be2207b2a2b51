#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Daybrook developers
# Runs a command as a client of a headless Weston of its own (no X server anywhere): a private
# runtime folder holds the compositor's socket, DISPLAY is unset, and Qt is asked for Wayland.
# The compositor ends with the command; the command's exit status is the script's.
set -eu
runtime=$(mktemp -d)
weston_pid=""
# shellcheck disable=SC2317 # called by the trap
cleanup() {
    if [ -n "$weston_pid" ]; then kill "$weston_pid" 2>/dev/null || true; fi
    if [ -n "$weston_pid" ]; then wait "$weston_pid" 2>/dev/null || true; fi
    rm -rf "$runtime"
}
trap cleanup EXIT
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
unset DISPLAY
weston --backend=headless-backend.so --socket=daybrook-test --width=1280 --height=900 \
    --idle-time=0 --log="$runtime/weston.log" &
weston_pid=$!
tries=0
while [ ! -S "$runtime/daybrook-test" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 200 ] || ! kill -0 "$weston_pid" 2>/dev/null; then
        echo "with-weston: Weston did not start" >&2
        cat "$runtime/weston.log" >&2 || true
        exit 1
    fi
    sleep 0.05
done
export WAYLAND_DISPLAY=daybrook-test QT_QPA_PLATFORM=wayland
# A headless Weston has no seat, and Qt 6.4's Wayland text input then dereferences the missing
# input device when a text cursor is drawn; the compose input context stands in for it.
export QT_IM_MODULE=compose
status=0
"$@" || status=$?
exit "$status"
