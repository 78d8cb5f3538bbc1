#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# lintian, pedantic and with its info tags, has nothing to say about the package.
#   lintian_clean.sh <folder with the .deb>
set -euo pipefail
deb=$(ls "$1"/bransoli_*.deb)
lintian --version
# lintian's only remark on running as root, which a test machine does.
report=$(lintian --pedantic --display-info "$deb" 2>&1 |
         grep -vx 'running with root privileges is not recommended!' || true)
# Debian 13's lintian runs appstreamcli validate-tree, which warns that the metainfo
# names no homepage; the program has none (packaging/tests/metainfo_valid.sh says
# why). Its remark is let pass only while that warning is all the validator has.
validation='W: bransoli: appstream-metadata-validation-failed Problems reported by "appstreamcli validate-tree".'
if grep -qxF "$validation" <<<"$report"; then
  tree=$(mktemp -d)
  trap 'rm -rf "$tree"' EXIT
  dpkg-deb -x "$deb" "$tree"
  if appstreamcli validate-tree --no-net --override=url-homepage-missing=info "$tree"; then
    echo "appstreamcli validate-tree: only url-homepage-missing, shown above as a hint"
    report=$(grep -vxF "$validation" <<<"$report" || true)
  fi
fi
if [ -n "$report" ]; then
  echo "FAIL: lintian reports:"
  echo "$report"
  exit 1
fi
echo "lintian --pedantic --display-info: nothing to report on $(basename "$deb")"
