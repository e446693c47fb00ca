#!/usr/bin/env bash
# Every test once more as an ordinary user, for the superuser's test command:
# a test that passes only for the superuser, who may read and write past any
# permission, fails here. The user builds the tree in a build of its own from
# a copy of the sources, as a user with a clone of their own would, since the
# superuser's checkout and build may lie where only the superuser may look
# (/root).
#
#   scripts/test_as_ordinary_user.sh [jobs]
#
# The user is an account of the pass's own, qra-tests (a system account with
# no home and no login, made here where it is missing), not one that daemons
# share (nobody): no program but the pass runs as it, so nothing else can
# change what the pass builds and runs. Two passes never run at once (a
# lock), and before and after the pass no process of the account is left.
#
# The pass runs in a session of its own, without a controlling terminal,
# reading nothing (/dev/null), its output passed on to this script's through
# a pipe: nothing it runs can reach the superuser's terminal. A SIGINT,
# SIGTERM or SIGHUP to this script (a Ctrl+C) ends the pass at once: every
# process of the account gets a SIGTERM, and a SIGKILL where it has not
# ended 20 s later (the test runners give a test 10 s).
#
# The copy and the build lie in a folder under /tmp of a name nobody can
# guess, made by mktemp; the sources are the superuser's and only readable
# by the user, the build and the user's home are the user's. The folder goes
# when the script ends, however it ends.
#
# Where the pass cannot run (no such account and none can be made, no
# setpriv, programs may not run under /tmp), the script says why and fails.
#
# QRA_ORDINARY_PASS_TEST_COMMAND, for the script's own test only: a shell
# command that the account runs in place of the build and the tests, as the
# pass, with the pass's folder as $1.
set -euo pipefail

jobs="${1:-$(nproc)}"
cd "$(dirname "$0")/.."
root="$(pwd)"

if [ "$(id -u)" -ne 0 ]; then
  echo "only the superuser can run the tests as another user" >&2
  exit 2
fi
cannot() {
  echo "The tests cannot run as an ordinary user: $*" >&2
  exit 1
}
for tool in setpriv setsid flock; do
  command -v "$tool" >/dev/null || cannot "$tool is missing (Debian package util-linux)"
done
user=qra-tests

area=""
locked=0
locker=""
reader=""
# Runs a command as the account, in a session of its own, reading nothing,
# with no file of this script's open but its output, and SIGINT and SIGQUIT
# handled as usual (a command started in the background may have found them
# ignored, and the tests send them).
as_account() {
  (
    for fd in /proc/"$BASHPID"/fd/*; do
      fd="${fd##*/}"
      if [ "$fd" -gt 2 ]; then eval "exec $fd>&-" 2>/dev/null || true; fi
    done
    exec setsid --wait setpriv --reuid="$uid" --regid="$gid" --clear-groups --reset-env \
      env --default-signal=INT,QUIT -u TERM HOME="$area/home" PATH="/usr/local/bin:/usr/bin:/bin" "$@"
  ) </dev/null
}
# Whether a process of the account runs (one that has ended but was not
# collected yet does not).
account_runs() {
  ps -U "$uid" -u "$uid" -o stat= | grep -qv '^Z'
}
# Ends every process of the account: a SIGTERM to each (kill -1 as the
# account reaches all of them at once, and only them), then a SIGKILL to
# each where any is left 20 s later, until none is left.
end_account_processes() {
  local kill_at=$((SECONDS + 20))
  account_runs || return 0
  as_account kill -TERM -1 >/dev/null 2>&1 || true
  while account_runs; do
    if [ "$SECONDS" -ge "$kill_at" ]; then as_account kill -KILL -1 >/dev/null 2>&1 || true; fi
    sleep 0.1
  done
}
finish() {
  local status=$?
  trap '' INT TERM HUP
  if [ -n "$locker" ]; then kill "$locker" 2>/dev/null || true; fi
  if [ "$locked" = 1 ]; then end_account_processes; fi
  if [ -n "$reader" ]; then wait "$reader" 2>/dev/null || true; fi
  # rm removes without following links, and the superuser needs no
  # permission changed, so what the user left there is removed safely.
  if [ -n "$area" ]; then rm -rf --one-file-system "$area"; fi
  exit "$status"
}
trap finish EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP

# One pass at a time: the account is shared by every pass on the machine.
# The lock lies where only the superuser may write.
exec 9>>/run/qra-ordinary-user.lock
if ! flock -n 9; then
  echo "Another pass of the tests as an ordinary user is running; waiting for it to end..."
  flock 9 &
  locker=$!
  wait "$locker"
  locker=""
fi

if ! uid="$(id -u "$user" 2>/dev/null)"; then
  command -v useradd >/dev/null || cannot "there is no user $user, and no useradd to make one (Debian package passwd)"
  if ! made="$(useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin --user-group \
    --comment "Quarvel Revoz Astrology tests" "$user" 2>&1)"; then
    cannot "there is no user $user, and none could be made: $made"
  fi
  uid="$(id -u "$user")"
fi
gid="$(id -g "$user")"
if [ "$uid" -eq 0 ] || [ "$gid" -eq 0 ]; then cannot "the user $user is the superuser or in its group"; fi
locked=1
end_account_processes

area="$(mktemp -d /tmp/qra-ordinary.XXXXXXXXXX)"
chmod 0711 "$area"
mkdir -m 0755 "$area/src"
mkdir -m 0700 "$area/build" "$area/home"
chown "$uid:$gid" "$area/build" "$area/home"

# The user must be able to run what it builds there.
printf '#!/bin/sh\nexit 0\n' >"$area/can-run"
chmod 0755 "$area/can-run"
if ! as_account "$area/can-run" >/dev/null 2>&1; then
  options="$(findmnt -n -o OPTIONS --target "$area" 2>/dev/null || true)"
  case ",$options," in
    *,noexec,*) cannot "/tmp is mounted noexec ($options), and the pass builds and runs the tests under /tmp" ;;
    *) cannot "the user $user cannot run a program in $area" ;;
  esac
fi

# The sources without any build folder or the repository's history.
tar -C "$root" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$area/src" --no-same-owner -xf -
chmod -R u+rwX,go+rX,go-w "$area/src"

if [ -n "${QRA_ORDINARY_PASS_TEST_COMMAND:-}" ]; then
  pass=(sh -c "$QRA_ORDINARY_PASS_TEST_COMMAND" pass "$area")
else
  pass=(sh -c 'cmake -S "$1/src" -B "$1/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQRA_WERROR=ON \
    -DQRA_BUILD_BENCH=OFF >/dev/null && cmake --build "$1/build" -j "$2" && cd "$1/build" &&
    exec ctest -j "$2" --output-on-failure' pass "$area" "$jobs")
fi
echo "Building and running every test as the ordinary user $user (in $area)"
mkfifo -m 0600 "$area/output"
cat "$area/output" &
reader=$!
as_account "${pass[@]}" >"$area/output" 2>&1 &
status=0
wait "$!" || status=$?
exit "$status"
