#!/usr/bin/env bash
# The README's play command must start the binary the build writes: checks that scripts/play.sh and the
# README name the built game, then runs the play script's exact command line headless for a moment.
# Usage: check_play_path.sh SOURCE_DIR BUILD_DIR BUILT_BINARY
set -euo pipefail
src="$1" build="$2" built="$3"
fail() { echo "check_play_path: $*" >&2; exit 1; }
head -n 3 "$src/README.md" | grep -q "bash scripts/play.sh" || fail "README's first lines lack 'bash scripts/play.sh'"
head -n 3 "$src/README.md" | grep -q "bash scripts/test.sh" || fail "README's first lines lack 'bash scripts/test.sh'"
line=$(grep -E '^exec ' "$src/scripts/play.sh") || fail "scripts/play.sh has no exec line"
# The exec line names the binary relative to the build folder: "${VP_BUILD_DIR:-build}/<path>".
rel=$(sed -E 's/^exec "\$\{VP_BUILD_DIR:-build\}\/([^"]+)".*/\1/' <<<"$line")
[ "$rel" != "$line" ] || fail "cannot read the binary path from: $line"
[ "$(realpath "$build/$rel")" = "$(realpath "$built")" ] ||
  fail "scripts/play.sh runs build/$rel but the build writes $built"
grep -q "build/$rel --help" "$src/README.md" || fail "README does not name build/$rel"
cd "$src"
VP_BUILD_DIR="$build" "$build/$rel" --headless --seconds 1 --data-dir "$(mktemp -d)" --report - >/dev/null
echo "check_play_path: build/$rel is the built game and starts"
