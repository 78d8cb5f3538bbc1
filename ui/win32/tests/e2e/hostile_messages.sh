#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# bransoli.exe under Wine while another program sends it junk (hostile_probe.cpp):
# private messages with junk parameters and odd accessibility requests to the form,
# its owner and every control, then junk in the windows' user data. The program
# answers them all, raises no structured exception (Wine's exception log), keeps
# every box's text and the spouse choice, still calculates, and closes with code 0.
#   hostile_messages.sh <wine-run.sh> <bransoli.exe> <probe.exe> <hostile_probe.exe> <artifacts>
set -euo pipefail
source "$(dirname "$0")/../../../../scripts/e2e-common.sh"
need_x_display
wine_run=$1 exe=$2 probe=$3 hostile=$4 artifacts=$5
locale -a | grep -qix ja_JP.utf8 || fail "locale ja_JP.UTF-8 is not generated"
export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
mkdir -p "$artifacts"
seh_log=$artifacts/win32-hostile-messages-seh.log

# A program that faulted may no longer answer: every read of it has a time limit.
probe() { timeout 30 "$wine_run" "$probe" "$@"; }
keys() { xdotool key --delay 80 "$@"; sleep 0.4; }
typed() { xdotool type --delay 80 -- "$1"; sleep 0.4; }
# The boxes' texts and the spouse choice, as another program reads them.
contents() {
  probe window | grep -E '^(Edit_Zeigaku|Edit_Kyuuyo|Edit_FuyouCnt|RadioGroup1)=' ||
    fail "the probe could not read the window"
}

# wine-run.sh silences Wine; here its structured-exception log is kept.
WINEPREFIX=$BRANSOLI_WINEPREFIX WINEDEBUG=warn+seh \
  WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=" /usr/lib/wine/wine64 "$exe" 2>"$seh_log" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true
      WINEPREFIX=$BRANSOLI_WINEPREFIX /usr/lib/wine/wineserver64 -k 2>/dev/null || true' EXIT
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Bransoli$' | head -n 1)
[ -n "$window" ] || fail "no window captioned Bransoli"
wait_for_keyboard_focus "$window"

# 300000 / あり / 1: every box holds a text of its own.
keys Tab
typed 300000
keys Tab Tab Right shift+Tab
typed 1
keys Return
before=$(contents)
echo "--- before"
echo "$before"
expect_eq "tax before" "$(sed -n 's/^Edit_Zeigaku=//p' <<<"$before")" "8000"

for what in messages userdata; do
  timeout 120 "$wine_run" "$hostile" "$what" || fail "the program did not answer every message ($what)"
  kill -0 "$pid" 2>/dev/null || fail "the program ended ($what)"
  if grep -E 'exception \(code=c0000' "$seh_log"; then fail "the program hit a structured exception ($what)"; fi
  probe closed || fail "a message box opened ($what)"
  expect_eq "boxes after the $what" "$(contents)" "$before"
done

# It still takes keys and calculates: typing the dependents again clears the result,
# Enter brings it back.
wait_for_keyboard_focus "$window"
expect_eq "focus afterwards" "$(probe window | sed -n 's/^focus=//p')" "Edit_FuyouCnt"
keys ctrl+a
typed 1
expect_eq "tax after typing" "$(probe window | sed -n 's/^Edit_Zeigaku=//p')" "0"
keys Return
expect_eq "tax afterwards" "$(probe window | sed -n 's/^Edit_Zeigaku=//p')" "8000"

wmctrl -i -c "$window"
expect_clean_exit "$pid" "close"
if grep -E 'exception \(code=c0000' "$seh_log"; then fail "the program hit a structured exception"; fi
echo PASS
