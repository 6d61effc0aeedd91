#!/usr/bin/env bash
# Builds the game and its tests into build/ (configured once, rebuilt as needed).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/ensure-packages.sh" cmake ninja-build g++ pkg-config libncurses-dev libgtest-dev libsdl2-dev "$@"
[ -f "$root/build/build.ninja" ] || cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
cmake --build "$root/build" >&2
