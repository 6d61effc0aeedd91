#!/usr/bin/env bash
# Builds the game when needed (the game alone, into build-play/) and starts
# it through the same launcher as the installed chortleon command, pointed
# at the build and at data/: it plays in the game folder, which keeps
# jokes.dat, wavs/ and scores.txt from one play to the next. Arguments go
# to the game (./play.sh --help). ./play.sh --web builds the game for a
# browser and serves it on 127.0.0.1 instead (see scripts/play-web.sh).
set -euo pipefail
root=$(CDPATH='' cd -P -- "$(dirname -- "$0")" && pwd -P)
if [ "${1:-}" = --web ]; then
  shift
  exec "$root/scripts/play-web.sh" "$@"
fi
"$root/scripts/build.sh" --game
exec "$root/build-play/chortleon-launcher" "$@"
