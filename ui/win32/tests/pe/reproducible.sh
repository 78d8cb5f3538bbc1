#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The same source gives the same exe: builds bransoli.exe again in a tree of its own,
# in another directory and without the compiler cache, and compares the two files.
#   reproducible.sh <source dir> <scratch tree> <bransoli.exe>
set -euo pipefail
source_dir=$1 tree=$2 exe=$3
rm -rf "$tree"
cmake -S "$source_dir" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DBRANSOLI_BUILD_BENCH=OFF -DCMAKE_CXX_COMPILER_LAUNCHER= \
  -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw-w64-x86_64.cmake" >/dev/null
cmake --build "$tree" --target bransoli >/dev/null
sha256sum "$exe" "$tree/ui/win32/bransoli.exe"
cmp "$exe" "$tree/ui/win32/bransoli.exe"
rm -rf "$tree"
echo "PASS: the two builds are byte for byte the same"
