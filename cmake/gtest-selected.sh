#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# gtest-selected.sh <test program> --gtest_filter=<pattern> [arguments...]
# Runs a GoogleTest program on the tests a filter selects, on the X display in
# DISPLAY (exit 77, skipped, without one). A filter that selects none fails, as it
# would after a suite it names was renamed: GoogleTest itself passes a run of no test.
set -uo pipefail
[ -n "${DISPLAY:-}" ] || { echo "no X display: run under scripts/with-desktop.sh" >&2; exit 77; }
output=$(mktemp)
trap 'rm -f "$output"' EXIT
"$@" 2>&1 | tee "$output"
status=${PIPESTATUS[0]}
if ! grep -qE '^\[==========\] [1-9][0-9]* tests? from .* ran\.' "$output"; then
  echo "gtest-selected.sh: the filter selected no test: $*" >&2
  exit 1
fi
exit "$status"
