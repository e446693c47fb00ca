#!/usr/bin/env bash
# Runs one test with a home (HOME), a state folder (XDG_STATE_HOME) and a
# temporary folder (TMPDIR) of its own, so that nothing the test, or the
# program under test, writes there (copies kept by a save, a file dialog's
# settings) lands in the home of whoever runs the tests, and no two tests,
# nor two runs of the tests at once, share them.
#
#   tests/support/with_test_folders.sh build/tests/platform/test_platform --gtest_filter='SaveFile.*'
#
# The three lie in a folder under /tmp that mktemp makes with a name nobody
# can guess or make first. That folder may be reached by everyone, for the
# tests that drop to another user; the home and state folder are the runner's
# alone, and the temporary folder is shared as /tmp is. The folder goes when
# the test ends, however it ends: at its end, or when a SIGTERM, SIGINT or
# SIGHUP ends this script (passed on to the test at once); and, where this
# script is killed outright (ctest ends a test that ran out of time with
# SIGKILL to all its processes), a watcher of its own session removes it
# once this script is gone. Exits with the test's status (143, 130 or 129
# after a signal).
set -euo pipefail

if [ $# -lt 1 ]; then
  echo "usage: $0 test-program [arguments...]" >&2
  exit 2
fi

folder="$(mktemp -d /tmp/qra-test.XXXXXXXXXX)"
remove() {
  # A test may leave folders it made unreadable; the runner owns them all.
  chmod -R u+rwx "$folder" 2>/dev/null || true
  rm -rf "$folder"
}
# The watcher reads from a pipe that only this script holds open, so that it
# reads the end of it once this script is gone, however it went.
exec {alive}> >(
  exec >/dev/null 2>&1 setsid bash -c 'cat; chmod -R u+rwx "$1"; rm -rf "$1"' watcher "$folder"
)
chmod 0755 "$folder"
mkdir -m 0700 "$folder/home" "$folder/state"
mkdir -m 1777 "$folder/tmp"
export HOME="$folder/home" XDG_STATE_HOME="$folder/state" TMPDIR="$folder/tmp"

test_pid=""
signal=TERM  # what the test is sent when this script ends before it
stop() {
  if [ -n "$test_pid" ]; then
    kill -"$signal" "$test_pid" 2>/dev/null || true
    wait "$test_pid" 2>/dev/null || true
  fi
  remove
}
trap stop EXIT
trap 'signal=TERM; exit 143' TERM
trap 'signal=INT; exit 130' INT
trap 'signal=HUP; exit 129' HUP

# The test runs in the background while this script waits for it, so that a
# signal is handled at once (see on_x_display.sh); it does not hold the
# watcher's pipe.
( exec {alive}>&- && exec "$@" ) &
test_pid=$!
status=0
wait "$test_pid" || status=$?
test_pid=""
exit "$status"
