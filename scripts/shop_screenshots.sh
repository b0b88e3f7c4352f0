#!/usr/bin/env bash
# Screenshots of the shop's tabs and pop-ups and the menu's lucky wheel in both languages at 1280x720 and 854x480, from a save
# with bananas and a few upgrades: scripts/shop_screenshots.sh OUT_DIR. Needs a built game.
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
)
for size in 1280x720 854x480; do
  for lang in en vi; do
    for entry in "${screens[@]}"; do
      read -r name at clicks <<<"$entry"
      script="$work/$name.txt"
      : >"$script"
      t=0.6
      for c in $clicks; do
        printf '%s click %s\n' "$t" "$c" >>"$script"
        t=$(echo "$t + 0.3" | bc)
      done
      rm -rf "$work/data"
      "$bin" --quiet --data-dir "$work/data" --import-save "$work/save.json"
      "$bin" --headless --quiet --data-dir "$work/data" --lang "$lang" --size "$size" --input "$script" \
        --seconds "$(echo "$at + 0.2" | bc)" --screenshot "$out/${name}_${lang}_${size}.png" --at "$at"
    done
  done
done
echo "screenshots in $out"
