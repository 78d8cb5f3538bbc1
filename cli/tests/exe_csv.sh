#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program itself, as a shell or a Command Prompt runs it: one tax, a staff
# list saved by a spreadsheet in Shift-JIS (quoted fields, CRLF, Japanese headers)
# from a file and from standard input, byte for byte, a bad row, a negative salary
# and an unknown option, with their exit codes and standard error. With
# --console-host (Windows, under Wine) the list is also run from a console of its
# own, and what the console shows is read back.
#   exe_csv.sh <program> <data folder> [--console-host <console_host.exe>] [runner...]
set -euo pipefail
exe=$1 data=$2
shift 2
host=
if [ "${1:-}" = --console-host ]; then
  host=$2
  shift 2
  [ -n "${DISPLAY:-}" ] || { echo "no X display: run under scripts/with-desktop.sh" >&2; exit 77; }
fi
runner=("$@")
export LC_ALL=C.UTF-8
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$data"

# run <expected exit> <arguments...>: standard output and error into $work.
run() {
  local expected=$1 status=0
  shift
  "${runner[@]}" "$exe" "$@" >"$work/out" 2>"$work/err" <"${stdin:-/dev/null}" || status=$?
  [ "$status" -eq "$expected" ] ||
    fail "$*: exit $status, expected $expected; stderr: $(cat "$work/err")"
}

# 300000 - 105000 - 31667 x 3 = 99999; x 0.08 = 7999.92
run 0 300000 --spouse --dependents 1
[ "$(cat "$work/out")" = 8000 ] || fail "one tax: '$(cat "$work/out")'"
printf '8000\n' | cmp -s - "$work/out" || fail "one tax: not '8000' and one line feed"

run 0 --csv staff-cp932.csv
cmp "$work/out" staff-cp932.expected.csv || fail "the list from a file differs"
[ ! -s "$work/err" ] || fail "the list from a file: stderr $(cat "$work/err")"
echo "from a file, byte for byte:"
iconv -f CP932 -t UTF-8 "$work/out" | sed "s/\r$/<CR>/"

stdin=staff-cp932.csv run 0 --csv
cmp "$work/out" staff-cp932.expected.csv || fail "the list from standard input differs"

run 1 --csv staff-bad-cp932.csv
cmp "$work/out" staff-bad-cp932.expected.csv || fail "the list with a bad row differs"
expected='bransoli-tax: line 2, column "給与": "abc" is not a whole number'
[ "$(tr -d '\r' <"$work/err")" = "$expected" ] || fail "bad row: stderr '$(cat "$work/err")'"

run 1 -- -5
[ "$(tr -d '\r' <"$work/err")" = "源泉徴収税計算関数エラー終了" ] ||
  fail "negative salary: stderr '$(cat "$work/err")'"
[ ! -s "$work/out" ] || fail "negative salary: stdout '$(cat "$work/out")'"

run 2 --frobnicate
[ "$(tr -d '\r' <"$work/err")" = \
  "bransoli-tax: unrecognized option '--frobnicate' (try 'bransoli-tax --help')" ] ||
  fail "unknown option: stderr '$(cat "$work/err")'"

if [ -n "$host" ]; then
  # From a console: the list shows as text there, converted from Shift-JIS, and
  # the bad row's line too. The console's cells are read back as UTF-8 lines.
  report=$("${runner[@]}" "$host" console "$exe" --csv staff-bad-cp932.csv) ||
    fail "console_host: $report"
  echo "from a console:"
  echo "$report"
  grep -qx 'exit=1' <<<"$report" || fail "from a console: not exit 1"
  screen=$(sed -n 's/^console=//p' <<<"$report" | sed 's/ *$//')
  while IFS= read -r line; do
    grep -qF -- "$line" <<<"$screen" || fail "from a console: the screen lacks '$line'"
  done < <(iconv -f CP932 -t UTF-8 staff-bad-cp932.expected.csv | tr -d '\r'; echo "$expected")
fi
echo PASS
