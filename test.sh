#!/usr/bin/env bash
# Builds Chortleon and runs every test: unit and whole-game tests in-process,
# and end-to-end tests of the real binary in tmux.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/build.sh" tmux
cd "$root/build"
ctest --output-on-failure --timeout 600 -j "$(nproc)"
