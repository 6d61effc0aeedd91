#!/usr/bin/env bash
# Builds Chortleon and runs every test: unit and whole-game tests in-process,
# and end-to-end tests of the real binary in tmux.
# With --sanitize, builds and runs them all from build-sanitize/ under
# AddressSanitizer and UndefinedBehaviorSanitizer.
# Beside tmux it installs the console fonts the window's font tests read.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
build="$root/build"
[ "${1:-}" = --sanitize ] && build="$root/build-sanitize"
"$root/scripts/build.sh" "$@" tmux console-setup-linux psf-unifont groff-base desktop-file-utils
cd "$build"
ctest --output-on-failure --timeout 600 -j "$(nproc)"
