#!/usr/bin/env bash
# Compares every HeapPtr operation with its hand-written twin, side by side in
# one run, twice over:
#   - wall time: the median of interleaved repetitions (noisy on a shared
#     machine);
#   - instructions per iteration, counted by callgrind, which repeats exactly.
#     Each benchmark runs at N and 2N iterations; the difference divided by N
#     leaves the loop body alone, without start-up and measurement overhead.
# A ratio is HeapPtr's figure over the twin's: 1.000 means the same cost.
#   bench/compare.sh [benchmark-binary] [N]
set -euo pipefail
binary=${1:-build/bench/bench/heapptr_benchmark}
n=${2:-20000}

names=$("$binary" --benchmark_list_tests=true)

# Reads "name value" lines in any order and prints them in the listed order,
# each with its ratio to the HeapPtr entry of its group (the part before "/").
ratios() {
  awk -v order="$names" '
    { value[$1] = $2; group = $1; sub(/\/.*/, "", group)
      if ($1 ~ /\/HeapPtr$/) base[group] = $2 }
    END { count = split(order, listed, "\n")
          for (i = 1; i <= count; ++i) {
            name = listed[i]; group = name; sub(/\/.*/, "", group)
            ratio = (value[name] > 0 && group in base) ? sprintf("%.3f", base[group] / value[name]) : "-"
            printf "%-32s %12s %8s\n", name, value[name], ratio } }'
}

echo "Wall time, median of 15 interleaved repetitions (ns per iteration)"
printf '%-32s %12s %8s\n' benchmark ns ratio
"$binary" --benchmark_repetitions=15 --benchmark_enable_random_interleaving=true --benchmark_min_time=0.1 \
  --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
  awk -F, '$1 ~ /_median"$/ { name = $1; gsub(/"/, "", name); sub(/_median$/, "", name)
                             printf "%s %.3f\n", name, $4 }' | ratios

count() { # name iterations
  HEAPPTR_BENCH_ITERATIONS=$2 valgrind --tool=callgrind --callgrind-out-file=/dev/null \
    "$binary" --benchmark_filter="^$1(/iterations:[0-9]+)?\$" 2>&1 >/dev/null |
    awk '/Collected :/ { print $4 }'
}

echo
echo "Instructions per iteration (callgrind, N=$n)"
printf '%-32s %12s %8s\n' benchmark instructions ratio
for name in $names; do
  once=$(count "$name" "$n")
  twice=$(count "$name" $((2 * n)))
  awk -v name="$name" -v a="$once" -v b="$twice" -v n="$n" 'BEGIN { printf "%s %.2f\n", name, (b - a) / n }'
done | ratios
