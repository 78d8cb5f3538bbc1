#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# bransoli.exe under Wine at 144 dpi (150 %): the window opens at the same place with
# its outer size and every control scaled by 1.5, the font with them; a screenshot.
#   high_dpi.sh <wine-run.sh> <bransoli.exe> <probe.exe> <artifacts>
set -euo pipefail
source "$(dirname "$0")/../../../../scripts/e2e-common.sh"
need_x_display
wine_run=$1 exe=$2 probe=$3 artifacts=$4
mkdir -p "$artifacts"
desktop='HKCU\Control Panel\Desktop'
pid=
restore() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  WINEPREFIX=$BRANSOLI_WINEPREFIX /usr/lib/wine/wineserver64 -k 2>/dev/null || true
  "$wine_run" reg delete "$desktop" /v LogPixels /f >/dev/null 2>&1 || true
}
trap restore EXIT
"$wine_run" reg add "$desktop" /v LogPixels /t REG_DWORD /d 144 /f >/dev/null ||
  fail "cannot set the screen density"

"$wine_run" "$exe" &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Bransoli$' | head -n 1)
[ -n "$window" ] || fail "no window captioned Bransoli"
state=$("$wine_run" "$probe" window) || fail "the probe found no window"
echo "$state" | grep -E '^(outer|Edit_|Button2|RadioGroup1)'
value() { sed -n "s/^$1=//p" <<<"$state"; }
# MulDiv rounds halves up: 369 x 1.5 = 553.5 gives 554.
expect_eq "outer bounds at 150 %" "$(value outer)" "200,107,554,377"
expect_eq "salary box at 150 %" "$(value Edit_Kyuuyo@)" "276,84,182,30"
expect_eq "button at 150 %" "$(value Button2@)" "396,252,113,26"
sleep 0.5
import -window root "$artifacts/win32-150-percent.png"
wmctrl -i -c "$window"
expect_clean_exit "$pid" "close"
pid=
echo "PASS"
