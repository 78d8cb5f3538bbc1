#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A start-up that fails once the window's controls exist shows the exception dialog
# before the message loop runs; SIGTERM, SIGHUP or SIGINT then (the session ending)
# closes it, and the program ends with exit code 0, as after the dialog's OK.
#
#   startup_failure.sh <bransoli executable> <failure shim (a preloaded library)>
# Exit 77 (skipped) without a display.
set -euo pipefail
program=$1
shim=$2

source "$(dirname "$0")/../../../../scripts/e2e-common.sh"
need_x_display
preload=$(preload_with "$program" "$shim")
pid=
trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null || true' EXIT

for signal in TERM HUP INT; do
  LD_PRELOAD=$preload "$program" &
  pid=$!
  dialog=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" --name '^Quilmark$' | head -n 1)
  [ -n "$dialog" ] || fail "no exception dialog"
  kill "-$signal" "$pid"
  expect_clean_exit "$pid" "SIG$signal with the start-up exception dialog open"
  pid=
  echo "SIG$signal with the start-up exception dialog open: exit 0"
done
echo "start-up failure end-to-end: ok"
