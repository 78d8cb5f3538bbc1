#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# bransoli-tax on a long staff list: rows per second, the time beside `cut -d, -f1`
# on the same file (a plain C field splitter, the floor for a program that must
# split every row), and the peak resident memory, on a tenth of the list as well
# so that memory that grows with the list shows. Prints figures; asserts nothing.
#   bench/cli_csv.sh <bransoli-tax> [rows, default 10000000]
set -euo pipefail
program=$1
rows=${2:-10000000}
export LC_ALL=C
command -v /usr/bin/time >/dev/null || { echo "needs /usr/bin/time (Debian package time)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# make <rows> <file>: a header and rows of an id, a quoted name with a comma, a
# salary (some with thousands separators), a spouse word and a count of dependents.
make() {
  awk -v rows="$1" 'BEGIN {
    srand(1)
    print "id,name,salary,spouse,dependents"
    for (i = 1; i <= rows; i++) {
      salary = int(rand() * 1000000)  # below 1,000,000: one separator at most
      s = (i % 7 == 0 && salary >= 1000) ? sprintf("\"%d,%03d\"", int(salary / 1000), salary % 1000) : salary
      printf "%d,\"Staff %d, Sales\",%s,%s,%d\n", i, i, s, (i % 3 ? "yes" : "no"), i % 5
    }
  }' >"$2"
}

# best <file> <command...>: the fastest of three runs by processor time (user and
# system: on a loaded machine the wall-clock time is mostly waiting), as
# "cpu-seconds wall-seconds peak-kB". The output goes to /dev/null.
best() {
  local input=$1 best= e u s kb
  shift
  for _ in 1 2 3; do
    /usr/bin/time -f '%e %U %S %M' -o "$work/time" "$@" <"$input" >/dev/null
    read -r e u s kb <"$work/time"
    local cpu
    cpu=$(awk -v u="$u" -v s="$s" 'BEGIN { printf "%.2f", u + s }')
    if [ -z "$best" ] || awk -v a="$cpu" -v b="${best%% *}" 'BEGIN { exit !(a < b) }'; then
      best="$cpu $e $kb"
    fi
  done
  echo "$best"
}

make "$rows" "$work/list.csv"
make "$((rows / 10))" "$work/tenth.csv"
cat "$work/list.csv" >/dev/null  # in the page cache for both programs
echo "list: $rows rows, $(du -m "$work/list.csv" | cut -f1) MB"

read -r tax_cpu tax_wall tax_kb < <(best "$work/list.csv" "$program" --csv)
read -r cut_cpu cut_wall cut_kb < <(best "$work/list.csv" cut -d, -f1)
read -r tenth_cpu tenth_wall tenth_kb < <(best "$work/tenth.csv" "$program" --csv)

awk -v rows="$rows" -v t="$tax_cpu" -v tw="$tax_wall" -v c="$cut_cpu" -v cw="$cut_wall" \
    -v tk="$tax_kb" -v ck="$cut_kb" -v tenth="$((rows / 10))" -v tenthk="$tenth_kb" 'BEGIN {
  printf "bransoli-tax --csv: %.2f s processor (%.2f s wall), %.0f rows/s, peak RSS %d kB\n", t, tw, rows / t, tk
  printf "cut -d, -f1:        %.2f s processor (%.2f s wall), %.0f rows/s, peak RSS %d kB\n", c, cw, rows / c, ck
  printf "bransoli-tax / cut: %.2f x processor time, %.2f x wall time\n", t / c, tw / cw
  printf "peak RSS on %d rows: %d kB; on %d rows: %d kB\n", tenth, tenthk, rows, tk
}'
