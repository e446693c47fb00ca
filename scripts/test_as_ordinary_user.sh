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
# An account of that name that is not as this script makes it (a person's,
# or another program's) is left alone: the script says so and fails, before
# it signals or runs anything as that account.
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
# Where the pass cannot run (no such account and none can be made, an
# account of that name that is not the pass's own, no setpriv, programs may
# not run under /tmp), the script says why and fails.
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
# A value of /etc/login.defs where it is a number, `default` otherwise.
login_defs() {
  local value
  value="$(awk -v key="$1" '$1 == key { value = $2 } END { print value }' /etc/login.defs 2>/dev/null || true)"
  case "$value" in
    '' | *[!0-9]*) echo "$2" ;;
    *) echo "$value" ;;
  esac
}
# What makes the account $user another than the one this script makes
# (useradd --system, no home, nologin, its own group): nothing where it is
# that one. Only such an account is the pass's alone, so that a SIGTERM to
# every process of it, or a build it can write, reaches nobody else.
account_not_own() {
  local password home shell sys_min sys_max faults=() others group number name
  IFS=: read -r _ password _ _ _ home shell < <(getent passwd "$user")
  sys_min="$(login_defs SYS_UID_MIN 100)"
  sys_max="$(login_defs SYS_UID_MAX $(($(login_defs UID_MIN 1000) - 1)))"
  if [ "$uid" -lt "$sys_min" ] || [ "$uid" -gt "$sys_max" ]; then
    faults+=("its number $uid is not a system account's ($sys_min to $sys_max, /etc/login.defs)")
  fi
  case "${shell##*/}" in
    nologin | false) ;;
    *) faults+=("it has a login shell (${shell:-/bin/sh})") ;;
  esac
  if [ -n "$home" ] && { [ -e "$home" ] || [ -L "$home" ]; }; then faults+=("it has a home ($home)"); fi
  if [ "$password" = x ]; then password="$(getent shadow "$user" | cut -d: -f2)"; fi
  case "$password" in
    '!'* | '*'*) ;;
    *) faults+=("its password is not locked") ;;
  esac
  group="$(getent group "$gid" | cut -d: -f1)"
  [ "$group" = "$user" ] || faults+=("its group is ${group:-number $gid}, not one of its own")
  others=""
  for number in $(id -G "$user" 2>/dev/null); do
    if [ "$number" != "$gid" ]; then
      name="$(getent group "$number" | cut -d: -f1)"
      others="${others:+$others }${name:-$number}"
    fi
  done
  [ -z "$others" ] || faults+=("it is in other groups too ($others)")
  others="$(getent passwd | awk -F: -v uid="$uid" -v user="$user" '$3 == uid && $1 != user { print $1 }' |
    paste -sd ' ' || true)"
  [ -z "$others" ] || faults+=("another account has its number too ($others)")
  local fault said=""
  for fault in "${faults[@]}"; do said="${said:+$said; }$fault"; done
  echo "$said"
}
finish() {
  local status=$?
  trap '' INT TERM HUP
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
# Its wait is a second at a time, in the foreground, so that a stop signal
# (whose trap runs once the command in the foreground has ended) ends the
# script within a second.
exec 9>>/run/qra-ordinary-user.lock
if ! flock -n 9; then
  echo "Another pass of the tests as an ordinary user is running; waiting for it to end..."
  while :; do
    taken=0
    flock -w 1 -E 75 9 || taken=$?
    [ "$taken" -eq 75 ] || break
  done
  [ "$taken" -eq 0 ] || cannot "the lock /run/qra-ordinary-user.lock could not be taken"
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
not_own="$(account_not_own)"
if [ -n "$not_own" ]; then
  cannot "the account $user is not one of the pass's own, as this script makes it: $not_own." \
    "The pass runs only as an account that nothing else uses. Give that account another name" \
    "(usermod --login <name> $user) or remove it (userdel $user) where nothing needs it; the next pass makes its own."
fi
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
  pass=(sh -c 'cmake -G "Unix Makefiles" -S "$1/src" -B "$1/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQRA_WERROR=ON -DQRA_BUILD_BENCH=OFF >/dev/null && make --no-print-directory -C "$1/build" -j "$2" &&
    exec ctest --test-dir "$1/build" -j "$2" --output-on-failure' pass "$area" "$jobs")
fi
echo "Building and running every test as the ordinary user $user (in $area)"
mkfifo -m 0600 "$area/output"
cat "$area/output" &
reader=$!
as_account "${pass[@]}" >"$area/output" 2>&1 &
status=0
wait "$!" || status=$?
exit "$status"
