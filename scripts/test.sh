#!/usr/bin/env bash
# Sets up, builds and runs every test. Without a display the tests run under xvfb-run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# CI builds lean (no benchmarks, no debug info) to keep a clean run short on small machines, and
# holds the tree to what it already passes: no warnings.
if [ -n "${CI:-}" ]; then
  scripts/build.sh -DVP_BUILD_BENCH=OFF -DVP_DEBUG_INFO=OFF -DVP_WERROR=ON
else
  scripts/build.sh
fi
# The score server's tests also run on PostgreSQL: a throw-away cluster, stopped however the run ends.
source server/scripts/pg_cluster.sh
if pg_cluster_start; then
  trap pg_cluster_stop EXIT
  trap 'exit 130' INT TERM
  export VP_TEST_POSTGRES="$PG_CLUSTER_CONNINFO"
elif [ -n "${CI:-}" ]; then
  exit 1
else
  echo "test: no PostgreSQL cluster; the score server's PostgreSQL cases are skipped" >&2
fi
BUILD_DIR="${VP_BUILD_DIR:-build}"
JOBS="${VP_JOBS:-$(nproc)}"
CTEST=(ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$JOBS" "$@")
if [ -z "${DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1280x720x24" "${CTEST[@]}"
else
  "${CTEST[@]}"
fi
# A short seeded run of each fuzz target (clang build of its own in build-fuzz/).
scripts/fuzz.sh smoke
