#!/usr/bin/env bash
# Screenshots of the shop's tabs and pop-ups, both lucky wheels (menu and end of a run) turning and
# stopped, the sale, the first-purchase offer, the daily gift (closed, opening, open), the calendar
# and the chapter's video bird, in both languages at 1280x720 and 854x480, from a save with bananas
# and a few upgrades: scripts/shop_screenshots.sh OUT_DIR. Needs a built game. With ImageMagick's
# montage installed it also puts each size and language on one sheet (sheet_LANG_SIZE.png).
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/shop_screens}"
bin="${VP_BUILD_DIR:-build}/vorplex"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cat >"$work/save.json" <<'JSON'
{"format": 1, "keys": {"TotalCoin": 5000, "TotalMagnet": 3, "LevelMagnet": 2, "LevelProtect": 5,
 "LevelRhino": 1, "LevelJetpack": 5, "Tutorialfirstime": "true", "AnalyticsConsent": "true"}}
JSON
# Short of bananas, for the menu's "not enough bananas" question (after a free spin that, with the
# seed below, pays no bananas).
cat >"$work/poor.json" <<'JSON'
{"format": 1, "keys": {"TotalCoin": 40, "Tutorialfirstime": "true"}}
JSON

# A new day opens the daily gift first, so each list closes it.
# name, screenshot second, then the clicks (one per 0.3 s from 0.6 s).
screens=(
  "shop_items 2.1 Popup_DailyrewardOk btnShop"
  "shop_powerups 2.4 Popup_DailyrewardOk btnShop btnUpgrade_I"
  "shop_rides 2.4 Popup_DailyrewardOk btnShop btnUpgrade_O"
  "shop_packs 2.4 Popup_DailyrewardOk btnShop btnPack"
  "shop_specials 2.4 Popup_DailyrewardOk btnShop btnSpecial"
  "spin_menu 1.4 Popup_DailyrewardOk btnLuckySpin"
  "spin_menu_turning 3.0 Popup_DailyrewardOk btnLuckySpin Popup_LuckySpin/Body/btnSpin"
  "spin_menu_prize 8.0 Popup_DailyrewardOk btnLuckySpin Popup_LuckySpin/Body/btnSpin"
  "first_purchase 1.4 Popup_DailyrewardOk btnShowPopupFirstRechrage"
  "special_sale 2.0 Popup_DailyrewardOk btnSpecial"
  "shop_buy_bananas 3.3 Popup_DailyrewardOk btnShop btnUpgrade_O popup_Upgrade_O/Jetpack/btnUpgrade btnSpecial btnItems popup_Items/Reborn/btnBuy"
  "gift_closed 1.2"
  "gift_opening 1.3 btnGift"
  "gift_open 2.6 btnGift"
  "calendar 1.8 btnCalendar"
  "calendar_claimed 2.4 btnCalendar Day_1"
  "chapter_bird 3.0 Popup_DailyrewardOk btnPlaySellectChapter"
  "menu_buy_bananas@poor 8.4 Popup_DailyrewardOk btnLuckySpin Popup_LuckySpin/Body/btnSpin 7.6:Popup_LuckySpin/Body/btnSpinByBanana"
)
# The run's wheel: level 1 without the bot dies early; giving up on the revive offer draws the
# wheel one time in three, so the seed is one that draws it. A watched video earns its spin.
run_seed="${VP_SPIN_SEED:-3}"
run_screens=(
  "spin_run 11.1"
  "spin_run_turning 16.3"
  "spin_run_prize 21.0"
)
for size in 1280x720 854x480; do
  for lang in en vi; do
    for entry in "${screens[@]}"; do
      read -r name at clicks <<<"$entry"
      save="save"
      if [[ "$name" == *@* ]]; then save="${name#*@}" name="${name%@*}"; fi
      script="$work/$name.txt"
      : >"$script"
      t=0.6
      for c in $clicks; do
        # "T:NAME" clicks at T; plain names follow one another 0.3 s apart.
        if [[ "$c" == *:* ]]; then t="${c%%:*}" c="${c#*:}"; fi
        printf '%s click %s\n' "$t" "$c" >>"$script"
        t=$(echo "$t + 0.3" | bc)
      done
      rm -rf "$work/data"
      "$bin" --quiet --data-dir "$work/data" --import-save "$work/$save.json"
      "$bin" --headless --quiet --seed "${VP_MENU_SEED:-2}" --data-dir "$work/data" --lang "$lang" --size "$size" \
        --input "$script" \
        --seconds "$(echo "$at + 0.2" | bc)" --screenshot "$out/${name}_${lang}_${size}.png" --at "$at"
    done
    # The run's wheel: start, die (about 9 s in), give up, watch the wheel's video, spin.
    for entry in "${run_screens[@]}"; do
      read -r name at <<<"$entry"
      rm -rf "$work/data"
      "$bin" --quiet --data-dir "$work/data" --import-save "$work/save.json"
      printf '%s\n' "0.5 click BtnStartGame" "10.6 click BtnGiveUp" "11.3 click PopupSpin/Body/btnWatchAds" \
        "14.8 click PopupSpin/Body/btnSpin" >"$work/run.txt"
      "$bin" --headless --quiet --data-dir "$work/data" --lang "$lang" --size "$size" --seed "$run_seed" \
        --level 1 --input "$work/run.txt" --seconds "$(echo "$at + 0.2" | bc)" \
        --screenshot "$out/${name}_${lang}_${size}.png" --at "$at"
    done
    if command -v montage >/dev/null; then
      rm -f "$out/sheet_${lang}_${size}.png"
      montage "$out"/*_"${lang}_${size}".png -tile 5x -geometry 427x240+4+4 -background '#2B1D14' \
        "$out/sheet_${lang}_${size}.png"
    fi
  done
done
echo "screenshots in $out"
