#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Daybrook developers
# Runs a command on a private session bus with a Secret Service of its own (gnome-keyring,
# unlocked, in a temporary home), so that a test never touches the user's own keyring.
set -eu
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config"
export XDG_RUNTIME_DIR="$home/run"
mkdir -p "$HOME/.cache" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
dbus-run-session -- sh -c \
    'printf keyring | gnome-keyring-daemon --unlock --components=secrets >/dev/null &&
     DAYBROOK_TEST_KEYRING=1 "$@"' sh "$@"
