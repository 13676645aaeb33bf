#!/bin/bash
# Times kaplor against copying the same bytes with cat, for realistic
# layouts of two sizes and for long and short lines; prints the ratios,
# kaplor's peak resident memory, and instructions per input byte from
# callgrind; and the peak memory of an import of 20 MB of screen code
# against its budget. A benchmark: it prints figures, and fails only when
# it cannot measure (GNU time missing) or the import passes its budget.
#
#   bench/compare.sh            build in build-bench, 5 runs each
#   RUNS=9 bench/compare.sh
set -eu
cd "$(dirname "$0")/.."
RUNS=${RUNS:-5}
build=build-bench

# GNU time measures the peak memory; without it the script cannot say.
scripts/ensure-packages /usr/bin/time time
[ -x /usr/bin/time ] || { echo "bench/compare.sh: GNU time (/usr/bin/time) is missing" >&2; exit 1; }

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DKAPLOR_BENCH=ON -DKAPLOR_TESTS=OFF >/dev/null
cmake --build "$build" --parallel >/dev/null
kaplor=$PWD/$build/kaplor
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Wall seconds of one run of the command, output to files in $work.
seconds() {
  local start=$EPOCHREALTIME
  "$@" >/dev/null
  awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.6f\n", b - a }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

copy_both() {
  cat "$work/$1.scn" >"$work/copy.in"
  cat "$work/$1.prg" >"$work/copy.out"
}

# kaplor itself; --check exits 6 when it reports, which is no failure here.
run_kaplor() { "$kaplor" "$@" || [ $? -eq 6 ]; }

peak_kib() { /usr/bin/time -f %M "$kaplor" "$@" 2>&1 >/dev/null | grep -E '^[0-9]+$' | tail -n 1; }

printf '%-30s %9s %9s %10s %8s %9s\n' layout "input MB" "kaplor s" "copy s" ratio "peak KiB"
measure() {
  local name=$1 kind=$2 bytes=$3
  shift 3
  # Options, such as --check or --utf8, for kaplor; the copy stays the same.
  local options=("$@") label=$name
  [ ${#options[@]} -gt 0 ] && label="$name ${options[*]}"
  [ -f "$work/$name.scn" ] || "$build/bench/make_layout" "$kind" "$bytes" "$work/$name.scn"
  cd "$work"
  # Interleaved, so that a busy moment of the machine hits both alike.
  local k c
  run_kaplor "${options[@]}" "$name" >/dev/null
  # The copy needs an output; --check writes none.
  [ -f "$name.prg" ] || "$kaplor" "$name" >/dev/null
  : >"$work/k.times"
  : >"$work/c.times"
  for _ in $(seq "$RUNS"); do
    seconds run_kaplor "${options[@]}" "$name" >>"$work/k.times"
    seconds copy_both "$name" >>"$work/c.times"
  done
  k=$(median <"$work/k.times")
  c=$(median <"$work/c.times")
  local peak
  peak=$(peak_kib "${options[@]}" "$name")
  cd - >/dev/null
  awk -v n="$label" -v b="$bytes" -v k="$k" -v c="$c" -v p="$peak" \
    'BEGIN { printf "%-30s %9.1f %9.3f %10.3f %8.2f %9s\n", n, b / 1e6, k, c, k / c, p }'
  # Seconds per input megabyte, for the long-against-short comparison.
  awk -v k="$k" -v b="$bytes" 'BEGIN { printf "%.6f\n", k / (b / 1e6) }' >"$work/$name.per_mb"
}

measure realistic_5mb realistic 5000000
measure realistic_50mb realistic 50000000
measure long_lines long 20000000
measure short_lines short 20000000
measure realistic_50mb realistic 50000000 --check
measure realistic_50mb realistic 50000000 --utf8
awk -v l="$(cat "$work/long_lines.per_mb")" -v s="$(cat "$work/short_lines.per_mb")" \
  'BEGIN { printf "long lines per byte against short lines: %.2f times\n", l / s }'

# The import holds the code once and the commands of one run of screen
# commands: at most three times the code's size plus 2 MiB. The code is
# KAPLOR's own of realistic forms, some 20 MB.
import_memory() {
  "$build/bench/make_layout" realistic 12000000 "$work/forms.scn"
  (cd "$work" && "$kaplor" forms >/dev/null 2>&1)
  local bytes peak budget
  bytes=$(stat -c %s "$work/forms.prg")
  rm -f "$work/again.scn"
  peak=$(cd "$work" && /usr/bin/time -f %M "$kaplor" --import forms again.scn 2>&1 >/dev/null |
    grep -E '^[0-9]+$' | tail -n 1)
  budget=$((bytes * 3 / 1024 + 2048))
  awk -v b="$bytes" -v p="$peak" -v l="$budget" 'BEGIN {
    printf "import of %.1f MB of code: peak %d KiB (%.2f times the code), budget %d KiB\n",
      b / 1e6, p, p * 1024 / b, l }'
  if [ "$peak" -gt "$budget" ]; then
    echo "bench/compare.sh: the import passed its memory budget" >&2
    exit 1
  fi
}
import_memory

# Instructions per input byte of one layout kind, with options.
instructions() {
  local kind=$1 bytes=$2
  shift 2
  local name=callgrind_$kind
  [ -f "$work/$name.scn" ] || "$build/bench/make_layout" "$kind" "$bytes" "$work/$name.scn"
  cd "$work"
  valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" "$kaplor" "$@" "$name" \
    >/dev/null 2>"$work/callgrind.log" || true
  cd - >/dev/null
  awk -v size="$(stat -c %s "$work/$name.scn")" -v what="$kind${*:+ $*}" '/refs:/ { gsub(",", "", $NF);
    printf "instructions per input byte (callgrind, %s): %.1f\n", what, $NF / size }' \
    "$work/callgrind.log"
}

if command -v valgrind >/dev/null 2>&1; then
  instructions realistic 2000000
  instructions realistic 2000000 --check
  instructions realistic 2000000 --utf8
  instructions long 2000000
  instructions short 2000000
else
  echo "instructions per input byte: valgrind not installed"
fi

echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
"$build/bench/engine_bench" --benchmark_min_time=0.2
