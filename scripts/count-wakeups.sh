#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Daybrook developers
# How often a running Daybrook wakes while nothing is due: starts it with the generated ten-year
# data folder on a private Xvfb, lets the start settle, then counts the context switches of each
# of its threads (voluntary ones are wake-ups from a sleep) over a span with the main window
# shown and a span with it unmapped (hidden).
#   scripts/count-wakeups.sh [SECONDS]      (each span; default 300)
# DAYBROOK_BUILD_DIR: the build folder (default build); needs daybrook and daybrook-perfdata.
# DAYBROOK_WAKEUPS_DATA: a data folder to copy instead of generating the ten-year one; "empty"
# starts with an empty data folder, where nothing falls due (the ten-year folder's 5,000
# reminders go off every few minutes, and an open reminder box blinks its text cursor).
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${DAYBROOK_BUILD_DIR:-build}")
span=${1:-300}
for tool in xvfb-run xdotool; do
    command -v $tool >/dev/null || { echo "needs $tool" >&2; exit 1; }
done

work=$(mktemp -d /tmp/daybrook-wakeups.XXXXXX)
trap 'rm -rf "$work"' EXIT
cp -a "$build/bin" "$work/full"
rm -rf "$work/full/Settings"
if [[ ${DAYBROOK_WAKEUPS_DATA:-} == empty ]]; then
    mkdir -p "$work/full/Settings"
elif [[ -n ${DAYBROOK_WAKEUPS_DATA:-} ]]; then
    cp -a "$DAYBROOK_WAKEUPS_DATA" "$work/full/Settings"
else
    "$build/bench/daybrook-perfdata" "$work/full/Settings" >/dev/null
fi
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_RUNTIME_DIR=$work/runtime
# A private temporary folder too: the single-copy socket lives there, and a Daybrook that
# another user of the machine runs would otherwise take the start for a second copy.
export TMPDIR=$work/tmp
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$TMPDIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

cat >"$work/run.sh" <<INNER
#!/usr/bin/env bash
# Prints "thread-name voluntary nonvoluntary" for each thread of the process.
snapshot() {
    for task in /proc/\$1/task/*; do
        printf '%s %s %s\n' "\$(tr ' ' _ <\$task/comm)" \
            "\$(awk '/^voluntary_ctxt_switches/ {print \$2}' \$task/status)" \
            "\$(awk '/^nonvoluntary_ctxt_switches/ {print \$2}' \$task/status)"
    done 2>/dev/null | sort
}
# The difference of two snapshots, summed by thread name.
report() {
    join -a 2 -e 0 -o 2.1,1.2,1.3,2.2,2.3 <(echo "\$1" | awk '{v[\$1]+=\$2; n[\$1]+=\$3} END {for (t in v) print t, v[t], n[t]}' | sort) \
        <(echo "\$2" | awk '{v[\$1]+=\$2; n[\$1]+=\$3} END {for (t in v) print t, v[t], n[t]}' | sort) |
        awk -v span=$span '{dv = \$4 - \$2; dn = \$5 - \$3; total += dv + dn;
             printf "  %-18s %6d voluntary %5d involuntary  %6.1f a minute\n", \$1, dv, dn, (dv + dn) * 60 / span}
             END {printf "  %-18s %6d in all               %6.1f a minute\n", "all threads", total, total * 60 / span}'
}
"$work/full/daybrook" >"$work/daybrook.log" 2>&1 &
pid=\$!
window=\$(timeout 120 xdotool search --sync --onlyvisible --name '^Daybrook' | head -1)
# The start's deferred work, the desklet and the first weather check are over by then.
sleep 30
before=\$(snapshot \$pid)
sleep $span
shown=\$(snapshot \$pid)
echo "shown, $span s:"
report "\$before" "\$shown"
xdotool windowunmap --sync "\$window"
sleep 2
hidden0=\$(snapshot \$pid)
sleep $span
hidden=\$(snapshot \$pid)
echo "hidden, $span s:"
report "\$hidden0" "\$hidden"
kill -TERM \$pid
wait \$pid || true
INNER
chmod +x "$work/run.sh"
echo "load average at start: $(cut -d' ' -f1-3 /proc/loadavg)"
xvfb-run -a -s "-screen 0 1280x900x24" "$work/run.sh"
echo "load average at end: $(cut -d' ' -f1-3 /proc/loadavg)"
