#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's pictures, taken from the real program: each edition's window, with its
# frame, after the README's worked example (salary 300000, spouse あり, 1 dependent,
# Enter: tax 8000), typed with real X key events on a private Xvfb display with
# openbox. The Linux edition runs in ja_JP.UTF-8 with the IPA gothic font; the Windows
# edition under Wine, in a fresh prefix, in ja_JP.UTF-8 (code page 932).
#
#   bash scripts/screenshots.sh [linux tree] [windows tree]    (build, build-win)
#
# writes docs/window-linux.png and docs/window-windows.png, without time stamps or
# other metadata, so that an unchanged window gives the same file.
set -euo pipefail
cd "$(dirname "$0")/.."
linux_tree=${1:-build} windows_tree=${2:-build-win}
[ -n "${SCREENSHOTS_DESKTOP:-}" ] ||
  exec env SCREENSHOTS_DESKTOP=1 scripts/with-desktop.sh bash "$0" "$@"
source scripts/e2e-common.sh
locale -a | grep -qix ja_JP.utf8 || fail "the locale ja_JP.UTF-8 is not generated"
export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
program=$linux_tree/ui/qt/bransoli exe=$windows_tree/ui/win32/bransoli.exe
probe_exe=$windows_tree/ui/win32/tests/probe.exe
for file in "$program" "$exe" "$probe_exe"; do
  [ -f "$file" ] || fail "$file is missing: build both trees first"
done
work=$(mktemp -d)
pids=()
cleanup() {
  kill "${pids[@]}" 2>/dev/null || true
  WINEPREFIX=$work/wineprefix /usr/lib/wine/wineserver64 -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The worked example, from the start-up focus in the result box: Tab to the salary
# box (its "0" selected), 300000, Tab Tab to the spouse choice, Right to あり,
# Shift+Tab back to the dependents box, 1, Enter; then Tab Tab to the button, so that
# no blinking caret is caught in the picture.
worked_example() {
  wait_for_keyboard_focus "$1"
  xdotool key --delay 80 Tab
  xdotool type --delay 80 300000
  xdotool key --delay 80 Tab Tab Right shift+Tab
  xdotool type --delay 80 1
  xdotool key --delay 80 Return Tab Tab
  sleep 1
}

# picture <window> <png>: the window with its frame, as PNG without metadata.
picture() {
  local left right top bottom info x y width height
  read -r left right top bottom <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
  info=$(xwininfo -id "$1")
  x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
  y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
  width=$(awk '/Width:/ {print $NF}' <<<"$info")
  height=$(awk '/Height:/ {print $NF}' <<<"$info")
  import -window root -crop "$((width + left + right))x$((height + top + bottom))+$((x - left))+$((y - top))" \
    +repage "$work/shot.png"
  convert "$work/shot.png" -strip -define png:exclude-chunks=date,time,tIME "$2"
  echo "$2: $(identify -format '%wx%h' "$2"), $(stat -c %s "$2") bytes"
}

# The Linux edition; the result is read back by copying it (Tab from the button to
# the result box selects its text), after the picture.
"$program" &
pids+=($!)
window=$(main_window "${pids[-1]}")
[ -n "$window" ] || fail "the Linux edition shows no window"
worked_example "$window"
picture "$window" docs/window-linux.png
xdotool key --delay 80 Tab ctrl+c
sleep 0.3
expect_eq "Linux edition's tax" "$(xclip -o -selection clipboard)" "8000"
xdotool windowclose "$window" 2>/dev/null || wmctrl -i -c "$window"

# The Windows edition; the probe reads the result box from outside the process.
export BRANSOLI_WINEPREFIX=$work/wineprefix
cmake/wine-prefix.sh "$BRANSOLI_WINEPREFIX" >/dev/null
cmake/wine-run.sh "$exe" &
pids+=($!)
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Bransoli$' | head -n 1)
[ -n "$window" ] || fail "the Windows edition shows no window"
worked_example "$window"
picture "$window" docs/window-windows.png
expect_eq "Windows edition's tax" \
  "$(cmake/wine-run.sh "$probe_exe" window | tr -d '\r' | sed -n 's/^Edit_Zeigaku=//p')" "8000"
wmctrl -i -c "$window"
