#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Daybrook developers
# Puts the licence line and the copyright line at the top of Daybrook's own sources, scripts and
# build files, in each file's comment syntax (after a "#!" line or an XML declaration). A file
# that has its licence line already is left as it is, so a second run changes nothing.
# Usage: bash scripts/spdx-headers.sh [FILE...]        the files named, or every file of ours
#        bash scripts/spdx-headers.sh --list            the files of ours, one a line
#        bash scripts/spdx-headers.sh --check [FILE...] names the files without the lines (status 1)
# The files of ours are those git knows outside data/ and tests/data/ (shipped data and test
# fixtures, read byte for byte) whose kind has a comment syntax below.
set -euo pipefail

license="SPDX-License-Identifier: GPL-3.0-or-later"
copyright="Copyright (C) 2026 The Daybrook developers"
root="$(cd "$(dirname "$0")/.." && pwd)"

# The comment that starts a line in FILE: //, #, .\" (troff) or <!-- (XML); nothing for a file
# that takes no header.
comment_of() {
    case "$1" in
        *.cpp | *.h | *.c) echo "//" ;;
        *.sh | *.py | *.cmake | CMakeLists.txt | */CMakeLists.txt | .ci/run | */.ci/run | \
            *.bash-completion | *.supp) echo "#" ;;
        *.1) echo '.\"' ;;
        *.qrc) echo "<!--" ;;
    esac
}

# Outside a git checkout (a source archive): every file but the build folders'.
known_files() {
    if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git -C "$root" ls-files
    else
        (cd "$root" && find . -type f -not -path './build*' -not -path './.git/*' | sed 's|^\./||')
    fi
}

files_of_ours() {
    local file
    known_files | grep -Ev '^(data|tests/data)/' | while IFS= read -r file; do
        if [ -n "$(comment_of "$file")" ] && [ -f "$root/$file" ]; then echo "$file"; fi
    done
}

has_header() {
    head -n 5 "$1" | grep -qF "$license"
}

add_header() {
    local file=$1 comment end="" first kept=0
    comment=$(comment_of "$file")
    if [ -z "$comment" ]; then
        echo "spdx-headers: no comment syntax known for $file" >&2
        return 1
    fi
    has_header "$file" && return 0
    [ "$comment" = "<!--" ] && end=" -->"
    IFS= read -r first <"$file" || true
    case "$first" in '#!'* | '<?xml'* | '<!DOCTYPE'*) kept=1 ;; esac
    # A temporary file beside the original, renamed over it, with the original's mode.
    local temporary
    temporary=$(mktemp "$file.spdx.XXXXXX")
    {
        if [ "$kept" -eq 1 ]; then printf '%s\n' "$first"; fi
        printf '%s %s%s\n%s %s%s\n' "$comment" "$license" "$end" "$comment" "$copyright" "$end"
        if [ "$comment" = "//" ]; then echo; fi
        tail -n +$((kept + 1)) "$file"
    } >"$temporary"
    chmod --reference="$file" "$temporary"
    mv -f "$temporary" "$file"
}

mode=add
case "${1:-}" in
    --list) files_of_ours; exit 0 ;;
    --check) mode=check; shift ;;
esac
if [ $# -eq 0 ]; then
    cd "$root"
    mapfile -t files < <(files_of_ours)
else
    files=("$@")
fi

missing=0
for file in "${files[@]}"; do
    if [ "$mode" = check ]; then
        if ! has_header "$file"; then
            echo "$file: no $license line" >&2
            missing=1
        fi
    else
        add_header "$file"
    fi
done
exit "$missing"
