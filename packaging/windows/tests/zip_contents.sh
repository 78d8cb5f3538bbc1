#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The portable zip holds exactly the two programs, the read-me and the licence
# text, at its top level, each the same bytes as the file it was made from; the
# read-me in it is one that Notepad shows right (readme_format.sh).
#   zip_contents.sh <zip> <bransoli.exe> <bransoli-tax.exe> <README.txt> <COPYING>
set -euo pipefail
zip=$1
declare -A sources=([bransoli.exe]=$2 [bransoli-tax.exe]=$3 [README.txt]=$4 [COPYING.txt]=$5)
fail() { echo "FAIL: $*"; exit 1; }

listed=$(unzip -Z1 "$zip" | sort | tr '\n' ' ')
expected=$(printf '%s\n' "${!sources[@]}" | sort | tr '\n' ' ')
[ "$listed" = "$expected" ] || fail "the zip holds '$listed', not '$expected'"
for name in "${!sources[@]}"; do
  unzip -p "$zip" "$name" | cmp -s - "${sources[$name]}" ||
    fail "$name in the zip differs from ${sources[$name]}"
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unzip -p "$zip" README.txt >"$work/README.txt"
"$(dirname "$0")/readme_format.sh" "$work/README.txt" || fail "the zip's README.txt"
echo "PASS: $listed"
