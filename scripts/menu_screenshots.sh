#!/usr/bin/env bash
# Screenshots of the menu screens in both languages at 1280x720 and 854x480 (fresh saves), for
# looking at the layout: scripts/menu_screenshots.sh OUT_DIR. Needs a built game.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/menu_screens}"
bin="${VP_BUILD_DIR:-build}/vorplex"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A save with a reached player level and a done task, for the gift and the reward button.
cat >"$work/progress.json" <<'JSON'
{"format": 1, "keys": {"ExpPlayer": 150, "TotalCoin": 1234, "CollectMagnet": 0,
 "TaskData": [1,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,2,0,0,0,0,0,0,1,0,0,0,0,0,0,1,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1,0,0,0,0],
 "AnalyticsConsent": "true",
 "LevelData": [3,2,1,3,0,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1]}}
JSON

echo '{"format": 1, "keys": {"AnalyticsConsent": "true"}}' >"$work/answered.json"

# name, screenshot second, then the clicks (one per 0.3 s from 0.3 s; "key:NAME" presses a key).
# A name starting with "+" starts from the save above instead of a fresh one.
screens=(
  "menu 1.2 btnTutorialNo"
  "tutorial_invitation 0.8"
  "chapter_page1 1.5 btnTutorialNo btnPlaySellectChapter"
  "chapter_page5 1.8 btnTutorialNo btnPlaySellectChapter btnBack"
  "level_locked 1.8 btnTutorialNo btnPlaySellectChapter Level2"
  "level_info 2.2 btnTutorialNo btnPlaySellectChapter key:right key:i"
  "loading 1.6 btnTutorialNo btnPlaySellectChapter Level1"
  "settings 1.5 btnTutorialNo btnSetting"
  "language_box 1.8 btnTutorialNo btnSetting btnLanguage"
  "control_box 1.8 btnTutorialNo btnSetting btnSellectcontrol"
  "credits 1.8 btnTutorialNo btnSetting btnCredit"
  "achievements 1.5 btnTutorialNo btnAchivement"
  "stand_in 1.5 btnTutorialNo btnLuckySpin"
  "quit 1.5 btnTutorialNo key:escape"
  "+chapter_progress 1.5 btnTutorialNo btnPlaySellectChapter"
  "+achievements_reward 1.5 btnTutorialNo btnAchivement"
  "+gift 1.4 btnTutorialNo btnAchivement btnGift"
)
for size in 1280x720 854x480; do
  for lang in en vi; do
    for entry in "${screens[@]}"; do
      read -r name at clicks <<<"$entry"
      script="$work/$name.txt"
      : >"$script"
      t=0.3
      for c in $clicks; do
        if [[ $c == key:* ]]; then
          printf '%s key %s down\n' "$t" "${c#key:}" >>"$script"
          printf '%s key %s up\n' "$(echo "$t + 0.05" | bc)" "${c#key:}" >>"$script"
        else
          printf '%s click %s\n' "$t" "$c" >>"$script"
        fi
        t=$(echo "$t + 0.3" | bc)
      done
      rm -rf "$work/data"
      if [[ $name == +* ]]; then
        name="${name#+}"
        "$bin" --quiet --data-dir "$work/data" --import-save "$work/progress.json"
      else
        # A fresh save whose player answered the analytics question (scripts/services_screenshots.sh shows it).
        "$bin" --quiet --data-dir "$work/data" --import-save "$work/answered.json"
      fi
      "$bin" --headless --quiet --data-dir "$work/data" --lang "$lang" --size "$size" --input "$script" \
        --seconds "$(echo "$at + 0.2" | bc)" --screenshot "$out/${name}_${lang}_${size}.png" --at "$at"
    done
  done
done
echo "screenshots in $out"
