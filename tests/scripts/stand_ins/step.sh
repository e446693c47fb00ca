# What the stand-ins of bootstrap's steps share; sourced, not run.
#
# Each step is logged as a line of its own to $QRA_STAND_IN_LOG: what it
# does and the folder it does it in ("configure build", "build build-asan",
# "tests build", "apt-get install"). The step named by $QRA_STAND_IN_HOLD
# logs "<step> holds" once it runs and then waits to be ended (a sleep in
# its place); any other step ends at once with 0.
take_step() {
  echo "$1" >>"$QRA_STAND_IN_LOG"
  if [ "$1" = "${QRA_STAND_IN_HOLD:-}" ]; then
    echo "$1 holds" >>"$QRA_STAND_IN_LOG"
    exec sleep 600
  fi
}
