#!/usr/bin/env bash
# on_x_display ends together with what it started: a SIGTERM, SIGINT or
# SIGHUP sent to it while a test program runs on its X server reaches the
# program at once, and the runner ends, with the status of that signal, only
# once the program and the server have ended; also where the signal meets the
# program's own end. The test
# program is a stand-in that says when it runs on the server and, when a
# signal reaches it, takes a while to end and then says which signal it was.
# With --without-web-browser the program finds nothing to start a web browser
# with, where without it the caller's PATH and BROWSER offer one.
#
#   tests/support/on_x_display_test.sh build/tests/support/on_x_display
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 runner" >&2
  exit 2
fi
runner="$1"
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=tests/support/test_lib.sh
source "$here/test_lib.sh"
work="$(mktemp -d)"
started=()  # every process of a round, ended by force if the round failed
cleanup() {
  for pid in "${started[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# A second after a signal the stand-in writes it down and ends: a runner
# that did not wait for it would end first.
cat >"$work/program.sh" <<'EOF'
#!/usr/bin/env bash
log="$1"
ended() {
  sleep 1
  echo "$1" >>"$log"
  exit "$2"
}
trap 'ended TERM 143' TERM
trap 'ended INT 130' INT
trap 'ended HUP 129' HUP
echo "running on $DISPLAY" >>"$log"
while :; do sleep 0.1; done
EOF

failures=0
fail() {
  echo "FAILED ($signal): $*" >&2
  failures=$((failures + 1))
}

# Starts the runner with a program that writes "running on DISPLAY" to LOG
# first, and waits for that line; `wrapper` is then the runner, `children`
# what it started. Started with SIGINT and SIGQUIT handled as usual, as
# ctest starts it: a subshell in the background ignores them only itself (a
# simple command in the background would ignore them).
start_on_display() {
  local log="$1"
  shift
  : >"$log"
  ( exec "$runner" "$@" ) &
  wrapper=$!
  started=("$wrapper")
  if ! wait_until 30 grep -q '^running on :' "$log"; then
    fail "the program never ran on the X server"
    kill -KILL "$wrapper" 2>/dev/null || true
    return 1
  fi
  read -r -a children <<<"$(cat /proc/"$wrapper"/task/*/children 2>/dev/null)"
  started+=("${children[@]}")
}

for round in TERM:143 INT:130 HUP:129; do
  signal="${round%%:*}"
  expected="${round##*:}"
  log="$work/$signal.log"
  start_on_display "$log" bash "$work/program.sh" "$log" || continue
  # The runner's children: the X server and the program.
  names=""
  for pid in "${children[@]}"; do names+="$(cat "/proc/$pid/comm" 2>/dev/null) "; done
  if [ "${#children[@]}" -ne 2 ] || [[ "$names" != *Xvfb* ]]; then
    fail "expected the X server and the program under the runner, found: $names"
  fi

  kill -"$signal" "$wrapper"
  if wait_until 10 none_running "$wrapper"; then
    # The runner has ended: the program and the server must have ended
    # before it.
    for pid in "${children[@]}"; do
      if running "$pid"; then fail "the runner ended before $(cat "/proc/$pid/comm") ($pid)"; fi
    done
  else
    fail "the runner is still running 10 s after the signal"
  fi
  for pid in "$wrapper" "${children[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
  status=0
  wait "$wrapper" || status=$?
  [ "$status" -eq "$expected" ] || fail "the runner ended with $status, not $expected"
  grep -qx "$signal" "$log" || fail "the program did not end by SIG$signal: $(tr '\n' ' ' <"$log")"
done

# A signal that meets the program's own end: the runner still ends, and
# its server with it.
for signal in TERM INT HUP; do
  for _ in 1 2 3 4; do
    start_on_display "$work/end.log" \
      bash -c 'echo "running on $DISPLAY" >>"$1"; sleep "0.0$((RANDOM % 10))"' end "$work/end.log" || continue
    sleep "0.0$((RANDOM % 10))"
    kill -"$signal" "$wrapper" 2>/dev/null || true
    wait_until 10 none_running "$wrapper" "${children[@]}" || fail "the runner or its server still runs 10 s later"
    for pid in "$wrapper" "${children[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
    wait "$wrapper" 2>/dev/null || true
  done
done

signal=none
mkdir "$work/bin"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
look='echo "BROWSER=${BROWSER-unset} DEFAULT_BROWSER=${DEFAULT_BROWSER-unset} $(command -v xdg-open || echo no-xdg-open)"'
for option in "" --without-web-browser; do
  found="$(PATH="$work/bin:$PATH" BROWSER=xdg-open DEFAULT_BROWSER=xdg-open \
    "$runner" $option /bin/bash -c "$look")"
  if [ -n "$option" ]; then
    expected_found="BROWSER=unset DEFAULT_BROWSER=unset no-xdg-open"
  else
    expected_found="BROWSER=xdg-open DEFAULT_BROWSER=xdg-open $work/bin/xdg-open"
  fi
  [ "$found" = "$expected_found" ] || fail "with '$option' the program found: $found"
done

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "on_x_display passed SIGTERM, SIGINT and SIGHUP on and ended after the program and its server," \
  "and left no web browser to a program run --without-web-browser"
