#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A private desktop gives what runs on it the environment of its own X display,
# whatever the caller exported: headless Qt testing often exports
# QT_QPA_PLATFORM=offscreen, and a program started on the display with it shows no
# window there at all.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e-common.sh"

seen=$(env QT_QPA_PLATFORM=offscreen WAYLAND_DISPLAY=wayland-9 QT_IM_MODULE=ibus \
  XMODIFIERS=@im=ibus QT_SCALE_FACTOR=2 DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent \
  "$here/../with-desktop.sh" env)
expect_eq "the platform" "$(sed -n 's/^QT_QPA_PLATFORM=//p' <<<"$seen")" xcb
[[ $(sed -n 's/^DISPLAY=//p' <<<"$seen") == :* ]] || fail "no X display in DISPLAY"
for variable in WAYLAND_DISPLAY QT_IM_MODULE XMODIFIERS QT_SCALE_FACTOR DBUS_SESSION_BUS_ADDRESS; do
  ! grep -q "^$variable=" <<<"$seen" || fail "the caller's $variable reached the desktop"
done

# A script that drives the program on a display it was given sets the same.
seen=$(env DISPLAY=:4711 QT_QPA_PLATFORM=offscreen WAYLAND_DISPLAY=wayland-9 \
  bash -c "source '$here/../e2e-common.sh'; need_x_display; env")
expect_eq "the platform on a given display" "$(sed -n 's/^QT_QPA_PLATFORM=//p' <<<"$seen")" xcb
! grep -q '^WAYLAND_DISPLAY=' <<<"$seen" || fail "need_x_display kept WAYLAND_DISPLAY"
status=0
env -u DISPLAY bash -c "source '$here/../e2e-common.sh'; need_x_display" 2>/dev/null || status=$?
expect_eq "without a display" "$status" 77
echo "ok: the desktop's environment is its own"
