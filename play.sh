#!/usr/bin/env bash
# Builds Chortleon when needed and starts it in its game folder, which keeps
# jokes.dat, wavs/ and scores.txt from one play to the next.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/build.sh"

game_folder="${CHORTLEON_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/chortleon}"
mkdir -p "$game_folder/wavs"
# The joke file is refreshed only while it is still the copy we put there:
# a jokes.dat the players replaced is never overwritten.
stamp="$game_folder/.shipped-jokes.sha256"
current=$(sha256sum "$game_folder/jokes.dat" 2>/dev/null | cut -d' ' -f1 || true)
if [ -z "$current" ] || { [ -f "$stamp" ] && [ "$current" = "$(cat "$stamp")" ]; }; then
  cp "$root/data/jokes.dat" "$game_folder/jokes.dat"
  sha256sum "$root/data/jokes.dat" | cut -d' ' -f1 > "$stamp"
fi
for wave in "$root"/data/wavs/*.wav; do
  [ -e "$wave" ] && { [ -e "$game_folder/wavs/$(basename "$wave")" ] || cp "$wave" "$game_folder/wavs/"; }
done

# A Sound Blaster's usual settings, as AUTOEXEC.BAT would have set them.
export BLASTER="${BLASTER-A220 I5 D1 T4}"
cd "$game_folder"
exec "$root/build/chortleon" "$@"
