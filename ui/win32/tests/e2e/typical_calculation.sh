#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# bransoli.exe under Wine on the private X session, in one locale: start, read the
# window through the probe, 300000 / あり / 1 gives 8000, a negative salary gives the
# message and then "0", a screenshot, then closing the window ends it with code 0.
#   typical_calculation.sh <wine-run.sh> <bransoli.exe> <probe.exe> <artifacts> <locale>
set -euo pipefail
source "$(dirname "$0")/../../../../scripts/e2e-common.sh"
need_x_display
wine_run=$1 exe=$2 probe=$3 artifacts=$4 locale=$5
locale -a | grep -qix "${locale/UTF-8/utf8}" || fail "locale $locale is not generated"
export LANG=$locale LC_ALL=$locale
mkdir -p "$artifacts"
tag=win32-${locale%%.*}

# probe <what> [name]: the probe's whole answer, or the value of one name.
probe() {
  local out
  out=$("$wine_run" "$probe" "$1") || fail "probe $1 found nothing"
  if [ $# -gt 1 ]; then sed -n "s/^$2=//p" <<<"$out"; else echo "$out"; fi
}
keys() { xdotool key --delay 80 "$@"; sleep 0.4; }
typed() { xdotool type --delay 80 -- "$1"; sleep 0.4; }

# Windows links a Japanese UI font to its dialog fonts in every locale, so a message
# box shows Japanese text under an English one; Wine links none, and rewrites the
# links whenever the locale's code page changes. So link the Japanese gothic that the
# build packages install, in this locale, just before the program starts.
for face in Tahoma "Microsoft Sans Serif" "MS Shell Dlg" "MS Shell Dlg 2" "Segoe UI"; do
  "$wine_run" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
    /v "$face" /t REG_MULTI_SZ /d 'ipagp.ttf,IPAPGothic' /f >/dev/null 2>&1 ||
    fail "cannot link a Japanese font to $face"
done

start=$(date +%s%N)
"$wine_run" "$exe" &
pid=$!
# Whatever happens, nothing of this run stays behind in the prefix.
trap 'kill "$pid" 2>/dev/null || true; WINEPREFIX=$BRANSOLI_WINEPREFIX /usr/lib/wine/wineserver64 -k 2>/dev/null || true' EXIT
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Bransoli$' | head -n 1)
[ -n "$window" ] || fail "no window captioned Bransoli"
echo "start to window ($locale): $(( ($(date +%s%N) - start) / 1000000 )) ms"
wait_for_keyboard_focus "$window"

state=$(probe window)
echo "$state"
value() { sed -n "s/^$1=//p" <<<"$state"; }
expect_eq "caption" "$(value caption)" "Bransoli"
expect_eq "task bar entry" "$(value owner)" "Quilmark"
expect_eq "outer bounds" "$(value outer)" "200,107,369,251"
expect_eq "maximise box" "$(value maximizebox)" "0"
expect_eq "maximise in the system menu" "$(value menu_maximize)" "0"
expect_eq "first focus" "$(value focus)" "Edit_Zeigaku"
expect_eq "first focus selects the result" "$(value selection)" "0,1"
expect_eq "rule-set label" "$(value Label6)" "平成11年4月以降対応"
expect_eq "salary label" "$(value Label2)" "社会保険など控除後の給与"
expect_eq "button" "$(value Button2)" "計算"
expect_eq "spouse" "$(value RadioGroup1)" "0"
for box in Edit_Zeigaku Edit_Kyuuyo Edit_FuyouCnt; do expect_eq "$box at start" "$(value $box)" "0"; done

# 300000 into the salary box (Tab selects its "0"), あり, 1 dependent, Enter.
keys Tab
expect_eq "focus after Tab" "$(probe window focus)" "Edit_Kyuuyo"
typed 300000
keys Tab Tab Right
expect_eq "spouse after Right" "$(probe window RadioGroup1)" "1"
keys shift+Tab
typed 1
keys Return
state=$(probe window)
expect_eq "salary" "$(value Edit_Kyuuyo)" "300000"
expect_eq "dependents" "$(value Edit_FuyouCnt)" "1"
expect_eq "tax" "$(value Edit_Zeigaku)" "8000"
import -window root "$artifacts/$tag.png"

# A negative salary: the message, modal over the window, then "0".
keys shift+Tab
typed -5
keys Return
message=$(probe dialog)
echo "$message"
expect_eq "message caption" "$(sed -n 's/^caption=//p' <<<"$message")" "Quilmark"
expect_eq "message text" "$(sed -n 's/^text=//p' <<<"$message")" "源泉徴収税計算関数エラー終了"
expect_eq "message icon" "$(sed -n 's/^icon=//p' <<<"$message")" "none"
expect_eq "window disabled while it is open" "$(sed -n 's/^form_enabled=//p' <<<"$message")" "0"
expect_eq "message centred" "$(sed -n 's/^centred=//p' <<<"$message")" "1"
expect_eq "message owned by the application" "$(sed -n 's/^owner=//p' <<<"$message")" "Quilmark"
expect_eq "task bar entries while it is open" "$(sed -n 's/^taskbar_entries=//p' <<<"$message")" "1"
import -window root "$artifacts/$tag-message.png"
keys Return
"$wine_run" "$probe" closed || fail "Enter did not close the message"
state=$(probe window)
expect_eq "salary after the failure" "$(value Edit_Kyuuyo)" "-5"
expect_eq "tax after the failure" "$(value Edit_Zeigaku)" "0"

# Closing the window ends the program with exit code 0.
wmctrl -i -c "$window"
expect_clean_exit "$pid" "close"
echo "PASS ($locale)"
