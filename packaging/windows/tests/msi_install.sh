#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The MSI under Wine: a silent install puts bransoli.exe, bransoli-tax.exe and the
# licence text (COPYING.txt, the source tree's COPYING byte for byte) into Program
# Files\Quilmark
# with a Start-menu shortcut "Quilmark"; the installed program starts, shows its
# window and ends with code 0 when it is closed; a silent uninstall leaves nothing.
#   msi_install.sh <wine-run.sh> <bransoli.msi> <probe.exe> <COPYING>
set -euo pipefail
source "$(dirname "$0")/../../../scripts/e2e-common.sh"
need_x_display
wine_run=$1 msi=$2 probe=$3 copying=$4
drive_c=$BRANSOLI_WINEPREFIX/drive_c
program="$drive_c/Program Files/Quilmark/bransoli.exe"
# Windows puts a per-machine shortcut into the common Start menu; Wine 8's msi puts
# it into the installing user's.
shortcuts=("$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quilmark.lnk"
           "$drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Quilmark.lnk")
shortcut_count() { local n=0 s; for s in "${shortcuts[@]}"; do [ -f "$s" ] && n=$((n + 1)); done; echo $n; }
trap 'WINEPREFIX=$BRANSOLI_WINEPREFIX /usr/lib/wine/wineserver64 -k 2>/dev/null || true' EXIT

registered() { "$wine_run" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null | tr -d '\r' | grep -c 'Quilmark' || true; }

"$wine_run" msiexec /i "$(winepath_of "$msi")" /qn || fail "msiexec /i failed"
[ -f "$program" ] || fail "not installed: $program"
licence="$(dirname "$program")/COPYING.txt"
[ -f "$licence" ] || fail "not installed: $licence"
cmp -s "$copying" "$licence" || fail "the installed COPYING.txt differs from $copying"
[ "$(shortcut_count)" -eq 1 ] || fail "no Start-menu shortcut Quilmark.lnk"
console_program="$(dirname "$program")/bransoli-tax.exe"
[ -f "$console_program" ] || fail "not installed: $console_program"
# 300000 - 105000 - 31667 x 3 = 99999; x 0.08 = 7999.92
expect_eq "installed bransoli-tax.exe" \
  "$("$wine_run" "C:\\Program Files\\Quilmark\\bransoli-tax.exe" 300000 --spouse --dependents 1)" \
  "8000"
[ "$(registered)" -gt 0 ] || fail "no entry in the installed programs"

"$wine_run" "C:\\Program Files\\Quilmark\\bransoli.exe" &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Bransoli$' | head -n 1)
[ -n "$window" ] || fail "the installed program shows no window"
expect_eq "installed program's task bar entry" \
  "$("$wine_run" "$probe" window | sed -n 's/^owner=//p')" "Quilmark"
wmctrl -i -c "$window"
expect_clean_exit "$pid" "installed program"

"$wine_run" msiexec /x "$(winepath_of "$msi")" /qn || fail "msiexec /x failed"
[ ! -e "$program" ] || fail "left behind: $program"
[ ! -e "$console_program" ] || fail "left behind: $console_program"
[ ! -e "$(dirname "$program")" ] || fail "left behind: $(dirname "$program")"
[ "$(shortcut_count)" -eq 0 ] || fail "left behind: the Start-menu shortcut"
[ "$(registered)" -eq 0 ] || fail "still listed among the installed programs"
if "$wine_run" reg query 'HKLM\Software\Bransoli\Quilmark' >/dev/null 2>&1; then
  fail "left behind: the registry key HKLM\\Software\\Bransoli\\Quilmark"
fi
echo "PASS"
