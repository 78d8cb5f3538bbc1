#!/usr/bin/env bash
# The session ending: SIGTERM, SIGHUP or SIGINT ends the program with exit code 0,
# also while the failure message is open, the way closing its window does.
#
#   session_end.sh <bransoli executable>
# Exit 77 (skipped) without a display.
set -euo pipefail
program=$1
[ -n "${DISPLAY:-}" ] || { echo "no DISPLAY: run under scripts/with-desktop.sh"; exit 77; }

fail() { echo "FAIL: $*" >&2; exit 1; }
pid=
trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null || true' EXIT

for signal in TERM HUP INT; do
  for state in idle message; do
    "$program" &
    pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" --name '^Bransoli$' | head -n 1)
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
    timeout 10 tail --pid="$pid" -f /dev/null || fail "SIG$signal ($state): the program did not end"
    status=0
    wait "$pid" || status=$?
    pid=
    [ "$status" -eq 0 ] || fail "SIG$signal ($state): exit code $status"
    echo "SIG$signal ($state): exit 0"
  done
done
