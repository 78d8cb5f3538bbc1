#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Natively on Wayland, under sway's headless backend: a typical calculation typed
# through wtype, the failure message transient for the main window (its
# xdg_toplevel has the main window's as parent, read from WAYLAND_DEBUG), a close
# request to the main window during the message refused, the message closed with
# Escape, the window closed by the compositor and exit code 0. Then the platform
# choice: with both an X display and a Wayland display the program opens on X11,
# with QT_QPA_PLATFORM=wayland on Wayland, and with neither display variable but the
# default socket $XDG_RUNTIME_DIR/wayland-0 on Wayland too.
#
#   wayland.sh <bransoli executable> <artifact folder>
# Exit 77 (skipped) without an X display for the platform choice.
set -euo pipefail
program=$1
artifacts=$2
mkdir -p "$artifacts"
source "$(dirname "$0")/../../../../scripts/e2e-common.sh"
need_x_display

work=$(mktemp -d)
chmod 755 "$work"
pids=()
passed=
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  # The protocol log and sway's, to see what went wrong.
  [ -n "$passed" ] || cp "$work/wayland.log" "$work/sway.log" "$artifacts/" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# sway refuses to run as root: root runs it as an unprivileged user of its own, and
# stays a client of its sockets.
user=$(id -un)
if [ "$(id -u)" -eq 0 ]; then
  user=bransoli-wayland
  ensure_system_user "$user"
fi
sway_runtime=$work/sway-runtime
mkdir -m 700 "$sway_runtime"
chown "$user" "$sway_runtime"
printf 'xwayland disable\noutput HEADLESS-1 resolution 1280x800\n' >"$work/sway.conf"
as_user=()
[ "$user" = "$(id -un)" ] || as_user=(runuser -u "$user" --)
"${as_user[@]}" env -i PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$sway_runtime" WLR_BACKENDS=headless \
  WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  compgen -G "$sway_runtime/sway-ipc.*.sock" >/dev/null && compgen -G "$sway_runtime/wayland-?" >/dev/null && break
  sleep 0.1
done
socket=$(compgen -G "$sway_runtime/wayland-?" | head -n 1) || { cat "$work/sway.log"; fail "sway did not start"; }
export WAYLAND_DISPLAY=$socket
SWAYSOCK=$(compgen -G "$sway_runtime/sway-ipc.*.sock" | head -n 1)
export SWAYSOCK
export XDG_RUNTIME_DIR=$work/runtime  # the program's and the other clients' own
mkdir -m 700 "$XDG_RUNTIME_DIR"

# sway_window <caption>: "floating focused" of the window with that caption, if shown.
sway_window() {
  swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node, floating=False):
    if node.get("name") == sys.argv[1] and node.get("app_id"):
        print("floating" if floating else "tiled", "focused" if node["focused"] else "unfocused")
    for child in node.get("nodes", []):
        walk(child, floating)
    for child in node.get("floating_nodes", []):
        walk(child, True)
walk(json.load(sys.stdin))' "$1"
}
wait_sway() {  # wait_sway <caption> <state regex>
  for _ in $(seq 100); do
    [[ $(sway_window "$1") =~ $2 ]] && return 0
    sleep 0.1
  done
  return 1
}
# close_on_x11 <window>: the window manager's close, once it manages the window (a
# request for a window it has not taken on yet goes nowhere).
close_on_x11() {
  local id
  id=$(printf 0x%08x "$1")
  timeout 10 bash -c "until wmctrl -l 2>/dev/null | grep -q '^$id '; do sleep 0.05; done" ||
    fail "no window manager took on the window"
  wmctrl -i -c "$id"
}
# wtype on a fresh seat keyboard may lose the first key of a call: wait 300 ms first.
keys() { wtype -s 300 "$@"; }
result() {  # Shift+Tab from the salary box to the result box, which selects it; copy
  keys -M shift -k Tab -m shift
  keys -M ctrl c -m ctrl
  sleep 0.2
  timeout 5 wl-paste --no-newline
}

# --- Natively on Wayland -----------------------------------------------------------
env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$program" 2>"$work/wayland.log" &
pid=$!
pids+=("$pid")
wait_sway Bransoli "focused" || fail "no main window on sway"

keys -k Tab                  # result box -> salary box, "0" selected
keys 300000
keys -k Return
expect_eq "tax" "$(result)" "13070"

keys -k Tab                  # result box -> salary box
keys -- -5
keys -k Return
wait_sway Quilmark "floating focused" || fail "no failure message, or not focused"

# The message's xdg_toplevel has the main window's as parent.
# libwayland writes an object as xdg_toplevel@29 up to 1.22 and as xdg_toplevel#29
# from 1.23 on.
toplevel() { grep -o "xdg_toplevel[@#][0-9]*\.set_title(\"$1\")" "$work/wayland.log" | tail -n 1 | cut -d. -f1; }
main=$(toplevel Bransoli)
message=$(toplevel Quilmark)
[ -n "$main" ] && [ -n "$message" ] || fail "no toplevels in the protocol log"
grep -q -- "-> $message\.set_parent($main)" "$work/wayland.log" ||
  fail "the message ($message) is not transient for the main window ($main)"
echo "the message $message has the main window $main as parent"

# The compositor asks the main window to close while the message is open: refused.
# swaymsg answers once sway has sent the close, and the program gets its events in
# order, so it has handled the close by the time the Escape sent after it closes the
# message.
swaymsg '[title="^Bransoli$"] kill' >/dev/null
wait_sway Quilmark "floating focused" || fail "the message went away or lost the focus"

keys -k Escape
for _ in $(seq 600); do [ -z "$(sway_window Quilmark)" ] && break; sleep 0.1; done
[ -z "$(sway_window Quilmark)" ] || fail "Escape did not close the message"
kill -0 "$pid" 2>/dev/null || fail "a close request during the message ended the program"
[ -n "$(sway_window Bransoli)" ] || fail "the main window closed under its message"
wait_sway Bransoli "focused" || fail "the main window did not get the focus back"
expect_eq "tax after the failure" "$(result)" "0"

swaymsg '[title="^Bransoli$"] kill' >/dev/null
expect_clean_exit "$pid" "closing the window on Wayland"
echo "native Wayland: ok"

# --- The platform choice ---------------------------------------------------------
# Both displays, no choice: X11.
env -u QT_QPA_PLATFORM "$program" &
pid=$!
pids+=("$pid")
window=$(main_window "$pid")
[ -n "$window" ] || fail "with both displays, no window on X11"
[ -z "$(sway_window Bransoli)" ] || fail "with both displays, a window on Wayland"
close_on_x11 "$window"
expect_clean_exit "$pid" "closing the window on X11"
echo "both displays: X11"

# The user's choice wins.
QT_QPA_PLATFORM=wayland "$program" &
pid=$!
pids+=("$pid")
wait_sway Bransoli "focused" || fail "with QT_QPA_PLATFORM=wayland, no window on Wayland"
[ -z "$(xdotool search --pid "$pid" --name '^Bransoli$' 2>/dev/null)" ] ||
  fail "with QT_QPA_PLATFORM=wayland, a window on X11"
swaymsg '[title="^Bransoli$"] kill' >/dev/null
expect_clean_exit "$pid" "closing the window chosen to be on Wayland"
echo "QT_QPA_PLATFORM=wayland: Wayland"

# Neither display variable, only the compositor's default socket: Wayland, as when the
# user names it.
default_runtime=$work/default-runtime
mkdir -m 700 "$default_runtime"
ln -s "$socket" "$default_runtime/wayland-0"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$default_runtime" \
  "$program" &
pid=$!
pids+=("$pid")
wait_sway Bransoli "focused" || fail "with only the default Wayland socket, no window on Wayland"
swaymsg '[title="^Bransoli$"] kill' >/dev/null
expect_clean_exit "$pid" "closing the window opened on the default Wayland socket"
echo "only the default socket: Wayland"
passed=1
echo "wayland: ok"
