#!/usr/bin/env bash
# What including HeapPtr.h costs, beside <memory> and <cassert> alone, side by
# side in one run: at C++98, 11, 14, 17, 20 and 23, with g++ on libstdc++ and
# clang++ on libc++,
#   - the non-blank lines that each translation unit of tests/include/
#     preprocesses to, with NDEBUG and with assertions on (the measure that the
#     IncludeCost tests hold the header to);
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
# shellcheck source=bench/markers.sh
. "$root/bench/markers.sh"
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

die() {
  echo "bench/include-cost.sh: $*" >&2
  exit 1
}

[[ -f $include/HeapPtr.h ]] || die "no HeapPtr.h in $include"
if $write && { ! grep -qxF "$begin" "$readme" || ! grep -qxF "$end" "$readme"; }; then
  die "$readme lacks the lines that mark where the table goes: $begin and $end"
fi
# Each compiler with its library: "label<tab>command".
compilers=$'libstdc++\tg++\nlibc++\tclang++ -stdlib=libc++'
while IFS=$'\t' read -r _ command; do
  read -ra cxx <<<"$command"
  command -v "${cxx[0]}" >/dev/null || die "${cxx[0]} is needed"
  echo 'int main() {}' | "${cxx[@]}" -x c++ - -o /dev/null 2>/dev/null ||
    die "$command cannot build a program (for libc++: apt-get install libc++-dev libc++abi-dev)"
done <<<"$compilers"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
started=$SECONDS

# The flag for a standard, or nothing when the compiler offers none for it.
standard_flag() { # standard compiler-words...
  local flag flags=("-std=c++$1")
  # Before its name was settled, C++23 was c++2b (clang++ 14).
  [[ $1 != 23 ]] || flags+=(-std=c++2b)
  shift
  for flag in "${flags[@]}"; do
    if echo 'int main() {}' | "$@" "$flag" -x c++ -fsyntax-only - 2>/dev/null; then
      echo "$flag"
      return
    fi
  done
}

lines() { # source define compiler-words-and-flags...
  local source=$1 define=$2
  shift 2
  "$@" "$define" -I"$include" -E -P "$sources/$source.cpp" | grep -c '[^[:space:]]'
}

milliseconds() { # compiler-words-and-flags... (the last is the source)
  local start stop
  start=$(date +%s%N)
  "$@" -UNDEBUG -I"$include" -O2 -c -o /dev/null
  stop=$(date +%s%N)
  echo $(((stop - start) / 1000000))
}

median() { sort -n | awk '{ value[NR] = $1 } END { print value[int((NR + 1) / 2)] }'; }

units=(Cassert HeapPtr UniquePtr)
while IFS=$'\t' read -r library command; do
  read -ra cxx <<<"$command"
  for standard in 98 11 14 17 20 23; do
    flag=$(standard_flag "$standard" "${cxx[@]}")
    if [[ -z $flag ]]; then
      echo "$library	C++$standard	-	-	-	-	-	-	-	-	-"
      continue
    fi
    row="$library	C++$standard"
    for define in -DNDEBUG -UNDEBUG; do
      for unit in "${units[@]}"; do
        row+=$'\t'$(lines "$unit" "$define" "${cxx[@]}" "$flag")
      done
    done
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
  done
done <<<"$compilers" >"$work/rows"

awk -F'\t' '
  function grouped(x,    s, out) {
    if (x == "-") return x
    for (s = x; length(s) > 3; s = substr(s, 1, length(s) - 3)) out = "," substr(s, length(s) - 2) out
    return s out }
  BEGIN {
    print "| library | standard | lines, NDEBUG: `<cassert>` / HeapPtr / `<memory>` | lines, assertions on: `<cassert>` / HeapPtr / `<memory>` | HeapPtr costs, NDEBUG / assertions on (limit) | compile ms: `<cassert>` / HeapPtr / `std::unique_ptr` |"
    print "|---|---|---|---|---|---|" }
  { cost = $3 == "-" ? "-" : sprintf("%s (150) / %s (%s)", grouped($4 - $3), grouped($7 - $6), grouped(int(($8 - $6) / 5)))
    printf "| %s | %s | %s / %s / %s | %s / %s / %s | %s | %s / %s / %s |\n", $1, $2,
           grouped($3), grouped($4), grouped($5), grouped($6), grouped($7), grouped($8), cost, $9, $10, $11 }' \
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
    "Measured by \`bench/include-cost.sh\` in one run of $((SECONDS - started)) s, on $(nproc) cores of $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1); $tools:" \
    "$work/table"
  echo "Wrote the table into $readme."
fi
