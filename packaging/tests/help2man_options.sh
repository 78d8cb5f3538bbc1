#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# help2man, run on the program without a display, makes a manual page whose options
# are those of each manual page we ship (in any language): the same names, each
# with or without its value, in the same order.
#   help2man_options.sh <bransoli executable> <bransoli.1>...
set -euo pipefail
program=$1
shift
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v help2man >/dev/null || fail "help2man is not installed"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" \
  help2man --no-info --no-discard-stderr --output="$work/generated.1" "$program" ||
  fail "help2man could not run the program"

# The tags of the OPTIONS section, read from the page's source, one "option" or
# "option VALUE" each: the line after each .TP, fonts and quotes taken out.
options() {
  sed -n '/^\.SH \(OPTIONS\|オプション\)$/,/^\.SH /p' "$1" | sed -n '/^\.TP/{n;p}' |
    sed -E 's/^\.(B|I|BI|IB|BR|RB|IR|RI) //; s/\\f[BIRP]//g; s/\\[\/,]//g; s/\\-/-/g; s/"//g' |
    awk '$1 ~ /^-/ { printf "%s%s\n", $1, (NF > 1 ? " VALUE" : "") }'
}
options "$work/generated.1" >"$work/generated"
[ -s "$work/generated" ] || fail "help2man's page has no OPTIONS section with options"
echo "help2man's options:"; sed 's/^/  /' "$work/generated"
for page in "$@"; do
  options "$page" >"$work/shipped"
  diff -u "$work/shipped" "$work/generated" ||
    fail "the options of $(basename "$page") differ (- shipped, + help2man)"
  echo "the same in $(basename "$page")"
done
echo "PASS: help2man's options are the manual pages'"
