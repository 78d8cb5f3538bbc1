#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up reads fontconfig's configuration on a thread of its own; nothing may write
# the environment meanwhile (fontconfig reads it). Started the way a desktop starts
# it, with a start-up notification id (which Qt takes out of the environment) and no
# QT_QPA_PLATFORM (which the program chooses), and with a shim that holds fontconfig's
# start open long enough for any overlapping write to show.
#
#   environment_race.sh <bransoli executable> <race shim (a preloaded library)>
# Exit 77 (skipped) without a display.
set -euo pipefail
program=$1
shim=$2

source "$(dirname "$0")/../../../../scripts/e2e-common.sh"
need_x_display
with_work_folder

preload=$(preload_with "$program" "$shim")
report=$work/race.txt
: >"$report"
env -u QT_QPA_PLATFORM DESKTOP_STARTUP_ID="bransoli-test_TIME$(date +%s)" \
  BRANSOLI_ENVIRONMENT_RACE="$report" LD_PRELOAD="$preload" "$program" &
pid=$!
window=$(main_window "$pid")
[ -n "$window" ] || fail "no window"
kill -TERM "$pid"
expect_clean_exit "$pid" "SIGTERM"
pid=
cat "$report"
grep -qx 'fcinit-on-own-thread' "$report" || fail "fontconfig's start never ran on its own thread"
if grep -q '^race' "$report"; then fail "the environment was written while fontconfig read it"; fi
echo "start-up: no write to the environment while fontconfig reads it"
