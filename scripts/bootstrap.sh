#!/usr/bin/env bash
# Installs what is missing (Debian 12 packages), then builds and starts the
# program (`run`), builds everything (`build`: tests and benchmarks too), or
# builds everything and runs every test (`test`). Safe to run again and again.
# Where another package manager is at work (a desktop's own updates at its
# start), the installation waits for it, up to 10 minutes, and says so.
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
  libxcb1-dev fonts-dejavu-core xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
# apt-get, waiting for another package manager's lock: dpkg's own lock
# through apt's DPkg::Lock::Timeout (apt says what it waits for), and the
# lock of the package lists, which apt does not wait for, by trying again.
apt_get() {
  local errors waited=0
  errors="$(mktemp)"
  until $sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@" 2>"$errors"; do
    cat "$errors" >&2
    if ! grep -q "Could not get lock" "$errors" || [ "$waited" -ge 600 ]; then
      rm -f "$errors"
      return 1
    fi
    echo "Another package manager is at work; waiting for it to finish (up to 10 minutes)..."
    sleep 10
    waited=$((waited + 10))
  done
  cat "$errors" >&2
  rm -f "$errors"
}

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  apt_get update -q
  apt_get install -y -q --no-install-recommends "${missing[@]}"
fi

jobs="$(nproc)"

if [ "$mode" = run ]; then
  # Only the program and its browser library (the program's build pulls the
  # library in), in a folder of their own, without tests or benchmarks.
  # Warnings are shown but do not stop a user's build.
  cmake -S "$root" -B "$root/build-app" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQRA_WERROR=OFF \
    -DQRA_BUILD_TESTS=OFF -DQRA_BUILD_BENCH=OFF >/dev/null
  cmake --build "$root/build-app" -j "$jobs" --target quarvel-revoz-astrology
  exec "$root/build-app/src/shell/quarvel-revoz-astrology"
fi

# Developers: everything, tests and benchmarks too, warnings as errors.
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQRA_WERROR=ON >/dev/null
cmake --build "$root/build" -j "$jobs"

case "$mode" in
  build) ;;
  test)
    (cd "$root/build" && ctest -j "$jobs" --output-on-failure)
    if [ "$(id -u)" -eq 0 ]; then
      bash "$root/scripts/test_as_ordinary_user.sh" "$jobs"
    fi
    # Every test again under AddressSanitizer and UBSan, the window tests
    # offscreen too; the place-search browser tests stay out (the web
    # engine's own library trips the sanitizer).
    cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DQRA_CORE_ONLY=OFF -DQRA_SANITIZE=ON \
      -DQRA_WERROR=ON -DQRA_BUILD_BENCH=OFF >/dev/null
    cmake --build "$root/build-asan" -j "$jobs"
    (cd "$root/build-asan" && UBSAN_OPTIONS=print_stacktrace=1 ctest -j "$jobs" --output-on-failure)
    ;;
esac
