# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced where a command is to run on the X display in DISPLAY, whatever the
# caller's session exported: Qt on X11, and none of the caller's Wayland compositor,
# input method or scaling. A test that wants another platform or an input method
# sets it itself.
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY QT_IM_MODULE GTK_IM_MODULE XMODIFIERS \
  QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_ENABLE_HIGHDPI_SCALING
