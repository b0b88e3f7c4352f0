#!/usr/bin/env bash
# Screenshots of the service screens of the menu in English and Vietnamese: the analytics question
# of the first launch, the settings page with its analytics switch, the game-services achievements
# and leaderboard, and the more-games box (filled from a local score server and icon files when
# port 8765 is free, waiting otherwise). With ImageMagick's montage they are also put on one sheet.
#   bash scripts/services_screenshots.sh [BUILD_DIR] [OUT_DIR] [WxH]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
out="${2:-$build/services_screens}"
size="${3:-1280x720}"
game="$build/vorplex"
[ -x "$game" ] || { echo "services_screenshots: no game at $game; build first" >&2; exit 1; }
mkdir -p "$out"
work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# The score server the build's setting names (Config/Server: 127.0.0.1:8765) with three games whose
# icons a small web server hands out.
mkdir -p "$work/icons"
cp "$build/art_png/menu/icon_games.png" "$work/icons/kart.png" 2>/dev/null || true
cp "$build/art_png/menu/icon_trophy.png" "$work/icons/tower.png" 2>/dev/null || true
cp "$build/art_png/menu/icon_spin.png" "$work/icons/puzzle.png" 2>/dev/null || true
icon_port=8766
(cd "$work/icons" && exec python3 -m http.server "$icon_port" --bind 127.0.0.1 >/dev/null 2>&1) &
pids+=($!)
cat >"$work/games.json" <<JSON
{"version": 1, "games": [
 {"name": "Vorplex Kart", "icon": "http://127.0.0.1:$icon_port/kart.png", "platforms": ["android"]},
 {"name": "Vorplex Tower", "icon": "http://127.0.0.1:$icon_port/tower.png", "platforms": ["android", "ios"]},
 {"name": "Vorplex Puzzle", "icon": "http://127.0.0.1:$icon_port/puzzle.png", "platforms": ["ios"]}]}
JSON
"$build/vorplex-scores" --db "$work/scores.db" --port 8765 --more-games "$work/games.json" --log-level error \
  >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do
  curl -s -o /dev/null "http://127.0.0.1:$icon_port/kart.png" && curl -s -o /dev/null -d table=MoreGame \
    http://127.0.0.1:8765/Vorplex/GetMoreGame.php && break
  sleep 0.1
done

answered='{"format": 1, "keys": {"AnalyticsConsent": "true"}}'
echo "$answered" >"$work/answered.json"
# A signed-in player with some progress on the local game services.
services_state='{"version": 1, "signedIn": true,
 "achievements": {"CgkIvpx0rplexgEA01": {"steps": 0, "unlocked": true},
                  "CgkIvpx0rplexgEA04": {"steps": 0, "unlocked": true},
                  "CgkIvpx0rplexgEA07": {"steps": 1750, "unlocked": false},
                  "CgkIvpx0rplexgEA08": {"steps": 1000, "unlocked": true},
                  "CgkIvpx0rplexgEA09": {"steps": 12, "unlocked": false},
                  "CgkIvpx0rplexgEA10": {"steps": 3, "unlocked": false}},
 "leaderboards": {"CgkIvpx0rplexgEA11": [
   {"player": "You", "score": 2480, "time": "2027-01-02T10:00:00Z"},
   {"player": "You", "score": 1365, "time": "2027-01-01T10:00:00Z"},
   {"player": "You", "score": 712, "time": "2026-12-30T10:00:00Z"}]}}'

# name, screenshot second, whether the question was answered before, then the clicks (0.3 s apart).
# A name starting with "~" runs in a window (under xvfb-run without a display): the web requests
# answer in wall-clock time, which a headless run outpaces.
screens=(
  "consent_question 0.8 no"
  "settings_analytics 1.5 yes btnTutorialNo btnSetting"
  "game_services_achievements 1.8 yes btnTutorialNo btnGoogleSv btnAchivementGoogleSevice"
  "game_services_leaderboard 1.8 yes btnTutorialNo btnGoogleSv btnLeaderbroad"
  "~more_games 3.0 yes btnTutorialNo btnSetting btnMoreGame"
)
shots=()
for lang in en vi; do
  for entry in "${screens[@]}"; do
    read -r name at answer clicks <<<"$entry"
    script="$work/$name.txt"
    : >"$script"
    t=0.3
    for c in $clicks; do
      printf '%s click %s\n' "$t" "$c" >>"$script"
      t=$(echo "$t + 0.3" | bc)
    done
    rm -rf "$work/data"
    mkdir -p "$work/data"
    [ "$answer" = yes ] && "$game" --quiet --data-dir "$work/data" --import-save "$work/answered.json"
    echo "$services_state" >"$work/data/game_services.json"
    mode=(--headless)
    if [[ $name == ~* ]]; then
      name="${name#\~}"
      mode=()
      [ -n "${DISPLAY:-}" ] || mode=(--xvfb)
    fi
    png="$out/${name}_${lang}_${size}.png"
    args=(--quiet --data-dir "$work/data" --lang "$lang" --size "$size" --input "$script"
      --seconds "$(echo "$at + 0.2" | bc)" --screenshot "$png" --at "$at")
    if [ "${mode[0]:-}" = --xvfb ]; then
      xvfb-run -a "$game" "${args[@]}"
    else
      "$game" "${mode[@]}" "${args[@]}"
    fi
    shots+=("$png")
  done
done
if command -v montage >/dev/null; then
  montage "${shots[@]}" -tile 5x -geometry 640x360+4+4 "$out/services_sheet.png"
  echo "sheet: $out/services_sheet.png"
fi
echo "screenshots in $out"
