#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows read-me as Notepad on every Windows the program supports shows it:
# UTF-8 with a byte-order mark (older Notepads guess the code page without one),
# CRLF at the end of every line (they run LF-only lines into one), in Japanese and in
# English, and no licence tags inside it: its copyright and licence stand beside it,
# in README.txt.license.
#   readme_format.sh <README.txt>
set -euo pipefail
readme=$1
fail() { echo "FAIL: $readme: $*"; exit 1; }
export LC_ALL=C.UTF-8
[ -s "$readme" ] || fail "missing or empty"

bytes() { od -An -tx1 -v "$readme" | tr -s ' \n' ' '; }
all=$(bytes)
# Each row: what is wrong, and a command that succeeds when it is.
checks=(
  "no UTF-8 byte-order mark at the start|[[ \"\$all\" != ' ef bb bf '* ]]"
  "a second byte-order mark after the first|grep -q ' ef bb bf .* ef bb bf ' <<<\"\$all\""
  "a line that ends in LF alone|grep -qE '(^| )([^0][0-9a-f]|0[^d]) 0a ' <<<\" \$all\""
  "a CR that ends no line|grep -qE ' 0d ([^0][0-9a-f]|0[^a])' <<<\"\$all\""
  "the last line does not end in CRLF|[[ \"\$all\" != *' 0d 0a ' ]]"
  "not valid UTF-8|! iconv -f UTF-8 -t UTF-8 \"\$readme\" >/dev/null 2>&1"
  "an SPDX tag inside it|grep -q 'SPDX-' \"\$readme\""
  "no Japanese text|! grep -q '源泉徴収税額' \"\$readme\""
  "no English text|! grep -q 'income tax withheld' \"\$readme\""
)
for row in "${checks[@]}"; do
  if eval "${row#*|}"; then fail "${row%%|*}"; fi
done
echo "PASS: UTF-8 with a BOM, CRLF throughout, Japanese and English, no SPDX tag"
