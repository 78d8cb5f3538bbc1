#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page, in English and in Japanese, renders without a single groff
# warning; the package holds each compressed where man finds it for its language;
# every file a page names is in the package; the Japanese page has no stray space
# between its words and documents the same options as the English one. The
# window's pages document its environment; bransoli-tax's pages have a section on
# staff lists in its place.
#   man_page.sh <program.1> <program.ja.1> <folder with the .deb> [program]
set -euo pipefail
english=$1 japanese=$2 program=${4:-bransoli}
deb=$(ls "$3"/bransoli_*.deb)
fail() { echo "FAIL: $*" >&2; exit 1; }
# man renders and col reads the Japanese page as UTF-8 only in a UTF-8 locale; a bare
# root or a container has none set.
export LC_ALL=C.UTF-8

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
export MANPATH=$root/usr/share/man MANWIDTH=80
# Bold and underline as overstrikes, which col -b takes out: groff 1.23 writes colour
# escapes (SGR) by default, which it leaves behind.
export GROFF_NO_SGR=1

# check_page <source> <man's language> <page in the package> <headings...>
check_page() {
  local source=$1 language=$2 page=$root/$3
  shift 3
  echo "== $source"
  # -k: preconv reads the source's UTF-8 (the Japanese page's coding line says so).
  local warnings
  warnings=$(groff -ww -k -man -Tutf8 -z "$source" 2>&1)
  [ -z "$warnings" ] || fail "groff -ww warns on $source: $warnings"

  [ -f "$page" ] || fail "the package lacks ${page#"$root"/}"
  # gzip -9n: best compression (XFL 2), no file name (FLG 0), no time stamp (MTIME 0).
  local expect_header="1f8b08000000000002"  # the tenth byte names the system
  local header
  header=$(head -c 10 "$page" | od -An -tx1 | tr -d ' \n')
  [ "${header:0:18}" = "$expect_header" ] || fail "not compressed with gzip -9n: $header"

  # What man shows a reader of that language, found through the package's MANPATH.
  local found rendered
  found=$(man -L "$language" -w "$program")
  [ "$found" = "$page" ] || fail "man -L $language finds $found, not $page"
  rendered=$(man --warnings -L "$language" -E UTF-8 -Tutf8 "$program" 2>"$root/stderr" | col -b)
  [ ! -s "$root/stderr" ] || fail "man --warnings on $source: $(cat "$root/stderr")"
  local heading
  for heading in "$@"; do
    grep -qx "$heading" <<<"$rendered" || fail "$source: no section $heading"
  done
  local word
  if [ "$program" = bransoli ]; then
    for word in QT_QPA_PLATFORM WAYLAND_DISPLAY QT_IM_MODULE QT_SCALE_FACTOR; do
      grep -q "$word" <<<"$rendered" || fail "$source: the environment lacks $word"
    done
  fi

  # Every path under the files heading (the seventh) is in the package (a * stands
  # for any one folder).
  local files path matches
  files=$(sed -n "/^$7\$/,/^[^[:space:]]/p" <<<"$rendered" | grep -oE '/usr/[^ ]+')
  [ -n "$files" ] || fail "$source: $7 names no file"
  while read -r path; do
    # shellcheck disable=SC2086  # the glob is meant
    matches=$(compgen -G "$root$path" || true)
    [ -n "$matches" ] || fail "$source: $7 names $path, which the package lacks"
    echo "in the package: $path"
  done <<<"$files"
}

if [ "$program" = bransoli ]; then
  check_page "$english" C usr/share/man/man1/bransoli.1.gz \
    NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" ENVIRONMENT FILES
  check_page "$japanese" ja usr/share/man/ja/man1/bransoli.1.gz \
    名前 書式 説明 オプション 終了ステータス 環境変数 ファイル
else
  check_page "$english" C "usr/share/man/man1/$program.1.gz" \
    NAME SYNOPSIS DESCRIPTION OPTIONS "STAFF LISTS" "EXIT STATUS" FILES
  check_page "$japanese" ja "usr/share/man/ja/man1/$program.1.gz" \
    名前 書式 説明 オプション 社員一覧 終了ステータス ファイル
fi

# Japanese puts no space after 。 or 、 nor between two Japanese words: a source line
# that runs on into the next without \c leaves one in the rendered page.
stray=$(groff -k -man -Tutf8 -P-cbou "$japanese" |
        grep -nP '[。、] |[\p{Han}\p{Hiragana}\p{Katakana}ー] +[\p{Han}\p{Hiragana}\p{Katakana}ー「（]' || true)
[ -z "$stray" ] || fail "a stray space in the Japanese page (a line without \\c before it?): $stray"

# options <source> <heading>: the tag of each entry in the options section, as
# "option" or "option VALUE".
options() {
  sed -n "/^\.SH $2\$/,/^\.SH /p" "$1" | sed -n '/^\.TP/{n;p}' |
    sed -E 's/^\.(B|I|BI|IB|BR|RB|IR|RI) //; s/\\f[BIRP]//g; s/\\-/-/g; s/"//g' |
    awk '$1 ~ /^-/ { printf "%s%s\n", $1, (NF > 1 ? " VALUE" : "") }'
}
english_options=$(options "$english" OPTIONS)
[ -n "$english_options" ] || fail "the English page lists no options"
diff -u <(echo "$english_options") <(options "$japanese" オプション) ||
  fail "the Japanese page's options differ from the English page's (- English, + Japanese)"
echo "manual pages: ok"
