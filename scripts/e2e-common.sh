# Shared by the scripts that drive the real program on an X server; sourced.

fail() { echo "FAIL: $*" >&2; exit 1; }
expect_eq() { [ "$2" = "$3" ] || fail "$1: expected '$3', got '$2'"; }

# main_window <pid>: the id of the program's window captioned Bransoli, once mapped.
main_window() {
  timeout 20 xdotool search --sync --onlyvisible --pid "$1" --name '^Bransoli$' | head -n 1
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
