#!/usr/bin/env bash
# The start-up benchmark of the operation check; not part of the test run.
#
# Builds everything it measures in this run -- caldrix, and brenmark once the
# project has that target, in the release preset; the static C floor and the
# gfortran program from the sources kept here -- measures each with standard
# output on a pipe, and bench/tabulate.py prints the tables and writes them
# into bench/RESULTS.md, between its marker lines.
#
#   bench/run.sh                 BENCH_ROUNDS=300 BENCH_RUNS=20 by default
#
# Wall time is BENCH_ROUNDS short rounds of hyperfine, BENCH_RUNS runs of each
# program a round, the order rotated from round to round; each round's median
# is divided by the C floor's of the same round, and the table gives the
# median of those ratios. Short rounds keep the programs that are compared
# close together in time: on a shared machine the speed drifts by tens of
# percent within seconds. A second copy of the C floor runs beside it as a
# control: its ratio shows what is left of that noise.
#
# Every program is measured as a fresh copy in one folder: how a binary came
# into the page cache (written by the linker, or by cp) changes its page
# faults and its resident memory by tens of percent, so all get the same.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
work=$root/build/bench
runs=${BENCH_RUNS:-20}
rounds=${BENCH_ROUNDS:-300}
warmup=3
rss_runs=21
# What the benchmark runs; libc6-dev for the C library's archive, which the
# static links need.
packages=(valgrind strace hyperfine gfortran python3 libc6-dev)
# Instructions are counted in this fixed environment, so that the figures of
# two machines compare, and once more in the caller's environment.
fixed_env=(env -i PATH=/usr/bin:/bin)
# The 40-character field behind its leading blank; ours and the C floor end
# the record with CR LF, gfortran with LF.
field=' The operation check was successful!     '
declare -A line_end=([crlf]='\r\n' [lf]='\n')

step() { printf '== %s\n' "$*" >&2; }

build_project() {
  cmake --preset release >/dev/null
  local targets=(caldrix) listed
  listed=$(cmake --build --preset release --target help)
  grep -qE '(^|\s)brenmark(:|$)' <<<"$listed" && targets+=(brenmark)
  cmake --build --preset release --target "${targets[@]}" >/dev/null
}

build_references() {
  local flags=(-O2 -march=x86-64 -mtune=generic)
  mkdir -p "$work/bin"
  gcc "${flags[@]}" -static -o "$work/bin/c-floor" bench/c_floor.c
  gfortran "${flags[@]}" -o "$work/bin/gfortran" bench/fortran_check.f90
  gfortran "${flags[@]}" -static -o "$work/bin/gfortran-static" bench/fortran_check.f90
  gcc "${flags[@]}" -static -o "$work/bin/peak-rss" bench/peak_rss.c
  gcc "${flags[@]}" -shared -fPIC -o "$work/bin/libempty.so" bench/empty_library.c
}

# name, path, role, line end of the record: one line each.
list_programs() {
  local bin=$root/build/release/bin
  printf 'caldrix\t%s\tours\tcrlf\n' "$bin/caldrix"
  [ -x "$bin/brenmark" ] && printf 'brenmark\t%s\tours\tcrlf\n' "$bin/brenmark"
  printf 'c-floor\t%s\tfloor\tcrlf\n' "$work/bin/c-floor"
  printf 'c-floor-again\t%s\tcontrol\tcrlf\n' "$work/bin/c-floor"
  printf 'gfortran\t%s\treference\tlf\n' "$work/bin/gfortran"
  printf 'gfortran-static\t%s\treference\tlf\n' "$work/bin/gfortran-static"
  return 0
}

# Copies each program to the folder it is measured in and checks, natively
# and under valgrind, that it writes its record and exits 0. Valgrind answers
# CPUID with a processor of its own, so a program whose processor check
# refuses this host can still have its instructions counted there.
# programs.tsv gets the copy's path and, native then under valgrind, "ok" or
# the reason it is not measured.
check_programs() {
  local name source path role ending native valgrind
  mkdir -p "$work/run"
  while IFS=$'\t' read -r name source role ending; do
    path=$work/run/$name
    cp "$source" "$path"
    printf '%s%b' "$field" "${line_end[$ending]}" >"$work/expected"
    native=$(check "$work/$name" "on this host" "$path")
    valgrind=$(check "$work/$name.valgrind" "under valgrind" valgrind -q --tool=none "$path")
    printf '%s\t%s\t%s\t%s\t%s\n' "$name" "$path" "$role" "$native" "$valgrind"
  done
}

# A refusal by a processor check is told from other failures by its text. The
# processor valgrind presents is the same under each of its tools.
check() {  # output-prefix where command...
  local out=$1 where=$2 status=0
  shift 2
  "$@" >"$out.out" 2>"$out.err" || status=$?
  if [ "$status" -ne 0 ] && grep -q 'and the processor support' "$out.out"; then
    echo "not measured $where: its processor check refuses this processor (exit status $status)"
  elif [ "$status" -ne 0 ]; then
    echo "not measured: exit status $status $where"
  elif ! cmp -s "$work/expected" "$out.out"; then
    echo "not measured: its output $where is not the expected record"
  else
    echo ok
  fi
}

callgrind() {  # out-file program [env-prefix...]
  local out=$1 path=$2
  shift 2
  "$@" valgrind --tool=callgrind --callgrind-out-file="$out" "$path" 2>"$out.log" | cat >/dev/null
}

# Instructions where the program passes under valgrind; the rest where it
# passes on this host.
measure() {
  local name=$1 path=$2 native=$3 valgrind=$4
  if [ "$valgrind" = ok ]; then
    callgrind "$work/$name.fixed.callgrind" "$path" "${fixed_env[@]}"
    callgrind "$work/$name.caller.callgrind" "$path"
  fi
  if [ "$valgrind" = ok ] && [ "$name" = gfortran ]; then
    # What valgrind adds to a dynamic program: its preloaded library and a
    # library path (/usr/lib/debug). Measured as one more of each.
    callgrind "$work/$name.preload.callgrind" "$path" "${fixed_env[@]}" \
      LD_PRELOAD="$work/bin/libempty.so"
    mkdir -p "$work/empty-dir"
    callgrind "$work/$name.libpath.callgrind" "$path" "${fixed_env[@]}" \
      LD_LIBRARY_PATH="$work/empty-dir"
  fi
  [ "$native" = ok ] || return 0
  strace -f -c -o "$work/$name.strace-c" "$path" | cat >/dev/null
  strace -f -s 64 -o "$work/$name.trace-pipe" "$path" | cat >/dev/null
  strace -f -s 64 -o "$work/$name.trace-file" "$path" >"$work/$name.file-out"
  "$work/bin/peak-rss" "$rss_runs" "$path" >"$work/$name.rss"
}

wall_time() {
  local names=() paths=() i r args
  while IFS=$'\t' read -r name path role native valgrind; do
    [ "$native" = ok ] && names+=("$name") && paths+=("$path")
  done <"$work/programs.tsv"
  for ((r = 0; r < rounds; r++)); do
    args=()
    for ((i = 0; i < ${#names[@]}; i++)); do
      local k=$(((i + r) % ${#names[@]}))
      args+=(-n "${names[$k]}" "'${paths[$k]}'")
    done
    hyperfine -N --output=pipe --warmup "$warmup" --runs "$runs" \
      --export-json "$work/wall-$r.json" "${args[@]}" >"$work/wall-$r.log" 2>&1
  done
}

step "installing what is missing"
scripts/install-test-deps.sh "${packages[@]}"
step "building caldrix (and brenmark when the project has it) in the release preset"
build_project
step "building the reference programs"
rm -rf "$work"
mkdir -p "$work"
build_references
list_programs | check_programs >"$work/programs.tsv"
env -0 | tr -cd '\0' | wc -c >"$work/caller-env-count"

step "counting instructions and system calls, measuring peak memory"
"$work/bin/peak-rss" "$rss_runs" "$work/not-a-program" >"$work/measurement-floor.rss"
# The control is the C floor once more, for the wall time only.
while IFS=$'\t' read -r name path role native valgrind; do
  for status in "$native" "$valgrind"; do
    [ "$status" = ok ] || step "$name: $status"
  done
  [ "$role" = control ] || measure "$name" "$path" "$native" "$valgrind"
done <"$work/programs.tsv"

step "wall time: $rounds rounds of $runs runs each"
wall_time

python3 bench/tabulate.py "$work" "$runs" "$rounds" "$warmup" "$rss_runs" bench/RESULTS.md
