#!/usr/bin/env bash
# Builds every test with AddressSanitizer + UndefinedBehaviorSanitizer into build-asan/ and runs
# them. Tests that open a real window or sound device load system drivers whose leaks LSan cannot
# name (they are unloaded again), so those few run with leak checks off.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
VP_BUILD_DIR=build-asan VP_BUILD_TYPE=Debug scripts/build.sh -DVP_SANITIZE=ON -DVP_BUILD_BENCH=OFF
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp"
DEVICE_TESTS='Windowed|WindowTest|InputWindowTest|WithADevice'
run() {
  if [ -z "${DISPLAY:-}" ]; then xvfb-run -a -s "-screen 0 1280x720x24" "$@"; else "$@"; fi
}
run ctest --test-dir build-asan --output-on-failure -j "${VP_JOBS:-$(nproc)}" -E "$DEVICE_TESTS"
ASAN_OPTIONS=detect_leaks=0 run ctest --test-dir build-asan --output-on-failure -R "$DEVICE_TESTS"
