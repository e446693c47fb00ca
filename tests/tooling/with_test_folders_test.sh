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
# shellcheck source=tests/tooling/test_lib.sh
source "$here/test_lib.sh"
work="$(mktemp -d)"
chmod 0755 "$work"  # the ordinary user's rounds run the stand-in from here
started=()  # every wrapper started, ended with all it started at the end
cleanup() {
  for pid in "${started[@]}"; do kill_family "$pid"; done
  [ -z "${planter:-}" ] || kill -KILL "$planter" 2>/dev/null || true
  [ -z "${filler:-}" ] || kill -KILL -- "-$filler" 2>/dev/null || true
  [ -z "${watcher:-}" ] || kill -CONT "$watcher" 2>/dev/null || true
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
# told: `run` runs until a stop signal ends it (by that signal's status); a
# number is its exit code; `soon` ends within a tenth of a second; `hold`
# waits for the file GO, then writes in its home and says whether it could
# (a SIGTERM meanwhile does not end it); `shared` opens a folder in its
# temporary folder to everyone, sticky and not (as a test that drops to
# another user does), and ends once told to; `ignore` ignores every stop
# signal; `zero` ends with 0 on one; `daemon` leaves a process behind that
# keeps writing into its home; `deep` leaves a tree 1,500 folders deep;
# `mounted` leaves a file system mounted in its home. Every stop signal that
# reaches it is written down (REPORT.signal). It leaves a folder without any
# permission behind, as a test may.
cat >"$work/program.sh" <<'EOF'
#!/usr/bin/env bash
report="$1"
ending="$2"
stopped() {
  echo "$1" >>"$report.signal"
  case "$ending" in
    run) exit "$2" ;;
    zero) exit 0 ;;
  esac
}
trap 'stopped TERM 143' TERM
trap 'stopped INT 130' INT
trap 'stopped HUP 129' HUP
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
  run|ignore|zero)
    # A waiting shell takes a signal at once (a command in the foreground
    # would hold it back until it ends).
    sleep 600 &
    while kill -0 $! 2>/dev/null; do wait $!; done ;;
  soon) sleep "0.0$((RANDOM % 10))"; exit 0 ;;
  hold|shared)
    while [ ! -e "$report.go" ]; do sleep 0.02; done
    if [ "$ending" = hold ]; then
      if echo here >"$HOME/still-here"; then echo wrote >"$report.held"; else echo lost >"$report.held"; fi
    fi
    exit 0 ;;
  daemon)
    # Away from the test twice over, as a daemon goes.
    ( (
      while :; do mkdir -p "$HOME" 2>/dev/null; touch "$HOME/d.$RANDOM" 2>/dev/null; sleep 0.01; done
    ) >/dev/null 2>&1 &
      echo $! >"$report.daemon.part" && mv "$report.daemon.part" "$report.daemon" )
    exit 0 ;;
  deep)
    cd "$HOME" || exit 1
    for _ in $(seq 1500); do mkdir d && cd d || exit 1; done
    exit 0 ;;
  mounted) mkdir "$HOME/m" && mount -t tmpfs -o size=1m none "$HOME/m"; exit 0 ;;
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
  rm -f "$report" "$report.go" "$report.held" "$report.signal" "$report.daemon"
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
  wait_until 60 none_running "$pid" || fail "the wrapper is still there a minute later"
  wait "$pid" || status=$?
  [ "$status" -eq "$expected" ] || fail "the wrapper ended with $status, not $expected"
}
# Whether the stop signals the test was given are the ones named.
signalled() { [ "$(tr '\n' ' ' 2>/dev/null <"$1.signal")" = "$2 " ]; }
# The processes that hold `folder` open: the wrapper and its watcher.
holders() {
  local fd
  for fd in /proc/[0-9]*/fd/*; do
    if [ "$(readlink "$fd" 2>/dev/null)" = "$1" ]; then
      fd="${fd#/proc/}"
      echo "${fd%%/*}"
    fi
  done | sort -u
}
# The wrapper's watcher, of the folder it holds: the holder other than the
# wrapper.
find_watcher() {
  watcher="$(holders "$folder" | grep -vx "$pid" | head -n 1)"
  [ -n "$watcher" ]
}
# The CPU time a process has used so far, in clock ticks.
cpu_ticks() {
  local stat fields
  stat="$(cat "/proc/$1/stat")" || return 1
  read -r -a fields <<<"${stat##*) }"
  echo $((fields[11] + fields[12]))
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
  signalled "$work/s" "${signal%%:*}" || fail "the test was given: $(cat "$work/s.signal" 2>/dev/null)"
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

# The wrapper alone killed: its watcher stops the test as the wrapper would
# have (SIGTERM first), and uses no CPU while it waits; the folders stay
# while the test runs in them, and go once it has ended.
round="SIGKILL to the wrapper alone"
if start "$work/h" hold; then
  find_watcher || fail "no watcher holds $folder"
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null || true
  wait_until 20 signalled "$work/h" TERM || fail "the test was not given a SIGTERM once the wrapper was gone"
  if [ -n "$watcher" ]; then
    before="$(cpu_ticks "$watcher")"
    sleep 2  # the time over which the watcher's CPU time is measured
    used=$(($(cpu_ticks "$watcher") - before))
    [ "$used" -lt "$(($(getconf CLK_TCK) / 5))" ] || fail "the watcher used $used ticks of CPU time in 2 s"
  fi
  touch "$work/h.go"
  wait_until 10 reported "$work/h.held" && [ "$(cat "$work/h.held")" = wrote ] ||
    fail "the test lost its home once the wrapper was gone"
  wait_until 10 gone "$folder" || fail "$folder is still there 10 s after the test ended"
  [ -z "$watcher" ] || wait_until 10 none_running "$watcher" || fail "the watcher is still there"
fi

# A watcher can be stopped like any process: the wrapper then removes the
# folder alone.
round="SIGTERM to the watcher"
if start "$work/w" run; then
  if find_watcher; then
    kill -TERM "$watcher"
    wait_until 10 none_running "$watcher" || fail "the watcher is still there 10 s after a SIGTERM"
  else
    fail "no watcher holds $folder"
  fi
  kill -TERM "$pid"
  ended_with 143
  gone "$folder" || fail "$folder is still there"
fi

# A test that ignores the stop signal is killed once its grace is over; one
# that ends with 0 on it does not make the wrapper say 0. Either way the
# signal reached the test.
for ending in ignore zero; do
  round="SIGTERM to a test that ends as $ending"
  start "$work/g" "$ending" || continue
  kill -TERM "$pid"
  ended_with 143
  signalled "$work/g" TERM || fail "the test was given: $(cat "$work/g.signal" 2>/dev/null)"
  none_running "$program" || fail "the test still runs"
  gone "$folder" || fail "$folder is still there"
done

# A process the test leaves behind (a daemon, away from the test twice over)
# ends with the test, before its folder goes: it neither writes on after
# that nor keeps ctest waiting for the test's output.
round="a process left behind"
if start "$work/d" daemon; then
  ended_with 0
  if reported "$work/d.daemon"; then
    none_running "$(cat "$work/d.daemon")" || fail "the daemon still runs once the wrapper has ended"
  else
    fail "the test started no daemon"
  fi
  gone "$folder" || fail "$folder is still there"
fi

# A tree deeper than the descriptors a process may hold goes too.
round="a tree 1,500 folders deep"
if start "$work/t" deep bash -c 'ulimit -n 1024 && exec "$@"' limited; then
  ended_with 0
  gone "$folder" || fail "$folder is still there"
fi

# A removal that leaves something behind is told, and fails a test that
# passed: a file system left mounted in the test's home.
if [ "$superuser" = 1 ]; then
  round="a folder that cannot be removed"
  if start "$work/m" mounted; then
    ended_with 1
    [ -d "$folder" ] || fail "the folder went, mount and all"
    umount "$folder/home/m" 2>/dev/null || true
    rm -rf "$folder"
  fi
fi

# Under ctest itself: a test that runs out of time, and a Ctrl+C on ctest.
if command -v ctest >/dev/null; then
  mkdir "$work/ctest"
  cat >"$work/ctest/CTestTestfile.cmake" <<EOF
add_test(slow "$wrapper" bash "$work/program.sh" "$work/c" run)
set_tests_properties(slow PROPERTIES TIMEOUT 3)
add_test(daemon "$wrapper" bash "$work/program.sh" "$work/c" daemon)
set_tests_properties(daemon PROPERTIES TIMEOUT 100)
EOF
  round="ctest's time limit"
  rm -f "$work/c"
  (cd "$work/ctest" && ctest -R slow >"$work/ctest.log" 2>&1) || true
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
  (cd "$work/ctest" && exec setsid ctest -R slow >"$work/ctest.log" 2>&1) &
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
  # ctest reads a test's output to its end: a process the test left behind
  # that holds it must not keep ctest waiting until the time limit.
  round="a process left behind under ctest"
  rm -f "$work/c" "$work/c.daemon"
  (cd "$work/ctest" && exec setsid ctest -R daemon >"$work/ctest.log" 2>&1) &
  ctest_pid=$!
  started+=("$ctest_pid")
  wait_until 60 none_running "$ctest_pid" || fail "ctest still waits for the test a minute later"
  wait "$ctest_pid" 2>/dev/null || true
  grep -q "Passed" "$work/ctest.log" || fail "the test did not pass: $(cat "$work/ctest.log")"
  if reported "$work/c.daemon"; then
    none_running "$(cat "$work/c.daemon")" || fail "the daemon still runs"
  else
    fail "the test started no daemon"
  fi
fi

# A stop signal in the wrapper's first moments, before the test or even its
# folder may be there: the wrapper ends with the signal's status all the
# same and leaves no folder. Run where /tmp is a file system of its own
# (a mount namespace), so that other tests' folders are not mistaken for
# the wrapper's.
round="stop signals in the wrapper's first moments"
unshare_as=(unshare --mount)
[ "$superuser" = 1 ] || unshare_as+=(--map-root-user)
cat >"$work/early.sh" <<'EOF'
# Sourced by bash in a mount namespace of its own: fd 8 is test_lib.sh, fd 9
# the wrapper.
source /proc/self/fd/8
mount -t tmpfs -o mode=1777 none /tmp && cp /proc/self/fd/9 /tmp/wrapper && chmod 0755 /tmp/wrapper || exit 0
echo ready
left() { compgen -G "/tmp/qra-test.*" >/dev/null; }
for i in $(seq 200); do
  ( exec setsid /tmp/wrapper sleep 600 ) &
  pid=$!
  case $((i % 4)) in
    1) sleep 0.001 ;;
    2) sleep "0.00$((RANDOM % 10))" ;;
    3) sleep "0.0$((RANDOM % 5))" ;;
  esac
  kill -TERM "$pid"
  wait_until 60 none_running "$pid" || echo "the wrapper is still there a minute after the signal"
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq 143 ] || echo "the wrapper ended with $status"
  if ! wait_until 10 eval '! left'; then
    echo "left behind: $(compgen -G "/tmp/qra-test.*")"
    rm -rf /tmp/qra-test.*
  fi
done
EOF
"${unshare_as[@]}" bash -c "$(cat "$work/early.sh")" 8<"$here/test_lib.sh" 9<"$wrapper" >"$work/early.log" 2>&1 || true
if grep -qx ready "$work/early.log"; then
  faults="$(grep -vx ready "$work/early.log" | sort | uniq -c || true)"
  [ -z "$faults" ] || fail "$faults"
else
  echo "skipped the round of stop signals in the wrapper's first moments: no mount namespace ($(cat "$work/early.log"))" >&2
fi

# The wrapper has removed the folder and ended; another user then makes a
# folder of the same name: the watcher leaves it alone.
if [ "${#as_nobody[@]}" -gt 0 ]; then
  round="a folder of the same name made afterwards"
  if start "$work/n" hold; then
    if find_watcher; then
      kill -STOP "$watcher"
      touch "$work/n.go"
      ended_with 0
      gone "$folder" || fail "$folder is still there"
      "${as_nobody[@]}" mkdir "$folder" || fail "nobody could not make $folder"
      kill -CONT "$watcher"
      wait_until 10 none_running "$watcher" || fail "the watcher is still there"
      [ "$(stat -c %U "$folder" 2>/dev/null)" = nobody ] || fail "the other user's $folder was removed"
      rmdir "$folder" 2>/dev/null || true
    else
      fail "no watcher holds $folder"
    fi
  fi
fi

# Another user who keeps putting entries into a folder the superuser's test
# opened to them, while it goes: the removal closes it and ends, and the test
# passes. Into a folder of that user's own (beyond the superuser's closing)
# the removal either wins or gives up after a while, tells which and fails
# the test.
if [ "${#as_nobody[@]}" -gt 0 ]; then
  # Filling with as many processes as given, in a process group of their own.
  cat >"$work/fill.sh" <<'EOF'
cd "$1" && echo filling || exit 1
exec 2>/dev/null
for _ in $(seq 2 "$2"); do
  while :; do : >"f.$RANDOM"; done &
done
while :; do : >"f.$RANDOM"; done
EOF
  for into in a own; do
    round="another user filling the folder $into while it goes"
    start "$work/f" shared || continue
    filled="$tmp/shared/$into"
    [ "$into" = a ] || "${as_nobody[@]}" mkdir "$filled"
    fillers=1
    [ "$into" != a ] || fillers=4
    ( exec setsid "${as_nobody[@]}" bash "$work/fill.sh" "$filled" "$fillers" >"$work/filling" ) &
    filler=$!
    wait_until 10 grep -q filling "$work/filling" || fail "the other user filled nothing"
    touch "$work/f.go"
    if [ "$into" = a ]; then
      ended_with 0
      gone "$folder" || fail "$folder is still there"
    else
      status=0
      wait_until 60 none_running "$pid" || fail "the wrapper is still there a minute later"
      wait "$pid" || status=$?
      { [ "$status" = 0 ] && gone "$folder"; } || { [ "$status" = 1 ] && [ -d "$filled" ]; } ||
        fail "the wrapper ended with $status, and $filled is $(stat -c %F "$filled" 2>&1)"
    fi
    kill -KILL -- "-$filler" 2>/dev/null || true
    wait "$filler" 2>/dev/null || true
    filler=""
    rm -rf "$folder"
  done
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
  # swap_rounds N CHECK SWAP_LINKS_ARGS...: N tests that open a folder
  # "shared" to the other user, who runs swap_links with the arguments
  # (SHARED standing for that folder) while the test ends; the folder must
  # go, and CHECK (a command) hold after each round.
  swap_rounds() {
    local rounds="$1" check="$2" arg args
    shift 2
    for _ in $(seq "$rounds"); do
      start "$work/p" shared || break
      args=()
      for arg in "$@"; do args+=("${arg//SHARED/$tmp/shared}"); done
      "${as_nobody[@]}" "$work/swap_links" "${args[@]}" >"$work/planted" &
      planter=$!
      wait_until 10 grep -q swapping "$work/planted" || fail "the other user planted nothing"
      touch "$work/p.go"
      ended_with 0
      kill -KILL "$planter" 2>/dev/null || true
      wait "$planter" 2>/dev/null || true
      planter=""
      gone "$folder" || fail "$folder is still there"
      $check || break
    done
  }
  swap_rounds 20 true "$work/secret" SHARED SHARED/a SHARED/a/b
  [ "$(stat -c %a "$work/secret")" = 600 ] && [ "$(cat "$work/secret")" = secret ] ||
    fail "the superuser's file is now $(stat -c %a "$work/secret"): $(cat "$work/secret")"

  # The same with folders of the other user's own (a file in each) swapped
  # for links to a folder of the superuser's: a removal that followed one
  # would empty that folder, or change its mode.
  round="folders swapped for links while the folders go"
  mkdir -p "$work/kept/inner"
  echo secret >"$work/kept/secret"
  echo open >"$work/kept/open"
  echo deep >"$work/kept/inner/file"
  chmod 0600 "$work/kept/secret"
  chmod 0700 "$work/kept" "$work/kept/inner"
  kept() { (cd "$work/kept" && find . -printf '%p %m %u %g %s\n' -type f -exec md5sum {} + | sort); }
  before="$(kept)"
  kept_as_before() { [ "$(kept)" = "$before" ] || { fail "the superuser's folder changed: $(kept)"; return 1; }; }
  swap_rounds 30 kept_as_before --folders "$work/kept" SHARED SHARED/a SHARED/a/b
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
