# shellcheck shell=bash
# Sourced by the benchmark scripts: the one way their tables reach
# bench/README.md, between a script's own two marker lines.

# Replaces what stands between the lines BEGIN and END of README with the
# header line and the table in TABLE.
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
