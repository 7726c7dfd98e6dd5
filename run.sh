#!/usr/bin/env bash
# Installs what is missing, builds the game and its art (not the tests), and
# starts the game.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh --game build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVOLIA_DEBUG_INFO=full
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${SDL_VIDEODRIVER:-}" ]; then
  echo "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set)."
  echo "The game needs a graphical session to open its window; run ./run.sh from a desktop,"
  echo "or ./test.sh to run the headless test suite."
  exit 1
fi
exec build/tavolia2 "$@"
