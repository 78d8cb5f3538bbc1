#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Copies of this machine's Debian apt sources for another Debian release, for
# mmdebstrap: the same mirrors, with the machine's release name replaced by <suite>
# (bookworm-updates becomes trixie-updates, and so on). Prints the files' paths.
#   debian-sources.sh <suite> <folder for the copies>
set -euo pipefail
suite=$1
folder=$2
. /etc/os-release
mkdir -p "$folder"
rm -f "$folder"/*.list "$folder"/*.sources
found=0
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
  [ -f "$file" ] && grep -q 'debian\.org' "$file" || continue
  copy=$folder/$(basename "$(dirname "$file")")-$(basename "$file")
  sed -E "s/\<${VERSION_CODENAME}\>/${suite}/g" "$file" >"$copy"
  echo "$copy"
  found=1
done
[ "$found" -eq 1 ] || { echo "debian-sources.sh: no Debian apt sources on this machine" >&2; exit 1; }
