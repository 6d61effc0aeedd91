#!/usr/bin/env bash
# Tries the Debian package as a user would, on this machine (it needs root,
# so ./test.sh does not run it):
#   1. builds the game without its tests into build-deb/ and makes
#      chortleon_<version>_<arch>.deb there with cpack, and runs lintian on it;
#   2. installs it with apt-get, starts `chortleon` in tmux from /tmp with a
#      fresh HOME, plays to the first joke (no sound, one player), quits
#      without saving;
#   3. removes it with apt-get and checks that every path it installed is
#      gone, and that the game wrote nothing outside the player's game folder.
# Exits with 0 only when every step worked.
set -euo pipefail
root=$(CDPATH='' cd -P -- "$(dirname -- "$0")/.." && pwd -P)
build="$root/build-deb"
if [ "$(id -u)" -ne 0 ]; then
  echo "try-deb.sh installs and removes a package: run it as root" >&2
  exit 1
fi
step() { echo "== $*"; }
fault() { echo "FAULT: $*" >&2; exit 1; }

step "building the package"
"$root/scripts/ensure-packages.sh" cmake ninja-build g++ pkg-config libncurses-dev libsdl2-dev dpkg-dev lintian tmux
[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF > /dev/null
cmake --build "$build" > "$build/build.log" 2>&1 || { cat "$build/build.log" >&2; exit 1; }
(cd "$build" && rm -f ./*.deb && cpack -G DEB > cpack.log 2>&1) || { cat "$build/cpack.log" >&2; exit 1; }
package=$(ls "$build"/chortleon_*.deb)
echo "$package"
dpkg-deb --field "$package" Package Version Section Depends Recommends

step "lintian"
lintian_status=0
lintian --display-info "$package" || lintian_status=$?
[ "$lintian_status" -eq 0 ] || fault "lintian reports errors"

step "installing"
dpkg-query -W -f='${Status}' chortleon 2>/dev/null | grep -q 'install ok installed' && fault "chortleon is installed already"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$package" > "$build/apt-install.log" 2>&1 \
  || { cat "$build/apt-install.log" >&2; exit 1; }
installed_paths=$(dpkg -L chortleon)
echo "$(wc -l <<< "$installed_paths") paths installed; the command is $(PATH=/usr/games:$PATH command -v chortleon)"
MANPAGER=cat MANWIDTH=80 man 6 chortleon 2> /dev/null | grep -A 1 '^NAME' || fault "man 6 chortleon finds no page"

step "playing to the first joke in tmux, from /tmp, with a fresh HOME"
home=$(mktemp -d)
ended="$home.ended"
socket="try-deb-$$"
tmux_() { tmux -L "$socket" "$@"; }
trap 'tmux_ kill-server 2> /dev/null || true; rm -rf "$home" "$ended"' EXIT
cwd_before=$(ls -A /tmp | grep -E '^(jokes\.dat|scores\.txt|wavs)$' || true)
tmux_ new-session -d -x 80 -y 25 -s game \
  "cd /tmp && HOME='$home' PATH=/usr/games:\$PATH chortleon; echo \$? > '$ended'; sleep 600"
screen_has() {  # waits up to 20 s for the text on the screen
  for _ in $(seq 1 200); do
    tmux_ capture-pane -p -t game | grep -qF "$1" && return 0
    sleep 0.1
  done
  tmux_ capture-pane -p -t game >&2
  fault "the screen never showed: $1"
}
keys() { tmux_ send-keys -t game "$@"; }
screen_has "Do you have a Soundb"
keys " "
screen_has "Y or N"
keys n " "
screen_has "How many Players"
keys 1
screen_has "Name of Player 1"
keys -l "Tester"
keys Enter
screen_has "Is this question O.K?"
keys y
screen_has "SELECT"
tmux_ capture-pane -p -t game | sed -n '1,8p'
keys q
screen_has "Are you sure you want to Quit?"
keys y
screen_has "Wanna save the scores?"
keys n
for _ in $(seq 1 200); do [ -s "$ended" ] && break; sleep 0.1; done
[ "$(cat "$ended" 2> /dev/null)" = 0 ] || fault "the game did not end with status 0"
echo "the game ended with status 0"

step "what the game left"
game_folder="$home/.local/share/chortleon"
outside=$(cd "$home" && find . -mindepth 1 | grep -vxE '\./\.local(/share(/chortleon(/.*)?)?)?' || true)
[ -z "$outside" ] || fault "files outside the game folder: $outside"
[ -f "$game_folder/jokes.dat" ] && [ -d "$game_folder/wavs" ] || fault "the game folder was not filled"
[ ! -e "$game_folder/scores.txt" ] || fault "scores were saved though the answer was no"
cwd_after=$(ls -A /tmp | grep -E '^(jokes\.dat|scores\.txt|wavs)$' || true)
[ "$cwd_before" = "$cwd_after" ] || fault "the game wrote into /tmp, the folder it was started from"
echo "game folder: $(cd "$game_folder" && find . -type f | wc -l) files; nothing outside it"

step "removing"
DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq chortleon > "$build/apt-remove.log" 2>&1 \
  || { cat "$build/apt-remove.log" >&2; exit 1; }
dpkg-query -W -f='${Status}' chortleon 2> /dev/null | grep -q 'install ok installed' && fault "still installed"
left=()
while IFS= read -r path; do
  [ -e "$path" ] || continue
  # A folder other packages still hold stays, as it should.
  [ -d "$path" ] && dpkg -S "$path" > /dev/null 2>&1 && continue
  left+=("$path")
done <<< "$installed_paths"
[ ${#left[@]} -eq 0 ] || fault "left after removal: ${left[*]}"
echo "every installed path is gone but the folders other packages hold"
echo "try-deb: all steps passed"
