#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The session ending: SIGTERM, SIGHUP or SIGINT ends the program with exit code 0,
# also while the failure message is open, the way closing its window does; a burst of
# thousands of them (more than the program's signal queue holds) ends it just the same.
#
#   session_end.sh <bransoli executable>
# Exit 77 (skipped) without a display.
set -euo pipefail
program=$1

source "$(dirname "$0")/../../../../scripts/e2e-common.sh"
need_x_display
pid=
trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null || true' EXIT

for signal in TERM HUP INT; do
  for state in idle message; do
    "$program" &
    pid=$!
    window=$(main_window "$pid")
    [ -n "$window" ] || fail "no window"
    xdotool windowactivate --sync "$window"
    if [ "$state" = message ]; then
      xdotool key Tab                      # result -> salary box
      xdotool type --delay 30 -- -5
      xdotool key Return
      timeout 10 xdotool search --sync --onlyvisible --pid "$pid" --name '^Quilmark$' >/dev/null ||
        fail "no failure message"
    fi
    kill "-$signal" "$pid"
    expect_clean_exit "$pid" "SIG$signal ($state)"
    pid=
    echo "SIG$signal ($state): exit 0"
  done
done

# Bursts: each signal the program takes before it ends adds a byte to its signal
# socket, which fills after a few hundred; the handler must not wait for room. The
# three signals go round, as fast as they can be sent, until the program has ended
# (or for 3 s), through a pidfd so that none can reach another process that reuses
# the id. How many the program takes depends on how the two processes share the
# processors, hence a few rounds.
for round in 1 2 3 4; do
  "$program" &
  pid=$!
  window=$(main_window "$pid")
  [ -n "$window" ] || fail "no window"
  sent=$(python3 -c '
import os, signal, sys, time
pidfd, sent, start = os.pidfd_open(int(sys.argv[1])), 0, time.monotonic()
try:
    while time.monotonic() - start < 3:
        for _ in range(100):
            for number in signal.SIGTERM, signal.SIGHUP, signal.SIGINT:
                signal.pidfd_send_signal(pidfd, number)
                sent += 1
except ProcessLookupError:
    pass  # it has ended
print(sent)
' "$pid")
  expect_clean_exit "$pid" "burst $round ($sent signals)"
  pid=
  echo "burst $round ($sent signals): exit 0"
done
