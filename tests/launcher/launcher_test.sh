#!/usr/bin/env bash
# The launcher that prepares the game folder and starts the game there, made
# for a stand-in game (which reports its folder, BLASTER and arguments) and
# a small data folder, both in a folder whose name holds a blank and a quote.
#
#   launcher_test.sh CMAKE WRITE_LAUNCHER_SCRIPT CASE
set -euo pipefail
cmake=$1
write_launcher=$2
case_name=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root="$work/it's a folder"
shipped="$root/share/chortleon"
mkdir -p "$shipped/wavs" "$root/home"
printf 'Shipped clue\r\nShipped answer\r\n' > "$shipped/jokes.dat"
printf 'one' > "$shipped/wavs/one.wav"
printf 'two' > "$shipped/wavs/two.wav"
cat > "$root/game" <<'GAME'
#!/bin/sh
echo "folder=$PWD"
echo "BLASTER=${BLASTER-unset}"
for argument in "$@"; do echo "argument=$argument"; done
GAME
chmod +x "$root/game"
launcher="$root/games/chortleon"
"$cmake" "-DLAUNCHER_OUTPUT=$launcher" "-DLAUNCHER_BINARY=$root/game" "-DLAUNCHER_DATA=$shipped" -P "$write_launcher"

faults=0
fail() { echo "FAIL: $*" >&2; faults=$((faults + 1)); }
expect_equal() {  # what, actual, expected
  [ "$2" = "$3" ] || fail "$1: got [$2], expected [$3]"
}

# Runs the launcher from an unrelated folder with a clean environment and
# the given variables; leaves its output, errors and status in out, err, status.
launch() {
  local variables=()
  while [ "$1" != -- ]; do variables+=("$1"); shift; done
  shift
  status=0
  # A launcher that hangs is stopped, and its status tells so (124).
  (cd "$work" && env -i PATH="$PATH" "${variables[@]}" timeout 20 "$launcher" "$@") > "$work/out" 2> "$work/err" || status=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}

home="$root/home"
default_folder="$home/.local/share/chortleon"

case $case_name in
  fills_the_default_folder_and_plays_there)
    launch HOME="$home" -- --terminal
    expect_equal "status" "$status" 0
    expect_equal "errors" "$err" ""
    expect_equal "the game's report" "$out" "folder=$default_folder
BLASTER=A220 I5 D1 T4
argument=--terminal"
    cmp -s "$shipped/jokes.dat" "$default_folder/jokes.dat" || fail "jokes.dat not copied"
    expect_equal "sounds" "$(cd "$default_folder/wavs" && echo *)" "one.wav two.wav"
    ;;
  the_game_folder_follows_the_environment)
    xdg="$root/xdg"
    launch HOME="$home" XDG_DATA_HOME="$xdg" BLASTER= -- --window
    expect_equal "under XDG_DATA_HOME" "$out" "folder=$xdg/chortleon
BLASTER=
argument=--window"
    launch HOME="$home" XDG_DATA_HOME=relative/data --
    expect_equal "a relative XDG_DATA_HOME is ignored" "$(head -n 1 <<< "$out")" "folder=$default_folder"
    mine="$root/my games"
    launch HOME="$home" XDG_DATA_HOME="$xdg" CHORTLEON_HOME="$mine" BLASTER="A240 D3" --
    expect_equal "CHORTLEON_HOME first" "$out" "folder=$mine
BLASTER=A240 D3"
    [ -f "$mine/jokes.dat" ] || fail "CHORTLEON_HOME not filled"
    launch CHORTLEON_HOME=relative --
    expect_equal "a relative CHORTLEON_HOME is taken from the current folder" "$(head -n 1 <<< "$out")" "folder=$work/relative"
    launch --
    expect_equal "no HOME: status" "$status" 1
    expect_equal "no HOME: one line" "$err" "chortleon: no game folder: set HOME or CHORTLEON_HOME"
    ;;
  keeps_what_the_players_changed)
    mkdir -p "$default_folder/wavs"
    printf 'My clue\r\nMy answer\r\n' > "$default_folder/jokes.dat"
    printf '3\r\n' > "$default_folder/scores.txt"
    printf 'my one' > "$default_folder/wavs/one.wav"
    launch HOME="$home" --
    expect_equal "status" "$status" 0
    expect_equal "replaced jokes.dat" "$(cat "$default_folder/jokes.dat")" "$(printf 'My clue\r\nMy answer\r\n')"
    expect_equal "scores.txt" "$(cat "$default_folder/scores.txt")" "$(printf '3\r\n')"
    expect_equal "a changed sound" "$(cat "$default_folder/wavs/one.wav")" "my one"
    expect_equal "a missing sound" "$(cat "$default_folder/wavs/two.wav")" "two"
    ;;
  refreshes_only_the_copy_it_put_there)
    launch HOME="$home" --
    printf 'New clue\r\nNew answer\r\n' > "$shipped/jokes.dat"
    launch HOME="$home" --
    cmp -s "$shipped/jokes.dat" "$default_folder/jokes.dat" || fail "an untouched copy is not refreshed"
    printf 'Mine\r\nAll mine\r\n' > "$default_folder/jokes.dat"
    printf 'Newer clue\r\nNewer answer\r\n' > "$shipped/jokes.dat"
    launch HOME="$home" --
    expect_equal "the players' file after an update" "$(cat "$default_folder/jokes.dat")" "$(printf 'Mine\r\nAll mine\r\n')"
    ;;
  a_broken_install_names_the_folder)
    rm "$shipped/jokes.dat"
    launch HOME="$home" --
    expect_equal "status" "$status" 1
    expect_equal "the one line" "$err" "chortleon: the game's data is missing from $shipped"
    expect_equal "the game was not started" "$out" ""
    [ ! -e "$home/.local" ] || fail "the game folder was made"
    ;;
  a_joke_file_is_found_from_where_the_command_started)
    # launch runs from $work; the game itself runs in the game folder.
    launch HOME="$home" -- --jokes "party/my jokes.dat" --window
    expect_equal "a relative path" "$out" "folder=$default_folder
BLASTER=A220 I5 D1 T4
argument=--jokes
argument=$work/party/my jokes.dat
argument=--window"
    launch HOME="$home" -- --terminal --jokes /srv/jokes.dat
    expect_equal "a full path" "$(tail -n 2 <<< "$out")" "argument=--jokes
argument=/srv/jokes.dat"
    launch HOME="$home" -- --jokes --jokes
    expect_equal "a file named like the option" "$(tail -n 1 <<< "$out")" "argument=$work/--jokes"
    for arguments in "--jokes" "--jokes|" "--jokes|a.dat|--help"; do
      IFS='|' read -r -a list <<< "$arguments"
      [ "${arguments: -1}" = "|" ] && list+=("")
      launch HOME="$home" -- "${list[@]}"
      expect_equal "$arguments goes to the game as it is" "$(head -n 1 <<< "$out")" "folder=$work"
      expect_equal "$arguments: the last argument" "$(tail -n 1 <<< "$out")" "argument=${list[-1]}"
    done
    ;;
  other_arguments_go_straight_to_the_game)
    for arguments in --help --version --bogus "--terminal|a b"; do
      IFS='|' read -r -a list <<< "$arguments"
      launch HOME="$home" -- "${list[@]}"
      expected="folder=$work
BLASTER=unset"
      for argument in "${list[@]}"; do expected+=$'\n'"argument=$argument"; done
      expect_equal "$arguments" "$out" "$expected"
    done
    [ ! -e "$home/.local" ] || fail "the game folder was made"
    ;;
  leaves_what_is_not_a_plain_file_alone)
    # Planted in a folder filled before: the launcher never reads anything but
    # a plain file, and never writes through a link, even where cp would
    # (POSIXLY_CORRECT makes GNU cp write through a dangling one).
    outside="$root/outside"
    while IFS='|' read -r what name kept; do
      rm -rf "$default_folder" "$outside"
      launch HOME="$home" --
      rm -f "$default_folder/$name"
      case $what in
        fifo) mkfifo "$default_folder/$name" ;;
        link) ln -s "$outside" "$default_folder/$name" ;;
      esac
      [ "$name" != .shipped-jokes.sha256 ] || rm "$default_folder/jokes.dat"
      launch HOME="$home" POSIXLY_CORRECT=1 --
      expect_equal "$what as $name: status" "$status" 0
      expect_equal "$what as $name: errors" "$err" ""
      expect_equal "$what as $name: the game's folder" "$(head -n 1 <<< "$out")" "folder=$default_folder"
      [ ! -e "$outside" ] || fail "$what as $name: written through to $outside"
      if [ "$kept" = kept ]; then
        [ "$what" != fifo ] || [ -p "$default_folder/$name" ] || fail "$what as $name: not kept"
        [ "$what" != link ] || [ -L "$default_folder/$name" ] || fail "$what as $name: not kept"
      else
        [ -f "$default_folder/$name" ] && [ ! -L "$default_folder/$name" ] || fail "$what as $name: not made a plain file"
      fi
    done <<'CASES'
fifo|jokes.dat|kept
link|jokes.dat|kept
link|wavs/one.wav|kept
link|.shipped-jokes.sha256|replaced
CASES
    ;;
  a_folder_that_cannot_be_made_says_why_in_one_line)
    # Under a plain file, where no one can make a folder, root included.
    launch CHORTLEON_HOME="$root/game/folder" --
    expect_equal "status" "$status" 1
    expect_equal "one line" "$(wc -l <<< "$err")" 1
    case $err in
      "chortleon: "*"$root/game/folder"*) ;;
      *) fail "the line names neither the game nor the folder: [$err]" ;;
    esac
    expect_equal "the game was not started" "$out" ""
    ;;
  *)
    fail "no case $case_name"
    ;;
esac
[ "$faults" -eq 0 ]
