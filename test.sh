#!/usr/bin/env bash
# Builds Chortleon and runs every test: unit and whole-game tests in-process,
# and end-to-end tests of the real binary in tmux.
# With --sanitize, builds and runs them all from build-sanitize/ under
# AddressSanitizer and UndefinedBehaviorSanitizer.
# Beside tmux it installs the console fonts the window draws with, Xvfb (with
# the X core fonts SDL's message box draws with), xdotool and xwd for the
# window's end-to-end tests, the terminal types with direct colour that the
# terminal's 24-bit colours use, and XTEST's headers for the window
# benchmark's keys; and emscripten, chromium and python3-websocket to build
# the game for a browser into build-web/ and play it in headless Chromium
# (not under --sanitize).
set -euo pipefail
root=$(CDPATH='' cd -P -- "$(dirname -- "$0")" && pwd -P)
build="$root/build"
[ "${1:-}" = --sanitize ] && build="$root/build-sanitize"
"$root/scripts/build.sh" "$@" tmux console-data console-setup-linux psf-unifont groff-base desktop-file-utils xvfb xfonts-base xdotool x11-apps ncurses-term libxtst-dev \
  emscripten node-acorn chromium python3-websocket
[ "${1:-}" = --sanitize ] || "$root/scripts/build-web.sh" "$build"
cd "$build"
ctest --output-on-failure --timeout 600 -j "$(nproc)"
