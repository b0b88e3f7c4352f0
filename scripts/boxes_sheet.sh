#!/usr/bin/env bash
# Screenshots of every box, form, row and pop-up of the run, in English and Vietnamese, taken
# from the real game on fresh data folders: the bot or a short input script brings each one up.
#   bash scripts/boxes_sheet.sh [BUILD_DIR] [OUT_DIR] [WxH]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
out="${2:-$build/boxes_sheet}"
size="${3:-1280x720}"
game="$build/vorplex"
if [ ! -x "$game" ]; then
  echo "boxes_sheet: no game at $game; build first (bash scripts/build.sh)" >&2
  exit 1
fi
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# shot NAME AT "SCRIPT LINES" ARGS...
shot() {
  local name="$1" at="$2" script="$3"
  shift 3
  for lang in en vi; do
    local data="$work/$name-$lang"
    rm -rf "$data" && mkdir -p "$data"
    printf '%b\n' "$script" >"$work/$name.txt"
    "$game" --headless --quiet --lang "$lang" --data-dir "$data" --size "$size" --input "$work/$name.txt" \
      --screenshot "$out/${name}_$lang.png" --at "$at" --seconds "$(echo "$at + 0.2" | bc)" "$@"
    echo "$out/${name}_$lang.png"
  done
}

# The level panel with its mission rows, before the run.
shot info_map 0.6 "" --level 1 --seed 1
# The pause box of a level run and of an endless run.
shot box_pause 1.6 "0.5 click BtnStartGame\n1.0 pause" --level 1 --seed 1
shot box_pause_endless 1.6 "1.0 pause" --endless --seed 1
# The in-run shop: the magnet button with none left.
shot mini_shop 1.6 "0.5 click BtnStartGame\n1.0 click UseMagnet" --level 1 --seed 1
# No jumps: the monkey falls into the first pit; the revive offer, then (seed 2 skips the spin)
# the failed screen once the 20 s have run out.
shot box_save_me 12 "0.5 click BtnStartGame" --level 1 --seed 2
shot form_level_failed 36 "0.5 click BtnStartGame" --level 1 --seed 2
# The bot wins level 1: the stars, then the rows' claim opens the bonus chest.
shot form_level_complete 31.5 "40 focus on" --level 1 --bot --seed 1
shot popup_item_bonus 33.5 "31.0 click Row0/Box\n40 focus on" --level 1 --bot --seed 1
# The boar met on its introduction level (the bot reads on after a second).
shot popup_unlock_new_object 13.7 "" --level 2 --bot --seed 1
# The last level won: the final congratulation over the complete screen.
shot popup_level60 89.5 "100 focus on" --level 60 --bot --seed 1
# The endless result with a new record (the bot stops playing at 20 s).
shot form_endless_complete 45 "60 focus on" --endless --bot --seed 1 --seconds 20
