#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Daybrook developers
# Installs what is missing, builds Daybrook and its weather service, and starts Daybrook. When
# nothing answers on 127.0.0.1:8642, daybrook-weatherd is started in the background first and
# stopped again when Daybrook exits: with the real weather from Open-Meteo when Open-Meteo
# answers within a few seconds, else with its demo weather (DAYBROOK_WEATHER_SOURCE=demo or
# open-meteo chooses without asking). Without a display Daybrook runs inside xvfb-run. Extra
# arguments go to daybrook (for example -min).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
daybrook_install "${DAYBROOK_BUILD_PACKAGES[@]}" "${DAYBROOK_RUN_PACKAGES[@]}"

build=${DAYBROOK_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)" --target daybrook daybrook-weatherd daybrook_data

# Something answers on the weather port (an earlier service, or another one): use it.
weather_answers() {
    curl -s -o /dev/null --max-time 2 http://127.0.0.1:8642/
}

# Open-Meteo gives a forecast within a few seconds: this machine reaches the internet.
open_meteo_answers() {
    curl -s -o /dev/null --fail --connect-timeout 3 --max-time 4 \
        "https://api.open-meteo.com/v1/forecast?latitude=52.52&longitude=13.41&current=temperature_2m"
}

service_pid=""
stop_service() {
    if [ -n "$service_pid" ]; then
        kill "$service_pid" 2>/dev/null || true
        wait "$service_pid" 2>/dev/null || true
        service_pid=""
    fi
}
trap stop_service EXIT
trap 'stop_service; exit 130' INT TERM

if weather_answers; then
    echo "Weather: from the service already answering on http://127.0.0.1:8642/"
else
    weather_source=${DAYBROOK_WEATHER_SOURCE:-}
    if [ -z "$weather_source" ]; then
        if open_meteo_answers; then weather_source=open-meteo; else weather_source=demo; fi
    fi
    if [ "$weather_source" = open-meteo ]; then
        echo "Weather: real weather from Open-Meteo (daybrook-weatherd --source open-meteo)"
    else
        echo "Weather: demo weather, simulated and not a forecast (daybrook-weatherd --source demo)"
    fi
    mkdir -p "$build/log"
    "$build/bin/daybrook-weatherd" --port 8642 --source "$weather_source" >/dev/null \
        2>>"$build/log/daybrook-weatherd.log" &
    service_pid=$!
    for _ in $(seq 1 50); do
        weather_answers && break
        if ! kill -0 "$service_pid" 2>/dev/null; then
            echo "daybrook-weatherd did not start; see $build/log/daybrook-weatherd.log" >&2
            service_pid=""
            break
        fi
        sleep 0.1
    done
fi

status=0
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    xvfb-run -a -s "-screen 0 1280x800x24" "$build/bin/daybrook" "$@" || status=$?
else
    "$build/bin/daybrook" "$@" || status=$?
fi
stop_service
exit "$status"
