#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Daybrook developers
# Every source, script and build file of ours starts with its licence and copyright lines, and
# Debian's licensecheck reads them as the GPL, version 3, by the Daybrook developers. (licensecheck
# does not tell "-or-later" from "-only"; the script's --check looks for the exact identifier.)
# Then the script that writes the lines is run twice over copies of each kind of file: the first
# run gives each its lines, the second changes nothing.
# Usage: tests/license-headers.sh [LICENSECHECK]
set -euo pipefail
licensecheck=${1:-licensecheck}
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

status=0
bash scripts/spdx-headers.sh --check || status=1
mapfile -t files < <(bash scripts/spdx-headers.sh --list)
"$licensecheck" --check '.*' --copyright --shortname-scheme=spdx --machine -- "${files[@]}" |
    awk -F '\t' '$2 != "GPL-3" || index($3, "2026 The Daybrook developers") == 0 {
        print "licensecheck: " $0; bad = 1 } END { exit bad }' || status=1
echo "license-headers: ${#files[@]} files checked"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/.ci"
printf '#!/usr/bin/env bash\necho run\n' >"$work/run.sh"
chmod 755 "$work/run.sh"
printf '#pragma once\n' >"$work/a.h"
printf 'project(x)\n' >"$work/CMakeLists.txt"
printf '.TH X 1\n' >"$work/x.1"
printf '<!DOCTYPE RCC>\n<RCC/>\n' >"$work/x.qrc"
printf '#!/usr/bin/env bash\n' >"$work/.ci/run"
copies=("$work/run.sh" "$work/a.h" "$work/CMakeLists.txt" "$work/x.1" "$work/x.qrc" "$work/.ci/run")
bash scripts/spdx-headers.sh "${copies[@]}"
first=$(cd "$work" && find . -type f -exec md5sum {} + | sort)
bash scripts/spdx-headers.sh "${copies[@]}"
second=$(cd "$work" && find . -type f -exec md5sum {} + | sort)
if [ "$first" != "$second" ]; then
    echo "license-headers: a second run changed the files" >&2
    status=1
fi
bash scripts/spdx-headers.sh --check "${copies[@]}" || status=1
if [ "$(head -n 1 "$work/run.sh")" != '#!/usr/bin/env bash' ] || [ ! -x "$work/run.sh" ] ||
    [ "$(tail -n 1 "$work/run.sh")" != 'echo run' ] ||
    [ "$(head -n 1 "$work/x.qrc")" != '<!DOCTYPE RCC>' ]; then
    echo "license-headers: the first line, the mode or the content was not kept" >&2
    status=1
fi
"$licensecheck" --check '.*' --shortname-scheme=spdx --machine -- "${copies[@]}" |
    awk -F '\t' '$2 != "GPL-3" { print "licensecheck: " $0; bad = 1 } END { exit bad }' || status=1
exit "$status"
