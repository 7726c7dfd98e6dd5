#!/usr/bin/env bash
# Makes the pictures of the game's main screens again: builds the screenshot
# program in an existing build folder and runs the game headless on the demo
# content, which walks to the main menu, the hero wall, the city map and a
# level in play and writes each as a PNG.
#   tools/screenshots.sh [build folder = build] [output folder = docs/screenshots]
# Every run plays the same frames (fixed frame time and random seed), so the
# pictures change only when the game or its content does.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
out="${2:-docs/screenshots}"

if [ ! -f "$build/CMakeCache.txt" ]; then
  echo "No build in $build: run tools/setup.sh first, or name the build folder." >&2
  exit 1
fi
cmake --build "$build" --target screenshots
mkdir -p "$out"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$build/tests/screenshots" "$out"
