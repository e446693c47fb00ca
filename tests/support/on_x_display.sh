#!/usr/bin/env bash
# Runs a window test program on an X server of its own (Xvfb), without a
# window manager, as some desktops are: there nothing makes a window active
# again when another one closes, and windows become active only when the
# server says so, later. A test run here sees whether the program gives the
# keyboard back itself, as a user without a window manager would.
#
#   tests/support/on_x_display.sh build/tests/platform/test_platform_dialogs --gtest_filter='BoxesAndDialogs.*'
#
# With --without-web-browser first, the program runs as on a machine where no
# web browser can be started: its PATH holds no program at all (so no
# xdg-open and no browser), and BROWSER and DEFAULT_BROWSER are unset.
#
#   tests/support/on_x_display.sh --without-web-browser build/tests/shell/test_program_windows ...
#
# Xvfb picks a free display number and tells it on a pipe once it takes
# connections, so several of these run side by side. The server is stopped
# when the test program ends, however it ends. A SIGTERM, SIGINT or SIGHUP
# that ends this script (ctest's or timeout's, a Ctrl+C) is passed on to the
# test program at once, and the script ends once the program and the server
# have ended. Exits with the test program's status (1 when no server could be
# started; 143, 130 or 129 after a signal).
set -euo pipefail

without_web_browser=0
if [ "${1:-}" = --without-web-browser ]; then
  without_web_browser=1
  shift
fi
if [ $# -lt 1 ]; then
  echo "usage: $0 [--without-web-browser] test-program [arguments...]" >&2
  exit 2
fi
if ! command -v Xvfb >/dev/null; then
  echo "Xvfb is missing (Debian package xvfb; scripts/bootstrap.sh installs it)" >&2
  exit 1
fi

runtime="$(mktemp -d)"
xvfb=""
program=""
signal=TERM  # what the program is sent when this script ends before it
stop() {
  if [ -n "$program" ]; then
    kill -"$signal" "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
  fi
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$runtime"
}
trap stop EXIT
trap 'signal=TERM; exit 143' TERM
trap 'signal=INT; exit 130' INT
trap 'signal=HUP; exit 129' HUP

# The pipe is opened for reading and writing, so that a server that dies
# before it tells its number leaves the read to time out instead of hanging.
exec {display_pipe}<> <(:)
Xvfb -displayfd "$display_pipe" -screen 0 1920x1200x24 -nolisten tcp >"$runtime/xvfb.log" 2>&1 &
xvfb=$!
number=""
if ! read -r -t 30 -u "$display_pipe" number || [ -z "$number" ]; then
  echo "Xvfb did not start:" >&2
  cat "$runtime/xvfb.log" >&2
  exit 1
fi
exec {display_pipe}<&-

export DISPLAY=":$number"
export QRA_TEST_PLATFORM=xcb
export XDG_RUNTIME_DIR="$runtime"
# Nothing of a desktop the tests may be started from: no session manager,
# no desktop's own file dialogs, no scaling, and no session bus (not the
# desktop's, and none started for this display: a bus address that leads
# nowhere keeps the D-Bus library from launching one).
export DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/no-session-bus"
unset XAUTHORITY WAYLAND_DISPLAY SESSION_MANAGER XDG_CURRENT_DESKTOP DESKTOP_SESSION QT_QPA_PLATFORMTHEME \
  QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR

# The program runs in the background while this script waits for it: bash
# handles a signal during a `wait` at once, but during a command in the
# foreground only once that command has ended. Bash starts a simple command
# in the background with SIGINT and SIGQUIT ignored, where the program could
# not be stopped with them; a subshell in the background ignores them only
# itself, and the program it becomes keeps them as this script has them.
(
  if [ "$without_web_browser" = 1 ]; then
    mkdir "$runtime/no-programs"
    export PATH="$runtime/no-programs"
    unset BROWSER DEFAULT_BROWSER
  fi
  exec "$@"
) &
program=$!
status=0
wait "$program" || status=$?
program=""
exit "$status"
