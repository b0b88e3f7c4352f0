#!/usr/bin/env bash
# Builds the request-handler fuzz target with clang (libFuzzer + ASan + UBSan) and runs it.
#   server/fuzz/run.sh [runs=1000000] [jobs=1]
# Needs clang and libfuzzer-14-dev (Debian). Crashes, if any, are written to build-fuzz/out/.
set -euo pipefail
cd "$(dirname "$0")/../.."
RUNS="${1:-1000000}"
OUT=build-fuzz
mkdir -p "$OUT/out"
SRCS=$(ls server/*.cpp | grep -v '/main.cpp$')
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I. \
  $SRCS server/fuzz/RequestHandlerFuzz.cpp -o "$OUT/request_handler_fuzz" \
  $(pkg-config --cflags --libs libmicrohttpd libpq sqlite3)
CORPUS="$OUT/corpus"
mkdir -p "$CORPUS"
cp -n server/fuzz/corpus/* "$CORPUS"/ 2>/dev/null || true
"$OUT/request_handler_fuzz" -runs="$RUNS" -max_len=4096 -artifact_prefix="$OUT/out/" "$CORPUS"
