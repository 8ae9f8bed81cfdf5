#!/bin/sh
# The guided tour of the demonstration:
#   sh debugger/tour.sh
# Builds the demo as the quick start does (the demo preset: unoptimised, for
# a debugger) and runs it, unchanged, under gdb, where debugger/tour.py
# steps through it one statement at a time. In a terminal the tour waits for
# Enter after each statement; with its input elsewhere it runs straight
# through.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)

if ! command -v gdb >/dev/null 2>&1; then
  echo "tour.sh: the tour runs the demonstration under gdb, which is not installed (Debian: apt-get install gdb)" >&2
  exit 1
fi

# Quiet when the build works, so that the terminal shows the tour alone.
cd "$root"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { cmake --preset demo && cmake --build --preset demo; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "tour.sh: the demonstration did not build (above)" >&2
  exit 1
fi

# No init files, no line wrapping or paging, no downloads of the system's
# debugging information: the program's own is in the build.
DEBUGINFOD_URLS='' gdb -q -nx -batch -iex "set width 0" -iex "set height 0" \
  -x debugger/tour.py build/demo/demo/heapptr_demo
