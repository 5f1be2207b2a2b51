#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Daybrook developers
# Builds Daybrook's Debian package, daybrook_<version>_<arch>.deb, into the build folder and
# prints its path on the last line. Installs what the build needs first, like run.sh.
# Install it with: sudo apt-get install ./build/daybrook_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
daybrook_install "${DAYBROOK_BUILD_PACKAGES[@]}" "${DAYBROOK_TEST_PACKAGES[@]}" dpkg-dev

build=${DAYBROOK_BUILD_DIR:-build}
# The package needs only the programs and their files: "install" must not build the tests.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$build" -j "$(nproc)" \
    --target daybrook daybrook-weatherd daybrook_data daybrook_packaging_files
rm -f "$build"/daybrook_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$PWD/$build"/daybrook_*.deb
