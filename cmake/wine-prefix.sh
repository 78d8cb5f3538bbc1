#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a fresh 64-bit Wine prefix at $1 (about 7 s), replacing any earlier one.
set -euo pipefail
prefix=$1
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
[ -x /usr/lib/wine/wine64 ] || { echo "wine-prefix.sh: wine64 is not installed" >&2; exit 1; }
WINESERVER=/usr/lib/wine/wineserver64
# The old prefix's server gone before its folder: it writes the registry there as it
# ends, and a new server must not find it still listening.
[ -d "$prefix" ] && { "$WINESERVER" -k 2>/dev/null || true; "$WINESERVER" -w; rm -rf "$prefix"; }
mkdir -p "$prefix"
# wineboot's chatter only where it fails.
said=$(mktemp)
trap 'rm -f "$said"' EXIT
status=0
/usr/lib/wine/wine64 wineboot -i >"$said" 2>&1 && "$WINESERVER" -w || status=$?
if [ "$status" -ne 0 ] || [ ! -f "$prefix/system.reg" ]; then
  echo "wine-prefix.sh: wineboot made no prefix (exit code $status); it said:" >&2
  cat "$said" >&2
  exit 1
fi
echo "Wine prefix ready: $prefix"
