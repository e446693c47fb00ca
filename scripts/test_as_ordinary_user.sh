#!/usr/bin/env bash
# Every test once more as an ordinary user (nobody), for the superuser's test
# command: a test that passes only for the superuser, who may read and write
# past any permission, fails here. The user builds the tree in a build of its
# own from a copy of the sources, as a user with a clone of their own would,
# since the superuser's checkout and build may lie where only the superuser
# may look (/root).
#
#   scripts/test_as_ordinary_user.sh [jobs]
#
# The copy and the build lie in a folder under /tmp of a name nobody can
# guess, made by mktemp; the sources are the superuser's and only readable
# by the user, the build and the user's home are the user's. The folder goes
# when the script ends, however it ends.
set -euo pipefail

jobs="${1:-$(nproc)}"
cd "$(dirname "$0")/.."
root="$(pwd)"

if [ "$(id -u)" -ne 0 ]; then
  echo "only the superuser can run the tests as another user" >&2
  exit 2
fi
user=nobody
group="$(id -gn "$user" 2>/dev/null || true)"
if [ -z "$group" ] || ! command -v setpriv >/dev/null; then
  echo "no user $user, or no setpriv (Debian package util-linux): the tests cannot run as an ordinary user" >&2
  exit 1
fi

area="$(mktemp -d /tmp/qra-ordinary.XXXXXXXXXX)"
remove() {
  # rm removes without following links, and the superuser needs no
  # permission changed, so what the user left there is removed safely.
  rm -rf --one-file-system "$area"
}
trap remove EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP
chmod 0711 "$area"
mkdir -m 0755 "$area/src"
mkdir -m 0700 "$area/build" "$area/home"
chown "$user:$group" "$area/build" "$area/home"

# The sources without any build folder or the repository's history.
tar -C "$root" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$area/src" --no-same-owner -xf -
chmod -R u+rwX,go+rX,go-w "$area/src"

as_user=(setpriv --reuid="$user" --regid="$group" --clear-groups --reset-env
  env HOME="$area/home" PATH="/usr/local/bin:/usr/bin:/bin")
echo "Building and running every test as the ordinary user $user (in $area)"
"${as_user[@]}" cmake -S "$area/src" -B "$area/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQRA_WERROR=ON \
  -DQRA_BUILD_BENCH=OFF >/dev/null
"${as_user[@]}" cmake --build "$area/build" -j "$jobs"
"${as_user[@]}" sh -c 'cd "$1" && exec ctest -j "$2" --output-on-failure' ctest "$area/build" "$jobs"
