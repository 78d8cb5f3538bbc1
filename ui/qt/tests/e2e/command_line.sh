#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The command-line table both editions share, run against the real program on the X
# server with a window manager, and again without any display: what each row writes,
# where, its exit code, and whether a window opened (the X server's record, see
# watch_windows_start). Without a display a window row ends with exit code 1 and the
# one line that says why; every other row answers just the same as with one.
#   command_line.sh <bransoli executable> <command_line_cases.txt>
# Exit 77 (skipped) without a display.
set -euo pipefail
program=$1 table=$2
source "$(dirname "$0")/../../../../scripts/e2e-common.sh"
need_x_display
export LC_ALL=C.UTF-8
work=$(mktemp -d)
pid= watcher_pid=
trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; [ -n "$watcher_pid" ] && kill "$watcher_pid"; rm -rf "$work"' EXIT
watch_windows_start "$work/x-events"

rows=0
while IFS='|' read -r name arguments outcome; do
  rows=$((rows + 1))
  read -ra args <<<"$arguments"
  mark=$(watch_windows_mark "$work/x-events")
  if [ "$outcome" = window ]; then
    "$program" "${args[@]}" >"$work/out" 2>"$work/err" &
    pid=$!
    window=$(main_window "$pid")
    [ -n "$window" ] || fail "$name: no window"
    wmctrl -i -c "$window"  # as the window manager's close button does
    expect_clean_exit "$pid" "$name"
    pid=
    [ ! -s "$work/out" ] || fail "$name: wrote on standard output: $(cat "$work/out")"
    mapped=$(windows_mapped_since "$work/x-events" "$mark")
    [ "$mapped" -ge 1 ] || fail "$name: the watcher saw no window mapped for the window"
  else
    status=0
    timeout 20 "$program" "${args[@]}" >"$work/out" 2>"$work/err" || status=$?
    mapped=$(windows_mapped_since "$work/x-events" "$mark")
    [ "$mapped" -eq 0 ] || fail "$name: $mapped windows were mapped"
    if [ "$outcome" = help ] || [ "$outcome" = version ]; then
      expect_eq "$name: exit code" "$status" 0
      [ ! -s "$work/err" ] || fail "$name: wrote on standard error: $(cat "$work/err")"
      expect_answer "$name" "$outcome" "$(cat "$work/out")"
    else
      expect_eq "$name: exit code" "$status" 2
      [ ! -s "$work/out" ] || fail "$name: wrote on standard output: $(cat "$work/out")"
      expect_answer "$name" "$outcome" "$(cat "$work/err")"
    fi
  fi
  echo "with a display: $name ($arguments): $outcome, windows mapped: $mapped"

  # No display at all: no X server, no Wayland socket.
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" \
    timeout 20 "$program" "${args[@]}" >"$work/out" 2>"$work/err" || status=$?
  case $outcome in
    window)
      expect_eq "$name without a display: exit code" "$status" 1
      [[ $(cat "$work/err") == "bransoli: cannot open a window: no display, "* ]] ||
        fail "$name without a display: '$(cat "$work/err")'" ;;
    help | version)
      expect_eq "$name without a display: exit code" "$status" 0
      expect_answer "$name without a display" "$outcome" "$(cat "$work/out")" ;;
    *)
      expect_eq "$name without a display: exit code" "$status" 2
      expect_answer "$name without a display" "$outcome" "$(cat "$work/err")" ;;
  esac
  echo "without a display: $name: exit code $status"
done < <(command_line_rows "$table" 3)
[ "$rows" -ge 10 ] || fail "only $rows rows read from $table"
echo "PASS: $rows rows, with and without a display"
