#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Set-up for a fresh Debian 12 or Debian 13 machine. Root is needed only to install
# packages: once they are there, any user runs these in a tree of their own.
#   bash scripts/dev.sh check            the quick loop: build the Release tree, run the
#                                        in-process tests side by side (about a minute)
#   bash scripts/dev.sh run              install what is missing, build, open the window
#   bash scripts/dev.sh test             install what is missing, build, run every test
#   bash scripts/dev.sh test linux       the same for the Linux trees only (build, build-asan)
#   bash scripts/dev.sh windows-packages build the Windows zip and MSI into build-win/
#   bash scripts/dev.sh packages linux   only install what 'test linux' needs
set -euo pipefail
cd "$(dirname "$0")/.."

# The few package names that follow the release: the sanitizer and fuzzer runtime
# belongs to the release's default clang.
. /etc/os-release
case "${VERSION_CODENAME:-}" in
  bookworm) clang_version=14 ;;
  trixie) clang_version=19 ;;
  *)
    echo "dev.sh: Debian 12 (bookworm) or 13 (trixie) is needed, this is ${PRETTY_NAME:-unknown}" >&2
    exit 1
    ;;
esac

build_packages=(cmake ninja-build g++ pkg-config libgtest-dev libbenchmark-dev
                qt6-base-dev libgl-dev libfontconfig-dev fonts-ipafont-gothic clang-format)
test_packages=(reuse xvfb xauth openbox xdotool xclip x11-utils imagemagick wmctrl
               desktop-file-utils appstream dpkg-dev dbus at-spi2-core python3-pyatspi
               clang "libclang-rt-${clang_version}-dev" locales python3 procps git time
               orca speech-dispatcher speech-dispatcher-espeak-ng
               fcitx5 fcitx5-mozc fcitx5-frontend-qt6
               lintian devscripts mmdebstrap groff-base man-db help2man diffoscope-minimal sway wtype wl-clipboard qt6-wayland qt6-translations-l10n
               fonts-nanum)
# The Windows edition: cross compiler, GoogleTest's sources to build for it, Wine to
# run it, wixl, olefile and zip to package it, the locales its end-to-end test starts in, and
# the input method its end-to-end test types through (fcitx5 + Mozc on a private bus).
windows_packages=(g++-mingw-w64-x86-64 googletest python3 wine wine64 wixl python3-olefile zip unzip locales
                  fcitx5 fcitx5-mozc dbus)

# took <what>: how long the step since the last one took, for the CI log.
SECONDS=0
took() {
  echo "dev.sh: $1: ${SECONDS} s"
  SECONDS=0
}

install_missing() {
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "dev.sh: these Debian packages are missing; run as root to install them: ${missing[*]}" >&2
    exit 1
  fi
  echo "dev.sh: installing ${missing[*]}"
  apt-get -o DPkg::Lock::Timeout=600 update -qq
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
    --no-install-recommends "${missing[@]}" >/dev/null
  took "installing ${#missing[@]} packages"
}

# build <tree> [cmake options...]
build() {
  local tree=$1
  shift
  cmake -S . -B "$tree" -G Ninja -DBRANSOLI_WERROR=ON "$@" >/dev/null
  cmake --build "$tree" --parallel
  took "building $tree"
}

# run_ctest [--desktop] <tree> [ctest options...]: the tree's tests, as many at once
# as there are cores (tests that share the display, a client or the Wine prefix hold
# a resource lock: see the CMake files), on a private X display of their own with
# --desktop, the log kept in <tree>/ctest.log. A run that selects no test fails;
# under CI (CI set) so does any test that was skipped or did not run: a test that
# ran nothing proves nothing.
run_ctest() {
  local runner=() tree status=0
  [ "$1" != --desktop ] || { runner=(scripts/with-desktop.sh); shift; }
  tree=$1
  shift
  "${runner[@]}" ctest --test-dir "$tree" --output-on-failure --no-tests=error -j "$(nproc)" "$@" 2>&1 |
    tee "$tree/ctest.log" || status=$?
  ci_no_skips "$tree/ctest.log" || status=1
  return "$status"
}
ci_no_skips() {
  [ -n "${CI:-}" ] || return 0
  ! grep -q '^The following tests did not run:' "$1" || {
    echo "dev.sh: CI: a test in $(dirname "$1") was skipped or did not run (listed above)" >&2
    return 1
  }
}

# Wine runs the Windows edition in these locales; locale-gen only adds what is missing.
generate_locales() {
  local wanted=(ja_JP.UTF-8 en_US.UTF-8) missing=0 locale
  for locale in "${wanted[@]}"; do
    locale -a | grep -qix "${locale/UTF-8/utf8}" && continue
    sed -i -E "s/^# *(${locale} UTF-8)/\1/" /etc/locale.gen
    grep -qx "${locale} UTF-8" /etc/locale.gen || echo "${locale} UTF-8" >>/etc/locale.gen
    missing=1
  done
  [ "$missing" -eq 0 ] || locale-gen >/dev/null
}

# The Windows tree: cross-built with mingw-w64, its unit, window, end-to-end, package
# and differential tests run under Wine on the private X session, in a prefix the
# run makes afresh (the test wine_prefix).
build_windows() {
  build build-win -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake"
}
windows_tests() {
  run_ctest --desktop build-win --timeout 600
  took "testing build-win"
}

# The sanitizer tree: every test again under ASan, UBSan and LeakSanitizer, but for
# those labelled "client", which drive slow real clients (screen reader, input
# method, compositor, Wine, a pristine install) and gain nothing from our sanitizers.
build_sanitizer() {
  build build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRANSOLI_SANITIZE=ON \
    -DBRANSOLI_BUILD_BENCH=OFF
}
sanitizer_tests() {
  ASAN_OPTIONS=detect_stack_use_after_return=1 \
    LSAN_OPTIONS="suppressions=$PWD/cmake/lsan-suppressions.txt" \
    UBSAN_OPTIONS=print_stacktrace=1 \
    run_ctest --desktop build-asan --timeout 600 -LE client
  took "testing build-asan"
}

# The fuzz tree (clang): each target for BRANSOLI_FUZZ_SECONDS from its seed corpus,
# side by side. Only the fuzz targets are built there; the edit-box target needs the
# Qt layer. The log shows each target's figures; on a failure, all of it (the
# sanitizer's report and the path of the crashing input).
build_fuzz() {
  CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DBRANSOLI_WERROR=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRANSOLI_FUZZ=ON -DBRANSOLI_BUILD_BENCH=OFF >/dev/null
  cmake --build build-fuzz --parallel --target \
    fuzz_leading_integer fuzz_calc_zeigaku fuzz_byte_limit fuzz_csv_reader fuzz_edit_box
  took "building build-fuzz"
}
fuzz_tests() {
  local status=0
  ctest --test-dir build-fuzz -L fuzz --no-tests=error -j "$(nproc)" --verbose \
    >build-fuzz/ctest.log 2>&1 || status=$?
  if [ "$status" -eq 0 ]; then
    grep -E '^[0-9]+: (stat::|Done|INFO: seed corpus)|Test +#|tests passed|tests failed' \
      build-fuzz/ctest.log || true
  else
    cat build-fuzz/ctest.log
  fi
  ci_no_skips build-fuzz/ctest.log || status=1
  took "fuzzing"
  return "$status"
}

case "${1:-}" in
  check)
    # The quick loop for a change: the Release tree built incrementally, then what
    # runs in-process (unit tests, the window tests on Qt's offscreen platform, the
    # platform layer, the reduced tax sweep, the style checks), side by side. The
    # end-to-end, package and sanitizer runs are the test command's.
    install_missing "${build_packages[@]}"
    build build -DCMAKE_BUILD_TYPE=Release
    run_ctest build -L '^(tax|command|core|platform|window|verify|style|cli)$' \
      -LE '^(e2e|client|package)$' --timeout 120
    took "testing build (in-process)"
    ;;
  run)
    install_missing "${build_packages[@]}"
    build build -DCMAKE_BUILD_TYPE=Release
    exec ./build/ui/qt/bransoli
    ;;
  test)
    # all: every tree; linux: the Linux trees only (build, build-asan), as CI runs
    # them on Debian 13.
    trees=${2:-all}
    [[ "$trees" =~ ^(all|linux)$ ]] || { echo "usage: bash scripts/dev.sh test [all|linux]" >&2; exit 2; }
    install_missing "${build_packages[@]}" "${test_packages[@]}"
    if [ "$trees" = all ]; then
      install_missing "${windows_packages[@]}"
      generate_locales
    fi
    build build -DCMAKE_BUILD_TYPE=Release
    # The Release tree's tests mostly wait on real programs (the X server, the screen
    # reader, the input method, the pristine root), so the other trees build beside
    # them at a lower priority; their log follows the tests'.
    (
      renice -n 10 -p "$BASHPID" >/dev/null
      [ "$trees" = linux ] || build_windows
      build_sanitizer
      [ "$trees" = linux ] || build_fuzz
    ) >build/other-trees.log 2>&1 &
    others=$!
    # The end-to-end tests need a real X server with a window manager; the in-process
    # window tests run on Qt's offscreen platform.
    run_ctest --desktop build --timeout 600
    took "testing build"
    others_status=0
    wait "$others" || others_status=$?
    cat build/other-trees.log
    [ "$others_status" -eq 0 ] || { echo "dev.sh: building the other trees failed" >&2; exit 1; }
    took "waiting for the other trees' builds"
    [ "$trees" = linux ] || windows_tests
    sanitizer_tests
    [ "$trees" = linux ] || fuzz_tests
    ;;
  packages)
    [ "${2:-}" = linux ] || { echo "usage: bash scripts/dev.sh packages linux" >&2; exit 2; }
    install_missing "${build_packages[@]}" "${test_packages[@]}"
    ;;
  windows-packages)
    install_missing "${build_packages[@]}" "${windows_packages[@]}"
    build_windows
    ls -l build-win/bransoli-*-win64.zip build-win/bransoli-*-x64.msi
    ;;
  *)
    echo "usage: bash scripts/dev.sh check|run|test [all|linux]|windows-packages|packages linux" >&2
    exit 2
    ;;
esac
