# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the scripts that drive the real program on an X server; sourced.

# UTF-8 whatever the caller's locale (a container or a fresh root has no LANG):
# xdotool types non-ASCII text only in a UTF-8 locale, and the texts read back are
# Japanese. A script that needs another locale sets it after sourcing this.
export LC_ALL=C.UTF-8
unset LANGUAGE

fail() { echo "FAIL: $*" >&2; exit 1; }
expect_eq() { [ "$2" = "$3" ] || fail "$1: expected '$3', got '$2'"; }

# main_window <pid>: the id of the program's window captioned Bransoli, once mapped.
main_window() {
  timeout 20 xdotool search --sync --onlyvisible --pid "$1" --name '^Bransoli$' | head -n 1
}

# wait_for_keyboard_focus <window>: keys go to the window with the X input focus, so
# wait until the window manager has made the window the active one and the focus has
# followed it (under Wine the focus can trail the activation). Now and then openbox
# leaves a new window inactive, most often on a busy machine: then it is activated,
# as a user would click it.
wait_for_keyboard_focus() {
  local attempt
  for attempt in wait activate; do
    if [ "$attempt" = activate ]; then xdotool windowactivate "$1" 2>/dev/null || true; fi
    for _ in $(seq 50); do
      [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] &&
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
      sleep 0.1
    done
  done
  xprop -root _NET_ACTIVE_WINDOW >&2
  echo "X input focus: $(xdotool getwindowfocus 2>/dev/null)" >&2
  xwininfo -root -tree | grep -iE 'bransoli|quilmark|wine' >&2
  fail "the window $1 never held the keyboard focus"
}

# expect_clean_exit <pid> <what>: the program ends within 10 s with exit code 0.
expect_clean_exit() {
  local status=0
  timeout 10 tail --pid="$1" -f /dev/null || fail "$2: the program did not end"
  wait "$1" || status=$?
  [ "$status" -eq 0 ] || fail "$2: exit code $status"
}

# winepath_of <unix path>: the same file as a Windows path, for Wine programs.
winepath_of() { echo "Z:${1//\//\\}"; }

# ensure_system_user <name>: an unprivileged system user for a client that refuses
# to run as root (Mozc, sway), made once and kept; another test may be making it at
# the same moment.
ensure_system_user() {
  id -u "$1" >/dev/null 2>&1 && return 0
  useradd --system --user-group --no-create-home --home-dir /nonexistent \
    --shell /usr/sbin/nologin "$1" 2>/dev/null || id -u "$1" >/dev/null
}

# What the input-method scripts share. Each runs as an unprivileged user (Mozc
# refuses root) with the work folder BRANSOLI_IM_WORK.

# private_im_session "$@": once, re-runs the calling script inside a private D-Bus
# session with its own home, configuration and runtime folders under the work folder.
private_im_session() {
  [ -z "${BRANSOLI_PRIVATE_BUS:-}" ] || return 0
  local work=${BRANSOLI_IM_WORK:-$(mktemp -d)}
  export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
  export XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/run
  mkdir -p "$HOME" "$XDG_CONFIG_HOME/fcitx5" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  BRANSOLI_PRIVATE_BUS=1 BRANSOLI_IM_WORK=$work exec dbus-run-session -- bash "$0" "$@"
}

# start_fcitx5 <frontends to disable>: fcitx5 on the private bus with a profile of
# the US keyboard, then Mozc, once it owns its name; its log is $work/fcitx5.log.
# Set `trap end_session EXIT` first, so that a failed start leaves nothing behind.
start_fcitx5() {
  cat >"$XDG_CONFIG_HOME/fcitx5/profile" <<'PROFILE'
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=mozc

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=mozc
Layout=

[GroupOrder]
0=Default
PROFILE
  # The marker finds fcitx5 and the Mozc server it starts, which outlives it, at the end.
  BRANSOLI_IM_SESSION=$work fcitx5 --disable="wayland,waylandim,kimpanel,notificationitem,clipboard,emoji,quickphrase,spell,unicode,fcitx4frontend,ibusfrontend${1:+,$1}" \
    >"$work/fcitx5.log" 2>&1 &
  for _ in $(seq 100); do fcitx5_owns_its_name && break; sleep 0.1; done
  fcitx5_owns_its_name || { cat "$work/fcitx5.log"; fail "fcitx5 did not start"; }
}

# Ask the bus, not fcitx5-remote: a question to fcitx5 before it owns its name would
# have D-Bus start a second one.
fcitx5_owns_its_name() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.fcitx.Fcitx5 2>/dev/null | grep -q 'boolean true'
}

# end_session: ends every process of this session's marker.
end_session() {
  local process pids=()
  for process in /proc/[0-9]*; do
    grep -qzx "BRANSOLI_IM_SESSION=$work" "$process/environ" 2>/dev/null &&
      pids+=("${process#/proc/}")
  done
  [ ${#pids[@]} -gt 0 ] || return 0
  kill "${pids[@]}" 2>/dev/null || true
  # The Mozc server takes a moment to save its history and go.
  timeout 5 bash -c "while kill -0 ${pids[*]} 2>/dev/null; do sleep 0.1; done" ||
    kill -KILL "${pids[@]}" 2>/dev/null || true
}
