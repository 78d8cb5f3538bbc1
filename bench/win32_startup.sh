#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the Windows edition under Wine: the time from launching
# `wine64 bransoli.exe` to its window being mapped on the X server, paired run by run
# with a bare window of the same caption (win32_bare_window.exe, the order swapped
# every pair so that a drift in the machine's load weighs on both alike), in a warm
# prefix (the first run, which also starts wineserver, is reported apart), on Xvfb
# with openbox when there is no display. Prints the figures and the load.
#   bash bench/win32_startup.sh [build-win] [--runs N]
set -euo pipefail
cd "$(dirname "$0")/.."
tree=${1:-build-win}
runs=21
[ "${2:-}" = "--runs" ] && runs=$3
if [ -z "${DISPLAY:-}" ]; then exec scripts/with-desktop.sh "$0" "$tree" --runs "$runs"; fi

export BRANSOLI_WINEPREFIX=${BRANSOLI_WINEPREFIX:-$(realpath "$tree")/wineprefix-bench}
[ -f "$BRANSOLI_WINEPREFIX/system.reg" ] || cmake/wine-prefix.sh "$BRANSOLI_WINEPREFIX" >/dev/null
exe=$tree/ui/win32/bransoli.exe
bare=$tree/bench/win32_bare_window.exe

# launch <exe>: milliseconds until a visible window captioned Bransoli exists.
launch() {
  local start end pid window
  start=$(date +%s%N)
  cmake/wine-run.sh "$1" &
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

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

WINEPREFIX=$BRANSOLI_WINEPREFIX /usr/lib/wine/wineserver64 -k 2>/dev/null || true
echo "cold (wineserver starting): $(launch "$exe") ms"
program=() floor=() ratios=()
for run in $(seq "$runs"); do
  if (( run % 2 )); then a=$(launch "$exe"); b=$(launch "$bare")
  else b=$(launch "$bare"); a=$(launch "$exe"); fi
  program+=("$a") floor+=("$b")
  ratios+=("$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.3f", a / b }')")
  echo "pair $run: bransoli $a ms, bare $b ms"
done
m_program=$(printf '%s\n' "${program[@]}" | median)
m_floor=$(printf '%s\n' "${floor[@]}" | median)
echo "warm, $runs pairs: bransoli median $m_program ms (min $(printf '%s\n' "${program[@]}" | sort -n | head -n 1))," \
     "bare window median $m_floor ms (min $(printf '%s\n' "${floor[@]}" | sort -n | head -n 1))"
echo "ratio of the medians $(awk -v a="$m_program" -v b="$m_floor" 'BEGIN { printf "%.2f", a / b }')," \
     "median of the pairs' ratios $(printf '%s\n' "${ratios[@]}" | median)"
echo "load: $(uptime)"
echo "exe: $(stat -c %s "$exe") bytes"
