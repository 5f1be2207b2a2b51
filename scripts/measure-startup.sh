#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Daybrook developers
# Start-up and resident memory of Daybrook against a bare Qt window (the floor), on a private
# Xvfb. Daybrook runs with an empty data folder, with the generated ten-year data folder and
# with the fifty-year one. Prints every run, then medians and ratios to the floor.
#   scripts/measure-startup.sh [RUNS]      (DAYBROOK_BUILD_DIR: the build folder, default build)
# DAYBROOK_BASELINE_DIR: a second build (an earlier commit) whose daybrook joins the runs with
# the same ten-year data folder, for a before/after in one run.
# Orage runs too when it is installed (Debian package orage; not needed by the tests).
# DAYBROOK_FIFTY_YEARS=0 leaves out the third Daybrook, with the fifty-year data folder
# (daybrook-perfdata at scale 5; making it takes about half a minute).
# Needs a build with the benchmarks on: targets daybrook, daybrook_data, bare-qt-window,
# daybrook-startup and daybrook-perfdata.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${DAYBROOK_BUILD_DIR:-build}")
runs=${1:-7}
for tool in bin/daybrook bench/bare-qt-window bench/daybrook-startup bench/daybrook-perfdata; do
    [[ -x $build/$tool ]] || { echo "missing $build/$tool: build it first" >&2; exit 1; }
done

work=$(mktemp -d /tmp/daybrook-startup.XXXXXX)
trap 'rm -rf "$work"' EXIT
fifty=${DAYBROOK_FIFTY_YEARS:-1}
copies=(empty full)
[[ $fifty == 1 ]] && copies+=(fifty)
# Program folders (the data folder is <program folder>/Settings/): one empty, one with ten years
# and one with fifty years of data.
for copy in "${copies[@]}"; do
    cp -a "$build/bin" "$work/$copy"
    rm -rf "$work/$copy/Settings"
done
"$build/bench/daybrook-perfdata" "$work/full/Settings" >/dev/null
if [[ $fifty == 1 ]]; then
    "$build/bench/daybrook-perfdata" "$work/fifty/Settings" 5 >/dev/null
fi
baseline=${DAYBROOK_BASELINE_DIR:+$(realpath "$DAYBROOK_BASELINE_DIR")}
if [[ -n $baseline ]]; then
    cp -a "$baseline/bin" "$work/baseline"
    rm -rf "$work/baseline/Settings"
    cp -a "$work/full/Settings" "$work/baseline/Settings"
fi

# A private home, so nothing of the user's own desktop settings takes part.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_RUNTIME_DIR=$work/runtime
# A private temporary folder too: the single-copy socket lives there, and a Daybrook that
# another user of the machine runs would otherwise take the start for a second copy.
export TMPDIR=$work/tmp
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$TMPDIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# Orage (another desktop calendar, when installed) joins the runs as a point of comparison; its
# runs end at its main window, titled Orage.
programs=("bare-qt=$build/bench/bare-qt-window")
if command -v orage >/dev/null; then
    programs+=(--title Orage "orage=$(command -v orage)")
fi
# Daybrook's desklet may map before the main window: its runs end at the window titled Daybrook.
programs+=(--title Daybrook "daybrook-0=$work/empty/daybrook" "daybrook-10y=$work/full/daybrook")
if [[ $fifty == 1 ]]; then
    programs+=("daybrook-50y=$work/fifty/daybrook")
fi
if [[ -n $baseline ]]; then
    programs+=("baseline-10y=$work/baseline/daybrook")
fi
xvfb-run -a -s "-screen 0 1280x900x24" "$build/bench/daybrook-startup" --runs "$runs" "${programs[@]}"
