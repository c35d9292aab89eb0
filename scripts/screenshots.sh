#!/usr/bin/env bash
# Makes the README's pictures from the game itself, with SDL's offscreen video driver (no display
# needed): docs/screenshots/{menu,level,carrig}.png. Run after a build (scripts/dev.sh play or
# test builds one); `scripts/screenshots.sh BUILD_DIR` names another build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
game="$build/truckgame"
[ -x "$game" ] || { echo "screenshots: no $game; build first" >&2; exit 2; }
out=docs/screenshots
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# Small pictures keep the repository light; fixed frames of --dt keep them the same every time.
shot() {  # name scene frames [input-script]
    local args=(--size 640x360 --scene "$2" --frames "$3" --data-dir "$data/$1" --screenshot "$out/$1.png")
    [ -n "${4:-}" ] && args+=(--input "$4")
    SDL_VIDEODRIVER=offscreen "$game" "${args[@]}" 2>/dev/null
    echo "$out/$1.png"
}

# A gamepad's focus on the first level button shows the menus' desktop look.
cat >"$data/menu.json" <<'JSON'
{"events": [{"frame": 2, "type": "pad", "connected": 1},
            {"frame": 5, "type": "pad", "button": "DpadDown", "action": "down"},
            {"frame": 7, "type": "pad", "button": "DpadDown", "action": "up"}]}
JSON
# A trailer level (17 starts hitched) mid-drive up the yard road, past the task card's first
# 5 s: drive on and steer a little to the right with the keys.
cat >"$data/level.json" <<'JSON'
{"events": [{"frame": 10, "type": "key", "key": "W", "action": "down"},
            {"frame": 330, "type": "key", "key": "D", "action": "down"},
            {"frame": 345, "type": "key", "key": "D", "action": "up"}]}
JSON
cat >"$data/carrig.json" <<'JSON'
{"events": [{"frame": 10, "type": "key", "key": "W", "action": "down"},
            {"frame": 60, "type": "key", "key": "A", "action": "down"}]}
JSON
shot menu main_menu 20 "$data/menu.json"
shot level level_17 400 "$data/level.json"
shot carrig carrig 90 "$data/carrig.json"
