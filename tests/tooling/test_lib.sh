# What the shell tests of the test runners share; sourced, not run.
#
#   source "$(dirname "$0")/test_lib.sh"

# Waits up to `seconds` for a command to succeed, looking every 50 ms.
wait_until() {
  local seconds=$1
  shift
  local tries=$((seconds * 20))
  while ! "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.05
  done
}

# The state letter of a process (R, S, Z, ...), nothing once it is gone.
process_state() {
  local stat
  stat="$(cat "/proc/$1/stat" 2>/dev/null)" || return 0
  stat="${stat##*) }"
  echo "${stat%% *}"
}

# Whether a process runs (a process that has ended but was not collected yet
# does not).
running() {
  local s
  s="$(process_state "$1")"
  [ -n "$s" ] && [ "$s" != Z ] && [ "$s" != X ]
}

none_running() {
  local pid
  for pid in "$@"; do
    if running "$pid"; then return 1; fi
  done
}

gone() { [ ! -e "$1" ]; }

# Every process descended from `pid`, children before grandchildren.
descendants() {
  local children pid
  children="$(cat /proc/"$1"/task/*/children 2>/dev/null || true)"
  for pid in $children; do
    echo "$pid"
    descendants "$pid"
  done
}

# Kills `pid` and every process descended from it with SIGKILL, as ctest ends
# a test that ran out of time: each is stopped first, so that none starts
# another meanwhile.
kill_family() {
  local family pid
  kill -STOP "$1" 2>/dev/null || true
  family="$(descendants "$1")"
  for pid in $family; do kill -STOP "$pid" 2>/dev/null || true; done
  for pid in "$1" $family; do kill -KILL "$pid" 2>/dev/null || true; done
}
