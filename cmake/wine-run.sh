#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under 64-bit Wine, in the prefix BRANSOLI_WINEPREFIX (the
# build tree's own, made fresh by each test run), with Wine's exception log on and the
# rest of its debug chatter off.
#
# A window procedure's caller can swallow an access violation (Wine's does), so a
# program can fault and still exit with 0. Every structured exception of warning or
# error severity that Wine logs (EXCEPTION_ACCESS_VIOLATION is c0000005; a C++ throw,
# 20474343, is neither) fails the run: its log lines go to stderr and the exit code is
# 3, unless the program's own was already another failure.
#
#   wine-run.sh [--prefix-if-unset=<folder>] <program.exe> [arguments...]
# --prefix-if-unset: the prefix where no BRANSOLI_WINEPREFIX is set, as when CTest
# lists a test program's cases before the run has made its prefix; Wine makes it on
# first use.
set -uo pipefail
default_prefix=${WINEPREFIX:-$HOME/.wine}
case ${1:-} in
  --prefix-if-unset=*) default_prefix=${1#*=}; shift ;;
esac
export WINEPREFIX="${BRANSOLI_WINEPREFIX:-$default_prefix}"
export WINEDEBUG=-all,warn+seh
# No Mono or Gecko prompts, and no menu entries or file associations on the host.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml,winemenubuilder.exe=}"

log=$(mktemp "${TMPDIR:-/tmp}/wine-run.XXXXXX")
trap 'rm -f "$log"' EXIT
# A command started with & in a script reads /dev/null unless told otherwise: the
# program reads this script's standard input when it is a file or a pipe (a
# terminal stays out of it, as before: Wine would take it over as a console).
if [ -t 0 ]; then
  /usr/lib/wine/wine64 "$@" 2>"$log" </dev/null &
else
  /usr/lib/wine/wine64 "$@" 2>"$log" <&0 &
fi
child=$!
# The session ending reaches the program, as it would without this wrapper.
trap 'kill -TERM "$child" 2>/dev/null' TERM INT HUP
status=0
wait "$child" || status=$?
# A signal ends the first wait early: wait again for the program itself.
while kill -0 "$child" 2>/dev/null; do wait "$child" && status=0 || status=$?; done

# Everything but Wine's exception log, as the program wrote it.
grep -v ':warn:seh:' "$log" >&2
faults=$(grep -E ':warn:seh:.* exception \(code=[89a-f][0-9a-f]{7}\) raised' "$log")
if [ -n "$faults" ]; then
  echo "wine-run.sh: structured exceptions in $*:" >&2
  echo "$faults" >&2
  [ "$status" -ne 0 ] || status=3
fi
exit "$status"
