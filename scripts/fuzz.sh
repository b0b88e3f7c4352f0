#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang into build-fuzz/ (or $VP_FUZZ_DIR) and runs them.
#   scripts/fuzz.sh smoke          each target for a few seconds, seeded, from fuzz/corpus (the test run)
#   scripts/fuzz.sh campaign [N]   N inputs per target (default 1000000), $VP_JOBS targets at a time;
#                                  the figures go to build-fuzz/campaign/<target>.log
# A find (crash, sanitizer report, leak, timeout) fails the run; its input is kept in
# build-fuzz/artifacts/ for `build-fuzz/fuzz_<target> <file>` to replay.
set -euo pipefail
cd "$(dirname "$0")/.."
MODE="${1:-smoke}"
RUNS="${2:-1000000}"
DIR="${VP_FUZZ_DIR:-build-fuzz}"
JOBS="${VP_JOBS:-$(nproc)}"
TARGETS=(content models input_script image_header save_import)

cmake -S fuzz -B "$DIR" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$DIR" -j "$JOBS" >/dev/null
mkdir -p "$DIR/artifacts"

run() {  # target, log, libFuzzer options...
  local t=$1 log=$2
  shift 2
  local found="$DIR/found/$t"  # new inputs; fuzz/corpus stays as it is in the repository
  mkdir -p "$found"
  if ! "$DIR/fuzz_$t" "$found" "fuzz/corpus/$t" -artifact_prefix="$DIR/artifacts/$t-" -max_len=65536 \
    -rss_limit_mb=1024 -timeout=10 -print_final_stats=1 "$@" >"$log" 2>&1; then
    echo "fuzz: $t found a fault (log: $log)" >&2
    tail -40 "$log" >&2
    return 1
  fi
  echo "fuzz: $t: $(grep -m1 'stat::number_of_executed_units' "$log" | awk '{print $2}') inputs, no fault"
}

case "$MODE" in
  smoke)
    mkdir -p "$DIR/smoke"
    status=0
    for t in "${TARGETS[@]}"; do
      rm -rf "$DIR/found/$t"
      run "$t" "$DIR/smoke/$t.log" -seed=1 -runs=20000 -max_total_time=8 || status=1
    done
    exit $status
    ;;
  campaign)
    mkdir -p "$DIR/campaign"
    pids=()
    status=0
    for t in "${TARGETS[@]}"; do
      while (($(jobs -rp | wc -l) >= JOBS)); do sleep 1; done
      run "$t" "$DIR/campaign/$t.log" -seed=12 -runs="$RUNS" &
      pids+=($!)
    done
    for p in "${pids[@]}"; do wait "$p" || status=1; done
    exit $status
    ;;
  *)
    echo "usage: scripts/fuzz.sh smoke | campaign [inputs per target]" >&2
    exit 2
    ;;
esac
