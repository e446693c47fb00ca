#!/usr/bin/env bash
# Installs what is missing (Debian 12 packages), then builds and starts the
# program (`run`), builds everything (`build`: tests and benchmarks too), or
# builds everything and runs every test (`test`). Safe to run again and again.
# Where another package manager is at work (a desktop's own updates at its
# start), the installation waits for it, up to 10 minutes in all, and says
# so; where it is still at work then, bootstrap says what to do and fails.
#
# However bootstrap ends, what it started ends with it: each long step
# (the installation, a configure, a build, a pass of the tests) runs as its
# own child, which gets a SIGTERM where bootstrap is gone (a SIGTERM or
# SIGHUP to bootstrap's process alone ends it at once, as it sets no trap;
# a Ctrl+C reaches every process in the terminal's foreground anyway).
set -euo pipefail

mode="${1:-run}"
case "$mode" in
  run|test|build) ;;
  *) echo "usage: $0 run|test|build" >&2; exit 2 ;;
esac

cd "$(dirname "$0")/.."
root="$(pwd)"

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-webengine-dev qt6-qpa-plugins libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libxcb1-dev fonts-dejavu-core xvfb xauth procps
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
# apt-get, waiting for another package manager's lock, 10 minutes in all:
# dpkg's own lock through apt's DPkg::Lock::Timeout (apt says what it waits
# for), set to what is left of the 10 minutes, and the lock of the package
# lists, which apt does not wait for, by trying again. apt says "Could not
# get lock" where it did not wait, "Unable to acquire the dpkg frontend lock"
# once its own wait is over. (QRA_PACKAGE_LOCK_WAIT,
# in seconds, shortens the wait for bootstrap's own test.)
lock_wait="${QRA_PACKAGE_LOCK_WAIT:-600}"
# Runs a long step as this shell's child with SIGTERM for its parent-death
# signal, so that it ends where bootstrap ends first. Where bootstrap was gone
# before that signal was set, the step's parent is no longer bootstrap, and
# it ends at once. Called from this shell itself, never from a subshell
# (whose end the step would follow instead). A set-user-ID program (sudo)
# loses the signal: an installation through sudo runs on to its end.
step() {
  setpriv --pdeathsig TERM -- sh -c '[ "$PPID" = "$1" ] || exit 143; shift; exec "$@"' step "$$" "$@"
}
apt_get() {
  local errors left
  errors="$(mktemp)"
  left=$((lock_deadline > SECONDS ? lock_deadline - SECONDS : 0))
  until step $sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout="$left" "$@" 2>"$errors"; do
    cat "$errors" >&2
    left=$((lock_deadline - SECONDS))
    if ! grep -qE "Could not get lock|Unable to acquire the dpkg frontend lock|Unable to lock" "$errors"; then
      rm -f "$errors"
      return 1
    fi
    if [ "$left" -le 0 ]; then
      rm -f "$errors"
      echo "Another package manager still holds the package lock after $(how_long "$lock_wait"):" \
        "wait for it to finish (a desktop's updates, another apt or dpkg), then run" \
        "'bash scripts/bootstrap.sh $mode' again." >&2
      return 1
    fi
    echo "Another package manager is at work; waiting for it to finish (up to $(how_long "$left") more)..."
    sleep "$((left < 10 ? left : 10))"
    left=$((lock_deadline > SECONDS ? lock_deadline - SECONDS : 0))
  done
  cat "$errors" >&2
  rm -f "$errors"
}
# A number of seconds as the messages above say it.
how_long() {
  if [ "$1" -ge 120 ]; then echo "$(($1 / 60)) minutes"; else echo "$1 s"; fi
}

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  lock_deadline=$((SECONDS + lock_wait))  # for the whole installation
  apt_get update -q
  apt_get install -y -q --no-install-recommends "${missing[@]}"
fi

jobs="$(nproc)"
# Builds go through make, not `cmake --build`: make passes a SIGTERM on to
# the compilers it runs, `cmake --build` ignores one while its build runs.
generator=(-G "Unix Makefiles")

if [ "$mode" = run ]; then
  # Only the program and its browser library (the program's build pulls the
  # library in), in a folder of their own, without tests or benchmarks.
  # Warnings are shown but do not stop a user's build.
  step cmake "${generator[@]}" -S "$root" -B "$root/build-app" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQRA_WERROR=OFF \
    -DQRA_BUILD_TESTS=OFF -DQRA_BUILD_BENCH=OFF >/dev/null
  step make --no-print-directory -C "$root/build-app" -j "$jobs" quarvel-revoz-astrology
  exec "$root/build-app/src/shell/quarvel-revoz-astrology"
fi

# Developers: everything, tests and benchmarks too, warnings as errors.
step cmake "${generator[@]}" -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQRA_WERROR=ON >/dev/null
step make --no-print-directory -C "$root/build" -j "$jobs"

case "$mode" in
  build) ;;
  test)
    step ctest --test-dir "$root/build" -j "$jobs" --output-on-failure
    if [ "$(id -u)" -eq 0 ]; then
      step bash "$root/scripts/test_as_ordinary_user.sh" "$jobs"
    else
      echo "Not run: every test once more as the ordinary user qra-tests, which runs only where the test" \
        "command runs as root (sudo bash scripts/bootstrap.sh test)."
    fi
    # Every test again under AddressSanitizer and UBSan, the window tests
    # offscreen too; the place-search browser tests stay out (the web
    # engine's own library trips the sanitizer).
    step cmake "${generator[@]}" -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DQRA_CORE_ONLY=OFF \
      -DQRA_SANITIZE=ON -DQRA_WERROR=ON -DQRA_BUILD_BENCH=OFF >/dev/null
    step make --no-print-directory -C "$root/build-asan" -j "$jobs"
    step env UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir "$root/build-asan" -j "$jobs" --output-on-failure
    ;;
esac
