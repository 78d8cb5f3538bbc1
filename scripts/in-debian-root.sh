#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a copy of this source tree inside a Debian root of another
# release, as root, the way it runs on a fresh machine of that release.
#   in-debian-root.sh <suite> <folder> <command...>
# The root, <folder>/root, is made by mmdebstrap from this machine's Debian sources
# (scripts/debian-sources.sh) and kept there, with what the command installs in it
# and its build trees, for the next run; it is made afresh once a week. The source
# tree is copied to /src/bransoli in the root on every run. Needs root.
set -euo pipefail
suite=$1
folder=$(realpath -m "$2")
shift 2
[ "$(id -u)" -eq 0 ] || { echo "in-debian-root.sh: needs root" >&2; exit 1; }
# Every mount below goes away with this private mount namespace, and every process
# started in the root with this process namespace, whatever happens; the root sees
# its own processes only, as a machine of its own would (the screen reader test looks
# for another screen reader of the same user).
if [ -z "${IN_DEBIAN_ROOT_PRIVATE_MOUNTS:-}" ]; then
  IN_DEBIAN_ROOT_PRIVATE_MOUNTS=1 unshare --mount --propagation private --pid --fork \
    --kill-child=TERM "$0" "$suite" "$folder" "$@" &
  namespaces=$!
  # unshare ignores TERM and INT while it waits: they go to this script inside it,
  # which stops its command, takes the mounts down and ends.
  trap 'pkill -TERM -P "$namespaces"' TERM INT HUP
  while true; do
    status=0
    wait "$namespaces" || status=$?
    kill -0 "$namespaces" 2>/dev/null || exit "$status"
  done
fi
# Stopped before the command runs: the mounts still go (the EXIT trap below).
trap 'exit 143' TERM INT HUP
cd "$(dirname "$0")/.."
root=$folder/root
SECONDS=0
phase() { echo "in-debian-root.sh: $1: ${SECONDS} s"; SECONDS=0; }

if [ ! -f "$root/.made" ] || [ -n "$(find "$root/.made" -mtime +6)" ]; then
  command -v mmdebstrap >/dev/null ||
    { echo "in-debian-root.sh: needs mmdebstrap (bash scripts/dev.sh packages linux installs it)" >&2; exit 1; }
  rm -rf --one-file-system "$root"
  mapfile -t sources < <(scripts/debian-sources.sh "$suite" "$folder/sources")
  echo "in-debian-root.sh: mmdebstrap --mode=root $suite from ${sources[*]}"
  mmdebstrap --quiet --mode=root "$suite" "$root" "${sources[@]}"
  touch "$root/.made"
  phase "root made"
fi

mounts=()
cleanup() {
  local mount
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    umount -R "${mounts[i]}" 2>/dev/null || umount -lR "${mounts[i]}" 2>/dev/null || true
  done
}
trap cleanup EXIT
bind() { mount --rbind "$1" "$2"; mounts+=("$2"); }
# The root as a mount point of its own: unshare inside it (mmdebstrap, the package
# test) needs one.
bind "$root" "$root"
mount -t proc proc "$root/proc"
mounts+=("$root/proc")
mount -t sysfs sysfs "$root/sys"
mounts+=("$root/sys")
# /dev with its /dev/pts and /dev/shm (sway needs shared memory).
bind /dev "$root/dev"
# X servers are found by their sockets: the root's and the machine's displays see
# each other and never take the same number. A machine where no X server has run
# yet has no socket folder: it is made as an X server would make it.
for folder in /tmp/.X11-unix "$root/tmp/.X11-unix"; do
  [ -d "$folder" ] || install -d -m 1777 "$folder"
done
bind /tmp/.X11-unix "$root/tmp/.X11-unix"
cp /etc/resolv.conf "$root/etc/resolv.conf"

# The source tree as git has it (tracked and new files), written over the last copy
# (a file that has not changed keeps its time, so nothing is rebuilt for it) and
# without the files gone since; the root's build trees are kept.
copy=$root/src/bransoli
mkdir -p "$copy"
git ls-files -z --cached --others --exclude-standard |
  xargs -0 tar -cf - --no-recursion --ignore-failed-read -- | tar -C "$copy" -xf -
comm -z -23 \
  <(cd "$copy" && find . \( -path './build*' -o -path ./.git \) -prune -o ! -type d -printf '%P\0' | sort -z) \
  <(git ls-files -z --cached --others --exclude-standard | sort -z) |
  (cd "$copy" && xargs -0 -r rm -f --)
# A checkout of its own, with the same files known to git (the style test lists them)
# and one commit of the source's last commit time (the packages' SOURCE_DATE_EPOCH).
rm -rf "$copy/.git"
git -C "$copy" init -q
git -C "$copy" add -A
last_commit_time=$(git log -1 --format=%ct)
GIT_AUTHOR_DATE="@$last_commit_time" GIT_COMMITTER_DATE="@$last_commit_time" \
  git -C "$copy" -c user.name=Bransoli -c user.email=bransoli@localhost \
  commit -q --no-verify --no-gpg-sign -m "copy of $(git rev-parse --short HEAD)"
phase "source copied"

# The command in a process group of its own, so that being stopped stops all of it
# before the mounts go; with the empty environment a container gives (no LANG, no
# TERM), but for whether it runs as CI.
status=0
setsid chroot "$root" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  HOME=/root ${CI:+CI="$CI"} \
  sh -c 'cd /src/bransoli && exec "$@"' sh "$@" </dev/null &
command=$!
trap 'kill -TERM -- "-$command" 2>/dev/null; wait "$command"; exit 143' TERM INT HUP
wait "$command" || status=$?
phase "command ended with code $status"
exit "$status"
