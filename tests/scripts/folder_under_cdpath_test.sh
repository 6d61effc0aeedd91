#!/usr/bin/env bash
# Each script finds the source tree it belongs to whatever CDPATH the user
# exports: with CDPATH=. a plain cd prints the folder it went to, which
# would make the path two lines. The scripts are copied into a tree of
# their own, where ensure-packages.sh is a stand-in that notes how it was
# called and stops the script there.
#
#   folder_under_cdpath_test.sh SOURCE_TREE
set -euo pipefail
source_tree=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree="$work/tree"
mkdir -p "$tree/scripts" "$tree/fuzz" "$tree/.ci" "$work/stand-ins"
for script in play.sh test.sh scripts/build.sh scripts/try-deb.sh fuzz/run.sh .ci/run; do
  cp "$source_tree/$script" "$tree/$script"
done
calls="$work/calls"
printf '#!/bin/sh\necho "$0" >> "%s"\nexit 3\n' "$calls" > "$tree/scripts/ensure-packages.sh"
# try-deb.sh goes on only as root.
printf '#!/bin/sh\necho 0\n' > "$work/stand-ins/id"
chmod +x "$tree/scripts/ensure-packages.sh" "$work/stand-ins/id"

faults=0
fail() { echo "FAIL: $*" >&2; faults=$((faults + 1)); }

# Each started by a path relative to the folder above the tree, as
# CDPATH would find it, with its arguments and what it prints of its own.
while IFS='|' read -r script arguments printed; do
  rm -f "$calls"
  status=0
  out=$(cd "$work" && CDPATH=. PATH="$work/stand-ins:$PATH" bash "tree/$script" $arguments 2> "$work/err") || status=$?
  [ "$status" = 3 ] || fail "$script: status $status, not the stand-in's 3: $(cat "$work/err")"
  [ "$out" = "$printed" ] || fail "$script: printed [$out]"
  [ -f "$calls" ] && [ "$(cat "$calls")" = "$tree/scripts/ensure-packages.sh" ] ||
    fail "$script: did not call the tree's ensure-packages.sh once: [$(cat "$calls" 2> /dev/null)]"
done <<'SCRIPTS'
play.sh|
test.sh|
scripts/build.sh|
scripts/try-deb.sh||== building the package
fuzz/run.sh|1
.ci/run|
SCRIPTS
[ "$faults" -eq 0 ]
