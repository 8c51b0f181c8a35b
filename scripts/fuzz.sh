#!/usr/bin/env bash
# Builds the fuzz targets (the fuzz preset: clang, libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer) and runs every target at once, each from its
# seeds in fuzz/corpus/<target>/ for a bounded time. Any finding -- a crash, a
# sanitizer's report, a property that does not hold, a leak, a hang -- fails
# the run; the input that caused it is kept in build/fuzz/run/<target>/.
#
#   scripts/fuzz.sh [target...]    all targets, or only those named
#   FUZZ_SECONDS=300 scripts/fuzz.sh    longer than the default 30 s each
#
# Reproduce a finding: build/fuzz/bin/<target>_fuzzer <input file>
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-30}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for seeds in fuzz/corpus/*/; do targets+=("$(basename "$seeds")"); done
fi

# Names the lines of a finding's stack.
symbolizer=/usr/lib/llvm-14/bin/llvm-symbolizer
[ -x "$symbolizer" ] && export ASAN_SYMBOLIZER_PATH="$symbolizer"

run=build/fuzz/run
pids=()
for target in "${targets[@]}"; do
  dir="$run/$target"
  rm -rf "$dir"
  mkdir -p "$dir/corpus"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192
           -print_final_stats=1 -artifact_prefix="$dir/")
  [ -f "fuzz/dictionaries/$target.dict" ] && options+=(-dict="fuzz/dictionaries/$target.dict")
  # New inputs go to the first folder; the seeds in the repository stay as they are.
  "build/fuzz/bin/${target}_fuzzer" "${options[@]}" "$dir/corpus" "fuzz/corpus/$target" \
    >"$dir/log" 2>&1 &
  pids+=($!)
done

passed=0
failed=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  log="$run/$target/log"
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
    echo "fuzz $target: $runs inputs in ${seconds} s, no finding"
    passed=$((passed + 1))
  else
    echo "fuzz $target: FINDING"
    tail -n 60 "$log"
    find "$run/$target" -maxdepth 1 -type f ! -name log -printf 'kept input: %p\n'
    failed=$((failed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
