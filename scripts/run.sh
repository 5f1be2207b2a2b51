#!/usr/bin/env bash
# Installs what is missing, builds Daybrook and starts it. Without a display it runs inside
# xvfb-run. Extra arguments go to daybrook (for example -min).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
daybrook_install "${DAYBROOK_BUILD_PACKAGES[@]}" "${DAYBROOK_RUN_PACKAGES[@]}"

build=${DAYBROOK_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)" --target daybrook

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x800x24" "$build/bin/daybrook" "$@"
fi
exec "$build/bin/daybrook" "$@"
