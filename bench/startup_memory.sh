#!/usr/bin/env bash
# Start-up time and memory of the program at its launcher, on a virtual X
# display of 1366x768 (Xvfb): see bench/StartupMemory.cpp.
#
#   bench/startup_memory.sh [build folder] [runs]
#
# The build folder defaults to build/ of this checkout; build it first
# (scripts/bootstrap.sh build). Runs default to 7; the first run after a
# build or a reboot also shows the cold start from disk.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
runs="${2:-7}"
program="$build/src/shell/quarvel-revoz-astrology"
bench="$build/bench/bench_startup"
for file in "$program" "$bench"; do
  if [ ! -x "$file" ]; then
    echo "missing $file: build first" >&2
    exit 2
  fi
done

# A display of our own: Xvfb picks a free number and tells it on a pipe.
exec {display_pipe}<> <(:)
Xvfb -displayfd "$display_pipe" -screen 0 1366x768x24 -br -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
runtime="$(mktemp -d)"
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -rf "$runtime"' EXIT
read -r -t 10 -u "$display_pipe" number
export DISPLAY=":$number"
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$runtime"
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR

"$bench" "$program" "$runs"
