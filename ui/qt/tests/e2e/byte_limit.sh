#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end on a real X server: the byte limits of the salary box (8 bytes of
# Shift-JIS) and the dependents box (2 bytes) hold wherever the caret stands, for
# typed keys, Ctrl+V from the clipboard and a middle-click paste of the primary
# selection. What would not fit is refused or cut; the user's own text is never cut.
# The boxes are read back the way a user copies them: Ctrl+A, Ctrl+C.
#
#   byte_limit.sh <bransoli executable> [<artifact folder>]
# Exit 77 (skipped) without a display.
set -euo pipefail
program=$1
artifacts=${2:-}

[ -n "${DISPLAY:-}" ] || { echo "no DISPLAY: run under scripts/with-desktop.sh"; exit 77; }

source "$(dirname "$0")/../../../../scripts/e2e-common.sh"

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
  within 10 owned_by_program || fail "Ctrl+C copied nothing"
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

# fill <text>: replaces the focused box's text by typing.
fill() {
  xdotool key ctrl+a
  xdotool type --delay 30 -- "$1"
}

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=$(main_window "$pid")
[ -n "$window" ] || fail "no window captioned Bransoli"
wait_for_keyboard_focus "$window"

# The tax of 12,345,678 (no spouse, no dependents), as the program computes it when
# the digits are typed at the end of the box.
xdotool key Tab                              # result box -> salary box, "0" selected
xdotool type --delay 30 12345678
xdotool key Return
xdotool key shift+Tab                        # salary -> result box, its text selected
tax=$(box_text)
[[ $tax =~ ^[1-9][0-9]*$ ]] || fail "no tax for 12345678: '$tax'"

# A ninth digit typed at the start of a full salary box is refused, and Enter
# computes the tax of what the user typed.
xdotool key Tab                              # result -> salary
xdotool key Home
xdotool type 9
xdotool key Return
xdotool key shift+Tab                        # salary -> result
check "tax after a 9 typed at Home of 12345678" "$(box_text)" "$tax"
xdotool key Tab                              # result -> salary
check "9 typed at Home of 12345678" "$(box_text)" "12345678"

# ... and in the middle of it.
fill 12345678
xdotool key --delay 30 Home Right Right Right
xdotool type 9
check "9 typed after 123 of 12345678" "$(box_text)" "12345678"

# The dependents box holds two bytes.
xdotool key Tab                              # salary -> dependents, its "0" selected
xdotool type --delay 30 12
xdotool key Home
xdotool type 3
check "3 typed at Home of dependents 12" "$(box_text)" "12"
xdotool key shift+Tab                        # dependents -> salary

# あ is two bytes: it fits at the start of 123456, not of 1234567. The first case
# also shows that xdotool's あ reaches the box. The longer delay keeps the keymap
# entry that xdotool binds for あ in place until the program has read it.
fill 123456
xdotool key Home
xdotool type --delay 300 あ
check "あ typed at Home of 123456" "$(box_text)" "あ123456"
fill 1234567
xdotool key Home
xdotool type --delay 300 あ
check "あ typed at Home of 1234567" "$(box_text)" "1234567"

# Ctrl+V from the clipboard: only the part that fits goes in, at the caret or over
# the selection.
fill 1234567
own_selection clipboard xy
xdotool key --delay 30 Home ctrl+v
check "xy pasted at Home of 1234567" "$(box_text)" "x1234567"

fill 12345678
own_selection clipboard xyz
xdotool key --delay 30 Home Right Right shift+Right shift+Right ctrl+v
check "xyz pasted over 34 of 12345678" "$(box_text)" "12xy5678"

# A tab ends what is pasted: two cells of a spreadsheet row give the first number,
# not the digits of both glued together.
xdotool key --delay 30 ctrl+a BackSpace
own_selection clipboard $'300000\t1'
xdotool key ctrl+v
check "300000<Tab>1 pasted into an empty box" "$(box_text)" "300000"

# The primary selection pasted with the middle button where the pointer stands: at
# the left edge of the salary box (184,56 in the window, 121 x 20).
fill 1234567
check "salary before the middle click" "$(box_text)" "1234567"
own_selection primary xy # after box_text, so no later selection in the box takes it back
xdotool mousemove --sync --window "$window" 186 66 click 2
check "xy middle-clicked at the start of 1234567" "$(box_text)" "x1234567"

if [ -n "$artifacts" ]; then
  mkdir -p "$artifacts"
  import -window root "$artifacts/byte-limit.png" 2>/dev/null || true
fi
[ "$failures" -eq 0 ] || fail "$failures rows failed"

xdotool key alt+F4
expect_clean_exit "$pid" "closing the window"
trap - EXIT
echo "byte limit end-to-end: ok"
