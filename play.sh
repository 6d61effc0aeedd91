#!/usr/bin/env bash
# Builds the game when needed (the game alone, into build-play/) and starts
# it through the same launcher as the installed chortleon command, pointed
# at the build and at data/: it plays in the game folder, which keeps
# jokes.dat, wavs/ and scores.txt from one play to the next. Arguments go
# to the game (./play.sh --help).
set -euo pipefail
root=$(CDPATH='' cd -P -- "$(dirname -- "$0")" && pwd -P)
"$root/scripts/build.sh" --game
exec "$root/build-play/chortleon-launcher" "$@"
