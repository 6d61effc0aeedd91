#!/usr/bin/env bash
# Builds the game and its tests into build/ (configured once, rebuilt as needed).
# With --sanitize first, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-sanitize/ instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
options=()
if [ "${1:-}" = --sanitize ]; then
  shift
  build="$root/build-sanitize"
  options=(-DCHORTLEON_SANITIZE=ON)
fi
"$root/scripts/ensure-packages.sh" cmake ninja-build g++ pkg-config libncurses-dev libgtest-dev libsdl2-dev zlib1g-dev "$@"
[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >&2
cmake --build "$build" >&2
