#!/usr/bin/env bash
# The session ending: SIGTERM, SIGHUP or SIGINT ends the program with exit code 0,
# also while the failure message is open, the way closing its window does.
#
#   session_end.sh <bransoli executable>
# Exit 77 (skipped) without a display.
set -euo pipefail
program=$1
[ -n "${DISPLAY:-}" ] || { echo "no DISPLAY: run under scripts/with-desktop.sh"; exit 77; }

source "$(dirname "$0")/../../../../scripts/e2e-common.sh"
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
