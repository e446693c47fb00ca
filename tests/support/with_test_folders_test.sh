#!/usr/bin/env bash
# tests/support/with_test_folders.sh gives every test folders of its own and
# takes them away however the test ends; and every test ctest knows in the
# build runs through it.
#
#   tests/support/with_test_folders_test.sh BUILD-FOLDER
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 build-folder" >&2
  exit 2
fi
build="$1"
here="$(cd "$(dirname "$0")" && pwd)"
wrapper="$here/with_test_folders.sh"
work="$(mktemp -d)"
chmod 1777 "$work"  # the ordinary user's round writes its report here
started=()  # the session of every wrapper started, ended by force at the end
cleanup() {
  for pid in "${started[@]}"; do kill -KILL -- "-$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
  echo "FAILED ($round): $*" >&2
  failures=$((failures + 1))
}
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
gone() { [ ! -e "$1" ]; }
reported() { [ -s "$1" ]; }

# The stand-in test writes down its folders, and what they are, then runs
# until it is told to end or a signal ends it. It leaves a folder without
# any permission behind, as a test may.
cat >"$work/program.sh" <<'EOF'
#!/usr/bin/env bash
report="$1"
ending="$2"
for locked in "$TMPDIR/locked" "$HOME/kept/locked"; do
  mkdir -p "$locked" && touch "$locked/file" && chmod 0 "$locked"
done
{
  echo "folders $HOME $XDG_STATE_HOME $TMPDIR $$"
  echo "modes $(stat -c '%a %U' "$(dirname "$HOME")" "$HOME" "$XDG_STATE_HOME" "$TMPDIR" | tr '\n' ' ')"
} >"$report.part"
mv "$report.part" "$report"
case "$ending" in
  run) exec sleep 600 ;;
  *) exit "$ending" ;;
esac
EOF

# Starts the wrapper with the stand-in in a session of its own, as ctest
# starts a test, and waits for its report. A subshell in the background
# ignores SIGINT only itself (a simple command in the background would
# ignore it), so the wrapper has it as under ctest.
start() {
  local report="$1" ending="$2"
  shift 2
  ( exec setsid "$@" bash "$wrapper" bash "$work/program.sh" "$report" "$ending" ) &
  pid=$!
  started+=("$pid")
  if ! wait_until 20 reported "$report"; then
    fail "the test never ran"
    return 1
  fi
  read -r _ home state tmp program <"$report" || true
  folder="$(dirname "$home")"
}

# The folders while the test runs: under /tmp in a folder of a name nobody
# can guess, that everyone may reach; home and state folder the runner's
# alone, the temporary folder shared as /tmp is.
check_folders() {
  local user="$1" report="$2"
  [[ "$folder" =~ ^/tmp/qra-test\.[A-Za-z0-9]{10}$ ]] || fail "the folder is $folder"
  [ "$home" = "$folder/home" ] && [ "$state" = "$folder/state" ] && [ "$tmp" = "$folder/tmp" ] ||
    fail "the folders are $home $state $tmp"
  grep -qx "modes 755 $user 700 $user 700 $user 1777 $user " "$report" || fail "$(grep modes "$report")"
}

# Ends normally, with the test's status; two at once get folders apart.
round="two tests at once"
start "$work/a" run
a_pid=$pid a_folder=$folder
check_folders "$(id -un)" "$work/a"
start "$work/b" 3
b_folder=$folder
[ "$a_folder" != "$b_folder" ] || fail "both tests have $a_folder"
status=0
wait "$pid" || status=$?
[ "$status" -eq 3 ] || fail "the wrapper ended with $status, not the test's 3"
gone "$b_folder" || fail "$b_folder is still there after the test ended"
[ -d "$a_folder/home" ] || fail "the end of one test took the other's folder"

# A signal to the wrapper reaches the test, and the folder goes.
for signal in TERM:143 INT:130 HUP:129; do
  round="SIG${signal%%:*}"
  rm -f "$work/s"
  start "$work/s" run || continue
  kill -"${signal%%:*}" "$pid"
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq "${signal##*:}" ] || fail "the wrapper ended with $status"
  gone "$folder" || fail "$folder is still there"
  [ ! -e "/proc/$program" ] || fail "the test is still running after the wrapper ended"
done

# Killed outright with everything it started, as ctest ends a test that ran
# out of time: the folder goes all the same, a moment later.
round="SIGKILL to the test's processes"
rm -f "$work/k"
if start "$work/k" run; then
  kill -KILL -- "-$pid"
  wait "$pid" 2>/dev/null || true
  wait_until 10 gone "$folder" || fail "$folder is still there 10 s later"
fi
kill -TERM "$a_pid" && wait "$a_pid" 2>/dev/null || true
gone "$a_folder" || fail "$a_folder is still there"

# An ordinary user's test: the folders are that user's, and a folder the
# test left without permissions goes too. The user runs a copy of the
# wrapper, as the build may lie where only its owner may look.
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
  round="an ordinary user"
  as_nobody=(setpriv --reuid=nobody --regid=nogroup --clear-groups --reset-env)
  cp "$wrapper" "$work/with_test_folders.sh"
  chmod 0755 "$work/with_test_folders.sh" "$work/program.sh"
  if ! "${as_nobody[@]}" test -r "$work/program.sh"; then
    echo "skipped the ordinary user's round: nobody cannot reach $work" >&2
  else
    wrapper="$work/with_test_folders.sh"
    rm -f "$work/u"
    if start "$work/u" 0 "${as_nobody[@]}"; then
      check_folders nobody "$work/u"
      wait "$pid" || fail "the wrapper failed as nobody"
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
    if (command !~ / Test command: [^ ]*bash "[^"]*\/with_test_folders\.sh" /) print $3
    command = ""
  }')"
count="$(cd "$build" && ctest -N | grep -c ' Test *#' || true)"
[ "$count" -gt 0 ] || fail "ctest lists no tests in $build"
[ -z "$outside" ] || fail "these run without folders of their own: $outside"

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "with_test_folders.sh gave each test folders of its own and took them away however it ended"
