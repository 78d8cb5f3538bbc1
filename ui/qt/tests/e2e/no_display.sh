#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Without a display the program says so in one line on standard error, naming what
# the platform in use lacks, and exits 1, instead of Qt's abort; whatever the locale
# (Qt 6.8 warns first, over four lines, of one that is not UTF-8).
#   no_display.sh <bransoli executable>
set -uo pipefail
program=$1
runtime=$(mktemp -d)  # no Wayland socket in it
trap 'rmdir "$runtime"' EXIT
# environment | the message's end
cases=(
  "DISPLAY=|no display, neither DISPLAY nor WAYLAND_DISPLAY is set"
  "DISPLAY=:4711|could not connect to display :4711"
  "DISPLAY=:4711 LANG= LC_ALL= LC_CTYPE=|could not connect to display :4711"
  "DISPLAY=:4711 LC_ALL=C|could not connect to display :4711"
  "DISPLAY=:4711 LC_ALL=C.UTF-8|could not connect to display :4711"
  "DISPLAY=:4711 QT_QPA_PLATFORM=wayland|no display, WAYLAND_DISPLAY is not set"
  "DISPLAY= WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM=xcb|no display, DISPLAY is not set"
  "DISPLAY=:4711 WAYLAND_DISPLAY=wayland-4711 QT_QPA_PLATFORM=wayland|Failed to create wl_display"
  "LC_ALL=C DISPLAY=:4711 WAYLAND_DISPLAY=wayland-4711 QT_QPA_PLATFORM=wayland|Failed to create wl_display"
)
for case in "${cases[@]}"; do
  environment=${case%%|*}
  expected=${case#*|}
  # shellcheck disable=SC2086  # the environment splits into assignments
  errors=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" $environment \
           "$program" 2>&1 >/dev/null)
  status=$?
  [ "$status" -eq 1 ] || { echo "FAIL: $environment: exit code $status"; exit 1; }
  [ "$(wc -l <<<"$errors")" -eq 1 ] || { echo "FAIL: more than one line:"; echo "$errors"; exit 1; }
  [[ $errors == "bransoli: cannot open a window: $expected"* ]] ||
    { echo "FAIL: $environment: '$errors'"; exit 1; }
  echo "$environment: $errors"
done
