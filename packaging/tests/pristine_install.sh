#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The package on a pristine Debian release: a minimal root made by mmdebstrap from
# this machine's Debian sources (scripts/debian-sources.sh), where apt installs the
# package with what it depends on (recommendations left out, so the dependencies
# alone must do). There ldd finds every library, the program draws its window on the
# test's own X server and ends with code 0 when the window manager closes it, and a purge
# with the dependencies leaves the root as it was, but for what the base system's own
# recommendations keep.
#
#   pristine_install.sh <folder with the .deb> <cache folder> <artifact folder> <suite>
#
# The cache folder keeps the root's tarball and apt's downloads between runs; a
# fresh one works too, it only takes longer. Needs root: mmdebstrap --mode=root,
# chroot, and mounts in a mount namespace of its own.
set -euo pipefail
# A private display of its own, so that the installed program's window takes no
# keyboard focus from an end-to-end test running beside this one.
[ -n "${PRISTINE_DESKTOP:-}" ] ||
  exec env PRISTINE_DESKTOP=1 "$(dirname "$0")/../../scripts/with-desktop.sh" "$0" "$@"
[ "$(id -u)" -eq 0 ] || { echo "FAIL: needs root"; exit 1; }
# The mounts into the root go away with this private mount namespace, whatever happens.
[ -n "${PRISTINE_PRIVATE_MOUNTS:-}" ] ||
  exec env PRISTINE_PRIVATE_MOUNTS=1 unshare --mount --propagation private "$0" "$@"

deb=$(ls "$1"/bransoli_*.deb)
cache=$2
artifacts=$3
suite=$4
scripts=$(dirname "$0")/../../scripts
source "$scripts/e2e-common.sh"
cache=$cache/$suite
mkdir -p "$cache/archives/partial" "$cache/lists/partial" "$artifacts"
SECONDS=0

# The root, made afresh once a week: Debian's own sources of this machine only.
tarball=$cache/apt.tar
if [ ! -s "$tarball" ] || [ -n "$(find "$tarball" -mtime +6)" ]; then
  mapfile -t sources < <("$scripts/debian-sources.sh" "$suite" "$cache/sources") ||
    fail "no Debian apt sources on this machine"
  echo "mmdebstrap --mode=root --variant=apt $suite from ${sources[*]}"
  mmdebstrap --quiet --mode=root --variant=apt "$suite" "$cache/apt.new.tar" "${sources[@]}" ||
    fail "mmdebstrap could not make the root"
  mv "$cache/apt.new.tar" "$tarball"
  echo "root made: ${SECONDS} s"
fi

work=$(mktemp -d)
root=$work/root
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  for mount in proc dev tmp/.X11-unix var/cache/apt/archives var/lib/apt/lists; do
    umount -R "$root/$mount" 2>/dev/null || true
  done
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT
mkdir "$root"
tar -C "$root" -xf "$tarball"
cp "$deb" "$root/tmp/"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
mount --bind "$cache/archives" "$root/var/cache/apt/archives"
mount --bind "$cache/lists" "$root/var/lib/apt/lists"

in_root() {
  chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 HOME=/root \
    DEBIAN_FRONTEND=noninteractive "$@"
}
# Every path in the root but the mounts, apt's and dpkg's records, the logs,
# ldconfig's cache of what it has seen and debconf's scratch folder (the base system's
# dpkg-preconfigure makes it for any package with questions, and Debian 13's leaves
# it behind, empty).
snapshot() {
  in_root find / \( -path /proc -o -path /dev -o -path /tmp -o -path /var/cache/apt \
                    -o -path /var/lib/apt -o -path /var/lib/dpkg -o -path /var/log \
                    -o -path /var/cache/ldconfig -o -path /var/cache/debconf/tmp.ci \) -prune \
                 -o -print | sort
}
installed() { in_root dpkg-query -W -f='${db:Status-Abbrev}${Package}\n' | sed -n 's/^ii *//p' | sort; }
snapshot >"$work/before"
installed >"$work/packages-before"

in_root apt-get -qq update || fail "apt-get update in the root"
in_root apt-get install -y -qq --no-install-recommends "/tmp/$(basename "$deb")" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; fail "apt-get could not install the package"; }
echo "installed with $(in_root dpkg-query -W -f='${Status}\n' | grep -c ' installed$') packages in the root: ${SECONDS} s"

missing=$(in_root sh -c 'ldd /usr/bin/bransoli /usr/lib/*/qt6/plugins/platforms/libqxcb.so' |
          grep 'not found' || true)
[ -z "$missing" ] || fail "ldd: $missing"
echo "ldd: every library found"

mkdir -m 700 "$root/tmp/runtime"
chroot "$root" env -i PATH=/usr/bin:/bin LANG=C.UTF-8 HOME=/root DISPLAY="$DISPLAY" \
  XDG_RUNTIME_DIR=/tmp/runtime /usr/bin/bransoli 2>"$work/stderr" &
pid=$!
window=$(main_window "$pid")
[ -n "$window" ] || { cat "$work/stderr"; fail "no window from the installed program"; }
sleep 0.5
import -window "$window" "$artifacts/pristine-window.png"
# Text, frames and edit boxes: a drawn window has dozens of colours, a blank one one.
colours=$(convert "$artifacts/pristine-window.png" -format %k info:)
[ "$colours" -ge 8 ] || fail "the window looks blank ($colours colours)"
echo "window drawn: $colours colours"
id=$(printf 0x%08x "$window")
timeout 10 bash -c "until wmctrl -l 2>/dev/null | grep -q '^$id '; do sleep 0.05; done" ||
  fail "no window manager took on the window"
wmctrl -i -c "$id"
expect_clean_exit "$pid" "closing the installed program"
pid=
[ ! -s "$work/stderr" ] || { echo "standard error:"; cat "$work/stderr"; }

in_root apt-get purge -y -qq --autoremove bransoli >/dev/null || fail "apt-get purge"
# apt keeps what an installed package recommends or suggests, and a package of the
# base system may name one that ours brought in as a dependency (Debian 13's libc6
# recommends libidn2-0, its libudev1 suggests it). Those stay, with what they depend
# on; they are the ones apt would remove if recommendations and suggestions did not
# count. Anything else left is ours.
in_root apt-get -s -o APT::AutoRemove::RecommendsImportant=false \
  -o APT::AutoRemove::SuggestsImportant=false autoremove |
  awk '/^Remv /{print $2}' | sort >"$work/recommended"
comm -13 "$work/packages-before" <(installed) >"$work/packages-left"
ours=$(comm -23 "$work/packages-left" "$work/recommended")
[ -z "$ours" ] || fail "packages left after the purge: $ours"
: >"$work/kept-files"
kept=()
if [ -s "$work/packages-left" ]; then
  mapfile -t kept <"$work/packages-left"
  echo "kept, as the base system recommends or suggests them: ${kept[*]}"
fi
snapshot >"$work/after"
[ ${#kept[@]} -eq 0 ] || in_root dpkg -L "${kept[@]}" | sort -u >"$work/kept-files"
left=$(comm -13 "$work/before" "$work/after" | comm -23 - "$work/kept-files")
[ -z "$left" ] || fail "left after the purge: $left"
[ -z "$(in_root dpkg-query -W -f='${Status}\n' bransoli 2>/dev/null | grep -v not-installed)" ] ||
  fail "dpkg still knows bransoli"
echo "purged, nothing left: ${SECONDS} s in all"
