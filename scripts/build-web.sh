#!/usr/bin/env bash
# Builds the game for a browser into build-web/site/ (configured once,
# rebuilt as needed), installing the Debian packages it needs when missing:
#   build-web.sh [NATIVE_BUILD]
# The board's glyphs are read from the console fonts by chortleon-glyph-bundle,
# built natively in NATIVE_BUILD (build-play/ unless given), then emscripten
# builds the site. The build's output shows only when it fails.
set -euo pipefail
root=$(CDPATH='' cd -P -- "$(dirname -- "$0")/.." && pwd -P)
native="${1:-$root/build-play}"
web="$root/build-web"
"$root/scripts/ensure-packages.sh" cmake ninja-build g++ pkg-config libncurses-dev libsdl2-dev zlib1g-dev \
  emscripten node-acorn console-setup-linux psf-unifont
# Debian's emscripten runs its JavaScript optimizer on the node on PATH,
# which finds Debian's acorn only here.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

log=$(mktemp)
trap 'rm -f "$log"' EXIT
# (Each step stops the build: set -e does not act inside a function called before ||.)
build() {
  [ -f "$native/build.ninja" ] || cmake -S "$root" -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=OFF || return 1
  cmake --build "$native" --target chortleon-glyph-bundle || return 1
  "$native/chortleon-glyph-bundle" "$web/vga-glyphs.new" || return 1
  # Only a changed bundle makes the site link again.
  if cmp -s "$web/vga-glyphs.new" "$web/vga-glyphs.bin"; then
    rm "$web/vga-glyphs.new"
  else
    mv "$web/vga-glyphs.new" "$web/vga-glyphs.bin"
  fi
  [ -f "$web/build.ninja" ] || emcmake cmake -S "$root" -B "$web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCHORTLEON_GLYPH_BUNDLE="$web/vga-glyphs.bin" || return 1
  cmake --build "$web"
}
mkdir -p "$web"
echo "Building Chortleon for a browser in ${web#"$root/"}/ ..." >&2
build > "$log" 2>&1 || { cat "$log" >&2; exit 1; }
