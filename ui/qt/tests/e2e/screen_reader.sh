#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end with the real screen reader: Orca on a private D-Bus session and AT-SPI
# bus, speaking through speech-dispatcher and eSpeak NG into ALSA's null device. A
# user's keys go in as real X key events; what Orca says is read from the "SPEECH
# OUTPUT" lines of its debug file, and the whole transcript is printed at the end.
#
#   screen_reader.sh <bransoli executable>
# Exit 77 (skipped) without a display; a missing Orca or speech-dispatcher fails.
set -euo pipefail
program=$(realpath "$1")

source "$(dirname "$0")/../../../../scripts/e2e-common.sh"
need_x_display

# A bus of our own, so that the screen reader and the program meet nobody else's.
if [ -z "${BRANSOLI_PRIVATE_BUS:-}" ]; then
  BRANSOLI_PRIVATE_BUS=1 exec dbus-run-session -- "$0" "$@"
fi

for tool in orca speech-dispatcher xdotool; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/dev.sh installs it)"
done
[ -x /usr/lib/speech-dispatcher-modules/sd_espeak-ng ] ||
  fail "speech-dispatcher-espeak-ng is not installed (scripts/dev.sh installs it)"

work=$(mktemp -d)
log=$work/orca-debug.out
pids=()
orca_terminal=
# Orca's lines read "<time> - SPEECH OUTPUT: '<text>'<voice>": keep '<text>'.
spoken_lines() {
  tr -d '\r' | grep -a "SPEECH OUTPUT" |
    sed -E "s/^[0-9:.]* - SPEECH OUTPUT: //; s/^('.*')( ?[[{].*)$/\\1/"
}
transcript() { spoken_lines <"$log" 2>/dev/null; }
finish() {
  local status=$?
  echo "--- Orca's speech ---"
  transcript || true
  [ "$status" -eq 0 ] || { echo "--- the end of Orca's debug output ---"; tail -n 30 "$log" | cut -c1-300; }
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  # Orca must be gone, and reaped by script(1), before another one starts: Orca
  # refuses to run beside any other of the same user, even an unreaped one.
  if [ -n "$orca_terminal" ]; then
    pkill --parent "$orca_terminal" 2>/dev/null || true
    timeout 5 tail --pid="$orca_terminal" -f /dev/null ||
      pkill -KILL --parent "$orca_terminal" 2>/dev/null || true
    kill "$orca_terminal" 2>/dev/null || true
  fi
  wait 2>/dev/null || true
  rm -rf "$work"
  exit "$status"
}
trap finish EXIT

# Orca's settings, speech-dispatcher's socket and configuration: all private.
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
CONF
touch "$XDG_CONFIG_HOME/speech-dispatcher/modules/espeak-ng.conf"
speech-dispatcher --run-single --timeout 0 --log-dir "$work" \
  --config-dir "$XDG_CONFIG_HOME/speech-dispatcher" >"$work/speechd.out" 2>&1 &
speechd=$!
pids+=("$speechd")
socket=$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock
# On a loaded machine it may take a while to open its socket; if it ends instead, say
# what it printed.
for _ in $(seq 600); do
  [ ! -S "$socket" ] || break
  kill -0 "$speechd" 2>/dev/null ||
    fail "speech-dispatcher ended without opening $socket: $(cat "$work/speechd.out")"
  sleep 0.1
done
[ -S "$socket" ] ||
  fail "speech-dispatcher did not open $socket within 60 s: $(cat "$work/speechd.out")"

# What a desktop does when the user turns the screen reader on: Qt then exposes the
# program on the accessibility bus, with no variable of our own.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status \
  string:ScreenReaderEnabled variant:boolean:true >/dev/null

timeout 5 bash -c 'while pgrep -u "$(id -u)" -x orca >/dev/null; do sleep 0.2; done' ||
  fail "another Orca of this user is running, and Orca will not start beside it"
# Orca block-buffers its debug file unless it is a terminal: give it one, which
# script(1) copies into the log as it is written.
script --quiet --flush --command "exec orca --debug-file=/dev/tty" "$log" >/dev/null 2>&1 &
orca_terminal=$!
pids+=($!)

# expect_speech <what> <regex>... [--or <regex>...]...: Orca says lines matching each
# regex of one of the sequences, in this order, after the mark, within 15 s. Orca 43
# and Orca 48 word a few things differently: each wording is a sequence of its own.
mark=0
set_mark() { mark=$(wc -l <"$log"); }
said_in_order() {  # said_in_order <lines> <regex>...
  local rest=$1 pattern hit
  shift
  for pattern in "$@"; do
    hit=$(grep -n -m1 -E -- "$pattern" <<<"$rest" | cut -d: -f1 || true)
    [ -n "$hit" ] || return 1
    rest=$(tail -n +"$((hit + 1))" <<<"$rest")
  done
}
expect_speech() {
  local what=$1
  shift
  local deadline=$((SECONDS + 15))
  while :; do
    local lines
    lines=$(tail -n +"$((mark + 1))" "$log" 2>/dev/null | spoken_lines || true)
    local sequence=() argument
    for argument in "$@" --or; do
      if [ "$argument" = --or ]; then
        said_in_order "$lines" "${sequence[@]}" && return 0
        sequence=()
      else
        sequence+=("$argument")
      fi
    done
    [ "$SECONDS" -lt "$deadline" ] || fail "$what: Orca did not say $* (said: $(tr '\n' ' ' <<<"$lines"))"
    sleep 0.2
  done
}
key() { set_mark; xdotool key --clearmodifiers "$@"; }

expect_speech "Orca starts" "^'Screen reader on\.'"
grep -q "Speech Dispatcher service failed to connect" "$log" &&
  fail "Orca could not reach speech-dispatcher"

set_mark
"$program" &
pid=$!
pids+=("$pid")
window=$(main_window "$pid")
[ -n "$window" ] || fail "no window captioned Bransoli"
# Now and then openbox leaves a new window inactive; a user would click it.
xdotool windowactivate --sync "$window"

# The first focus is the result box, read with its whole value.
expect_speech "first focus" "^'Bransoli frame\.?'" "^'税額 read only text\.'" "^'0 selected\.'"

# Tab names each control, the boxes with their units.
key Tab
expect_speech "salary box" "^'社会保険など控除後の給与 text\.'" "^'0 selected\.'" "^'円\.'"
set_mark
xdotool type --delay 60 300000
expect_speech "typed digits" "^'0 ?'$"
key Tab
expect_speech "dependents box" "^'扶養家族の数 text\.'" "^'0 selected\.'" "^'人\.'"
key Tab
expect_speech "spouse group" "^'配偶者有無 panel\.'" "^'なし\.'" "^'selected radio button'" \
  --or "^'配偶者有無 panel'" "^'なし selected radio button\.'"
key Tab
expect_speech "button" "^'計算 (push )?button\.'" "^'税額を算出します。'"
key Tab
expect_speech "result box" "^'税額 read only text\.'" "^'0 selected\.'"

# A focused 300000 is spoken whole; Enter there has the tax spoken, focus unmoved.
key Tab
expect_speech "salary box again" "^'社会保険など控除後の給与 text\.'" "^'300000 selected\.'"
key Return
expect_speech "the tax" "^'notification 税額 13070\.'" --or "^'notification\.?'$" "^'税額 13070\.?'$"
tail -n +"$((mark + 1))" "$log" | spoken_lines | grep -q "^'税額 read only text\.'" &&
  fail "the result box took the focus"

# A negative salary: the failure message, then the 0 that replaces the tax.
key ctrl+a
set_mark
xdotool type --delay 60 -- -5
key Return
message_mark=$mark
expect_speech "failure message" "^'alert 源泉徴収税計算関数エラー終了\.'"
key Return
expect_speech "result after the message, once the focus is back" "^'Bransoli frame\.?'" "^'社会保険など控除後の給与 text\.'" "^'notification 税額 0\.'" \
  --or "^'Bransoli( frame)?\.?'" "^'社会保険など控除後の給与 text\.'" "^'notification\.?'$" "^'税額 0\.?'$"

said=$(tail -n +"$((message_mark + 1))" "$log" | spoken_lines | grep -c "源泉徴収税計算関数エラー終了" || true)
[ "$said" -eq 1 ] || fail "the failure message's text was said $said times"

kill "$pid"
echo "screen reader: ok"
