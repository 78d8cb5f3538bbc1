#!/usr/bin/env bash
# Without a display the program says so in one line on standard error and exits 1,
# instead of Qt's abort.
#   no_display.sh <bransoli executable>
set -uo pipefail
program=$1
for display in "" ":4711"; do
  errors=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$program" 2>&1 >/dev/null)
  status=$?
  [ "$status" -eq 1 ] || { echo "FAIL: DISPLAY='$display': exit code $status"; exit 1; }
  [ "$(wc -l <<<"$errors")" -eq 1 ] || { echo "FAIL: more than one line:"; echo "$errors"; exit 1; }
  [[ $errors == "bransoli: cannot open a window: "* ]] || { echo "FAIL: '$errors'"; exit 1; }
  echo "DISPLAY='$display': $errors"
done
