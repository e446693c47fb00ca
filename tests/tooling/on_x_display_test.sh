#!/usr/bin/env bash
# on_x_display ends together with what it started: a SIGTERM, SIGINT or
# SIGHUP sent to it while a test program runs on its X server reaches the
# program at once, and the runner ends, with the status of that signal, only
# once the program and the server have ended; also where the signal meets the
# program's own end. The test
# program is a stand-in that says when it runs on the server and, when a
# signal reaches it, takes a while to end and then says which signal it was.
# With --without-web-browser the program finds nothing to start a web browser
# with, where without it the caller's PATH and BROWSER offer one. Only the
# test program can use the X server: an X client (x_connects) run by the
# program connects, one run beside it without the program's key is refused,
# the superuser's as well as another user's.
#
#   tests/support/on_x_display_test.sh build/tests/support/on_x_display build/tests/support/x_connects
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 runner x_connects" >&2
  exit 2
fi
runner="$1"
connects="$2"
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=tests/tooling/test_lib.sh
source "$here/test_lib.sh"
work="$(mktemp -d)"
started=()  # every process of a round, ended by force if the round failed
shared=""   # a folder where another user may run a copy of x_connects
cleanup() {
  for pid in "${started[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
  rm -rf "$work" ${shared:+"$shared"}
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

# Who may use the X server while a test runs on it.
signal=none
log="$work/auth.log"
start_on_display "$log" bash -c '"$1" >>"$2" 2>&1; echo "authority ${XAUTHORITY-unset}" >>"$2"
  echo "running on $DISPLAY" >>"$2"; while :; do sleep 0.1; done' program "$connects" "$log"
display="$(sed -n 's/^running on //p' "$log")"
authority="$(sed -n 's/^authority //p' "$log")"
grep -qx connected "$log" || fail "the test program could not use its X server: $(tr '\n' ' ' <"$log")"
# A client that must be refused: `who` and how it is run.
refused() {
  local who="$1" answer
  shift
  if answer="$("$@" 2>&1)"; then
    fail "a client with $who could use the test's X server: $answer"
  elif ! grep -q '^refused (xcb error' <<<"$answer"; then
    fail "the client with $who did not run: $answer"
  fi
}
mkdir -m 0700 "$work/home" "$work/other"
refused "no key" env -u XAUTHORITY HOME="$work/home" DISPLAY="$display" "$connects"
# Another key for the same display, as another program's authority file
# would hold.
: >"$work/other/xauthority"
xauth -q -f "$work/other/xauthority" add "$display" MIT-MAGIC-COOKIE-1 \
  "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
refused "another key" env XAUTHORITY="$work/other/xauthority" HOME="$work/home" DISPLAY="$display" "$connects"
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null && id nobody >/dev/null 2>&1; then
  # Another user, even one told where the test program's key lies, with
  # the client copied where that user may run it.
  shared="$(mktemp -d /tmp/qra-x-client.XXXXXX)"
  chmod 0755 "$shared"
  cp "$connects" "$shared/x_connects"
  refused "another user" setpriv --reuid=nobody --regid="$(id -gn nobody)" --clear-groups --reset-env \
    env XAUTHORITY="$authority" HOME=/nonexistent DISPLAY="$display" "$shared/x_connects"
else
  echo "skipped the other user's client: only the superuser can run one" >&2
fi
kill -TERM "$wrapper"
wait_until 10 none_running "$wrapper" "${children[@]}" || fail "the runner or its server still runs 10 s after SIGTERM"
for pid in "$wrapper" "${children[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
wait "$wrapper" 2>/dev/null || true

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
  "let only the test program use its X server, and left no web browser to a program run --without-web-browser"
