#!/usr/bin/env bash
# Set-up for a fresh Debian 12 machine, as root.
#   bash scripts/dev.sh run    install what is missing, build, open the window
#   bash scripts/dev.sh test   install what is missing, build, run every test
set -euo pipefail
cd "$(dirname "$0")/.."

build_packages=(cmake ninja-build g++ pkg-config libgtest-dev libbenchmark-dev
                qt6-base-dev libgl-dev fonts-ipafont-gothic clang-format)
test_packages=(xvfb xauth openbox xdotool xclip x11-utils imagemagick)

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
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

build() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRANSOLI_WERROR=ON "$@" >/dev/null
  cmake --build build --parallel
}

case "${1:-}" in
  run)
    install_missing "${build_packages[@]}"
    build
    exec ./build/ui/bransoli
    ;;
  test)
    install_missing "${build_packages[@]}" "${test_packages[@]}"
    build
    # The end-to-end tests need a real X server with a window manager; the in-process
    # window tests run on Qt's offscreen platform.
    exec scripts/with-desktop.sh ctest --test-dir build --output-on-failure --timeout 600
    ;;
  *)
    echo "usage: bash scripts/dev.sh run|test" >&2
    exit 2
    ;;
esac
