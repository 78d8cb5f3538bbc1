#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a private Xvfb display with the openbox window manager, then
# stops both. The command sees DISPLAY and the environment of that display (below);
# its exit code is ours.
set -euo pipefail

# A display is taken when its lock or socket file exists, or when a server answers
# on it: a server in another mount namespace (a Debian root of another release)
# listens on the same abstract socket without files this one can see. The choice and
# the server's start hold a lock in the socket folder, the one folder such a root
# shares with this machine, so that two desktops starting at once never pick the
# same number.
[ -d /tmp/.X11-unix ] || install -d -m 1777 /tmp/.X11-unix
lock=/tmp/.X11-unix/.with-desktop.lock
[ -e "$lock" ] || : >>"$lock"
# Read-only: whoever made the file, every user can take the lock.
exec {choosing}<"$lock"
flock "$choosing"
display=99
while [ -e "/tmp/.X${display}-lock" ] || [ -e "/tmp/.X11-unix/X${display}" ] ||
  xdpyinfo -display ":${display}" >/dev/null 2>&1; do
  display=$((display + 1))
done

# -noreset: without it Xvfb resets when its last client (the readiness probe) leaves,
# and a window manager connecting during the reset fails to start.
Xvfb ":${display}" -screen 0 1280x800x24 -nolisten tcp -noreset >/dev/null 2>&1 {choosing}>&- &
xvfb_pid=$!
# A runtime folder of the session's own where the caller has none, gone with it.
own_runtime=
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  own_runtime=$(mktemp -d)
  export XDG_RUNTIME_DIR=$own_runtime
fi
trap 'kill "${wm_pid:-}" "$xvfb_pid" 2>/dev/null || true; [ -z "$own_runtime" ] || rm -rf "$own_runtime"' EXIT
export DISPLAY=":${display}"
. "$(dirname "$0")/x-display-env.sh"
# A new desktop has no session bus: a test that needs one starts its own.
unset DBUS_SESSION_BUS_ADDRESS

for _ in $(seq 100); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done
xdpyinfo >/dev/null 2>&1 && kill -0 "$xvfb_pid" 2>/dev/null ||
  { echo "with-desktop.sh: Xvfb did not start on $DISPLAY" >&2; exit 1; }
flock --unlock "$choosing"
exec {choosing}>&-

openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
  # openbox names itself a moment before it lists what it supports.
  xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_ACTIVE_WINDOW && break
  sleep 0.1
done
xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_ACTIVE_WINDOW ||
  { echo "with-desktop.sh: openbox did not start on $DISPLAY" >&2; exit 1; }

"$@"
