#!/usr/bin/env bash
# Every check that CI runs, for a developer's machine as well:
#   - the README's demo command prints the golden transcript;
#   - the whole test suite with g++, clang++ and clang++ on libc++;
#   - the header, samples and demo at C++98 to C++23 on each of the three,
#     warnings as errors, each demo's transcript compared with the golden one;
#   - AddressSanitizer and UndefinedBehaviorSanitizer over the suite and the demo;
#   - valgrind memcheck on the demo;
#   - the benchmark's build;
#   - clang-format, clang-tidy and cppcheck.
# Needs the packages .ci/run installs. Builds go under build/.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
golden=tests/demo/transcript.golden
failures=()

step() { printf '\n== %s\n' "$*"; }
fail() {
  echo "FAILED: $*" >&2
  failures+=("$*")
}

# The demo's transcript, with empty input, must be the golden one.
check_transcript() { # binary label [runner...]
  local binary=$1 label=$2
  shift 2
  if ! cmp -s <("$@" "$binary" </dev/null) "$golden"; then
    fail "$label: transcript differs from $golden"
    diff <("$@" "$binary" </dev/null) "$golden" | head -20 >&2 || true
  fi
}

cxx_files() { git ls-files '*.h' '*.cpp' 2>/dev/null || find pointer samples demo tests bench -name '*.h' -o -name '*.cpp'; }

step "formatting (clang-format)"
cxx_files | xargs clang-format --dry-run --Werror || fail "clang-format: run clang-format -i on the files above"

step "the quick start's demo command"
check_transcript cmake/RunDemo.cmake "cmake -P cmake/RunDemo.cmake" cmake -P

step "test suites: g++, clang++, clang++ with libc++"
for preset in gcc clang clang-libcxx; do
  cmake --workflow --preset "$preset" || fail "test suite ($preset)"
done

step "standards C++98 to C++23 on each toolchain"
build_standard() { # toolchain standard
  local toolchain=$1 standard=$2 dir=build/std/$1-$2
  local flags=()
  case $toolchain in
    gcc) flags=(-DCMAKE_CXX_COMPILER=g++) ;;
    clang) flags=(-DCMAKE_CXX_COMPILER=clang++) ;;
    clang-libcxx) flags=(-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-stdlib=libc++) ;;
  esac
  {
    cmake -S . -B "$dir" -G Ninja "${flags[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_STANDARD="$standard" -DCMAKE_CXX_STANDARD_REQUIRED=ON \
      -DHEAPPTR_BUILD_TESTS=OFF -DHEAPPTR_WARNINGS_AS_ERRORS=ON &&
      cmake --build "$dir" -j 1
  } >"$dir.log" 2>&1 || {
    cat "$dir.log"
    return 1
  }
  cmp -s <("$dir/demo/heapptr_demo" </dev/null) "$golden" || {
    echo "$toolchain C++$standard: transcript differs from $golden"
    return 1
  }
  echo "ok: $toolchain C++$standard"
}
export -f build_standard
export golden
mkdir -p build/std
for toolchain in gcc clang clang-libcxx; do
  for standard in 98 11 14 17 20 23; do
    echo "$toolchain $standard"
  done
done | xargs -P "$jobs" -n 2 bash -c 'build_standard "$0" "$1"' || fail "a standards build (see above)"

step "AddressSanitizer and UndefinedBehaviorSanitizer"
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake --workflow --preset sanitize || fail "test suite under the sanitizers"
check_transcript build/sanitize/demo/heapptr_demo "demo under the sanitizers"

step "valgrind memcheck on the demo"
if valgrind --error-exitcode=99 --leak-check=full --errors-for-leak-kinds=all \
  build/gcc/demo/heapptr_demo </dev/null >build/valgrind.out 2>build/valgrind.log &&
  grep -q "All heap blocks were freed" build/valgrind.log && cmp -s build/valgrind.out "$golden"; then
  grep -E "heap blocks|ERROR SUMMARY" build/valgrind.log
else
  cat build/valgrind.log
  fail "valgrind memcheck on the demo"
fi

step "benchmark: runs, makes no deep copy where moves make none, and the README's counts are current"
if cmake --preset bench >/dev/null && cmake --build --preset bench; then
  build/bench/bench/heapptr_benchmark --benchmark_min_time=0.01 >/dev/null || fail "benchmark run"
  # Instruction counts only, under callgrind: fails on a failed benchmark (any deep copy in
  # a kernel that moves), on HeapPtr's containers kernel over 2% above std::unique_ptr's,
  # and on a README figure that differs from this build's.
  bench/compare.sh --check || fail "benchmark figures (bench/compare.sh --check)"
else
  fail "benchmark build"
fi

step "clang-tidy"
if ! cxx_files | grep '\.cpp$' | grep -v '^bench/' |
  xargs -P "$jobs" -n 1 clang-tidy -p build/clang --quiet >build/clang-tidy.log 2>&1; then
  grep -v "warnings generated" build/clang-tidy.log >&2
  fail "clang-tidy"
fi

step "cppcheck"
cppcheck --enable=warning,performance,portability --error-exitcode=1 --inline-suppr --quiet \
  --std=c++03 --language=c++ -I pointer -I samples samples/*.cpp demo/*.cpp || fail "cppcheck"

echo
if ((${#failures[@]})); then
  printf 'check failed: %s\n' "${failures[@]}" >&2
  exit 1
fi
echo "all checks passed"
