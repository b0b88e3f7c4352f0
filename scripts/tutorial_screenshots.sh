#!/usr/bin/env bash
# Screenshots of every step of the tutorial in both languages at 854x480 and 1280x720, with one
# contact sheet per language and size: scripts/tutorial_screenshots.sh OUT_DIR. Needs a built game.
# The steps are played by an input script (the button scheme, the default) and, for the three
# gestures, once more in the touch scheme; each step waits for its answer with the game stopped,
# so the screenshot times only need to fall between an instruction and its answer.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/tutorial_screens}"
bin="${VP_BUILD_DIR:-build}/vorplex"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cat >"$work/buttons.txt" <<'TXT'
0.3 click btnSkipTutorial
5.07 click Group/Up
8.00 click Group/Up
8.97 click Group/Up
12.10 click Group/Down
15.58 click Group/Power
18.48 click UseMagnet
18.88 click BtnBuy
19.28 click UseMagnet
22.50 click UseProtect
22.90 click BtnBuy
23.30 click UseProtect
26.92 click UseX2Banana
27.32 click BtnBuy
27.72 click UseX2Banana
TXT
# The touch scheme: the same answers as gestures on the screen.
sed -e 's/click Group\/Up/tap/' -e 's/click Group\/Down/swipe_down/' -e 's/click Group\/Power/swipe_right/' \
  "$work/buttons.txt" >"$work/touch.txt"
printf '0.3 click btnSkipTutorial\n5.07 click Group/Down\n' >"$work/die.txt"
for k in 1 2 3 4; do
  : >"$work/slides$k.txt"
  for i in $(seq 1 "$k"); do printf '%s click btnNextImg\n' "$(echo "0.2 * $i" | bc)" >>"$work/slides$k.txt"; done
done
printf '{"format": 1, "keys": {"ModePlaySelect": 2}}\n' >"$work/touch.json"

# name, script, second, touch scheme (1) or not (0)
shots=(
  "01_slide_jump none 0.3 0"
  "02_slide_double_jump slides1 0.4 0"
  "03_slide_drop slides2 0.6 0"
  "04_slide_surf slides3 0.8 0"
  "05_slide_powerups slides4 1.0 0"
  "06_jump buttons 4.9 0"
  "07_double_jump_first buttons 7.8 0"
  "08_double_jump_second buttons 8.8 0"
  "09_drop buttons 11.9 0"
  "10_surf buttons 15.4 0"
  "11_magnet_button buttons 18.3 0"
  "12_magnet_shop buttons 18.7 0"
  "13_magnet_use buttons 19.1 0"
  "14_shield buttons 22.3 0"
  "15_double_bananas buttons 26.7 0"
  "16_rhino buttons 31.5 0"
  "17_finish buttons 39 0"
  "18_failed die 9 0"
  "19_jump_touch touch 4.9 1"
  "20_drop_touch touch 11.9 1"
  "21_surf_touch touch 15.4 1"
)
for size in 854x480 1280x720; do
  for lang in en vi; do
    pics=()
    for entry in "${shots[@]}"; do
      read -r name script at touch <<<"$entry"
      rm -rf "$work/data"
      [[ $touch == 1 ]] && "$bin" --quiet --data-dir "$work/data" --import-save "$work/touch.json"
      args=(--headless --quiet --data-dir "$work/data" --tutorial --seed 1 --lang "$lang" --size "$size"
        --seconds "$(echo "$at + 0.2" | bc)" --screenshot "$out/${name}_${lang}_${size}.png" --at "$at")
      [[ $script != none ]] && args+=(--input "$work/$script.txt")
      "$bin" "${args[@]}"
      pics+=("$out/${name}_${lang}_${size}.png")
    done
    if command -v montage >/dev/null; then
      montage "${pics[@]}" -tile 4x -geometry 427x240+4+4 -background '#222' "$out/sheet_${lang}_${size}.png"
    fi
  done
done
echo "screenshots in $out"
