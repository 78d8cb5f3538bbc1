#!/usr/bin/env bash
# lintian, pedantic and with its info tags, has nothing to say about the package.
#   lintian_clean.sh <folder with the .deb>
set -euo pipefail
deb=$(ls "$1"/bransoli_*.deb)
lintian --version
# lintian's only remark on running as root, which a test machine does.
report=$(lintian --pedantic --display-info "$deb" 2>&1 |
         grep -vx 'running with root privileges is not recommended!' || true)
if [ -n "$report" ]; then
  echo "FAIL: lintian reports:"
  echo "$report"
  exit 1
fi
echo "lintian --pedantic --display-info: nothing to report on $(basename "$deb")"
