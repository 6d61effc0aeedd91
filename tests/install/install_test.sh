#!/usr/bin/env bash
# `cmake --install` into a fresh prefix: every file in its place and no
# other, the installed launcher finding the installed game and data, the
# manual pages and the desktop entry passing their checkers.
#
#   install_test.sh CMAKE BUILD_FOLDER SOURCE_FOLDER VERSION
set -euo pipefail
cmake=$1
build=$2
source=$3
version=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/the prefix"
faults=0
fail() { echo "FAIL: $*" >&2; faults=$((faults + 1)); }

"$cmake" --install "$build" --prefix "$prefix" > "$work/install.log"

expected=(
  games/chortleon
  games/chortleon-jokecheck
  lib/chortleon/chortleon
  share/applications/chortleon.desktop
  share/chortleon/jokes.dat
  share/doc/chortleon/LICENSE
  share/doc/chortleon/README.md
  share/doc/chortleon/changelog.gz
  share/doc/chortleon/copyright
  share/icons/hicolor/scalable/apps/chortleon.svg
  share/man/man6/chortleon-jokecheck.6.gz
  share/man/man6/chortleon.6.gz
)
for wave in "$source"/data/wavs/*.wav; do expected+=("share/chortleon/wavs/${wave##*/}"); done
diff <(printf '%s\n' "${expected[@]}" | LC_ALL=C sort) <(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) \
  || fail "the installed files differ from the list (< expected, > installed)"
for program in games/chortleon games/chortleon-jokecheck lib/chortleon/chortleon; do
  [ -x "$prefix/$program" ] || fail "$program is not executable"
done

shown=$("$prefix/games/chortleon" --version)
[ "$shown" = "chortleon $version" ] || fail "the installed command's version: [$shown]"
"$prefix/games/chortleon-jokecheck" "$prefix/share/chortleon/jokes.dat" > /dev/null || fail "the installed jokes are not playable"

# Started without a terminal, the game itself refuses: the launcher has
# filled the game folder and started it there by then.
status=0
errors=$(cd "$work" && env -i PATH="$PATH" HOME="$work/home" "$prefix/games/chortleon" < /dev/null 2>&1) || status=$?
[ "$status" = 1 ] && [ "$errors" = "chortleon: needs a terminal on standard input and output" ] \
  || fail "the installed game without a terminal: status $status, [$errors]"
cmp -s "$source/data/jokes.dat" "$work/home/.local/share/chortleon/jokes.dat" || fail "the game folder has no jokes.dat"

for page in chortleon chortleon-jokecheck; do
  warnings=$(gzip -dc "$prefix/share/man/man6/$page.6.gz" | LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z 2>&1) \
    || fail "$page.6 does not format"
  [ -z "$warnings" ] || fail "$page.6: $warnings"
done
entry="$prefix/share/applications/chortleon.desktop"
desktop-file-validate "$entry" || fail "the desktop entry"
# The menu starts the installed launcher by its full path, whatever PATH
# the session has; the prefix's blank stays inside the one quoted argument.
grep -qFx "Exec=\"$prefix/games/chortleon\" --window" "$entry" || fail "the entry's Exec: $(grep '^Exec=' "$entry")"
grep -qFx "TryExec=$prefix/games/chortleon" "$entry" || fail "the entry's TryExec: $(grep '^TryExec=' "$entry")"

[ "$faults" -eq 0 ]
