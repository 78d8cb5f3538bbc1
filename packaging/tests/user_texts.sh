#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every text a user meets says which tax the program computes, in the official
# terms: the computer-calculation formula for the monthly table's 甲欄 under the
# rules of April 1999 without later revisions, what it does not cover, the inputs,
# the rounding half up to 10 yen, and that a click into a box keeps its 0. None
# makes a promise the program does not keep, nor carries a wording once mended.
#   user_texts.sh <source dir> <bransoli executable>
set -euo pipefail
source_dir=$1 program=$2
fail() { echo "FAIL: $*"; exit 1; }
export LC_ALL=C.UTF-8

# A README's first screen: what comes before its first section.
first_screen() { sed '/^## /,$d' "$1"; }
# A manual page as man shows it, on one long line per paragraph and unhyphenated.
rendered() { groff -k -man -Tutf8 -P-cbou -rLL=2000n -rHY=0 "$1"; }
# The Windows read-me without its byte-order mark and CRs.
windows_text() { sed '1s/^\xef\xbb\xbf//' "$1" | tr -d '\r'; }
help_text() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help; }

# Each row: name|what it says (the lists below)|command that prints the text. A
# README says which tax on its first screen, and how a click works where it tells
# how to use the window.
texts=(
  "README.md, first screen|tax en|first_screen $source_dir/README.md"
  "README.md|en_click|cat $source_dir/README.md"
  "README.ja.md, first screen|tax ja|first_screen $source_dir/README.ja.md"
  "README.ja.md|ja_click|cat $source_dir/README.ja.md"
  "bransoli(1)|tax en en_click|rendered $source_dir/packaging/bransoli.1"
  "bransoli(1), Japanese|tax ja ja_click|rendered $source_dir/packaging/bransoli.ja.1"
  "AppStream metainfo|tax en en_click ja ja_click|cat $source_dir/packaging/org.bransoli.Quilmark.metainfo.xml"
  "Debian description|tax en en_click|cat $source_dir/packaging/debian/description"
  "Windows read-me|tax en en_click ja ja_click|windows_text $source_dir/packaging/windows/README.txt"
  "bransoli --help|tax en en_click|help_text"
)
# In either language: the method and column, the rule set, what is not covered, and
# the inputs' official terms.
tax=(電子計算機等を使用する場合の特例 甲欄 月額表 平成11年4月 乙欄 丙欄 賞与 日額表 年末調整
     社会保険料等控除後の給与等の金額 控除対象配偶者 扶養親族等の数)
# In each language besides: the revisions left out and the rounding half up.
en=("April 1999" "Later revisions" "10 yen" "5 yen")
ja=("その後の改正" "10 円未満" "四捨五入")
# That a click into a box keeps its 0 (only Tab selects it).
en_click=("click" "Tab")
ja_click=("クリック" "Tab キー")
# Promises the program does not keep, and wordings once mended.
never=("exact to the yen" "pay slip" "payslip" "給与明細" "rules in force from"
       "いつも上の入力" "その規則による税額に使ってください" "一般公衆利用許諾書" "Escape キー"
       "日本語の文字は 2 バイト")

# One space for any run of white space, none between two Japanese characters (a
# line break inside a Japanese phrase).
normalise() {
  perl -CSD -0pe 's/\s+/ /g; s/(?<=[\p{Han}\p{Hiragana}\p{Katakana}ー]) (?=[\p{Han}\p{Hiragana}\p{Katakana}ー])//g'
}

status=0
for row in "${texts[@]}"; do
  IFS='|' read -r name lists command <<<"$row"
  text=$(eval "$command" | normalise) || fail "$name: could not read it ($command)"
  [ -n "$text" ] || fail "$name: empty"
  wanted=()
  for list in $lists; do
    declare -n terms=$list
    wanted+=("${terms[@]}")
    unset -n terms
  done
  missing=() found=()
  for term in "${wanted[@]}"; do grep -qiF -- "$term" <<<"$text" || missing+=("$term"); done
  for term in "${never[@]}"; do ! grep -qiF -- "$term" <<<"$text" || found+=("$term"); done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "FAIL: $name does not say: $(printf '"%s" ' "${missing[@]}")"
    status=1
  fi
  if [ ${#found[@]} -gt 0 ]; then
    echo "FAIL: $name says: $(printf '"%s" ' "${found[@]}")"
    status=1
  fi
  [ ${#missing[@]} -gt 0 ] || [ ${#found[@]} -gt 0 ] || echo "ok: $name"
done
exit "$status"
