#!/usr/bin/env bash
# Builds Chortleon (each build folder configured once, rebuilt as needed):
#   build.sh [PACKAGE...]             the game, its tests and benchmarks into build/
#   build.sh --sanitize [PACKAGE...]  the same under AddressSanitizer and
#                                     UndefinedBehaviorSanitizer into build-sanitize/
#   build.sh --game                   only what playing and installing need (the
#                                     game, the joke checker, the manual pages) into
#                                     build-play/, without GoogleTest, quietly: the
#                                     build's output shows only when it fails
# The Debian packages named are installed too when missing.
set -euo pipefail
root=$(CDPATH='' cd -P -- "$(dirname -- "$0")/.." && pwd -P)
build="$root/build"
packages=(cmake ninja-build g++ pkg-config libncurses-dev libsdl2-dev zlib1g-dev librsvg2-bin)
options=()
targets=()
quiet=no
case "${1:-}" in
  --sanitize)
    shift
    build="$root/build-sanitize"
    options=(-DCHORTLEON_SANITIZE=ON)
    packages+=(libgtest-dev)
    ;;
  --game)
    shift
    build="$root/build-play"
    options=(-DBUILD_TESTING=OFF)
    targets=(--target chortleon chortleon-jokecheck chortleon_compressed_documents)
    quiet=yes
    ;;
  *)
    packages+=(libgtest-dev)
    ;;
esac
"$root/scripts/ensure-packages.sh" "${packages[@]}" "$@"

configure_and_build() {
  [ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}"
  cmake --build "$build" "${targets[@]}"
}

if [ "$quiet" = no ]; then
  configure_and_build >&2
  exit 0
fi
if [ ! -f "$build/build.ninja" ] || cmake --build "$build" "${targets[@]}" -- -n 2>/dev/null | grep -q '^\['; then
  echo "Building Chortleon in ${build#"$root/"}/ ..." >&2
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
configure_and_build > "$log" 2>&1 || { cat "$log" >&2; exit 1; }
