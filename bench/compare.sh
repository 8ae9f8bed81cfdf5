#!/usr/bin/env bash
# Measures every HeapPtr benchmark beside its twins, side by side in one run,
# in the benchmark program of each compiler that the bench build made:
#   - instructions per iteration, counted by callgrind, which repeats exactly.
#     Each benchmark runs in a process of its own at a fixed iteration count
#     and at twice that; the difference leaves the loop body alone, without
#     start-up and measurement overhead. Only the benchmark's own function is
#     counted, not the library's bookkeeping around it.
#   - wall time: the median of interleaved repetitions (noisy on a shared
#     machine; never held to anything).
# A ratio is HeapPtr's figure over the twin's: 1.000 means the same cost.
#
#   bench/compare.sh [--check] [--baseline] [BINARY...]
#
# The programs are the BINARYs given, or those that the bench build lists in
# build/bench/bench/programs (its own compiler's, then HEAPPTR_BENCH_COMPILERS').
# Without --check it writes the tables, and the toolchain that made each
# program's, into bench/README.md between its markers. --check counts instructions only and
# writes nothing. Both fail, naming each fault, when a benchmark fails (a
# kernel that must not copy fails on any deep copy) or when a benchmark takes
# more instructions than the limit the benchmark program sets against its
# hand-written twin (1.05 an operation, 1.02 a containers kernel), in any of
# the programs. Every
# ratio held is of two figures from this one run, so the verdict does not
# depend on the machine, the clone's path or the toolchain's patch release.
#
# --baseline counts the same benchmarks in the heapptr_benchmark_baseline
# beside each program too (built on another header) and prints both side by
# side; it holds nothing.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=bench/common.sh
. "$root/bench/common.sh"
readme=$root/bench/README.md
begin='<!-- bench/compare.sh writes what follows, up to the end marker -->'
end='<!-- end of what bench/compare.sh writes -->'
usage="usage: bench/compare.sh [--check] [--baseline] [BINARY...]"
check=false
baseline=false
while (($#)); do
  case $1 in
    --check) check=true ;;
    --baseline) baseline=true ;;
    -*) echo "$usage" >&2; exit 2 ;;
    *) break ;;
  esac
  shift
done
listed=$root/build/bench/bench/programs
if (($#)); then
  programs=("$@")
else
  [[ -s $listed ]] || die "no $listed: build the benchmark with cmake --preset bench && cmake --build --preset bench"
  mapfile -t programs <"$listed"
fi
# Side k counts programs[k]; side bk its baseline.
baselines=()
if $baseline; then
  for program in "${programs[@]}"; do
    baselines+=("$(dirname "$program")/heapptr_benchmark_baseline")
  done
fi
iterations=20000
# Callgrind runs are independent processes: a few at a time.
jobs=${HEAPPTR_BENCH_JOBS:-$(nproc)}
((jobs <= 4)) || jobs=4

for program in "${programs[@]}" "${baselines[@]}"; do
  [[ -x $program ]] || die "no benchmark at $program: build it with cmake --preset bench && cmake --build --preset bench"
done
command -v valgrind >/dev/null || die "valgrind is needed for the instruction counts"
if ! $check && { ! grep -qxF "$begin" "$readme" || ! grep -qxF "$end" "$readme"; }; then
  die "$readme lacks the lines that mark where the benchmark tables go: $begin and $end"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
started=$SECONDS

# The program of each side, and its lines of "name <tab> description <tab>
# twin held to, or - <tab> limit, or -".
sides=()
declare -A program_of
for k in "${!programs[@]}"; do
  sides+=("$k")
  program_of[$k]=${programs[k]}
  if $baseline; then
    sides+=("b$k")
    program_of[b$k]=${baselines[k]}
  fi
done
for side in "${sides[@]}"; do
  program=${program_of[$side]}
  "$program" --describe >"$work/described-$side" || die "$program --describe failed"
  [[ -s $work/described-$side ]] || die "$program --describe listed no benchmarks"
done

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

# Writes "iterations instructions copies" for one benchmark run under
# callgrind at a fixed iteration count (which the benchmark may divide) to
# OUT, or what went wrong to OUT.error.
count() { # program name iterations out
  local program=$1 name=$2 out=$4 log=$4.log json=$4.json run collected count copies
  if ! HEAPPTR_BENCH_ITERATIONS=$3 valgrind --tool=callgrind --callgrind-out-file=/dev/null \
    --log-file="$log" --toggle-collect=heapptr_bench_measured \
    "$program" --benchmark_filter="^$name(/iterations:[0-9]+)?\$" --benchmark_format=json >"$json" 2>"$out.stderr"; then
    # The error the benchmark reported, if any; valgrind's log and the
    # program's standard error otherwise.
    runs "$json" >/dev/null 2>"$out.error" || true
    grep -q '^benchmark .* failed: ' "$out.error" || cat "$log" "$out.stderr" >>"$out.error"
    echo "$name failed under callgrind" >>"$out.error"
    return 1
  fi
  if ! run=$(runs "$json" 2>"$out.error"); then
    echo "$name failed under callgrind" >>"$out.error"
    return 1
  fi
  if [[ $run == *$'\n'* ]]; then
    echo "$name: the filter ran more than one benchmark: $run" >"$out.error"
    return 1
  fi
  collected=$(awk '/Collected :/ { print $4 }' "$log")
  if ! [[ $collected =~ ^[0-9]+$ ]] || ((collected == 0)); then
    { cat "$log"; echo "$name: callgrind reported no instruction count"; } >"$out.error"
    return 1
  fi
  read -r _ count _ copies <<<"$run"
  echo "$count $collected $copies" >"$out"
}

# Every callgrind run, a few at a time.
running=0
for side in "${sides[@]}"; do
  program=${program_of[$side]} described=$work/described-$side
  mkdir -p "$work/$side"
  index=0
  while IFS=$'\t' read -r name _; do
    index=$((index + 1))
    for n in "$iterations" $((2 * iterations)); do
      count "$program" "$name" "$n" "$work/$side/$index.$n" &
      running=$((running + 1))
      if ((running >= jobs)); then
        wait -n || true
        running=$((running - 1))
      fi
    done
  done <"$described"
done
wait || true

# Prints one line per benchmark: name, description, twin held to, limit,
# instructions and deep copies per iteration. Fails after reporting every
# benchmark that failed.
per_iteration() { # side described
  local index=0 failed=0 name description twin limit count1 instructions1 copies count2 instructions2
  while IFS=$'\t' read -r name description twin limit; do
    index=$((index + 1))
    local once=$work/$1/$index.$iterations twice=$work/$1/$index.$((2 * iterations))
    if [[ -s $once.error || -s $twice.error || ! -s $once || ! -s $twice ]]; then
      cat "$once.error" "$twice.error" 2>/dev/null | awk '!seen[$0]++' >&2
      failed=1
      continue
    fi
    read -r count1 instructions1 copies <"$once"
    read -r count2 instructions2 _ <"$twice"
    if ((count2 <= count1)); then
      echo "$name ran $count1 and $count2 iterations: cannot take a difference" >&2
      failed=1
      continue
    fi
    awk -v OFS='\t' -v name="$name" -v description="$description" -v twin="$twin" -v limit="$limit" \
      -v a="$instructions1" -v b="$instructions2" -v n=$((count2 - count1)) -v copies="$copies" \
      'BEGIN { print name, description, twin, limit, sprintf("%.1f", (b - a) / n), copies }'
  done <"$2"
  return "$failed"
}

failures=()
for side in "${sides[@]}"; do
  per_iteration "$side" "$work/described-$side" >"$work/counted-$side" ||
    failures+=("a benchmark of ${program_of[$side]} failed (above)")
done

# Wall times, one program after another, so that they do not compete.
for k in "${!programs[@]}"; do
  if $check; then
    : >"$work/wall-$k"
    continue
  fi
  env -u HEAPPTR_BENCH_ITERATIONS "${programs[k]}" --benchmark_repetitions=15 --benchmark_enable_random_interleaving=true \
    --benchmark_min_time=0.1 --benchmark_report_aggregates_only=true --benchmark_format=json \
    >"$work/wall-$k.json" || {
    runs "$work/wall-$k.json" >/dev/null || true
    die "the wall-time run of ${programs[k]} failed"
  }
  runs "$work/wall-$k.json" >"$work/wall-runs-$k" || die "the wall-time run of ${programs[k]} failed"
  awk '$1 ~ /_median$/ { sub(/_median$/, "", $1); printf "%s\t%s\n", $1, $3 }' \
    "$work/wall-runs-$k" >"$work/wall-$k"
done

# The tables, from the counted lines and "name wall" lines (none: no wall
# columns). In each group (the name up to "/"), every HeapPtr variant gets a
# row beside every twin. Groups that count deep copies get a table of their own.
tables() { # counted wall
  awk -F'\t' "$awk_grouped"'
    function ns(x) { return x == "-" ? "-" : x < 10 ? sprintf("%.3f", x) : x < 1000 ? sprintf("%.1f", x) : grouped(x + 0.5) }
    function ratio(a, b) { return (a == "-" || b == "-" || b == 0) ? "-" : sprintf("%.3f", a / b) }
    FILENAME == ARGV[1] { wall[$1] = $2; walls = 1; next }
    { name[++n] = $1; description[$1] = $2; twin[$1] = $3; limit[$1] = $4
      instructions[$1] = $5; copies[$1] = $6
      group = $1; sub(/\/.*/, "", group); groupOf[$1] = group
      if ($6 != "-") copying[group] = 1 }
    function header(first, copyTable) {
      printf "| %s | twin | instructions, HeapPtr / twin | instruction ratio | held to |", first
      if (copyTable) printf " deep copies, HeapPtr / twin |"
      if (walls) printf " wall time, HeapPtr / twin (ns) | wall-time ratio |"
      printf "\n|---|---|---|---|---|"
      if (copyTable) printf "---|"
      if (walls) printf "---|---|"
      printf "\n" }
    function rows(copyTable,    i, j, v, t, w) {
      for (i = 1; i <= n; ++i) {
        v = name[i]
        if (v !~ /\/HeapPtr/ || (groupOf[v] in copying) != copyTable) continue
        for (j = 1; j <= n; ++j) {
          t = name[j]
          if (groupOf[t] != groupOf[v] || t ~ /\/HeapPtr/) continue
          printf "| %s | %s | %s / %s | %s | %s |", description[v], description[t],
                 grouped(instructions[v]), grouped(instructions[t]), ratio(instructions[v], instructions[t]),
                 twin[v] == t ? "at most " limit[v] : "shown only"
          if (copyTable) printf " %s / %s |", grouped(copies[v]), grouped(copies[t])
          if (walls) {
            w = (v in wall && t in wall) ? ratio(wall[v], wall[t]) : "-"
            printf " %s / %s | %s |", ns(v in wall ? wall[v] : "-"), ns(t in wall ? wall[t] : "-"), w }
          printf "\n" } } }
    END {
      header("operation", 0)
      rows(0)
      print ""
      header("containers kernel", 1)
      rows(1) }' "$2" "$1"
}

# Each program's tables under the toolchain that built it, and its limits.
held=0
: >"$work/tables"
for k in "${!programs[@]}"; do
  program=${programs[k]}
  toolchain=$("$program" --toolchain) || die "$program --toolchain failed"
  toolchain=${toolchain// ,/,} # clang's version ends in a space
  compiler=${toolchain%%,*}
  {
    ((k == 0)) || echo
    echo "Built by $toolchain:"
    echo
    tables "$work/counted-$k" "$work/wall-$k"
  } >>"$work/tables"

  if $baseline; then
    {
      echo
      echo "Instructions per iteration, $compiler: ${baselines[k]} (baseline) against $program (this build):"
      echo
      awk -F'\t' "$awk_grouped"'
        NR == FNR { old[$1] = $5; next }
        FNR == 1 { print "| benchmark | baseline | this build | change |"; print "|---|---|---|---|" }
        { printf "| %s | %s | %s | %s |\n", $1, ($1 in old) ? grouped(old[$1]) : "-", grouped($5),
                 ($1 in old) ? sprintf("%+.1f", $5 - old[$1]) : "-" }' \
        "$work/counted-b$k" "$work/counted-$k"
    } >>"$work/baselines"
  fi

  # Every limit that the benchmark program sets, held to its twin's figure.
  while IFS= read -r fault; do
    failures+=("$compiler: $fault")
  done < <(awk -F'\t' '
    NR == FNR { instructions[$1] = $5; next }
    $3 == "-" { next }
    !($3 in instructions) { printf "%s is held to %s, which did not run\n", $1, $3; next }
    instructions[$3] <= 0 || $5 / instructions[$3] > $4 + 0 {
      printf "%s takes %.4f times %s'"'"'s instructions (%s against %s), over its limit of %s\n",
             $1, $5 / instructions[$3], $3, $5, instructions[$3], $4 }' "$work/counted-$k" "$work/counted-$k")
  held_here=$(awk -F'\t' '$3 != "-"' "$work/counted-$k" | wc -l)
  ((held_here > 0)) || failures+=("$compiler: the benchmark program holds no benchmark to a twin")
  held=$((held + held_here))
done
cat "$work/tables"
if $baseline; then
  echo
  cat "$work/baselines"
fi

if ! $check && ((${#failures[@]} == 0)); then
  write_between_markers "$readme" "$begin" "$end" \
    "Measured by \`bench/compare.sh\` in one run of $((SECONDS - started)) s, on $(nproc) cores of $(cpu_name), with ${#programs[@]} compilers; instructions counted by $(valgrind --version) (callgrind)." \
    "$work/tables"
  echo "Wrote the tables into $readme."
fi

if ((${#failures[@]})); then
  printf 'bench/compare.sh: %s\n' "${failures[@]}" >&2
  exit 1
fi
echo "Each of the $held limits holds, in ${#programs[@]} programs, and no benchmark failed ($((SECONDS - started)) s)."
