#!/usr/bin/env bash
# make FOLDER: a fresh folder for the tests' home (HOME), state folder
# (XDG_STATE_HOME) and temporary folder (TMPDIR); remove FOLDER: gone again.
# The folder may be reached by everyone, for the tests that drop to another
# user; the home and state folder are the runner's alone, and the temporary
# folder is shared as /tmp is.
set -eu
case "${1:-}" in
  make)
    rm -rf "$2"
    mkdir -m 0755 "$2"
    mkdir -m 0700 "$2/home" "$2/state"
    mkdir -m 1777 "$2/tmp"
    ;;
  remove)
    rm -rf "$2"
    ;;
  *)
    echo "usage: $0 make|remove FOLDER" >&2
    exit 2
    ;;
esac
