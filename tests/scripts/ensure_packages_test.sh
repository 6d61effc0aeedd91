#!/usr/bin/env bash
# ensure-packages.sh for a user who is not root and has no sudo: it names
# the missing packages and the command, exits with 1 and runs no apt-get.
# The commands it meets are stand-ins on a PATH of their own.
#
#   ensure_packages_test.sh ENSURE_PACKAGES_SCRIPT
set -euo pipefail
script=$1
stand_ins=$(mktemp -d)
trap 'rm -rf "$stand_ins"' EXIT
printf '#!/bin/sh\necho 1000\n' > "$stand_ins/id"
# Of the packages asked about, only cmake is installed.
printf '#!/bin/sh\nfor last; do :; done\n[ "$last" = cmake ] && printf "install ok installed"\nexit 0\n' > "$stand_ins/dpkg-query"
printf '#!/bin/sh\ntouch "%s/apt-get-ran"\n' "$stand_ins" > "$stand_ins/apt-get"
chmod +x "$stand_ins"/*
ln -s "$(command -v grep)" "$stand_ins/grep"

status=0
errors=$(PATH="$stand_ins" "$BASH" "$script" cmake libsdl2-dev tmux 2>&1) || status=$?
expected="Chortleon needs these Debian packages, which are not installed: libsdl2-dev tmux
Install them as root with: apt-get install libsdl2-dev tmux"
faults=0
[ "$status" = 1 ] || { echo "FAIL: status $status, expected 1" >&2; faults=1; }
[ "$errors" = "$expected" ] || { printf 'FAIL: it said\n%s\nexpected\n%s\n' "$errors" "$expected" >&2; faults=1; }
[ ! -e "$stand_ins/apt-get-ran" ] || { echo "FAIL: apt-get ran" >&2; faults=1; }
[ "$faults" -eq 0 ]
