#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# In a Korean session, the salary box's context menu, whose items are Qt's own Korean
# texts, draws every character with a glyph: the form's Japanese font (which has no
# Hangul, and no fallbacks) is the form's alone, not the menu's.
#
#   menu_glyphs.sh <bransoli executable> <menu shim (a preloaded library)>
# Exit 77 (skipped) without a display.
set -euo pipefail
program=$1
shim=$2

source "$(dirname "$0")/../../../../scripts/e2e-common.sh"
need_x_display
with_work_folder

[ -n "$(fc-list :lang=ko family)" ] || fail "no Korean font installed (fonts-nanum)"
# The session's locale, built here into a folder of the test's own where the system
# has not generated it.
if ! locale -a | grep -qix 'ko_KR.utf8'; then
  mkdir -p "$work/locales"
  localedef --no-archive -i ko_KR -f UTF-8 "$work/locales/ko_KR.UTF-8" ||
    fail "cannot build the ko_KR.UTF-8 locale"
  export LOCPATH=$work/locales
fi

preload=$(preload_with "$program" "$shim")
report=$work/menu.txt
LANG=ko_KR.UTF-8 LC_ALL=ko_KR.UTF-8 BRANSOLI_MENU_GLYPHS=$report LD_PRELOAD=$preload "$program" &
pid=$!
window=$(main_window "$pid")
[ -n "$window" ] || fail "no window"
wait_for_keyboard_focus "$window"
xdotool key Tab   # result box -> salary box
xdotool key Menu  # its context menu
for _ in $(seq 100); do
  [ -s "$report" ] && break
  sleep 0.1
done
[ -s "$report" ] || fail "no context menu showed"
cat "$report"
grep -qP '\t.*[\x{AC00}-\x{D7A3}]' "$report" || fail "the menu's items are not Qt's Korean texts"
if grep -q '^boxes' "$report"; then fail "menu items drawn as empty boxes"; fi
xdotool key Escape
kill -TERM "$pid"
expect_clean_exit "$pid" "SIGTERM"
pid=
echo "context menu in a Korean session: every character drawn"
