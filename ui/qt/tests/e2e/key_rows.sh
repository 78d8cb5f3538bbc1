#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs key_rows.py on an X server of its own, whose keyboard layout it may change
# without touching the tests that share the caller's, and on a private D-Bus session
# bus, where the accessibility bus and its registry start on demand.
#
#   key_rows.sh <bransoli executable> <key_rows_json executable>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# Debian's python3, where python3-pyatspi lives, whatever python3 comes first on PATH.
exec "$here/../../../../scripts/with-desktop.sh" \
  dbus-run-session -- /usr/bin/python3 "$here/key_rows.py" "$@"
