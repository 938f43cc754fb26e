#!/usr/bin/env bash
# Fuzzes the settings reader and the writer with libFuzzer (clang) for a
# bounded time each, from the seeds kept in fuzz/seeds. A crash, a leak, a
# hang or a broken check fails it. FUZZ_SECONDS sets the time per target.
source "$(dirname "$0")/common.sh"
ensure_packages cmake make clang libclang-rt-14-dev
SECONDS_EACH="${FUZZ_SECONDS:-45}"
cmake -S "$ROOT/fuzz" -B "$ROOT/build-fuzz" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$ROOT/build-fuzz" -j "$(nproc)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for target in read write; do
  mkdir -p "$work/$target"
  echo "== fuzz_$target for ${SECONDS_EACH}s"
  "$ROOT/build-fuzz/fuzz_$target" -max_total_time="$SECONDS_EACH" -max_len=8192 -timeout=5 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$ROOT/build-fuzz/"  "$work/$target" "$ROOT/fuzz/seeds/$target" 2>&1 |
    grep -E "^(Done|stat::number_of_executed_units|stat::new_units_added|==|SUMMARY|ERROR)|crash|leak|timeout" || true
  test "${PIPESTATUS[0]}" -eq 0
done
