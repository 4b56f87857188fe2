#!/usr/bin/env bash
# Runs every fuzz target of the `fuzz` build for a bounded time each; fails on the first finding.
#   fuzz/run.sh [seconds per target, default 20] [target …]
# The committed seeds stay as they are; what a run learns is kept in build/fuzz/corpus/<target>, and a
# finding lands in build/fuzz/findings/ (replay it with build/fuzz/fuzz/fuzz_<target> <file>).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
shift || true
targets=("$@")
((${#targets[@]})) || targets=(wire_records incoming_links link_server render_answers service_urls web_navigation)
mkdir -p build/fuzz/findings
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
for target in "${targets[@]}"; do
  mkdir -p "build/fuzz/corpus/$target"
  log="build/fuzz/findings/$target.log"
  if ! "build/fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
      -print_final_stats=1 -artifact_prefix="build/fuzz/findings/$target-" \
      "build/fuzz/corpus/$target" "fuzz/corpus/$target" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz: $target found a fault; the input is in build/fuzz/findings/" >&2
    exit 1
  fi
  echo "fuzz: $target: $(grep -o 'number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*') runs in ${seconds}s, no finding"
done
