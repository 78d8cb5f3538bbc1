#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The packages come out the same, byte for byte, from two builds of the same sources
# that differ the way two machines do: the folder (a deeper one), the umask (0022,
# 0002), the locale (C.UTF-8, ja_JP.UTF-8), the time zone (UTC, Asia/Tokyo) and the
# time of the build (the second build starts later), with SOURCE_DATE_EPOCH the last
# commit's time. The sources are taken once, as they stand in the checkout; each
# build gets its own copy of them, made under its umask, and no compiler cache.
# Where the packages differ, diffoscope shows how.
#   reproducible.sh <source dir> <scratch folder> deb|windows
set -euo pipefail
source_dir=$(realpath "$1") scratch=$2 kind=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v diffoscope >/dev/null || fail "diffoscope is not installed (diffoscope-minimal)"
SOURCE_DATE_EPOCH=$(git -C "$source_dir" log -1 --format=%ct) ||
  fail "$source_dir has no commit to take SOURCE_DATE_EPOCH from"
export SOURCE_DATE_EPOCH
second_locale=ja_JP.UTF-8
locale -a | grep -qix ja_jp.utf8 || second_locale=C  # not generated: still not C.UTF-8
[ -e /usr/share/zoneinfo/Asia/Tokyo ] || fail "no time zone data (tzdata)"

case $kind in
  deb) toolchain=() ;;
  windows) toolchain=(-DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw-w64-x86_64.cmake") ;;
  *) fail "deb or windows, not '$kind'" ;;
esac

# build <folder> <umask> <locale> <time zone>: the packages into <folder>/out.
build() (
  local folder=$1
  umask "$2"
  export LC_ALL=$3 LANG=$3 TZ=$4
  rm -rf "$folder"
  mkdir -p "$folder/src" "$folder/out"
  # Modes under this umask, as git makes them.
  tar -xf "$scratch/sources.tar" --no-same-permissions -C "$folder/src"
  cmake -S "$folder/src" -B "$folder/src/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF -DBRANSOLI_BUILD_BENCH=OFF -DCMAKE_CXX_COMPILER_LAUNCHER= \
    "${toolchain[@]}" >/dev/null
  cmake --build "$folder/src/build" >/dev/null
  if [ "$kind" = deb ]; then
    "$folder/src/packaging/tests/build_deb.sh" "$folder/src/build" "$folder/out" >/dev/null
  else
    cp "$folder"/src/build/bransoli-*-win64.zip "$folder"/src/build/bransoli-*-x64.msi "$folder/out/"
  fi
  echo "built in $folder (umask $2, $3, $4): $(cd "$folder/out" && ls | tr '\n' ' ')"
)

# The files of the checkout as they stand, once, so that both builds get the same.
rm -rf "$scratch"
mkdir -p "$scratch"
git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
  (cd "$source_dir" && tar --null -T - -cf -) >"$scratch/sources.tar"

first=$scratch/1
second=$scratch/2/a/much/deeper/build/folder
build "$first" 0022 C.UTF-8 UTC
build "$second" 0002 "$second_locale" Asia/Tokyo

status=0
for package in "$first"/out/*; do
  name=$(basename "$package")
  other=$second/out/$name
  [ -f "$other" ] || { echo "FAIL: the second build made no $name"; status=1; continue; }
  if cmp -s "$package" "$other"; then
    echo "same: $name $(sha256sum <"$package" | cut -c1-16)"
  else
    echo "FAIL: $name differs between the two builds:"
    diffoscope --text - "$package" "$other" | head -n 200 || true
    status=1
  fi
done
[ "$status" -eq 0 ] && rm -rf "$scratch"
exit "$status"
