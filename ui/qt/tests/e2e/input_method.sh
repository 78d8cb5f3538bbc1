#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end with the real Japanese input method: fcitx5 with Mozc, reached through
# fcitx5's Qt 6 frontend, on a private D-Bus session with a private fcitx5 profile
# (the US keyboard, then Mozc). input_method.py drives it and reads the boxes
# through AT-SPI.
#
# Mozc refuses to run as root. Started as root, the script makes the unprivileged
# system user bransoli-im if it is missing and runs the session as that user, with
# a copy of the program in a private folder; the Xvfb display accepts any local user.
#
#   input_method.sh <bransoli executable>
# Exit 77 (skipped) without a display; a missing fcitx5, Mozc or frontend fails.
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)

common=$here/e2e-common.sh  # beside the script in the unprivileged user's copy
[ -f "$common" ] || common=$here/../../../../scripts/e2e-common.sh
source "$common"
need_x_display

frontend=$(find /usr/lib/*/qt6/plugins/platforminputcontexts \
             -name 'libfcitx5platforminputcontextplugin.so' 2>/dev/null | head -n 1)
for tool in fcitx5 fcitx5-remote xdotool dbus-run-session; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/dev.sh installs it)"
done
[ -n "$frontend" ] || fail "fcitx5-frontend-qt6 is not installed (scripts/dev.sh installs it)"
[ -f /usr/share/fcitx5/inputmethod/mozc.conf ] ||
  fail "fcitx5-mozc is not installed (scripts/dev.sh installs it)"

if [ "$(id -u)" -eq 0 ]; then
  user=bransoli-im
  ensure_system_user "$user"
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cp "$program" "$here/input_method.sh" "$here/input_method.py" "$here/atspi_tree.py" \
     "$here/../../../../scripts/e2e-common.sh" "$here/../../../../scripts/x-display-env.sh" "$work/"
  chmod 755 "$work"
  chown -R "$user:" "$work"
  # The user's own environment: no root HOME or runtime folder leaks in.
  setpriv --reuid="$user" --regid="$user" --clear-groups -- \
    env -i PATH="$PATH" DISPLAY="$DISPLAY" LANG=C.UTF-8 HOME="$work/home" \
    BRANSOLI_IM_WORK="$work" bash "$work/input_method.sh" "$work/$(basename "$program")"
  exit
fi

# As the unprivileged user: a private bus, profile and runtime folder.
private_im_session "$@"
work=$BRANSOLI_IM_WORK
trap end_session EXIT
start_fcitx5 xim

status=0
/usr/bin/python3 "$(dirname "$0")/input_method.py" "$1" "$frontend" || status=$?
[ "$status" -eq 0 ] || { echo "--- fcitx5 ---"; tail -n 20 "$work/fcitx5.log"; }
exit "$status"
