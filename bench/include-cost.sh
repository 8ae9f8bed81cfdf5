#!/usr/bin/env bash
# What including HeapPtr.h costs, beside <memory> and <cassert> alone, side by
# side in one run: at each standard of tests/support/Standards.cmake that the
# compiler offers, with g++ on libstdc++ and clang++ on libc++,
#   - the non-blank lines that each translation unit of tests/include/
#     preprocesses to, with NDEBUG and with assertions on, and the limits:
#     counted and held as the IncludeCost tests do, by
#     tests/include/IncludeCost.cmake;
#   - the time each takes to compile at -O2 with assertions on: the median of
#     five interleaved runs (noisy on a shared machine).
#
#   bench/include-cost.sh [INCLUDE-DIR]
#
# It writes the table, and the tools that made it, into bench/README.md
# between its markers; given another directory that holds a HeapPtr.h, it
# measures that header and only prints the table.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=bench/common.sh
. "$root/bench/common.sh"
readme=$root/bench/README.md
sources=$root/tests/include
begin='<!-- bench/include-cost.sh writes what follows, up to the end marker -->'
end='<!-- end of what bench/include-cost.sh writes -->'
if (($# > 1)) || [[ ${1:-} == -* ]]; then
  echo "usage: bench/include-cost.sh [INCLUDE-DIR]" >&2
  exit 2
fi
include=${1:-$root/pointer}
write=true
(($# == 0)) || write=false
repetitions=5

[[ -f $include/HeapPtr.h ]] || die "no HeapPtr.h in $include"
if $write && { ! grep -qxF "$begin" "$readme" || ! grep -qxF "$end" "$readme"; }; then
  die "$readme lacks the lines that mark where the table goes: $begin and $end"
fi
# Each compiler with its library: "label<tab>compiler<tab>its options".
compilers=$'libstdc++\tg++\t\nlibc++\tclang++\t-stdlib=libc++'
while IFS=$'\t' read -r _ compiler options; do
  command -v "$compiler" >/dev/null || die "$compiler is needed"
  # shellcheck disable=SC2086 # the options are words
  echo 'int main() {}' | "$compiler" $options -x c++ - -o /dev/null 2>/dev/null ||
    die "$compiler $options cannot build a program (for libc++: apt-get install libc++-dev libc++abi-dev)"
done <<<"$compilers"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
started=$SECONDS

milliseconds() { # compiler-words-and-flags... (the last is the source)
  local start stop
  start=$(date +%s%N)
  "$@" -UNDEBUG -I"$include" -O2 -c -o /dev/null
  stop=$(date +%s%N)
  echo $(((stop - start) / 1000000))
}

median() { sort -n | awk '{ value[NR] = $1 } END { print value[int((NR + 1) / 2)] }'; }

units=(Cassert HeapPtr UniquePtr)
while IFS=$'\t' read -r library compiler options; do
  read -ra cxx <<<"$compiler $options"
  # "<standard> <flag>" for each standard, "-" for a flag it does not offer.
  cmake "-DCXX=$compiler;$options" -DWORK_DIR="$work" -P "$root/tests/support/Standards.cmake" >"$work/standards" ||
    die "could not ask $compiler which standards it offers"
  while read -r standard flag <&3; do
    if [[ $flag == - ]]; then
      echo "$library	C++$standard	-	-	-	-	-	-	-	-	-	-	-"
      continue
    fi
    # Lines and limits, tab separated: <cassert>, HeapPtr, <memory> with
    # NDEBUG, the same with assertions on, then the two limits.
    counts=$(cmake -DCXX="$compiler" -DFLAGS="$options" -DSTANDARD="$flag" -DINCLUDE="$include" \
      -DSOURCES="$sources" -DWORK_DIR="$work/preprocessed" -DREPORT=ON -P "$sources/IncludeCost.cmake") ||
      die "counting the lines at $flag with $compiler failed"
    row="$library	C++$standard	$counts"
    : >"$work/times"
    for ((i = 0; i < repetitions; ++i)); do
      for unit in "${units[@]}"; do
        echo "$unit $(milliseconds "${cxx[@]}" "$flag" "$sources/$unit.cpp")" >>"$work/times"
      done
    done
    for unit in "${units[@]}"; do
      row+=$'\t'$(awk -v unit="$unit" '$1 == unit { print $2 }' "$work/times" | median)
    done
    echo "$row"
  done 3<"$work/standards"
done <<<"$compilers" >"$work/rows"

awk -F'\t' "$awk_grouped"'
  BEGIN {
    print "| library | standard | lines, NDEBUG: `<cassert>` / HeapPtr / `<memory>` | lines, assertions on: `<cassert>` / HeapPtr / `<memory>` | HeapPtr costs, NDEBUG / assertions on (limit) | compile ms: `<cassert>` / HeapPtr / `std::unique_ptr` |"
    print "|---|---|---|---|---|---|" }
  { cost = $3 == "-" ? "-" : sprintf("%s (%s) / %s (%s)", grouped($4 - $3), grouped($9), grouped($7 - $6), grouped($10))
    printf "| %s | %s | %s / %s / %s | %s / %s / %s | %s | %s / %s / %s |\n", $1, $2,
           grouped($3), grouped($4), grouped($5), grouped($6), grouped($7), grouped($8), cost, $11, $12, $13 }' \
  "$work/rows" >"$work/table"

# The tools by their own words, the libraries by their version macros.
version_of() { # macro compiler-words...
  local macro=$1
  shift
  printf '#include <cstddef>\n%s\n' "$macro" | "$@" -x c++ -E -P - | grep -v '^[[:space:]]*$' | tail -1
}
tools="$(g++ --version | head -1) with libstdc++ $(version_of __GLIBCXX__ g++);"
tools+=" $(clang++ --version | head -1) with libc++ $(version_of _LIBCPP_VERSION clang++ -stdlib=libc++)"

cat "$work/table"
if $write; then
  write_between_markers "$readme" "$begin" "$end" \
    "Measured by \`bench/include-cost.sh\` in one run of $((SECONDS - started)) s, on $(nproc) cores of $(cpu_name); $tools:" \
    "$work/table"
  echo "Wrote the table into $readme."
fi
