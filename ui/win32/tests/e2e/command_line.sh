#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The command-line table both editions share, run against bransoli.exe under Wine
# the three ways it can be started:
#   console     from a console program (console_host), with no standard handles:
#               the text must reach that console's screen;
#   desktop     with no console at all: the same text in a message box captioned
#               Quilmark, which console_host reads and closes;
#   redirected  with standard output and error given (a pipe), each text on its own.
# Whether a window opened is the X server's record (watch_windows_start) as well as
# what console_host found: the answer from a console maps none, the one from the
# desktop maps its message box.
#   command_line.sh <wine-run.sh> <bransoli.exe> <console_host.exe> <command_line_cases.txt>
# Exit 77 (skipped) without a display.
set -euo pipefail
wine_run=$1 exe=$2 host=$3 table=$4
source "$(dirname "$0")/../../../../scripts/e2e-common.sh"
need_x_display
export LC_ALL=C.UTF-8
work=$(mktemp -d)
watcher_pid=
trap '[ -n "$watcher_pid" ] && kill "$watcher_pid"; rm -rf "$work"; WINEPREFIX=$BRANSOLI_WINEPREFIX /usr/lib/wine/wineserver64 -k 2>/dev/null || true' EXIT
# Wine's own start (its services, the desktop process) before anything is watched.
"$wine_run" "$exe" --version >/dev/null
watch_windows_start "$work/x-events"

# value <report> <name>: the lines of the report with that name, values only.
value() { sed -n "s/^$2=//p" <<<"$1"; }
# The text without the blank lines after it (a console's screen ends in them).
trimmed() { sed -e :a -e '/^\n*$/{$d;N;ba' -e '}' <<<"$1"; }

rows=0
while IFS='|' read -r name arguments outcome; do
  rows=$((rows + 1))
  read -ra args <<<"$arguments"
  expected_exit=0
  [[ $outcome != refused* ]] || expected_exit=2

  for way in console desktop; do
    mark=$(watch_windows_mark "$work/x-events")
    report=$("$wine_run" "$host" "$way" "$exe" "${args[@]}") ||
      fail "$name ($way): console_host failed: $report"
    mapped=$(windows_mapped_since "$work/x-events" "$mark")
    expect_eq "$name ($way): exit code" "$(value "$report" exit)" "$expected_exit"
    if [ "$outcome" = window ]; then
      expect_eq "$name ($way): the window" "$(value "$report" 'window caption')" Bransoli
      [ "$mapped" -ge 1 ] || fail "$name ($way): the watcher saw no window mapped"
    elif [ "$way" = console ]; then
      [ -z "$(value "$report" 'window caption')$(value "$report" 'box caption')" ] ||
        fail "$name ($way): a window opened: $report"
      expect_eq "$name ($way): windows mapped" "$mapped" 0
      console_text=$(trimmed "$(value "$report" console)")
      expect_answer "$name ($way)" "$outcome" "$console_text"
    else
      expect_eq "$name ($way): message box" "$(value "$report" 'box caption')" Quilmark
      [ "$mapped" -ge 1 ] || fail "$name ($way): the watcher saw no window mapped for the box"
      box_text=$(trimmed "$(value "$report" 'box text')")
      expect_answer "$name ($way)" "$outcome" "$box_text"
      [ "$box_text" = "$console_text" ] ||
        fail "$name: the box says other than the console: '$box_text' / '$console_text'"
    fi
    echo "$name ($arguments) from the $way: $outcome, exit $(value "$report" exit), windows mapped: $mapped"
  done

  [ "$outcome" != window ] || continue
  mark=$(watch_windows_mark "$work/x-events")
  status=0
  timeout 60 "$wine_run" "$exe" "${args[@]}" >"$work/out" 2>"$work/err" || status=$?
  mapped=$(windows_mapped_since "$work/x-events" "$mark")
  expect_eq "$name (redirected): exit code" "$status" "$expected_exit"
  expect_eq "$name (redirected): windows mapped" "$mapped" 0
  if [ "$expected_exit" -eq 0 ]; then
    [ ! -s "$work/err" ] || fail "$name (redirected): wrote on standard error: $(cat "$work/err")"
    expect_answer "$name (redirected)" "$outcome" "$(cat "$work/out")"
  else
    [ ! -s "$work/out" ] || fail "$name (redirected): wrote on standard output: $(cat "$work/out")"
    expect_answer "$name (redirected)" "$outcome" "$(cat "$work/err")"
  fi
  echo "$name ($arguments) redirected: exit $status"
done < <(command_line_rows "$table" 4)
[ "$rows" -ge 10 ] || fail "only $rows rows read from $table"
echo "PASS: $rows rows, from a console, from the desktop and redirected"
