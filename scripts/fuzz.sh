#!/usr/bin/env bash
# Fuzzes the settings reader and the writer with libFuzzer (clang) for a
# bounded time each, from the seeds kept in fuzz/seeds. A crash, a leak, a
# hang or a broken check fails it. FUZZ_SECONDS sets the time per target.
source "$(dirname "$0")/common.sh"
ensure_packages cmake make clang libclang-rt-14-dev
SECONDS_EACH="${FUZZ_SECONDS:-45}"
FUZZ_BUILD="$ROOT/build-fuzz"
# Lines of a failing run's report shown in the log; the whole report stays
# in the build folder with the input that caused it.
REPORT_LINES=60

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The build's output only when it fails.
if ! { cmake -S "$ROOT/fuzz" -B "$FUZZ_BUILD" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug &&
       cmake --build "$FUZZ_BUILD" -j "$(nproc)"; } >"$work/build.log" 2>&1; then
  cat "$work/build.log"
  exit 1
fi

# Runs one target; its status is libFuzzer's, read before anything else runs.
fuzz_target() {
  local target="$1" log="$FUZZ_BUILD/fuzz_$1.log" status=0
  mkdir -p "$work/$target"
  "$FUZZ_BUILD/fuzz_$target" -max_total_time="$SECONDS_EACH" -max_len=8192 -timeout=5 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$FUZZ_BUILD/" \
    "$work/$target" "$ROOT/fuzz/seeds/$target" >"$log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    echo "== fuzz_$target FAILED (exit $status); the end of $log:"
    tail -n "$REPORT_LINES" "$log"
    return 1
  fi
  echo "== fuzz_$target: $(grep -E '^(Done|stat::number_of_executed_units|stat::new_units_added)' "$log" | tr '\n' ' ')"
}

failed=0
for target in read write; do
  fuzz_target "$target" || failed=1
done
exit "$failed"
