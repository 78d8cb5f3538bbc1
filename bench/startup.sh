#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmark: the program against a bare Qt window and against the same window
# with one label of the form's Japanese text (the floor for any window that shows it),
# all built here, run in turns on the current X display or, without one, on Xvfb with
# openbox.
#
#   bash bench/startup.sh [build tree] [--runs N]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shift || true
cmake --build "$build" --target bransoli bare_window text_window startup_probe >/dev/null
run=(/usr/bin/python3 bench/startup_bench.py --probe "$build/bench/libstartup_probe.so" "$@"
     "bare=$build/bench/bare_window" "text=$build/bench/text_window"
     "bransoli=$build/ui/qt/bransoli")
if [ -n "${DISPLAY:-}" ]; then
  "${run[@]}"
else
  scripts/with-desktop.sh "${run[@]}"
fi
