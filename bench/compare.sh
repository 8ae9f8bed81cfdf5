#!/usr/bin/env bash
# Measures every HeapPtr benchmark beside its twins, side by side in one run,
# and writes the tables into README.md between its benchmark markers:
#   - instructions per iteration, counted by callgrind, which repeats exactly.
#     Each benchmark runs at a fixed iteration count and at twice that; the
#     difference leaves the loop body alone, without start-up and measurement
#     overhead. Only the benchmark's own function is counted, not the
#     library's bookkeeping around it, which varies from run to run.
#   - wall time: the median of interleaved repetitions (noisy on a shared
#     machine).
# A ratio is HeapPtr's figure over the twin's: 1.000 means the same cost.
#
#   bench/compare.sh [--check] [benchmark-binary]
#
# --check counts instructions only, writes nothing, and fails when README.md's
# instruction counts or deep copies differ from this build's. Both forms fail
# when a benchmark fails (one whose kernel must not copy fails on any deep
# copy) or when HeapPtr's containers kernel costs more than 2% more
# instructions than std::unique_ptr's.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
readme=$root/README.md
begin='<!-- bench/compare.sh writes what follows, up to the end marker -->'
end='<!-- end of what bench/compare.sh writes -->'
check=false
if [[ ${1:-} == --check ]]; then
  check=true
  shift
fi
if (($# > 1)) || [[ ${1:-} == -* ]]; then
  echo "usage: bench/compare.sh [--check] [benchmark-binary]" >&2
  exit 2
fi
binary=${1:-$root/build/bench/bench/heapptr_benchmark}
iterations=20000
target_name=Containers/HeapPtr target_twin=Containers/UniquePtr target_limit=1.02

die() {
  echo "bench/compare.sh: $*" >&2
  exit 1
}

[[ -x $binary ]] || die "no benchmark at $binary: build it with cmake --preset bench && cmake --build --preset bench"
command -v valgrind >/dev/null || die "valgrind is needed for the instruction counts"
if ! grep -qxF "$begin" "$readme" || ! grep -qxF "$end" "$readme"; then
  die "$readme lacks the lines that mark where the benchmark tables go: $begin and $end"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
started=$SECONDS

"$binary" --describe >"$work/described" || die "$binary --describe failed"
[[ -s $work/described ]] || die "$binary --describe listed no benchmarks"

# Prints "name iterations nanoseconds copies" for each run in the benchmark's
# JSON output ("-" for a run that counts no copies); fails on a run that
# reports an error, and on output without runs.
runs() { # json-file
  awk '
    function value(line) { sub(/^[^:]*: */, "", line); sub(/,$/, "", line); gsub(/"/, "", line); return line }
    /^ *"name":/ { name = value($0); count = time = unit = error = ""; copies = "-" }
    /^ *"iterations":/ { count = value($0) }
    /^ *"real_time":/ { time = value($0) }
    /^ *"time_unit":/ { unit = value($0) }
    /^ *"copies":/ { copies = value($0) + 0 }
    /^ *"error_message":/ { error = value($0) }
    /^ *}/ && name != "" {
      if (error != "") { printf "benchmark %s failed: %s\n", name, error > "/dev/stderr"; failed = 1 }
      else if (unit != "ns") { printf "benchmark %s: time in %s, not ns\n", name, unit > "/dev/stderr"; failed = 1 }
      else print name, count, time, copies
      name = ""; ++seen }
    END { if (!seen) { print "the benchmark reported no runs" > "/dev/stderr"; exit 1 }
          exit failed }' "$1"
}

# Prints "iterations instructions copies" for one benchmark run under callgrind
# at a fixed iteration count (which the benchmark may divide).
count() { # name iterations
  local name=$1 log=$work/callgrind.log json=$work/callgrind.json run collected
  if ! HEAPPTR_BENCH_ITERATIONS=$2 valgrind --tool=callgrind --callgrind-out-file=/dev/null \
    --log-file="$log" --toggle-collect=heapptr_bench_measured \
    "$binary" --benchmark_filter="^$name(/iterations:[0-9]+)?\$" --benchmark_format=json >"$json"; then
    cat "$log" >&2
    runs "$json" >/dev/null || true # the error the benchmark reported, if any
    die "$name failed under callgrind"
  fi
  run=$(runs "$json") || die "$name failed under callgrind"
  [[ $run != *$'\n'* ]] || die "$name: the filter ran more than one benchmark: $run"
  collected=$(awk '/Collected :/ { print $4 }' "$log")
  if ! [[ $collected =~ ^[0-9]+$ ]] || ((collected == 0)); then
    cat "$log" >&2
    die "$name: callgrind reported no instruction count"
  fi
  read -r _ count _ copies <<<"$run"
  echo "$count $collected $copies"
}

# One line per benchmark: name, description, instructions and deep copies per iteration.
while IFS=$'\t' read -r name description; do
  once=$(count "$name" "$iterations")
  twice=$(count "$name" $((2 * iterations)))
  read -r count1 instructions1 copies <<<"$once"
  read -r count2 instructions2 _ <<<"$twice"
  ((count2 > count1)) || die "$name ran $count1 and $count2 iterations: cannot take a difference"
  # Rounded: a kernel's iterations differ by a few instructions, as the heap's state does.
  per_iteration=$(awk -v a="$instructions1" -v b="$instructions2" -v n=$((count2 - count1)) \
    'BEGIN { printf "%.0f", (b - a) / n }')
  printf '%s\t%s\t%s\t%s\n' "$name" "$description" "$per_iteration" "$copies"
done <"$work/described" >"$work/counted"

if $check; then
  cut -f1 "$work/counted" | sed 's/$/\t-/' >"$work/wall"
else
  env -u HEAPPTR_BENCH_ITERATIONS "$binary" --benchmark_repetitions=15 --benchmark_enable_random_interleaving=true \
    --benchmark_min_time=0.1 --benchmark_report_aggregates_only=true --benchmark_format=json \
    >"$work/wall.json" || {
    runs "$work/wall.json" >/dev/null || true
    die "the wall-time run failed"
  }
  runs "$work/wall.json" >"$work/wall-runs" || die "the wall-time run failed"
  awk '$1 ~ /_median$/ { sub(/_median$/, "", $1); printf "%s\t%s\n", $1, $3 }' \
    "$work/wall-runs" >"$work/wall"
fi

# The tables, from "name description instructions copies" and "name wall"
# lines. In each group (the name up to "/"), every HeapPtr variant gets a row
# beside every twin. Groups that count deep copies get a table of their own.
tables() { # counted wall
  awk -F'\t' '
    function grouped(x,    s, out) {
      if (x == "-") return x
      for (s = sprintf("%d", x); length(s) > 3; s = substr(s, 1, length(s) - 3)) out = "," substr(s, length(s) - 2) out
      return s out }
    function ns(x) { return x == "-" ? "-" : x < 10 ? sprintf("%.3f", x) : x < 1000 ? sprintf("%.1f", x) : grouped(x + 0.5) }
    function ratio(a, b) { return (a == "-" || b == "-" || b == 0) ? "-" : sprintf("%.3f", a / b) }
    NR == FNR { wall[$1] = $2; next }
    { name[++n] = $1; description[$1] = $2; instructions[$1] = $3; copies[$1] = $4
      group = $1; sub(/\/.*/, "", group); groupOf[$1] = group
      if ($4 != "-") copying[group] = 1 }
    function rows(copyTable,    i, j, v, t) {
      for (i = 1; i <= n; ++i) {
        v = name[i]
        if (v !~ /\/HeapPtr/ || (groupOf[v] in copying) != copyTable) continue
        for (j = 1; j <= n; ++j) {
          t = name[j]
          if (groupOf[t] != groupOf[v] || t ~ /\/HeapPtr/) continue
          printf "| %s | %s | %s / %s | %s |", description[v], description[t],
                 grouped(instructions[v]), grouped(instructions[t]), ratio(instructions[v], instructions[t])
          if (copyTable) printf " %s / %s |", grouped(copies[v]), grouped(copies[t])
          printf " %s / %s | %s |\n", ns(wall[v]), ns(wall[t]), ratio(wall[v], wall[t]) } } }
    END {
      print "| operation | twin | instructions, HeapPtr / twin | instruction ratio | wall time, HeapPtr / twin (ns) | wall-time ratio |"
      print "|---|---|---|---|---|---|"
      rows(0)
      print ""
      print "| containers kernel | twin | instructions, HeapPtr / twin | instruction ratio | deep copies, HeapPtr / twin | wall time, HeapPtr / twin (ns) | wall-time ratio |"
      print "|---|---|---|---|---|---|---|"
      rows(1) }' "$2" "$1"
}

# The table lines of a Markdown text without their wall-time columns.
instruction_columns() {
  awk -F'|' '
    BEGIN { header = 1 }
    !/^\|/ { header = 1; next }
    header { header = 0; delete drop; for (i = 2; i < NF; ++i) if ($i ~ /wall/) drop[i] = 1 }
    { line = ""; for (i = 2; i < NF; ++i) if (!(i in drop)) line = line "|" $i; print line "|" }'
}

tables "$work/counted" "$work/wall" >"$work/tables"
if $check; then
  instruction_columns <"$work/tables"
else
  cat "$work/tables"
fi

target=$(awk -F'\t' -v name="$target_name" -v twin="$target_twin" '
  $1 == name { a = $3 } $1 == twin { b = $3 }
  END { if (a != "" && b > 0) printf "%.4f", a / b }' "$work/counted")
[[ -n $target ]] || die "no $target_name or $target_twin row to hold to the target"

if $check; then
  awk -v begin="$begin" -v end="$end" '$0 == end { inside = 0 } inside; $0 == begin { inside = 1 }' \
    "$readme" | instruction_columns >"$work/readme-counts"
  instruction_columns <"$work/tables" >"$work/fresh-counts"
  if ! diff -u --label README.md --label "this build" "$work/readme-counts" "$work/fresh-counts" >&2; then
    die "README.md's instruction counts differ from this build's: run bench/compare.sh and commit README.md"
  fi
  echo "README.md's instruction counts and deep copies match this build's."
else
  compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$(dirname "$binary")/../CMakeCache.txt" 2>/dev/null || true)
  compiler=$("${compiler:-c++}" --version 2>/dev/null | head -1 || echo "an unknown compiler")
  cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)
  {
    echo "Measured by \`bench/compare.sh\` in one run of $((SECONDS - started)) s," \
      "with $compiler, on $(nproc) cores of ${cpu:-an unknown CPU}:"
    echo
    cat "$work/tables"
    echo
  } >"$work/block"
  awk -v begin="$begin" -v end="$end" -v block="$work/block" '
    $0 == end { inside = 0 }
    $0 == begin { print; while ((getline line < block) > 0) print line; inside = 1; next }
    !inside' "$readme" >"$work/README.md"
  cat "$work/README.md" >"$readme"
  echo "Wrote the tables into $readme."
fi

awk -v r="$target" -v limit="$target_limit" 'BEGIN { exit !(r <= limit) }' ||
  die "$target_name takes $target times $target_twin's instructions, over the target of $target_limit"
