#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs input_paths.py on a private D-Bus session bus, where the accessibility bus and
# its registry start on demand.
#
#   input_paths.sh <bransoli executable> <input_paths_json executable>
set -euo pipefail
source "$(dirname "$0")/../../../../scripts/e2e-common.sh"
need_x_display
# Debian's python3, where python3-pyatspi lives, whatever python3 comes first on PATH.
exec dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/input_paths.py" "$@"
