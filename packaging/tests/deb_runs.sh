#!/usr/bin/env bash
# Builds the Debian package from a build tree, checks what it holds and depends on,
# unpacks it into a scratch root and starts the program from there on the X server
# that scripts/with-desktop.sh provides; closing the window must end it with code 0.
#
#   deb_runs.sh <build tree> <artifact folder>
set -euo pipefail
build=$1
artifacts=$2
[ -n "${DISPLAY:-}" ] || { echo "no DISPLAY: run under scripts/with-desktop.sh"; exit 77; }

source "$(dirname "$0")/../../scripts/e2e-common.sh"
work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null) || fail "cpack could not build the package"
deb=$(ls "$work"/out/*.deb)
mkdir -p "$artifacts"
cp "$deb" "$artifacts/"
echo "package: $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins \
              fonts-ipafont-gothic; do
  [[ $depends == *"$needed"* ]] || fail "Depends lacks $needed"
done

contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/bransoli ./usr/share/applications/org.bransoli.Quilmark.desktop \
            ./usr/share/metainfo/org.bransoli.Quilmark.metainfo.xml; do
  grep -q " $file\$" <<<"$contents" || fail "the package lacks $file"
done
for size in 32 64 128 256; do
  grep -q " ./usr/share/icons/hicolor/${size}x${size}/apps/org.bransoli.Quilmark.png\$" \
    <<<"$contents" || fail "the package lacks the ${size}x${size} icon"
done

# Where the archive's package lists are at hand, its dependencies must resolve there.
candidate=$(apt-cache policy libqt6widgets6 2>/dev/null || true)
if [ "$(id -u)" -eq 0 ] && [[ $candidate == *"Candidate: "[0-9]* ]]; then
  apt-get install --simulate -qq "$deb" >/dev/null || fail "its dependencies do not resolve"
  echo "dependencies resolve in the archive"
fi

dpkg-deb -x "$deb" "$work/root"
"$work/root/usr/bin/bransoli" &
pid=$!
window=$(main_window "$pid")
[ -n "$window" ] || fail "no window from the unpacked program"
wmctrl -i -c "$(printf 0x%08x "$window")"
expect_clean_exit "$pid" "closing the unpacked program"
pid=
echo "deb package: ok"
