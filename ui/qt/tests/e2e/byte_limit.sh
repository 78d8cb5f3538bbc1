#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end on a real X server: a full salary box (8 bytes of Shift-JIS) refuses a
# ninth digit typed at its start or in its middle, and Enter then computes the tax of
# the eight digits the user typed. Every other way into the boxes, at every place of
# the caret, is a row of the input-path table (input_paths.sh). The boxes are read
# back the way a user copies them: Ctrl+A, Ctrl+C.
#
#   byte_limit.sh <bransoli executable> [<artifact folder>]
# Exit 77 (skipped) without a display.
set -euo pipefail
program=$1
artifacts=${2:-}

source "$(dirname "$0")/../../../../scripts/e2e-common.sh"
need_x_display

# within <seconds> <command...>: true once the command succeeds, polled every 50 ms.
within() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}
selection_is() { [ "$(xclip -o -selection "$1" 2>/dev/null)" = "$2" ]; }

# own_selection <clipboard|primary> <text>: xclip holds <text> in that selection.
own_selection() {
  printf '%s' "$2" | xclip -selection "$1" -i >/dev/null 2>&1
  within 10 selection_is "$1" "$2" || fail "xclip never took the $1 selection"
}

# box_text: the whole text of the focused box, selected and copied. Waiting for the
# copy also makes sure the program has handled every key sent before. The clipboard
# is taken back from the program first, so that its copy shows; but while xclip holds
# it, what xclip holds may be a paste the program has yet to read, and is left alone:
# the program's copy, which comes after that paste, shows all the same.
owned_by_program() {  # Qt offers text/plain, xclip only UTF8_STRING
  xclip -o -selection clipboard -t TARGETS 2>/dev/null | grep -qx 'text/plain'
}
box_text() {
  if owned_by_program; then
    own_selection clipboard '(nothing copied yet)'
  fi
  xdotool key --delay 30 ctrl+a ctrl+c
  within 60 owned_by_program || fail "Ctrl+C copied nothing"
  xclip -o -selection clipboard
}

# check <what> <actual> <expected>: like expect_eq, but goes on with the next row,
# so that one run shows every row that fails.
failures=0
check() {
  [ "$2" = "$3" ] && return 0
  echo "FAIL: $1: expected '$3', got '$2'" >&2
  failures=$((failures + 1))
}

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=$(main_window "$pid")
[ -n "$window" ] || fail "no window captioned Bransoli"
wait_for_keyboard_focus "$window"

# A ninth digit typed at the start, then in the middle, of a full salary box is
# refused, and Enter computes the tax of what the user typed.
xdotool key Tab                              # result box -> salary box, "0" selected
xdotool type --delay 30 12345678
xdotool key Home
xdotool type 9
xdotool key --delay 30 Right Right Right
xdotool type 9
check "9 typed at Home, then after 123, of 12345678" "$(box_text)" "12345678"
xdotool key --delay 30 End Return
xdotool key shift+Tab                        # salary -> result box, its text selected
# The tax of 12345678 with no spouse and no dependents, by the rule set's tables:
#   salary deduction (band 6): 12345678 x 0.05 + 141667 = 758950.9, rounded up 758951
#   taxable: 12345678 - 758951 - 31667 (the earner) = 11555060
#   tax (band 5): 11555060 x 0.37 - 228334 = 4047038.2, to a multiple of 10: 4047040
check "tax after the refused digits" "$(box_text)" "4047040"

if [ -n "$artifacts" ]; then
  mkdir -p "$artifacts"
  import -window root "$artifacts/byte-limit.png" 2>/dev/null || true
fi
[ "$failures" -eq 0 ] || fail "$failures rows failed"

xdotool key alt+F4
expect_clean_exit "$pid" "closing the window"
trap - EXIT
echo "byte limit end-to-end: ok"
