#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The AppStream metainfo validates, pedantic hints included, with the release's
# appstreamcli.
#   metainfo_valid.sh <metainfo file>
set -euo pipefail
metainfo=$1
appstreamcli=$(command -v appstreamcli) || { echo "appstreamcli: not installed" >&2; exit 1; }
"$appstreamcli" --version
options=(validate --no-net --pedantic)
# The program has no web site, so its metainfo names no homepage: a made-up address
# would send people to someone else's page from every software centre. AppStream
# recommends a homepage but does not require one, and appstreamcli 1.0 warns of its
# absence (url-homepage-missing); that one warning is shown as a hint instead. Older
# validators do not know the tag and need nothing.
override=--override=url-homepage-missing=info
known=$("$appstreamcli" validate --no-net "$override" "$metainfo" 2>&1 || true)
grep -q "'url-homepage-missing' is not recognized" <<<"$known" || options+=("$override")
"$appstreamcli" "${options[@]}" "$metainfo"
