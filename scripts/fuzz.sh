#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang and runs each for the given seconds (one
# process each, as many at once as scripts/jobs allows: JOBS=2 runs two at a time), starting
# from its seed corpus in fuzz/corpus/<target>. Inputs that reach new code are kept in
# build/fuzz/corpus/<target> for the next run; fuzz/corpus/<target>-extra, where there is one,
# adds seeds beside a corpus that is a link (the content target's is the shipped data folder).
# The sources compile in unity batches (the debug build compiles each file on its own).
# Nothing found is a pass; a crash prints the target's report and the input that caused it, and fails.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build=build/fuzz
jobs=$(scripts/jobs)
CC=clang CXX=clang++ scripts/quietly build/fuzz-configure.log cmake -S . -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug -DCONVOY_BUILD_FUZZ=ON -DCONVOY_BUILD_TESTS=OFF -DCONVOY_BUILD_BENCH=OFF \
  -DCMAKE_UNITY_BUILD=ON
cmake --build "$build" -j "$jobs" --target convoy_fuzzers

targets=()
for src in fuzz/*Fuzz.cpp; do targets+=("$(basename "$src" .cpp)"); done
# Each target's process; its exit status lands in build/fuzz/<target>.status.
run_target() {
  local t=$1 dict=()
  [ -f "fuzz/dict/$t.dict" ] && dict=(-dict="fuzz/dict/$t.dict")
  local status=0 seeds=("fuzz/corpus/$t")
  [ -d "fuzz/corpus/$t-extra" ] && seeds+=("fuzz/corpus/$t-extra")
  "$build/fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
    -print_final_stats=1 "${dict[@]}" -artifact_prefix="$build/crashes/$t/" \
    "$build/corpus/$t" "${seeds[@]}" >"$build/$t.log" 2>&1 || status=$?
  echo "$status" >"$build/$t.status"
}
running=()
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t" "$build/crashes/$t"
  rm -f "$build/crashes/$t"/* "$build/$t.status"
  # No more than the allowed number of targets run at once: wait for one to end.
  while :; do
    alive=()
    for p in "${running[@]}"; do kill -0 "$p" 2>/dev/null && alive+=("$p"); done
    running=("${alive[@]}")
    [ ${#running[@]} -lt "$jobs" ] && break
    wait -n || true
  done
  run_target "$t" &
  running+=($!)
done
wait

failed=0
passed=0
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  if [ "$(cat "$build/$t.status" 2>/dev/null)" = 0 ]; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/$t.log" | grep -o '[0-9]*$' || echo "?")
    echo "fuzz: $t: nothing found in ${seconds} s ($runs inputs)"
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "fuzz: $t: FAILED; its report:"
    grep -v '^#[0-9]' "$build/$t.log" | tail -n 60
    for crash in "$build/crashes/$t"/*; do
      [ -f "$crash" ] || continue
      echo "fuzz: $t: the input ($crash, $(stat -c %s "$crash") bytes), as text and as Base64:"
      head -c 2000 "$crash" | cat -v; echo
      base64 -w 0 "$crash" | head -c 4000; echo
    done
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" = 0 ]
