#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end on a real X server with a window manager: start the program, type into
# it with real X key events, read the result the way a user would copy it (select
# the result box, Ctrl+C) and close it by the window manager's close keystroke.
#
#   typical_calculation.sh <bransoli executable> <artifact folder>
# Exit 77 (skipped) without a display.
set -euo pipefail
program=$1
artifacts=$2
mkdir -p "$artifacts"


source "$(dirname "$0")/../../../../scripts/e2e-common.sh"
need_x_display

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=$(main_window "$pid")
[ -n "$window" ] || fail "no window captioned Bransoli"
wait_for_keyboard_focus "$window"
# Later activations are the program's own doing (the message, its closing): awaited,
# never forced.
wait_active() {
  timeout 10 bash -c "until [ \"\$(xdotool getactivewindow 2>/dev/null)\" = $1 ]; do sleep 0.05; done"
}

# Identity: the caption bar says Bransoli, the desktop groups it as Quilmark.
expect_eq "caption" "$(xprop -id "$window" _NET_WM_NAME | cut -d'"' -f2)" "Bransoli"
expect_eq "WM_CLASS" "$(xprop -id "$window" WM_CLASS | sed 's/.*", "//; s/"$//')" "Quilmark"

# Outer frame at 200,107, 369 x 251, once the window manager has framed it.
outer_frame() {
  local extents left right top bottom
  extents=$(xprop -id "$window" _NET_FRAME_EXTENTS)
  [[ $extents == *=* ]] || return 0
  read -r left right top bottom <<<"$(sed 's/.*= //; s/,//g' <<<"$extents")"
  # xwininfo, not xdotool: the latter counts the frame offset twice under openbox.
  local info x y width height
  info=$(xwininfo -id "$window")
  x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
  y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
  width=$(awk '/Width:/ {print $NF}' <<<"$info")
  height=$(awk '/Height:/ {print $NF}' <<<"$info")
  echo "$((x - left)),$((y - top)) $((width + left + right))x$((height + top + bottom))"
}
for _ in $(seq 100); do
  [ "$(outer_frame)" = "200,107 369x251" ] && break
  sleep 0.05
done
expect_eq "outer frame" "$(outer_frame)" "200,107 369x251"

copy_result() {  # Tab from the dependents box: あり/なし, button, result box (selects all)
  xdotool key --delay 30 Tab Tab Tab ctrl+c
  sleep 0.2
  xclip -o -selection clipboard
}

# A typical calculation: 300000, あり, 1 dependent, Enter.
xdotool key Tab                       # result box -> salary box, "0" selected
xdotool type --delay 30 300000
xdotool mousemove --window "$window" 274 104 click 1   # the "あり" choice
xdotool key --delay 30 shift+Tab      # back to the dependents box, "0" selected
xdotool type --delay 30 1
xdotool key Return
expect_eq "tax" "$(copy_result)" "8000"

import -window root "$artifacts/window.png" 2>/dev/null || true

xdotool key --delay 30 shift+Tab shift+Tab shift+Tab shift+Tab  # button, あり, dependents, salary

# Minimise and restore: the focus comes back to the salary box, its text selected.
xdotool windowminimize "$window"
timeout 10 bash -c "until xprop -id $window _NET_WM_STATE | grep -q HIDDEN; do sleep 0.05; done" ||
  fail "the window did not minimise"
xdotool windowactivate "$window"
wait_active "$window" || fail "the window did not come back"
xdotool key ctrl+c
sleep 0.2
expect_eq "focus after restore" "$(xclip -o -selection clipboard)" "300000"

# A negative salary: the message box, captioned Quilmark, closed with Escape.
xdotool type --delay 30 -- -5
xdotool key Return
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Quilmark$' | head -n 1)
[ -n "$dialog" ] || fail "no failure message"
wait_active "$dialog" || fail "the failure message never became active"
import -window root "$artifacts/failure-message.png" 2>/dev/null || true

# The window manager asks the main window to close while the message is open: the
# request is refused, and the program and its message carry on. The window manager
# handles requests in order: once it has put the message above the others, asked
# after the close, it has passed the close on, and the program gets it before any key
# sent from here on. Escape then closes the message, after the close request.
wmctrl -i -c "$(printf 0x%08x "$window")"   # wmctrl reads ids in hex
wmctrl -i -r "$(printf 0x%08x "$dialog")" -b add,above
timeout 60 bash -c "until xprop -id $dialog _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; do sleep 0.05; done" ||
  fail "the window manager never put the message above"
wait_active "$dialog" || fail "the message lost the focus"
xdotool key Escape
timeout 60 bash -c "while xdotool search --onlyvisible --name '^Quilmark$' >/dev/null 2>&1; do sleep 0.05; done" ||
  fail "the failure message stayed open"
kill -0 "$pid" 2>/dev/null || fail "a close request during the message ended the program"
wait_active "$window" || fail "the window did not become active again (a close request during the message closed it?)"
xdotool key --delay 30 Tab               # salary -> dependents
expect_eq "tax after failure" "$(copy_result)" "0"

# Another calculation from the result box: salary 200000, still あり and 1 dependent.
xdotool key Tab                          # result -> salary, "-5" selected
xdotool type --delay 30 200000
xdotool key Return
xdotool key --delay 30 Tab               # salary -> dependents
expect_eq "second tax" "$(copy_result)" "2400"

# Closing the window ends the program with exit code 0.
xdotool key alt+F4
expect_clean_exit "$pid" "closing the window"
trap - EXIT
echo "end-to-end: ok"
