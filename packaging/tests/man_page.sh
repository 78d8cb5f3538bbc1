#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page renders without a single groff warning, the package holds it
# compressed where man finds it, and every file it names is in the package.
#   man_page.sh <bransoli.1> <folder with the .deb>
set -euo pipefail
source=$1
deb=$(ls "$2"/bransoli_*.deb)
fail() { echo "FAIL: $*" >&2; exit 1; }

warnings=$(groff -ww -man -Tutf8 -z "$source" 2>&1)
[ -z "$warnings" ] || fail "groff -ww warns: $warnings"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
page=$root/usr/share/man/man1/bransoli.1.gz
[ -f "$page" ] || fail "the package lacks usr/share/man/man1/bransoli.1.gz"
# gzip -9n: best compression (XFL 2), no file name (FLG 0), no time stamp (MTIME 0).
expect_header="1f8b08000000000002"  # the tenth byte names the system
header=$(head -c 10 "$page" | od -An -tx1 | tr -d ' \n')
[ "${header:0:18}" = "$expect_header" ] || fail "not compressed with gzip -9n: $header"

# Bold and underline as overstrikes, which col -b takes out: groff 1.23 writes colour
# escapes (SGR) by default, which it leaves behind.
rendered=$(MANWIDTH=80 GROFF_NO_SGR=1 man --warnings -E UTF-8 -l -Tutf8 "$page" 2>"$root/stderr" |
           col -b)
[ ! -s "$root/stderr" ] || fail "man --warnings: $(cat "$root/stderr")"
for heading in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" ENVIRONMENT FILES; do
  grep -qx "$heading" <<<"$rendered" || fail "no section $heading"
done
for word in QT_QPA_PLATFORM WAYLAND_DISPLAY QT_IM_MODULE QT_SCALE_FACTOR; do
  grep -q "$word" <<<"$rendered" || fail "the environment lacks $word"
done

# Every path under FILES is in the package (a * stands for any one folder).
files=$(sed -n '/^FILES$/,/^[A-Z]/p' <<<"$rendered" | grep -oE '/usr/[^ ]+')
[ -n "$files" ] || fail "FILES names no file"
while read -r path; do
  # shellcheck disable=SC2086  # the glob is meant
  matches=$(compgen -G "$root$path" || true)
  [ -n "$matches" ] || fail "FILES names $path, which the package lacks"
  echo "in the package: $path"
done <<<"$files"
echo "manual page: ok"
