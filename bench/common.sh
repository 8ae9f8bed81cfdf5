# shellcheck shell=bash
# Sourced by the benchmark scripts: what they share. Needs `root`, the
# project's folder.

# Ends the script with a message naming it.
die() {
  echo "bench/${0##*/}: $*" >&2
  exit 1
}

# An awk function for the tables: grouped(x) writes a number rounded to a
# whole one, its thousands separated by commas ("-" stays "-"). Put it
# before the program: awk "$awk_grouped"'...'.
# shellcheck disable=SC2034 # used by the scripts that source this
awk_grouped='
  function grouped(x,    s, out) {
    if (x == "-") return x
    for (s = sprintf("%.0f", x); length(s) > 3; s = substr(s, 1, length(s) - 3)) out = "," substr(s, length(s) - 2) out
    return s out }
'

# The processor's name, for the tables' header line.
cpu_name() {
  local name
  name=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)
  echo "${name:-an unknown CPU}"
}

# Replaces what stands between the lines BEGIN and END of README with the
# header line and the table in TABLE: the one way the tables reach
# bench/README.md, between a script's own two marker lines.
write_between_markers() { # readme begin end header table
  local readme=$1 begin=$2 end=$3 header=$4 table=$5 block
  block=$(mktemp)
  printf '%s\n\n' "$header" >"$block"
  cat "$table" >>"$block"
  echo >>"$block"
  awk -v begin="$begin" -v end="$end" -v block="$block" '
    $0 == end { inside = 0 }
    $0 == begin { print; while ((getline line < block) > 0) print line; inside = 1; next }
    !inside' "$readme" >"$block.readme"
  cat "$block.readme" >"$readme"
  rm -f "$block" "$block.readme"
}
