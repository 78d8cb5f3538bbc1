#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the Windows edition under Wine: the time from launching
# `wine64 bransoli.exe` to its window being mapped on the X server, over several
# runs in a warm prefix (the first, which also starts wineserver, is reported
# apart), on Xvfb with openbox when there is no display. Prints the figures.
#   bash bench/win32_startup.sh [build-win] [--runs N]
set -euo pipefail
cd "$(dirname "$0")/.."
tree=${1:-build-win}
runs=11
[ "${2:-}" = "--runs" ] && runs=$3
if [ -z "${DISPLAY:-}" ]; then exec scripts/with-desktop.sh "$0" "$tree" --runs "$runs"; fi

export BRANSOLI_WINEPREFIX=${BRANSOLI_WINEPREFIX:-$PWD/$tree/wineprefix-bench}
[ -f "$BRANSOLI_WINEPREFIX/system.reg" ] || cmake/wine-prefix.sh "$BRANSOLI_WINEPREFIX" >/dev/null
exe=$tree/ui/win32/bransoli.exe

# One launch: milliseconds until a visible window captioned Bransoli exists.
launch() {
  local start end pid window
  start=$(date +%s%N)
  cmake/wine-run.sh "$exe" &
  pid=$!
  until window=$(xdotool search --onlyvisible --name '^Bransoli$' 2>/dev/null | head -n 1) &&
        [ -n "$window" ]; do
    sleep 0.005
  done
  end=$(date +%s%N)
  wmctrl -i -c "$window"
  wait "$pid"
  echo $(( (end - start) / 1000000 ))
}

WINEPREFIX=$BRANSOLI_WINEPREFIX /usr/lib/wine/wineserver64 -k 2>/dev/null || true
echo "cold (wineserver starting): $(launch) ms"
times=()
for _ in $(seq "$runs"); do times+=("$(launch)"); done
sorted=$(printf '%s\n' "${times[@]}" | sort -n)
echo "warm, $runs runs: median $(sed -n "$(( (runs + 1) / 2 ))p" <<<"$sorted") ms," \
     "min $(head -n 1 <<<"$sorted") ms, max $(tail -n 1 <<<"$sorted") ms"
echo "exe: $(stat -c %s "$exe") bytes"
