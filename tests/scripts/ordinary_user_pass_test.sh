#!/usr/bin/env bash
# scripts/test_as_ordinary_user.sh keeps the ordinary user's pass away from
# the superuser's terminal and from other users, and ends it together with
# itself. The script runs in a terminal of its own (script(1)), as from the
# superuser's shell, with a stand-in for the pass
# (QRA_ORDINARY_PASS_TEST_COMMAND):
# - the stand-in runs as the pass's own account, in a session of its own
#   without a controlling terminal, and its output reaches the terminal;
#   its tries to type into a terminal (TIOCSTI, type_into_terminal) all
#   fail, and once the script has ended the shell in the terminal finds
#   nothing typed;
# - another user (nobody) cannot put anything in the pass's build;
# - a second pass waits until the first has ended;
# - a Ctrl+C in the terminal, a SIGTERM or a SIGHUP to the script ends it
#   at once with that signal's status, with no process of the account left
#   (not even one that ignores SIGTERM), and the pass's folder gone;
# - where the pass cannot run (/tmp mounted noexec, no account and none can
#   be made; each made so in a mount namespace of its own), the script says
#   why and fails, without running the pass.
# Only the superuser can run the pass; elsewhere the test is skipped.
#
#   tests/scripts/ordinary_user_pass_test.sh <source folder> build/tests/support/type_into_terminal
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 source-folder type_into_terminal" >&2
  exit 2
fi
source_dir="$1"
typer="$2"
if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: only the superuser runs the tests as an ordinary user"
  exit 77
fi
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=tests/tooling/test_lib.sh
source "$here/../tooling/test_lib.sh"
user=qra-tests
work="$(mktemp -d)"
# type_into_terminal, where the account may run it (the temporary folder the
# test runner made, which the account may pass through).
shared="$(mktemp -d)"
chmod 0755 "$shared"
cp "$typer" "$shared/type_into_terminal"
terminal=""
areas=()  # the pass's folders seen
forced=0  # whether a script was ended by force here
# The lock the passes take: the account's processes are looked at, or
# ended, only while no pass runs.
exec 8>>/run/qra-ordinary-user.lock
cleanup() {
  if [ -n "$terminal" ]; then kill_family "$terminal"; fi
  # What a script ended by force here left.
  if [ "$forced" = 1 ] && flock -w 60 8; then
    while account_runs; do
      setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups --reset-env kill -KILL -1 2>/dev/null || true
      sleep 0.1
    done
  fi
  rm -rf "$work" "$shared" "${areas[@]}"
}
trap cleanup EXIT
if ! flock -n 8; then
  echo "skipped: another pass of the tests as an ordinary user is running"
  exit 77
fi
flock -u 8

failures=0
fail() {
  echo "FAILED ($round): $*" >&2
  failures=$((failures + 1))
}

# Starts the script with `pass` as the pass, in a terminal whose output goes
# to $work/terminal; what is written to fd 7 is typed into the terminal.
# After the script the shell in the terminal says its exit status and
# whether anything was typed into the terminal meanwhile (TIOCSTI puts what
# it types in the terminal's input at once).
start_in_terminal() {
  rm -f "$work/keys"
  mkfifo "$work/keys"
  exec 7<>"$work/keys"
  : >"$work/terminal"
  # SIGINT as in a shell's foreground (a command started in the background
  # ignores it); the shell in the terminal survives a Ctrl+C to say what
  # followed.
  QRA_ORDINARY_PASS_TEST_COMMAND="$1" SHELL=/bin/bash env --default-signal=INT,QUIT script -qec "trap : INT
    bash '$source_dir/scripts/test_as_ordinary_user.sh' 1
    echo \"EXIT \$?\"
    if read -r -t 0; then IFS= read -r typed; echo \"TYPED [\$typed]\"; else echo 'NOTHING TYPED'; fi" \
    /dev/null <"$work/keys" >"$work/terminal" 2>&1 &
  terminal=$!
}
said() { grep -q "$1" "$work/terminal"; }
# Waits for the terminal to end; sets `took` (s).
wait_for_terminal() {
  local seconds="$1" start=$SECONDS
  if ! wait_until "$seconds" none_running "$terminal"; then
    fail "the script still runs $seconds s later: $(tr -d '\r' <"$work/terminal" | tail -n 3)"
    kill_family "$terminal"
    forced=1
  fi
  wait "$terminal" 2>/dev/null || true
  terminal=""
  exec 7>&-
  took=$((SECONDS - start))
}
# The pass's folder and top process, from the stand-in's first line.
pass_line() {
  read -r _ pass_pid _ area < <(tr -d '\r' <"$work/terminal" | grep -m 1 '^pass ')
  areas+=("$area")
}
# Whether a process of the account runs.
account_runs() {
  ps -U "$user" -u "$user" -o stat= 2>/dev/null | grep -qv '^Z'
}
check_all_gone() {
  if flock -w 60 8; then
    if account_runs; then fail "processes of $user are left: $(ps -U "$user" -u "$user" -o pid=,args= | tr '\n' ';')"; fi
    flock -u 8
  else
    fail "another pass of the tests as an ordinary user holds the lock"
  fi
  [ ! -e "$area" ] || fail "the pass's folder $area is left"
}

# The terminal: the stand-in says where it runs, tries to type into the
# terminal, lets another user try its build, and waits for a sign to end.
round="terminal"
start_in_terminal "echo \"pass \$\$ in \$1\"
  '$shared/type_into_terminal' 'echo TYPED-BY-THE-PASS'
  tries=0
  while [ ! -e \"\$1/go\" ] && [ \$tries -lt 600 ]; do sleep 0.05; tries=\$((tries + 1)); done"
if wait_until 60 said '^/dev/tty '; then
  pass_line
  read -r who sid tty < <(ps -o uid=,sid=,tty= -p "$pass_pid")
  [ "$who" = "$(id -u "$user")" ] || fail "the pass runs as user $who, not $user"
  [ "$sid" = "$pass_pid" ] || fail "the pass runs in session $sid, not in one of its own ($pass_pid)"
  [ "$tty" = "?" ] || fail "the pass has a controlling terminal: $tty"
  said "^session $pass_pid tty 0" || fail "the pass's program runs elsewhere: $(tr -d '\r' <"$work/terminal" | grep '^session')"
  for way in stdin stdout stderr /dev/tty; do
    said "^$way refused: " || fail "the pass could type into a terminal: $(tr -d '\r' <"$work/terminal" | grep "^$way ")"
  done
  # Another user beside the pass.
  for try in "touch $area/build/planted" "mkdir $area/build/planted" "touch $area/src/planted"; do
    # shellcheck disable=SC2086
    if setpriv --reuid=nobody --regid="$(id -gn nobody)" --clear-groups --reset-env $try 2>/dev/null; then
      fail "nobody could $try"
    fi
  done
  touch "$area/go"
else
  fail "the stand-in never ran: $(tr -d '\r' <"$work/terminal")"
fi
wait_for_terminal 30
said '^EXIT 0' || fail "the script did not end with 0: $(tr -d '\r' <"$work/terminal" | tail -n 3)"
said '^NOTHING TYPED' || fail "the pass typed into the terminal: $(tr -d '\r' <"$work/terminal" | grep TYPED)"
if said 'TYPED-BY-THE-PASS'; then fail "the terminal shows what the pass typed"; fi
check_all_gone

# Two passes at once: the second waits until the first has ended.
round="two at once"
start_in_terminal "echo \"pass \$\$ in \$1\"
  tries=0
  while [ ! -e \"\$1/go\" ] && [ \$tries -lt 600 ]; do sleep 0.05; tries=\$((tries + 1)); done"
if wait_until 60 said '^pass '; then
  pass_line
  QRA_ORDINARY_PASS_TEST_COMMAND='echo "the second pass ran"' bash "$source_dir/scripts/test_as_ordinary_user.sh" 1 \
    >"$work/second" 2>&1 &
  second=$!
  wait_until 30 grep -q "^Another pass .* is running; waiting for it to end" "$work/second" ||
    fail "the second pass did not wait: $(cat "$work/second")"
  touch "$area/go"
  wait_until 30 none_running "$second" || fail "the second pass still runs: $(cat "$work/second")"
  kill_family "$second"
  status=0
  wait "$second" || status=$?
  [ "$status" -eq 0 ] || fail "the second pass ended with $status"
  # Its lines, in order.
  if [ "$(grep -o '^Another pass\|^the second pass ran' "$work/second" | tr '\n' ,)" != "Another pass,the second pass ran," ]; then
    fail "the second pass said: $(cat "$work/second")"
  fi
else
  fail "the stand-in never ran: $(tr -d '\r' <"$work/terminal")"
fi
wait_for_terminal 30
check_all_gone

# Stop signals, while the pass runs a child, and in the SIGTERM round one
# more child that ignores SIGTERM.
for round in INT:130 TERM:143 HUP:129; do
  signal="${round%%:*}"
  expected="${round##*:}"
  stubborn=""
  [ "$signal" != TERM ] || stubborn="sh -c 'trap \"\" TERM; echo stubborn; exec sleep 1000' &"
  start_in_terminal "$stubborn sleep 1000 & echo \"pass \$\$ in \$1\"; wait"
  if ! wait_until 60 said '^pass '; then
    fail "the stand-in never ran: $(tr -d '\r' <"$work/terminal")"
    wait_for_terminal 1
    continue
  fi
  [ -z "$stubborn" ] || wait_until 10 said '^stubborn' || fail "the stubborn child never ran"
  pass_line
  if [ "$signal" = INT ]; then
    printf '\003' >&7
  else
    # The script: the first process below the terminal that runs it
    # (the ones after it are its own children).
    script_pid=""
    for pid in $(descendants "$terminal"); do
      if [ "$(tr '\0' '\n' <"/proc/$pid/cmdline" 2>/dev/null | sed -n 2p)" = \
        "$source_dir/scripts/test_as_ordinary_user.sh" ]; then
        script_pid="$pid"
        break
      fi
    done
    kill -"$signal" "$script_pid"
  fi
  if [ -n "$stubborn" ]; then limit=30; else limit=10; fi
  wait_for_terminal "$limit"
  said "^EXIT $expected" || fail "the script did not end with $expected: $(tr -d '\r' <"$work/terminal" | tail -n 3)"
  check_all_gone
  echo "SIG$signal: the script ended in $took s"
done

# Where the pass cannot run. Each case: its name, what makes it so (run in
# a mount namespace of the script's own, with the test's folder as $1), and
# what the script must say. /tmp is made noexec where it is, not covered,
# as the sources may lie under it.
cannot_cases=(
  "/tmp noexec|mount --bind /tmp /tmp && mount -o remount,bind,noexec /tmp|/tmp is mounted noexec"
  "no account|cp -a /etc \"\$1/etc\" && sed -i '/^$user:/d' \"\$1\"/etc/passwd \"\$1\"/etc/group \"\$1\"/etc/shadow \"\$1\"/etc/gshadow \
&& mount --bind \"\$1/etc\" /etc && mount -o remount,bind,ro /etc|there is no user $user, and none could be made: useradd: "
)
for case in "${cannot_cases[@]}"; do
  IFS='|' read -r round setup message <<<"$case"
  mkdir "$work/case"
  status=0
  QRA_ORDINARY_PASS_TEST_COMMAND='echo "the pass ran"' unshare -m sh -c "$setup && exec bash \"\$2\" 1" case \
    "$work/case" "$source_dir/scripts/test_as_ordinary_user.sh" >"$work/out" 2>&1 || status=$?
  rm -rf "$work/case"
  [ "$status" -eq 1 ] || fail "the script ended with $status: $(cat "$work/out")"
  grep -qF "The tests cannot run as an ordinary user: $message" "$work/out" || fail "the script said: $(cat "$work/out")"
  if grep -q "the pass ran" "$work/out"; then fail "the pass ran"; fi
done

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "the ordinary user's pass ran as $user in a session of its own without a terminal, typed nothing into" \
  "the superuser's, kept its build from another user, and ended with the script on SIGINT, SIGTERM and SIGHUP;" \
  "where it could not run, the script said why"
