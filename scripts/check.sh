#!/usr/bin/env bash
# Runs everything CI runs, in the same order; CONTRIBUTING.md says what that
# is. Needs the packages .ci/run installs. Builds go under build/.
# HEAPPTR_CHECK_JOBS caps the parallel builds (default: nproc).
# --test-command-run: the README's test command has been run already.
set -euo pipefail
cd "$(dirname "$0")/.."

# The presets' builds name no job count: without this, Ninja would run more
# compilers than there are processors, whatever HEAPPTR_CHECK_JOBS says.
export CMAKE_BUILD_PARALLEL_LEVEL=${HEAPPTR_CHECK_JOBS:-$(nproc)}
golden=$PWD/tests/demo/transcript.golden
failures=()

step() { printf '\n== %s\n' "$*"; }
fail() {
  echo "FAILED: $*" >&2
  failures+=("$*")
}
timed() { # label command...
  local label=$1 start=$SECONDS
  shift
  "$@" || fail "$label"
  echo "== $label: $((SECONDS - start)) s"
}

# The lines of the fenced block that follows `<!-- $1 -->` in README.md, as
# the README's checks read it (tests/support/Readme.cmake).
readme_block() {
  cmake -DREADME=README.md "-DMARKER=$1" -P tests/support/Readme.cmake
}

# Runs a README command line that ends in the demo, with empty input: it must
# exit 0, print the golden transcript and nothing on standard error. What it
# printed is shown when it does not.
expect_transcript() { # label directory command-line
  local label=$1 dir=$2 line=$3 out err status=0 problems=
  out=$(mktemp) err=$(mktemp)
  (cd "$dir" && bash -c "$line") </dev/null >"$out" 2>"$err" || status=$?
  ((status == 0)) || problems+="${problems:+, }exit status $status"
  cmp -s "$out" "$golden" || problems+="${problems:+, }standard output is not $golden"
  [[ ! -s $err ]] || problems+="${problems:+, }output on standard error"
  if [[ -n $problems ]]; then
    echo "$label ($line): $problems"
    echo "-- standard output, against the golden transcript:"
    diff "$golden" "$out" || true
    echo "-- standard error:"
    cat "$err"
  fi
  rm -f "$out" "$err"
  [[ -z $problems ]]
}

mapfile -t quick_start < <(readme_block "quick start")
mapfile -t plain_cmake < <(readme_block "quick start without presets")

step "the quick start's first command, in a fresh clone with nothing built"
# As a learner meets it: only CMake, Ninja and a compiler. GoogleTest and
# Google Benchmark cannot be found there, through a toolchain file that
# disables them (CMake reads CMAKE_TOOLCHAIN_FILE from the environment).
quick_start_check() {
  local clone=build/quickstart hide=$PWD/build/quickstart-hide.cmake
  ((${#quick_start[@]} == 2)) || {
    echo "README.md: the quick start block must hold two commands, not: ${quick_start[*]}"
    return 1
  }
  ((${#plain_cmake[@]} >= 2)) || {
    echo "README.md: no quick start without presets"
    return 1
  }
  rm -rf "$clone"
  mkdir -p build
  git clone -q . "$clone"
  printf 'set(CMAKE_DISABLE_FIND_PACKAGE_%s ON)\n' GTest benchmark >"$hide"
  export CMAKE_TOOLCHAIN_FILE=$hide
  expect_transcript "the quick start" "$clone" "${quick_start[0]}" || return 1
  # Without presets, as with CMake before 3.25: every line but the last
  # builds, the last runs the demo.
  local line
  for line in "${plain_cmake[@]:0:${#plain_cmake[@]}-1}"; do
    (cd "$clone" && bash -c "$line") >build/quickstart-plain.log 2>&1 || {
      cat build/quickstart-plain.log
      echo "the quick start without presets: $line failed"
      return 1
    }
  done
  expect_transcript "the quick start without presets" "$clone" "${plain_cmake[-1]}"
}
(quick_start_check) || fail "the quick start from a fresh clone"

test_command=${quick_start[1]:-false}
step "the quick start's test command: $test_command"
# .ci/run runs it itself, before this script, as it stands in the README.
if [[ ${1:-} == --test-command-run ]]; then
  # What .ci/run ran must be what the README tells a newcomer to run.
  if grep -qxF "$test_command" .ci/run; then
    echo "run by .ci/run"
  else
    fail "the README's test command ($test_command) is not the one .ci/run runs"
  fi
else
  timed "$test_command" bash -c "$test_command"
fi

# Every workflow preset of CMakePresets.json, each on the CMakes it lists:
# the system's, then the newest, in a copy of the working tree of its own, so
# that the two CMakes' caches never meet in one build folder.
mapfile -t workflows < <(cmake -P scripts/workflows.cmake)
((${#workflows[@]})) || fail "no workflow presets read from CMakePresets.json"
newest=()
step "the workflows on the system's CMake ($(cmake --version | head -n 1))"
for entry in "${workflows[@]}"; do
  read -r preset cmakes <<<"$entry"
  [[ " $cmakes " == *" newest "* ]] && newest+=("$preset")
  [[ " $cmakes " == *" system "* ]] || continue
  # The test workflow is the README's test command, run above.
  [[ $preset == test ]] && continue
  timed "workflow $preset" cmake --workflow --preset "$preset"
done

if ((${#newest[@]})); then
  newest_tree() {
    local dir=build/newest bin
    bin=$(scripts/newest-cmake.sh) || return 1
    rm -rf "$dir"
    mkdir -p "$dir"
    git ls-files -z --cached --others --exclude-standard | tar --null -T - -cf - | tar -xf - -C "$dir"
    echo "$PWD/$dir $bin"
  }
  if read -r newest_dir newest_bin < <(newest_tree) && [[ -n ${newest_bin:-} ]]; then
    step "the workflows on the newest CMake ($("$newest_bin/cmake" --version | head -n 1)), in $newest_dir"
    for preset in "${newest[@]}"; do
      timed "workflow $preset on the newest CMake" \
        env -C "$newest_dir" PATH="$newest_bin:$PATH" cmake --workflow --preset "$preset"
    done
  else
    fail "the newest CMake (scripts/newest-cmake.sh)"
  fi
fi

step "benchmark: builds, and bench/compare.sh --check"
bench() { cmake --preset bench && cmake --build --preset bench && bench/compare.sh --check; }
timed "benchmark" bench

step "formatting (clang-format)"
cxx_files() { git ls-files '*.h' '*.cpp'; }
[[ -n $(cxx_files) ]] || fail "no C++ sources found"
cxx_files | xargs clang-format --dry-run --Werror || fail "clang-format: run clang-format -i on the files above"

step "shellcheck"
shellcheck .ci/run scripts/*.sh bench/*.sh debugger/*.sh || fail "shellcheck"

step "cppcheck"
cppcheck --enable=warning,performance,portability --error-exitcode=1 --inline-suppr --quiet \
  --std=c++03 --language=c++ -I pointer -I samples samples/*.cpp demo/*.cpp ||
  fail "cppcheck"

echo
if ((${#failures[@]})); then
  printf 'check failed: %s\n' "${failures[@]}" >&2
  exit 1
fi
echo "all checks passed"
