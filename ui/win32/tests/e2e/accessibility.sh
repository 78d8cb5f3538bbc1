#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# bransoli.exe under Wine as a screen reader meets it, in one locale: every control's
# Active Accessibility name and description read from another process, and the
# WinEvents of its process hooked out of process while the user works:
#  - Enter after 300000 / なし / 0 raises a live-region change on the result box,
#    which then reads 税額 13070;
#  - typing that clears the result raises none;
#  - after the failure message (salary -5) the same with 0;
#  - the button announces the tax as Enter does.
# Prints the accessibility tree and the event log of one calculation. The program
# runs under wine-run.sh: a structured exception that Wine swallows fails it.
#   accessibility.sh <wine-run.sh> <bransoli.exe> <probe.exe> <msaa_probe.exe> <artifacts> <locale>
set -euo pipefail
source "$(dirname "$0")/../../../../scripts/e2e-common.sh"
need_x_display
wine_run=$1 exe=$2 probe=$3 msaa=$4 artifacts=$5 locale=$6
locale -a | grep -qix "${locale/UTF-8/utf8}" || fail "locale $locale is not generated"
export LANG=$locale LC_ALL=$locale
mkdir -p "$artifacts"
tag=win32-accessibility-${locale%%.*}
seh_log=$artifacts/$tag-seh.log

keys() { xdotool key --delay 80 "$@"; sleep 0.4; }
typed() { xdotool type --delay 80 -- "$1"; sleep 0.4; }
field() { sed -n "s/^$1=//p" <<<"$2"; }

# What the program writes to stderr, and the structured exceptions wine-run.sh finds.
"$wine_run" "$exe" 2>"$seh_log" &
pid=$!
events_pid=
trap '[ -n "$events_pid" ] && kill "$events_pid" 2>/dev/null; kill "$pid" 2>/dev/null || true
      WINEPREFIX=$BRANSOLI_WINEPREFIX /usr/lib/wine/wineserver64 -k 2>/dev/null || true
      grep -A20 "structured exceptions" "$seh_log" >&2 || true' EXIT
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Bransoli$' | head -n 1)
[ -n "$window" ] || fail "no window captioned Bransoli"
wait_for_keyboard_focus "$window"

# Every control as a screen reader reads it.
tree=$("$wine_run" "$msaa" tree) || fail "no accessibility tree"
echo "--- accessibility tree ($locale)"
echo "$tree"
node() { grep "^$1|" <<<"$tree" || fail "no accessible object for $1"; }
expect_node() {  # <control> <name> <description>
  local line
  line=$(node "$1")
  expect_eq "$1's name" "$(sed -n 's/.*|name=\([^|]*\)|.*/\1/p' <<<"$line")" "$2"
  expect_eq "$1's description" "$(sed -n 's/.*|description=\([^|]*\)|.*/\1/p' <<<"$line")" "$3"
}
expect_node Edit_Zeigaku "税額" ""
expect_node Edit_Kyuuyo "社会保険など控除後の給与" "円"
expect_node Edit_FuyouCnt "扶養家族の数" "人"
expect_node RadioGroup1 "配偶者有無" ""
expect_node "RadioGroup1\[0\]" "なし" ""
expect_node "RadioGroup1\[1\]" "あり" ""
expect_node Button2 "計算" "税額を算出します。"

# The same objects by every way a client may take to them: each interface they hand
# out leads to the same object and the same texts, and late binding reads them too.
identity=$("$wine_run" "$msaa" identity) || { echo "$identity"; fail "COM's identity rules broken"; }
echo "--- interfaces and late-bound texts ($locale)"
echo "$identity"

# capture <log>: hooks the program's events until end_capture.
capture() {
  "$wine_run" "$msaa" events >"$1" &
  events_pid=$!
  for _ in $(seq 100); do grep -qsx ready "$1" && return 0; sleep 0.1; done
  fail "the event hook did not start"
}
# end_capture <log> <control>: ends the capture once every event the program raised
# before has come in. The hook gets events in the order they were raised, so Tab and
# Shift+Tab take the focus away from <control> and back, and the focus coming back
# is the marker.
end_capture() {
  local focus="^event=focus|control=$2|" before
  before=$(grep -c "$focus" "$1" || true)
  keys Tab shift+Tab
  for _ in $(seq 600); do
    [ "$(grep -c "$focus" "$1" || true)" -gt "$before" ] && break
    sleep 0.1
  done
  [ "$(grep -c "$focus" "$1" || true)" -gt "$before" ] ||
    fail "the focus never came back to $2 (events: $(tr '\n' ' ' <"$1"))"
  "$wine_run" "$msaa" stop || fail "could not stop the event hook"
  wait "$events_pid" || fail "the event hook failed"
  events_pid=
}
live_regions() { grep '^event=liveregion|' "$1" || true; }

# One calculation: 300000, なし, 0 dependents, Enter in the salary box.
log=$artifacts/$tag-calculation.log
capture "$log"
wait_for_keyboard_focus "$window"
keys Tab
typed 300000
keys Return
end_capture "$log" Edit_Kyuuyo
echo "--- event log of one calculation ($locale)"
cat "$log"
expect_eq "tax shown" "$("$wine_run" "$probe" window | sed -n 's/^Edit_Zeigaku=//p')" "13070"
expect_eq "announcement of the tax" "$(live_regions "$log")" \
  "event=liveregion|control=Edit_Zeigaku|name=税額|value=13070"

# Typing clears the result without a word.
log=$artifacts/$tag-typing.log
capture "$log"
typed 1
end_capture "$log" Edit_Kyuuyo
expect_eq "result cleared by typing" \
  "$("$wine_run" "$probe" window | sed -n 's/^Edit_Zeigaku=//p')" "0"
expect_eq "announcements while typing" "$(live_regions "$log")" ""

# A negative salary: the message, then the 0 is announced once it has closed.
log=$artifacts/$tag-failure.log
capture "$log"
keys ctrl+a
typed -5
keys Return
"$wine_run" "$probe" dialog >/dev/null || fail "no failure message"
expect_eq "announcements while the message is open" "$(live_regions "$log")" ""
keys Return
"$wine_run" "$probe" closed || fail "Enter did not close the message"
end_capture "$log" Edit_Kyuuyo
echo "--- event log of the failure ($locale)"
cat "$log"
expect_eq "announcement after the failure" "$(live_regions "$log")" \
  "event=liveregion|control=Edit_Zeigaku|name=税額|value=0"

# The button calculates and announces the same, wherever the focus then is.
log=$artifacts/$tag-button.log
keys ctrl+a
typed 300000
keys Tab Tab Tab
capture "$log"
keys space
end_capture "$log" Button2
expect_eq "focus on the button" "$("$wine_run" "$probe" window | sed -n 's/^focus=//p')" "Button2"
expect_eq "announcement after the button" "$(live_regions "$log")" \
  "event=liveregion|control=Edit_Zeigaku|name=税額|value=13070"

wmctrl -i -c "$window"
expect_clean_exit "$pid" "close (code 3: a structured exception, listed above)"
echo "PASS ($locale)"
