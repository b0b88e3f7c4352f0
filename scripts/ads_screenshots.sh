#!/usr/bin/env bash
# Screenshots of the local ad networks' overlays, the end screen's native-ad panel and the test
# store's dialogs, in English at 1280x720, and one sheet of them all (ads_sheet.png, when
# ImageMagick's montage is installed): scripts/ads_screenshots.sh OUT_DIR. Needs a built game.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/ads_screens}"
bin="${VP_BUILD_DIR:-build}/vorplex"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cat >"$work/save.json" <<'JSON'
{"format": 1, "keys": {"TotalCoin": 800, "Tutorialfirstime": "true", "AnalyticsConsent": "true"}}
JSON

# name | screenshot second | flags | input script lines (";" between lines)
screens=(
  "video_main|3.0|--ads videoNetwork.fill=0|0.5 click Popup_DailyrewardOk;1.2 click btnWatchAds"
  "video_main_end|7.0|--ads videoNetwork.fill=0 --ads rewardedVideo.autoClose=-1|0.5 click Popup_DailyrewardOk;1.2 click btnWatchAds"
  "video_second|3.0|--ads rewardedVideo.fill=0|0.5 click Popup_DailyrewardOk;1.2 click btnWatchAds"
  "video_failed|2.6|--ads rewardedVideo.fill=0 --ads videoNetwork.outcome=fail|0.5 click Popup_DailyrewardOk;1.2 click btnWatchAds"
  "interstitial|3.2|--level 1|1.0 click BtnStartGame;2.5 click btnPause"
  "interstitial_skip|5.6|--level 1|1.0 click BtnStartGame;2.5 click btnPause"
  "store_buy|3.0||0.5 click Popup_DailyrewardOk;1.0 click btnShop;1.6 click btnSpecial;2.2 click popup_Special/contentShopSpecial/RemoveAds/btnBuy"
  "store_done|3.4||0.5 click Popup_DailyrewardOk;1.0 click btnShop;1.6 click btnSpecial;2.2 click popup_Special/contentShopSpecial/RemoveAds/btnBuy;3.0 click BtnStoreConfirm"
  "store_pack|3.0||0.5 click Popup_DailyrewardOk;1.0 click btnShop;1.6 click btnPack;2.2 click popup_Pack/Huge/btnBuy"
  "store_declined|4.0|--store outcome=fail --store seconds=1.5|0.5 click Popup_DailyrewardOk;1.0 click btnShop;1.6 click btnPack;2.2 click popup_Pack/Mini/btnBuy"
  "native_panel|11.0|--level 1 --bot --seed 2 --seconds 3 --ads interstitial.fill=0|"
  "interstitial_after_run|10.8|--level 1 --bot --seed 2 --seconds 3|"
)
shots=()
for entry in "${screens[@]}"; do
  IFS='|' read -r name at flags lines <<<"$entry"
  printf '%s\n' "$lines" | tr ';' '\n' >"$work/$name.txt"
  rm -rf "$work/data"
  "$bin" --quiet --data-dir "$work/data" --import-save "$work/save.json"
  # shellcheck disable=SC2086
  "$bin" --headless --quiet --data-dir "$work/data" --lang en --size 1280x720 --input "$work/$name.txt" \
    --seconds "$(echo "$at + 0.2" | bc)" $flags --screenshot "$out/$name.png" --at "$at" || true
  [ -f "$out/$name.png" ] && shots+=("$out/$name.png")
done

# A reinstall: a new data folder holding only the store's receipts asks to restore the specials.
rm -rf "$work/data" "$work/reinstalled"
"$bin" --quiet --data-dir "$work/data" --import-save "$work/save.json"
printf '0.5 click Popup_DailyrewardOk\n1.0 click btnShop\n1.6 click btnSpecial\n2.2 click popup_Special/contentShopSpecial/RemoveAds/btnBuy\n3.0 click BtnStoreConfirm\n' >"$work/buy.txt"
"$bin" --headless --quiet --data-dir "$work/data" --input "$work/buy.txt" --seconds 5
mkdir -p "$work/reinstalled/store"
cp "$work/data/store/receipts.json" "$work/reinstalled/store/"
"$bin" --headless --quiet --data-dir "$work/reinstalled" --lang en --size 1280x720 --seconds 1.7 \
  --screenshot "$out/store_restore.png" --at 1.5 || true
[ -f "$out/store_restore.png" ] && shots+=("$out/store_restore.png")

if command -v montage >/dev/null; then
  montage "${shots[@]}" -tile 3x -geometry 640x360+6+6 -title "Vorplex: local ads and test store" -label '%t' \
    "$out/ads_sheet.png" 2>/dev/null || montage "${shots[@]}" -tile 3x -geometry 640x360+6+6 "$out/ads_sheet.png"
  echo "sheet: $out/ads_sheet.png"
fi
echo "screenshots in $out"
