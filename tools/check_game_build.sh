#!/usr/bin/env bash
# Fails when the player's build (./run.sh: the target game_and_art) would
# compile or link anything of the tests or benchmarks, or would not make the
# game and its art.
#   tools/check_game_build.sh BUILD_DIR   (a build folder configured for Ninja)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="$1"
grep -q -- 'tools/setup.sh --game ' run.sh || { echo "run.sh does not build with --game" >&2; exit 1; }
commands="$(ninja -C "$build_dir" -t commands game_and_art)"
status=0
test_outputs="$(grep -oE -- '-o tests/[^ ]+' <<<"$commands" | head -n 5 || true)"
if [ -n "$test_outputs" ]; then
  echo "the player's build makes files of the tests or benchmarks:" >&2
  echo "$test_outputs" >&2
  status=1
fi
for made in '-o tavolia2 ' '-o tools/artgen '; do
  grep -q -- "$made" <<<"$commands" || { echo "the player's build does not run '$made'" >&2; status=1; }
done
[ "$status" -eq 0 ] && echo "The player's build makes the game and its art, and no test program."
exit "$status"
