#!/usr/bin/env bash
# Every C++ file git tracks is as clang-format (with the repository's .clang-format) writes it.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
files=$(git ls-files '*.cpp' '*.h' '*.cc' '*.hpp' 2>/dev/null || true)
[ -n "$files" ] || { echo "check_format: no git checkout here; nothing checked"; exit 0; }
# shellcheck disable=SC2086
if ! clang-format --dry-run -Werror $files; then
  echo "check_format: run clang-format -i on the files above" >&2
  exit 1
fi
echo "check_format: $(wc -w <<<"$files") files formatted"
