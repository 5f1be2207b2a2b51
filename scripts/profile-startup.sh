#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Daybrook developers
# Start-up work of Daybrook in instructions: one start under callgrind with the generated
# ten-year data folder on a private Xvfb, ended with SIGTERM a few seconds after the main window
# mapped (so the first paint is in the profile). Prints the inclusive counts of the start-up
# steps; the whole profile stays in OUT for callgrind_annotate.
#   scripts/profile-startup.sh [OUT]      (default /tmp/daybrook-startup.callgrind)
# DAYBROOK_BUILD_DIR: the build folder (default build); needs daybrook and daybrook-perfdata.
# DAYBROOK_PROFILE_SCALE: the data folder's scale (default 1, ten years; 5 is fifty years).
# DAYBROOK_PROFILE_THREADS=1: one start before the profiled one (as a user's second start: the
# first deletes the generated past reminders) and a profile per thread (OUT-01 the main thread,
# the others the start's helper threads), each thread's total printed.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${DAYBROOK_BUILD_DIR:-build}")
out=$(realpath -m "${1:-/tmp/daybrook-startup.callgrind}")
for tool in valgrind callgrind_annotate xvfb-run xdotool; do
    command -v $tool >/dev/null || { echo "needs $tool" >&2; exit 1; }
done

work=$(mktemp -d /tmp/daybrook-profile.XXXXXX)
trap 'rm -rf "$work"' EXIT
cp -a "$build/bin" "$work/full"
rm -rf "$work/full/Settings"
"$build/bench/daybrook-perfdata" "$work/full/Settings" "${DAYBROOK_PROFILE_SCALE:-1}" >/dev/null
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

threads=${DAYBROOK_PROFILE_THREADS:-0}
warm=""
separate=no
if [[ $threads == 1 ]]; then
    warm="\"$work/full/daybrook\" & p=\$!; xdotool search --sync --onlyvisible --name '^Daybrook' >/dev/null; sleep 3; kill -TERM \$p; wait \$p || true"
    separate=yes
fi
cat >"$work/run.sh" <<INNER
#!/usr/bin/env bash
$warm
valgrind --tool=callgrind --separate-threads=$separate --callgrind-out-file="$out" "$work/full/daybrook" 2>"$work/valgrind.log" &
pid=\$!
# The main window's title begins with "Daybrook"; the desklet's does not.
timeout 600 xdotool search --sync --onlyvisible --name '^Daybrook' >/dev/null
sleep 8
kill -TERM \$pid
wait \$pid || true
INNER
chmod +x "$work/run.sh"
xvfb-run -a -s "-screen 0 1280x900x24" "$work/run.sh"

if [[ $threads != 1 ]]; then
    callgrind_annotate --inclusive=yes "$out" 2>/dev/null |
        grep -E "PROGRAM TOTALS|[ :](main|_dl_start|daybrook::DaybrookApp::(Start|FirstPaintDone)|daybrook::MainWindow::MainWindow|daybrook::DesktopFeature::(Start|Attach|Started)|daybrook::DeskletWindow::RefreshContent|daybrook::DeskletManager::Create|daybrook::ReminderStore::Load|daybrook::DbReminders::LoadAll|daybrook::WeatherServiceProcess::StartIfNeeded|daybrook::ProcessObjects::Load[A-Za-z]*|daybrook::ProcessObjects::CreateThemes|daybrook::ViewCalendar::paintEvent|daybrook::TodoListCtrl::Reload|QCoreApplication::exec)\(" |
        sed -E 's/ \[[^]]*\]$//' | cut -c1-160
fi
if [[ $threads == 1 ]]; then
    for part in "$out"-*; do
        [[ -s $part ]] || continue
        echo "== $part"
        callgrind_annotate --inclusive=yes "$part" 2>/dev/null |
            grep -E "PROGRAM TOTALS|[ :](daybrook::DaybrookApp::(Start|FirstPaintDone)|daybrook::ReminderStore::(Load|ReadAheadFrom|ComputePending)|daybrook::SqlConnection::CheckSound|daybrook::FontWarmUp::Run|daybrook::DbReminders::ReadAll|daybrook::ViewCalendar::paintEvent)\(" |
            grep -v '=>' | sed -E 's/ \[[^]]*\]$//' | cut -c1-160
    done
fi
