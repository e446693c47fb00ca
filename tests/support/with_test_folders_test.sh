#!/usr/bin/env bash
# with_test_folders gives every test folders of its own, closed to everyone
# else, and takes them away once the test has ended, however it ends; and
# every test ctest knows in the build runs through it.
#
#   tests/support/with_test_folders_test.sh build/tests/support/with_test_folders BUILD-FOLDER
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 runner build-folder" >&2
  exit 2
fi
wrapper="$1"
build="$2"
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=tests/support/test_lib.sh
source "$here/test_lib.sh"
work="$(mktemp -d)"
chmod 0755 "$work"  # the ordinary user's rounds run the stand-in from here
started=()  # every wrapper started, ended with all it started at the end
cleanup() {
  for pid in "${started[@]}"; do kill_family "$pid"; done
  [ -z "${planter:-}" ] || kill -KILL "$planter" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
  echo "FAILED ($round): $*" >&2
  failures=$((failures + 1))
}
reported() { [ -s "$1" ]; }
superuser=0
[ "$(id -u)" -ne 0 ] || superuser=1
as_nobody=()
if [ "$superuser" = 1 ] && command -v setpriv >/dev/null && id nobody >/dev/null 2>&1; then
  as_nobody=(setpriv --reuid=nobody --regid="$(id -gn nobody)" --clear-groups --reset-env)
fi

# The stand-in test writes down its folders, and what they are, then ends as
# told: `run` runs until a signal ends it; a number is its exit code; `soon`
# ends within a tenth of a second; `hold` waits for the file GO, then writes
# in its home and says whether it could; `shared` opens a folder in its
# temporary folder to everyone, sticky and not (as a test that drops to
# another user does)
# and ends once told to. It leaves a folder without any permission behind,
# as a test may.
cat >"$work/program.sh" <<'EOF'
#!/usr/bin/env bash
report="$1"
ending="$2"
for locked in "$TMPDIR/locked" "$HOME/kept/locked"; do
  mkdir -p "$locked" && touch "$locked/file" && chmod 0 "$locked"
done
if [ "$ending" = shared ]; then
  mkdir -p "$TMPDIR/shared/a/b" && chmod 1777 "$TMPDIR/shared" && chmod 0777 "$TMPDIR/shared/a" "$TMPDIR/shared/a/b"
  touch "$TMPDIR/shared/a/file" && chmod 0666 "$TMPDIR/shared/a/file"
fi
{
  echo "folders $HOME $XDG_STATE_HOME $TMPDIR $$"
  echo "modes $(stat -c '%a %U' "$(dirname "$HOME")" "$HOME" "$XDG_STATE_HOME" "$TMPDIR" | tr '\n' ' ')"
} >"$report.part"
mv "$report.part" "$report"
case "$ending" in
  run) exec sleep 600 ;;
  soon) sleep "0.0$((RANDOM % 10))"; exit 0 ;;
  hold|shared)
    while [ ! -e "$report.go" ]; do sleep 0.02; done
    if [ "$ending" = hold ]; then
      if echo here >"$HOME/still-here"; then echo wrote >"$report.held"; else echo lost >"$report.held"; fi
    fi
    exit 0 ;;
  *) exit "$ending" ;;
esac
EOF
chmod 0755 "$work/program.sh"

# Starts the wrapper (and, first, what is given before it) with the stand-in,
# in a session of its own as ctest starts a test, and waits for its report.
# A subshell in the background ignores SIGINT only itself (a simple command
# in the background would ignore it), so the wrapper has it as under ctest.
start() {
  local report="$1" ending="$2"
  shift 2
  rm -f "$report" "$report.go" "$report.held"
  ( exec setsid "$@" "$wrapper" bash "$work/program.sh" "$report" "$ending" ) &
  pid=$!
  started+=("$pid")
  if ! wait_until 20 reported "$report"; then
    fail "the test never ran"
    return 1
  fi
  read -r _ home state tmp program <"$report" || true
  folder="$(dirname "$home")"
}
ended_with() {
  local expected="$1" status=0
  wait "$pid" || status=$?
  [ "$status" -eq "$expected" ] || fail "the wrapper ended with $status, not $expected"
}

# The folders while the test runs: under /tmp in a folder of a name nobody
# can guess, all the runner's; the superuser's folder and temporary folder
# may be passed through, to folders a test opens to another user.
check_folders() {
  local user="$1" report="$2" open=700
  [ "$user" != root ] || open=711
  [[ "$folder" =~ ^/tmp/qra-test\.[A-Za-z0-9]{6}$ ]] || fail "the folder is $folder"
  [ "$home" = "$folder/home" ] && [ "$state" = "$folder/state" ] && [ "$tmp" = "$folder/tmp" ] ||
    fail "the folders are $home $state $tmp"
  grep -qx "modes $open $user 700 $user 700 $user $open $user " "$report" || fail "$(grep modes "$report")"
}

# Ends normally, with the test's status; two at once get folders apart.
round="two tests at once"
start "$work/a" run
a_pid=$pid a_folder=$folder
check_folders "$(id -un)" "$work/a"
start "$work/b" 3
b_folder=$folder
[ "$a_folder" != "$b_folder" ] || fail "both tests have $a_folder"
ended_with 3
gone "$b_folder" || fail "$b_folder is still there after the test ended"
[ -d "$a_folder/home" ] || fail "the end of one test took the other's folder"

# Nobody else may list the folders or put anything in them.
if [ "${#as_nobody[@]}" -gt 0 ]; then
  round="another user"
  for f in "$a_folder" "$home" "$state" "$tmp"; do
    for try in "ls $f" "mkdir $f/x" "ln -s /etc/shadow $f/y" "touch $f/z"; do
      if "${as_nobody[@]}" $try >/dev/null 2>&1; then fail "nobody could $try"; fi
    done
  done
fi

# A signal to the wrapper reaches the test, and the folder goes; also where
# the signal meets the test's own end.
for signal in TERM:143 INT:130 HUP:129; do
  round="SIG${signal%%:*}"
  start "$work/s" run || continue
  kill -"${signal%%:*}" "$pid"
  ended_with "${signal##*:}"
  gone "$folder" || fail "$folder is still there"
  [ ! -e "/proc/$program" ] || fail "the test is still running after the wrapper ended"
  round="SIG${signal%%:*} at the test's end"
  for _ in $(seq 12); do
    start "$work/e" soon || continue
    sleep "0.0$((RANDOM % 10))"
    kill -"${signal%%:*}" "$pid" 2>/dev/null || true
    wait_until 10 none_running "$pid" || fail "the wrapper is still there 10 s after the signal"
    wait "$pid" 2>/dev/null || true
    gone "$folder" || fail "$folder is still there"
  done
done

# Killed outright with everything it started, as ctest ends a test that ran
# out of time: the folder goes all the same, a moment later.
round="SIGKILL to the test's processes"
if start "$work/k" run; then
  kill_family "$pid"
  wait "$pid" 2>/dev/null || true
  wait_until 10 gone "$folder" || fail "$folder is still there 10 s later"
fi
kill -TERM "$a_pid" && wait "$a_pid" 2>/dev/null || true
gone "$a_folder" || fail "$a_folder is still there"

# The wrapper alone killed: the folders stay while the test runs in them,
# and go once it has ended.
round="SIGKILL to the wrapper alone"
if start "$work/h" hold; then
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null || true
  sleep 1  # time for a watcher that does not wait for the test to do harm
  touch "$work/h.go"
  wait_until 10 reported "$work/h.held" && [ "$(cat "$work/h.held")" = wrote ] ||
    fail "the test lost its home once the wrapper was gone"
  wait_until 10 gone "$folder" || fail "$folder is still there 10 s after the test ended"
fi

# Under ctest itself: a test that runs out of time, and a Ctrl+C on ctest.
if command -v ctest >/dev/null; then
  mkdir "$work/ctest"
  cat >"$work/ctest/CTestTestfile.cmake" <<EOF
add_test(slow "$wrapper" bash "$work/program.sh" "$work/c" run)
set_tests_properties(slow PROPERTIES TIMEOUT 3)
EOF
  round="ctest's time limit"
  rm -f "$work/c"
  (cd "$work/ctest" && ctest >"$work/ctest.log" 2>&1) || true
  grep -q Timeout "$work/ctest.log" || fail "the test did not run out of time: $(cat "$work/ctest.log")"
  if reported "$work/c"; then
    read -r _ home _ _ program <"$work/c"
    wait_until 10 gone "$(dirname "$home")" || fail "$(dirname "$home") is still there 10 s later"
    wait_until 10 none_running "$program" || fail "the test still runs"
  else
    fail "the test never ran"
  fi
  round="Ctrl+C on ctest"
  rm -f "$work/c"
  (cd "$work/ctest" && exec setsid ctest >"$work/ctest.log" 2>&1) &
  ctest_pid=$!
  started+=("$ctest_pid")
  if wait_until 20 reported "$work/c"; then
    read -r _ home _ _ program <"$work/c"
    kill -INT -- "-$ctest_pid"  # the terminal's Ctrl+C reaches the whole process group
    wait_until 10 none_running "$ctest_pid" || fail "ctest is still there"
    wait_until 10 gone "$(dirname "$home")" || fail "$(dirname "$home") is still there 10 s later"
    wait_until 10 none_running "$program" || fail "the test still runs"
    [ -z "$(descendants "$ctest_pid")" ] || fail "left running: $(descendants "$ctest_pid")"
  else
    fail "the test never ran"
  fi
  wait "$ctest_pid" 2>/dev/null || true
fi

# A folder the superuser's test opened to another user, who swaps files
# there for links to the superuser's file while the test ends: the file
# keeps its mode and content, and the entries another user made do not fail
# the test.
if [ "${#as_nobody[@]}" -gt 0 ]; then
  round="links swapped in while the folders go"
  echo secret >"$work/secret"
  chmod 0600 "$work/secret"
  # The other user's planter swaps files of its own with links to the
  # superuser's file (tests/support/swap_links.cpp); nobody may not reach the
  # build, so it runs a copy.
  cp "$(dirname "$wrapper")/swap_links" "$work/swap_links"
  chmod 0755 "$work/swap_links"
  for _ in $(seq 20); do
    start "$work/p" shared || break
    shared="$tmp/shared"
    "${as_nobody[@]}" "$work/swap_links" "$work/secret" "$shared" "$shared/a" "$shared/a/b" >"$work/planted" &
    planter=$!
    wait_until 10 grep -q swapping "$work/planted" || fail "the other user planted nothing"
    touch "$work/p.go"
    ended_with 0
    kill -KILL "$planter" 2>/dev/null || true
    wait "$planter" 2>/dev/null || true
    planter=""
    gone "$folder" || fail "$folder is still there"
  done
  [ "$(stat -c %a "$work/secret")" = 600 ] && [ "$(cat "$work/secret")" = secret ] ||
    fail "the superuser's file is now $(stat -c %a "$work/secret"): $(cat "$work/secret")"
fi

# An ordinary user's test: the folders are that user's and closed, and a
# folder the test left without permissions goes too. The user runs a copy of
# the wrapper, as the build may lie where only its owner may look.
if [ "${#as_nobody[@]}" -gt 0 ]; then
  round="an ordinary user"
  cp "$wrapper" "$work/with_test_folders"
  chmod 0755 "$work/with_test_folders"
  mkdir "$work/u"
  chown nobody "$work/u"
  if ! "${as_nobody[@]}" test -x "$work/with_test_folders"; then
    echo "skipped the ordinary user's round: nobody cannot reach $work" >&2
  else
    wrapper="$work/with_test_folders"
    if start "$work/u/r" 0 "${as_nobody[@]}"; then
      check_folders nobody "$work/u/r"
      ended_with 0
      gone "$folder" || fail "$folder is still there"
    fi
  fi
fi

# Every test of the build runs through the wrapper, so that none runs
# without folders of its own.
round="the build's tests"
outside="$(cd "$build" && ctest -N -V | awk '
  / Test command: / { command = $0 }
  /^ *Test +#[0-9]+: / {
    if (command !~ / Test command: [^ ]*\/with_test_folders( |$)/) print $3
    command = ""
  }')"
count="$(cd "$build" && ctest -N | grep -c ' Test *#' || true)"
[ "$count" -gt 0 ] || fail "ctest lists no tests in $build"
[ -z "$outside" ] || fail "these run without folders of their own: $outside"

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "with_test_folders gave each test folders of its own, closed to others, and took them away however it ended"
