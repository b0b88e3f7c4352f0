#!/usr/bin/env bash
# Screenshots of every obstacle, enemy and pick-up kind (Scenes/KindsSheet), one PNG per
# background set: jungle (level 1), river (level 6) and volcano (level 5).
#   bash scripts/kinds_sheet.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
out="${2:-$build/kinds_sheet}"
game="$build/vorplex"
if [ ! -x "$game" ]; then
  echo "kinds_sheet: no game at $game; build first (bash scripts/build.sh)" >&2
  exit 1
fi
mkdir -p "$out"
for set in jungle:1 river:6 volcano:5; do
  name="${set%%:*}"
  level="${set##*:}"
  # A tenth of a second in: every skeleton is awake, nothing has moved far yet.
  "$game" --headless --quiet --seed 1 --scene KindsSheet --level "$level" --size 1600x1200 \
    --screenshot "$out/kinds_$name.png" --at 0.1 --seconds 0.2
  echo "$out/kinds_$name.png"
done
