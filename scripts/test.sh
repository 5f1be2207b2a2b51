#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Daybrook developers
# Installs what is missing, builds Daybrook with its tests and benchmarks, and runs the whole suite.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
daybrook_install "${DAYBROOK_BUILD_PACKAGES[@]}" "${DAYBROOK_TEST_PACKAGES[@]}"

build=${DAYBROOK_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)"
cd "$build"
ctest --output-on-failure -j "$(nproc)" --timeout 300
