#!/usr/bin/env bash
# Builds the Worker variant of the browser build into build-web-worker/site/
# (configured once, rebuilt as needed): the game in a Web Worker whose waits
# block on shared memory, measured beside the default build by
# bench/web_variants_bench.py. It uses the glyphs build-web.sh writes, so
# that runs first. Serve the site with scripts/serve-isolated.py.
set -euo pipefail
root=$(CDPATH='' cd -P -- "$(dirname -- "$0")/.." && pwd -P)
web="$root/build-web"
worker="$root/build-web-worker"
"$root/scripts/build-web.sh"
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

log=$(mktemp)
trap 'rm -f "$log"' EXIT
build() {
  [ -f "$worker/build.ninja" ] || emcmake cmake -S "$root" -B "$worker" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCHORTLEON_WEB_WORKER=ON -DCHORTLEON_GLYPH_BUNDLE="$web/vga-glyphs.bin" || return 1
  cmake --build "$worker" -j 6
}
echo "Building Chortleon's Worker variant for a browser in ${worker#"$root/"}/ ..." >&2
build > "$log" 2>&1 || { cat "$log" >&2; exit 1; }
