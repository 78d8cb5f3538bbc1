#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The portable zip and the MSI from a staging folder, the same bytes from every build
# of the same sources: the staged files are rw-r--r-- whatever the umask and dated
# SOURCE_DATE_EPOCH (else the last commit's time), zip and wixl write those dates
# in UTC whatever the time zone, and the MSI's own stamps are made the same
# (msi_reproducible.py).
#   make_packages.sh <staging> <zip> <msi> <wxs> <version> <product code> <file[=name]...>
set -euo pipefail
staging=$1 zip_file=$2 msi_file=$3 wxs=$4 version=$5 product_code=$6
shift 6
here=$(dirname "$0")
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$here" log -1 --format=%ct 2>/dev/null || date +%s)}
export TZ=UTC

rm -rf "$staging" "$zip_file" "$msi_file"
mkdir -p "$staging"
names=()
for file in "$@"; do
  name=$(basename "${file#*=}")  # file=name: staged under that name
  cp "${file%%=*}" "$staging/$name"
  names+=("$name")
done
(cd "$staging" && chmod 0644 "${names[@]}" && touch -d "@$epoch" "${names[@]}" &&
  zip -q -X "$zip_file" "${names[@]}")
# wixl takes the files from the directory it runs in.
(cd "$staging" && wixl -a x64 -D Version="$version" -D ProductCode="$product_code" \
  -o "$msi_file" "$wxs")
/usr/bin/python3 "$here/msi_reproducible.py" "$msi_file" "$epoch"
