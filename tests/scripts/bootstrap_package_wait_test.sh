#!/usr/bin/env bash
# scripts/bootstrap.sh waits for another package manager within one deadline
# for the whole installation: apt is never asked to wait for dpkg's lock
# longer than what is left of it, and where the lock is still held then,
# bootstrap ends, failing, with a word of its own on what to do. Where the
# lock comes free in time, it goes on.
#
# apt-get, dpkg-query, sudo and cmake are stand-ins first in PATH: dpkg-query
# finds no package installed; apt-get logs what it is asked, fails at once
# while the package lists' lock is held and waits for dpkg's lock up to its
# DPkg::Lock::Timeout, saying what apt 2.6 says; cmake logs its call and fails, so no
# build ever starts.
#
#   tests/scripts/bootstrap_package_wait_test.sh <source folder>
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 source-folder" >&2
  exit 2
fi
source_dir="$1"
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=tests/tooling/test_lib.sh
source "$here/../tooling/test_lib.sh"
work="$(mktemp -d)"
bootstrap_pid=""
cleanup() {
  if [ -n "$bootstrap_pid" ]; then kill_family "$bootstrap_pid"; fi
  rm -rf "$work"
}
trap cleanup EXIT

state="$work/state"
mkdir "$work/bin" "$state"
# Times are logged in milliseconds since the epoch.
cat >"$work/bin/apt-get" <<STUB
#!/usr/bin/env bash
timeout=""
args=()
while [ \$# -gt 0 ]; do
  if [ "\$1" = -o ]; then
    case "\$2" in DPkg::Lock::Timeout=*) timeout="\${2#*=}" ;; esac
    shift 2
  else
    args+=("\$1")
    shift
  fi
done
now() { echo \$((\$(date +%s%N) / 1000000)); }
echo "\$(now) \${args[0]} \$timeout" >>"$state/apt.log"
if [ -e "$state/broken" ]; then
  echo "E: The package lists are broken" >&2
  exit 100
fi
if [ "\${args[0]}" = update ]; then
  if [ -e "$state/lists-held-once" ]; then
    rm "$state/lists-held-once"
    echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 1234 (apt-get)" >&2
    exit 100
  fi
  exit 0
fi
# As apt: where it may wait, it says so on its output, and once the wait is
# over, gives another error than where it may not.
end=\$((\$(now) + timeout * 1000))
while [ -e "$state/dpkg-held" ]; do
  if [ "\$(now)" -ge "\$end" ]; then
    if [ "\$timeout" -eq 0 ]; then
      echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 1234 (apt-get)" >&2
    else
      echo "E: Unable to acquire the dpkg frontend lock (/var/lib/dpkg/lock-frontend), is another process using it?" >&2
    fi
    exit 100
  fi
  echo "Waiting for cache lock: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 1234 (apt-get)..."
  sleep 0.5
done
echo "installed"
STUB
cat >"$work/bin/dpkg-query" <<STUB
#!/bin/sh
echo \$((\$(date +%s%N) / 1000000)) >>"$state/dpkg-query.log"
echo "dpkg-query: no packages found matching \$3" >&2
exit 1
STUB
printf '#!/bin/sh\nexec "$@"\n' >"$work/bin/sudo"
printf '#!/bin/sh\necho "cmake $*" >>"%s/cmake.log"\nexit 1\n' "$state" >"$work/bin/cmake"
chmod +x "$work/bin/"*

failures=0
fail() {
  echo "FAILED ($round): $*" >&2
  failures=$((failures + 1))
}

# Starts bootstrap in the background with the stand-ins; its output goes to
# $work/out.
start_bootstrap() {
  rm -f "$state/"*.log
  (PATH="$work/bin:$PATH" exec bash "$source_dir/scripts/bootstrap.sh" build >"$work/out" 2>&1) &
  bootstrap_pid=$!
}
# Waits up to `seconds` for bootstrap to end (fails the round and ends it by
# force where it does not) and sets `status` to its exit status.
wait_for_bootstrap() {
  if ! wait_until "$1" none_running "$bootstrap_pid"; then
    fail "bootstrap still runs $1 s later: $(tail -n 2 "$work/out")"
    kill_family "$bootstrap_pid"
  fi
  status=0
  wait "$bootstrap_pid" || status=$?
  bootstrap_pid=""
}

# The lock held for good: first the package lists' lock (for one try), then
# dpkg's lock, with 12 s to wait in all.
round="held for good"
wait_s=12
touch "$state/lists-held-once" "$state/dpkg-held"
started=$(($(date +%s%N) / 1000000))
QRA_PACKAGE_LOCK_WAIT=$wait_s start_bootstrap
wait_for_bootstrap $((wait_s + 5))
took=$(($(date +%s%N) / 1000000 - started))
[ "$status" -ne 0 ] || fail "bootstrap ended with 0"
grep -q "^Another package manager still holds the package lock after $wait_s s: wait for it to finish .*, then run 'bash scripts/bootstrap.sh build' again.$" "$work/out" ||
  fail "no word of bootstrap's own on the held lock: $(tail -n 3 "$work/out")"
[ ! -e "$state/cmake.log" ] || fail "bootstrap went on to build: $(cat "$state/cmake.log")"
# What apt was asked: never to wait past the deadline, which starts once the
# packages have been looked at (1 s more for bootstrap's whole seconds).
looked="$(tail -n 1 "$state/dpkg-query.log")"
asks=0
while read -r at command timeout; do
  asks=$((asks + 1))
  if [ $((at - looked + timeout * 1000)) -gt $((wait_s * 1000 + 1000)) ]; then
    fail "apt-get $command was asked to wait $timeout s, $(((at - looked) / 1000)) s into a wait of $wait_s s"
  fi
done <"$state/apt.log"
# The lists' lock made one try fail at once; the next ones waited for dpkg.
[ "$asks" -ge 3 ] || fail "apt-get was run $asks times: $(tr '\n' ' ' <"$state/apt.log")"
echo "held for good: bootstrap ended after $took ms, apt asked: $(tr '\n' ',' <"$state/apt.log")"

# The lock comes free while apt waits for it, with the whole 10 minutes to
# wait: apt is asked for (almost) all of them, and bootstrap goes on.
round="freed in time"
touch "$state/dpkg-held"
start_bootstrap
wait_until 30 grep -qs ' install ' "$state/apt.log" || fail "apt-get install was never run: $(cat "$work/out")"
read -r _ _ timeout < <(grep ' install ' "$state/apt.log")
if [ "$timeout" -gt 600 ] || [ "$timeout" -lt 590 ]; then fail "apt-get install was asked to wait $timeout s"; fi
rm "$state/dpkg-held"
wait_until 20 test -e "$state/cmake.log" || fail "bootstrap did not go on to build: $(cat "$work/out")"
wait_for_bootstrap 20
[ "$status" -ne 0 ] || fail "bootstrap ended with 0 where its build failed"
if grep -q "still holds" "$work/out"; then fail "bootstrap spoke of a held lock: $(cat "$work/out")"; fi

# Another failure of apt than a lock: no wait at all.
round="apt fails otherwise"
touch "$state/broken"
start_bootstrap
wait_for_bootstrap 10
rm "$state/broken"
[ "$status" -ne 0 ] || fail "bootstrap ended with 0"
[ "$(wc -l <"$state/apt.log")" -eq 1 ] || fail "apt-get was run again: $(tr '\n' ' ' <"$state/apt.log")"
if grep -q "waiting\|still holds" "$work/out"; then fail "bootstrap waited for a lock: $(cat "$work/out")"; fi
[ ! -e "$state/cmake.log" ] || fail "bootstrap went on to build"

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "bootstrap waited for the package lock within its deadline, said what to do where it was still held," \
  "and went on where it came free"
