#!/usr/bin/env bash
# Runs a Windows program under 64-bit Wine, in the prefix BRANSOLI_WINEPREFIX (the
# build tree's own, made fresh by each test run), without Wine's debug chatter.
set -euo pipefail
export WINEPREFIX="${BRANSOLI_WINEPREFIX:-${WINEPREFIX:-$HOME/.wine}}"
export WINEDEBUG=-all
# No Mono or Gecko prompts, and no menu entries or file associations on the host.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml,winemenubuilder.exe=}"
exec /usr/lib/wine/wine64 "$@"
