# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the scripts that drive the real program on an X server; sourced.

# UTF-8 whatever the caller's locale (a container or a fresh root has no LANG):
# xdotool types non-ASCII text only in a UTF-8 locale, and the texts read back are
# Japanese. A script that needs another locale sets it after sourcing this.
export LC_ALL=C.UTF-8
unset LANGUAGE

fail() { echo "FAIL: $*" >&2; exit 1; }

# need_x_display: the script drives the program on the X display in DISPLAY (one of
# scripts/with-desktop.sh's), with that display's environment; without one it is
# skipped (exit 77), which CI counts as a failure.
need_x_display() {
  [ -n "${DISPLAY:-}" ] || { echo "no X display: run under scripts/with-desktop.sh" >&2; exit 77; }
  . "$(dirname "${BASH_SOURCE[0]}")/x-display-env.sh"
}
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

# with_work_folder: $work, a folder of the test's own, and $pid, empty until the test
# starts the program; at exit the program, if still running, is killed and the
# folder removed.
with_work_folder() {
  work=$(mktemp -d)
  pid=
  trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; rm -rf "$work"' EXIT
}

# preload_with <program> <shim>: the LD_PRELOAD that runs the program with the shim.
# A sanitizer build's runtime must come first among the preloaded libraries.
preload_with() {
  local asan
  asan=$(ldd "$1" | awk '/libasan/ { print $3 }')
  echo "${asan:+$asan }$2"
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

# What the command-line scripts share: the table's rows and the checks of a text.

# command_line_rows <table> <column>: "name|arguments|outcome" for each row, with the
# outcome of column 3 (Linux) or 4 (Windows), white space trimmed.
command_line_rows() {
  grep -v '^#' "$1" | awk -F'|' -v column="$2" '
    function trim(s) { gsub(/^[ \t]+|[ \t]+$/, "", s); return s }
    NF >= 4 { print trim($1) "|" trim($2) "|" trim($column) }'
}

# expect_answer <what> <outcome> <text>: the text is the help (its usage line and
# both options) or the version (GNU's form: program, package and version, then the
# copyright and the licence), or the one line that refuses the argument.
expect_answer() {
  local what=$1 outcome=$2 text=${3//$'\r'/}
  case $outcome in
    help)
      [ "$(head -n 1 <<<"$text")" = "Usage: bransoli [OPTION]..." ] ||
        fail "$what: the help starts '$(head -n 1 <<<"$text")'"
      grep -qE '^ +(/\?, )?--help +display this help and exit$' <<<"$text" ||
        fail "$what: the help lacks --help"
      grep -qE '^ +--version +output version information and exit$' <<<"$text" ||
        fail "$what: the help lacks --version" ;;
    version)
      grep -qxE 'bransoli \(Bransoli\) [0-9]+\.[0-9]+\.[0-9]+' <<<"$(head -n 1 <<<"$text")" ||
        fail "$what: the version starts '$(head -n 1 <<<"$text")'"
      grep -qx 'Copyright (C) 2026 The Bransoli developers' <<<"$text" ||
        fail "$what: no copyright line"
      grep -qxF 'License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.' \
        <<<"$text" || fail "$what: the licence is not named"
      grep -qx 'There is NO WARRANTY, to the extent permitted by law.' <<<"$text" ||
        fail "$what: no warranty line" ;;
    refused\ *)
      [ "$(wc -l <<<"$text")" -eq 1 ] || fail "$what: not one line: $text"
      [[ $text == "bransoli: "*"'${outcome#refused }'"* ]] || fail "$what: '$text'" ;;
    *) fail "$what: no outcome '$outcome' to check a text against" ;;
  esac
}

# The X server's own record of new windows: a watcher on the root window logs every
# window mapped there (a top-level window, or the frame the window manager gives
# one), between markers this script sets on the root, so "no window opened" is what
# the server saw over the whole run, not a guess after a wait.
#   watch_windows_start <log>; mark=$(watch_windows_mark <log>); ...;
#   windows_mapped_since <log> <mark>
watch_windows_start() {
  stdbuf -oL xev -root -event substructure -event property >"$1" 2>/dev/null &
  watcher_pid=$!
  # A marker set before the watcher listens is never seen: set one until it is.
  local atom
  for _ in $(seq 40); do
    atom=_BRANSOLI_MARK_$$_$(date +%s%N)
    xprop -root -f "$atom" 8s -set "$atom" x
    sleep 0.25
    grep -q "($atom)" "$1" && return 0
  done
  fail "the window watcher never started"
}
watch_windows_mark() {
  local atom=_BRANSOLI_MARK_$$_$(date +%s%N)
  xprop -root -f "$atom" 8s -set "$atom" x
  for _ in $(seq 100); do
    grep -q "($atom)" "$1" && { echo "$atom"; return 0; }
    sleep 0.05
  done
  fail "the window watcher never saw the marker $atom"
}
# The windows mapped after the marker and before a new one, which it sets now.
windows_mapped_since() {
  local end
  end=$(watch_windows_mark "$1")
  sed -n "/($2)/,/($end)/p" "$1" | grep -c '^MapNotify event' || true
}
