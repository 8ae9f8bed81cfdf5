#!/usr/bin/env bash
# Every check that CI runs, for a developer's machine as well:
#   - clang-format, and shellcheck over the project's shell scripts;
#   - the README's demo command, with GoogleTest and Google Benchmark hidden;
#   - the whole test suite with g++, clang++ and clang++ on libc++;
#   - the header, samples and demo at C++98 to C++23 on each of the three,
#     warnings as errors;
#   - an explicit NDEBUG is reported and leaves the demo's assertions on;
#   - AddressSanitizer and UndefinedBehaviorSanitizer over the suite and the demo;
#   - valgrind memcheck on the demo;
#   - the benchmark: a brief run, then bench/compare.sh --check (no deep copy
#     where moves make none, and the README's instruction counts current);
#   - clang-tidy and cppcheck.
# Wherever the demo runs, it must exit 0, print the golden transcript and
# write nothing on standard error.
# Needs the packages .ci/run installs. Builds go under build/.
# HEAPPTR_CHECK_JOBS caps the parallel builds and analyses (default: nproc).
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${HEAPPTR_CHECK_JOBS:-$(nproc)}
# The presets' builds name no job count: without this, Ninja would run more
# compilers than there are processors, whatever HEAPPTR_CHECK_JOBS says.
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs
golden=tests/demo/transcript.golden
failures=()

step() { printf '\n== %s\n' "$*"; }
fail() {
  echo "FAILED: $*" >&2
  failures+=("$*")
}

# Runs the demo (through any runner) with empty input. A sanitizer or a lost
# transcript shows in the status or on standard error, not always in the
# transcript, so all three are checked.
check_demo() { # label command...
  local label=$1 out err status=0 problems=
  shift
  out=$(mktemp) err=$(mktemp)
  "$@" </dev/null >"$out" 2>"$err" || status=$?
  ((status == 0)) || problems+="${problems:+, }exit status $status"
  cmp -s "$out" "$golden" || problems+="${problems:+, }transcript differs from $golden"
  [[ ! -s $err ]] || problems+="${problems:+, }output on standard error"
  if [[ -n $problems ]]; then
    echo "$label: $problems"
    diff "$out" "$golden" | head -20 || true
    head -20 "$err"
  fi
  rm -f "$out" "$err"
  [[ -z $problems ]]
}
export -f check_demo
export golden

cxx_files() {
  local files
  files=$(git ls-files '*.h' '*.cpp' 2>/dev/null || find pointer samples demo tests bench -name '*.h' -o -name '*.cpp')
  [[ -n $files ]] || {
    echo "no C++ sources found" >&2
    return 1
  }
  echo "$files"
}

mkdir -p build

step "formatting (clang-format)"
cxx_files | xargs clang-format --dry-run --Werror || fail "clang-format: run clang-format -i on the files above"

step "shellcheck"
shellcheck .ci/run scripts/*.sh bench/*.sh || fail "shellcheck"

step "the quick start's demo command, with GoogleTest and Google Benchmark hidden"
# As on a machine with only CMake, Ninja and a compiler: the demo's build is
# configured where neither framework can be found, then the README's command
# runs in it.
rm -rf build/demo
if cmake --preset demo --no-warn-unused-cli -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >build/demo.log 2>&1; then
  check_demo "cmake -P cmake/RunDemo.cmake" cmake -P cmake/RunDemo.cmake || fail "the quick start's demo command"
else
  cat build/demo.log
  fail "the demo preset, configured without GoogleTest and Google Benchmark"
fi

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
  # The samples, the demo, the pimpl example and the instantiation of every
  # member must be compiled at exactly this standard: a feature asked of them
  # would quietly raise it.
  local expected="-std=c\+\+$standard"
  case $standard in
    20) expected="-std=c\+\+(20|2a)" ;;
    23) expected="-std=c\+\+(23|2b)" ;;
  esac
  local compiles
  compiles=$(awk '/^build / { compile = /CXX_COMPILER__heapptr_(samples|demo|pimpl|instantiation)_/ } compile && /^ +FLAGS = /' "$dir/build.ninja")
  if (($(wc -l <<<"$compiles") != 5)) || grep -Eqv -- "$expected( |$)" <<<"$compiles"; then
    echo "$toolchain C++$standard: a compile does not use $expected:"
    echo "$compiles"
    return 1
  fi
  check_demo "$toolchain C++$standard" "$dir/demo/heapptr_demo" || return 1
  echo "ok: $toolchain C++$standard"
}
export -f build_standard
mkdir -p build/std
standards_matrix() {
  for toolchain in gcc clang clang-libcxx; do
    for standard in 98 11 14 17 20 23; do
      echo "$toolchain $standard"
    done
  done
}
# shellcheck disable=SC2016 # $0 and $1 belong to the inner shell
standards_matrix | xargs -P "$jobs" -n 2 bash -c 'build_standard "$0" "$1"' || fail "a standards build (see above)"

step "an explicit NDEBUG is reported, and the demo keeps its assertions"
# The demo refuses to compile with NDEBUG defined, so a build that works is
# one where the request did not reach it.
if cmake -S . -B build/ndebug -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-DNDEBUG \
  -DHEAPPTR_BUILD_TESTS=OFF >build/ndebug.log 2>&1 && cmake --build build/ndebug -j 2 >>build/ndebug.log 2>&1; then
  grep -q "NDEBUG is requested in CMAKE_CXX_FLAGS" build/ndebug.log ||
    fail "an explicit NDEBUG in CMAKE_CXX_FLAGS went unreported"
  check_demo "demo built with -DNDEBUG requested" build/ndebug/demo/heapptr_demo || fail "demo built with -DNDEBUG requested"
else
  cat build/ndebug.log
  fail "build with -DNDEBUG requested"
fi

step "AddressSanitizer and UndefinedBehaviorSanitizer"
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake --workflow --preset sanitize || fail "test suite under the sanitizers"
# A lost flag would leave an uninstrumented build that passes everything.
symbols=$(nm build/sanitize/demo/heapptr_demo 2>&1 || true)
for symbol in __asan_init __ubsan_handle_; do
  grep -q "$symbol" <<<"$symbols" || fail "the sanitize build lacks $symbol"
done
check_demo "demo under the sanitizers" build/sanitize/demo/heapptr_demo || fail "demo under the sanitizers"

step "valgrind memcheck on the demo"
if check_demo "demo under valgrind" valgrind --log-file=build/valgrind.log --error-exitcode=99 --leak-check=full \
  --errors-for-leak-kinds=all build/gcc/demo/heapptr_demo && grep -q "All heap blocks were freed" build/valgrind.log; then
  grep -E "heap blocks|ERROR SUMMARY" build/valgrind.log
else
  cat build/valgrind.log || true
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
# tests/compile/fail/ holds code that must not compile.
if ! cxx_files | grep '\.cpp$' | grep -v -e '^bench/' -e '^tests/compile/fail/' |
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
