#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# bransoli.exe under Wine with the real Japanese input method: fcitx5 with Mozc,
# reached through Wine's XIM bridge (XMODIFIERS=@im=fcitx), on a private D-Bus
# session with a private fcitx5 profile (the US keyboard, then Mozc) and a private
# Wine prefix. Types with real X key events and reads the boxes with the probe:
#  - a commit replaces the selected text and clears the result without a word;
#  - a commit goes in at the caret, in the middle of the text;
#  - a commit longer than the box holds is cut at the byte limit (code page 932).
#
# Mozc refuses to run as root. Started as root, the script makes the unprivileged
# system user bransoli-im if it is missing and runs everything as that user, with
# copies of the programs in a private folder; the Xvfb display accepts any local user.
#
#   input_method.sh <bransoli.exe> <probe.exe>
# Exit 77 (skipped) without a display; a missing fcitx5 or Mozc fails.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
common=$here/e2e-common.sh  # beside the script in the unprivileged user's copy
[ -f "$common" ] || common=$here/../../../../scripts/e2e-common.sh
source "$common"
need_x_display
for tool in fcitx5 fcitx5-remote xdotool dbus-run-session /usr/lib/wine/wine64; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/dev.sh installs it)"
done
[ -f /usr/share/fcitx5/inputmethod/mozc.conf ] ||
  fail "fcitx5-mozc is not installed (scripts/dev.sh installs it)"
locale -a | grep -qix ja_JP.utf8 || fail "locale ja_JP.UTF-8 is not generated"

if [ "$(id -u)" -eq 0 ]; then
  user=bransoli-im
  ensure_system_user "$user"
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cp "$1" "$2" "$here/input_method.sh" "$here/../../../../scripts/e2e-common.sh" "$here/../../../../scripts/x-display-env.sh" \
     "$here/../../../../cmake/wine-prefix.sh" "$here/../../../../cmake/wine-run.sh" "$work/"
  chmod 755 "$work"
  chown -R "$user:" "$work"
  setpriv --reuid="$user" --regid="$user" --clear-groups -- \
    env -i PATH="$PATH" DISPLAY="$DISPLAY" LANG=C.UTF-8 HOME="$work/home" \
    BRANSOLI_IM_WORK="$work" bash "$work/input_method.sh" "$work/$(basename "$1")" \
    "$work/$(basename "$2")"
  exit
fi

# As the unprivileged user: a private bus, profile, runtime folder and Wine prefix.
private_im_session "$@"
work=$BRANSOLI_IM_WORK exe=$1 probe=$2

bash "$(dirname "$0")/wine-prefix.sh" "$work/prefix" >/dev/null
# Through wine-run.sh, whose exception log fails a run that Wine's window procedure
# caller swallowed an access violation in.
wine_run=$(dirname "$0")/wine-run.sh
export BRANSOLI_WINEPREFIX=$work/prefix WINEPREFIX=$work/prefix

trap '/usr/lib/wine/wineserver64 -k 2>/dev/null || true; end_session' EXIT
# Its XIM frontend is what Wine speaks to.
start_fcitx5

keys() { xdotool key --delay 80 "$@"; sleep 0.4; }
typed() { xdotool type --delay 120 -- "$1"; sleep 0.6; }
input_method() {  # on|off
  fcitx5-remote "$([ "$1" = on ] && echo -o || echo -c)"
  local want=$([ "$1" = on ] && echo 2 || echo 1)
  for _ in $(seq 100); do [ "$(fcitx5-remote)" = "$want" ] && return 0; sleep 0.05; done
  fail "fcitx5 did not turn the input method $1"
}
# boxes: salary, dependents and result as the probe reads them, one line.
boxes() {
  local state
  state=$(bash "$wine_run" "$probe" window) || fail "the probe found no window"
  echo "$(sed -n 's/^Edit_Kyuuyo=//p' <<<"$state")|$(sed -n 's/^Edit_FuyouCnt=//p' <<<"$state")|$(sed -n 's/^Edit_Zeigaku=//p' <<<"$state")"
}
expect_boxes() {  # <what> <salary|dependents|result>
  local got
  for _ in $(seq 25); do got=$(boxes); [ "$got" = "$2" ] && return 0; sleep 0.2; done
  fail "$1: boxes (salary|dependents|result) are '$got', expected '$2'"
}

LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 XMODIFIERS=@im=fcitx bash "$wine_run" "$exe" &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Bransoli$' | head -n 1)
[ -n "$window" ] || fail "no window captioned Bransoli"
wait_for_keyboard_focus "$window"

# A tax on show, then a commit replaces the selected salary and clears it.
keys Tab
typed 300000
keys Return
expect_boxes "calculated" "300000|0|13070"
keys ctrl+a
input_method on
typed a
keys Return
input_method off
expect_boxes "commit over the selection" "あ|0|0"

# A commit at the caret in the middle of the text.
keys ctrl+a
typed 12
keys Home Right
input_method on
typed ka
keys Return
input_method off
expect_boxes "commit in the middle" "1か2|0|0"

# A commit longer than the salary box's 8 bytes: the first four characters.
keys ctrl+a
input_method on
typed aiueo
keys Return
input_method off
expect_boxes "commit cut at the byte limit" "あいうえ|0|0"

# The same in the dependents box (2 bytes), and Enter then calculates with what the
# boxes hold: no number in either.
keys Tab
input_method on
typed ai
keys Return
input_method off
expect_boxes "commit cut in the dependents box" "あいうえ|あ|0"
keys Return
expect_boxes "calculated from the commits" "0|0|0"

wmctrl -i -c "$window" 2>/dev/null || xdotool windowclose "$window"
expect_clean_exit "$pid" "close"
echo "PASS"
