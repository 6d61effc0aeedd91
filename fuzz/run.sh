#!/usr/bin/env bash
# Builds every fuzz target with clang into build-fuzz/ and runs each for the
# given number of seconds, several at a time, printing one line per target:
#   NAME execs=N crashes=N
# Exits non-zero when any target found a crash, a hang (an input running
# over a second) or a leak; what it found is kept in
# build-fuzz/fuzz-runs/NAME/artifacts/ and its log beside it.
#
#   fuzz/run.sh SECONDS [NAME...]
#
# FUZZ_JOBS sets how many targets run at once (the machine's cores, at most
# 8, by default); FUZZ_RUNS stops each target after that many executions.
set -euo pipefail
root=$(CDPATH='' cd -P -- "$(dirname -- "$0")/.." && pwd -P)
seconds=${1:?usage: fuzz/run.sh SECONDS [NAME...]}
shift
"$root/scripts/ensure-packages.sh" cmake ninja-build clang libclang-rt-14-dev pkg-config libncurses-dev libsdl2-dev zlib1g-dev librsvg2-bin

build="$root/build-fuzz"
[ -f "$build/build.ninja" ] || CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCHORTLEON_FUZZ=ON -DBUILD_TESTING=OFF >&2
cmake --build "$build" --target chortleon_fuzzers >&2

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for source in "$root"/fuzz/*_fuzzer.cpp; do
    name=$(basename "$source" _fuzzer.cpp)
    names+=("$name")
  done
fi
cores=$(nproc)
jobs=${FUZZ_JOBS:-$((cores < 8 ? cores : 8))}

# One target: a fresh working corpus grown from the committed seeds.
fuzz_one() {
  local name=$1 work="$build/fuzz-runs/$1"
  rm -rf "$work"
  mkdir -p "$work/corpus" "$work/artifacts"
  local options=(-max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 -print_final_stats=1
                 -artifact_prefix="$work/artifacts/")
  [ -n "${FUZZ_RUNS:-}" ] && options+=(-runs="$FUZZ_RUNS")
  [ -f "$root/fuzz/dictionaries/$name.dict" ] && options+=(-dict="$root/fuzz/dictionaries/$name.dict")
  local seeds=()
  [ -d "$root/fuzz/corpus/$name" ] && seeds=("$root/fuzz/corpus/$name")
  "$build/fuzz/${name}_fuzzer" "${options[@]}" "$work/corpus" "${seeds[@]}" >"$work/log" 2>&1 || true
}

for name in "${names[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  fuzz_one "$name" &
done
wait

found=0
for name in "${names[@]}"; do
  work="$build/fuzz-runs/$name"
  execs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$work/log" | grep -o '[0-9]*$' || true)
  # A target stopped by a finding prints no final figures: its last status line holds the count.
  [ -n "$execs" ] || execs=$(grep -o '^#[0-9]*' "$work/log" | tail -1 | tr -d '#' || true)
  crashes=$(find "$work/artifacts" -type f | wc -l)
  echo "$name execs=${execs:-0} crashes=$crashes"
  if [ "$crashes" -ne 0 ] || ! grep -q 'stat::number_of_executed_units' "$work/log"; then
    found=1
    echo "  see $work/log and $work/artifacts/" >&2
  fi
done
exit "$found"
