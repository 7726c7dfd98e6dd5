#!/usr/bin/env bash
# Fails, naming file, line and include, when a file of game/ includes a header
# of a game folder above its own in the order below (or of a folder the order
# does not name). A folder includes only folders below it and the engine; a
# lower folder reaches a higher one only through a hook it declares itself,
# which game/app fills at start-up. The program's main (game/main.cpp) stands
# above every folder.
#   tools/check_layers.sh [root]    checks root/game (default: this checkout)
#   tools/check_layers.sh --self-test
set -euo pipefail

# The order, bottom to top.
readonly ORDER="shell backgrounds field level level_windows city city_windows wall frontend app"

# Each folder's rank in ORDER, 0 at the bottom. Looked up in place: a
# command substitution per include forked a shell thousands of times.
declare -A RANK=()
i=0
for f in $ORDER; do
  RANK[$f]=$i
  i=$((i + 1))
done
readonly TOP=$i  # the rank of a file directly in game/: the program itself

# Checks root $1; prints every upward include and answers 1 when there is one.
check() {
  local root=$1 bad=0 file rel folder own line include target up rest
  local -a files=()
  local -A own_of=()
  while IFS= read -r -d '' file; do
    rel=${file#"$root"/}
    folder=${rel#game/}
    if [ "$folder" = "${folder#*/}" ]; then
      own_of[$file]=$TOP
    else
      folder=${folder%%/*}
      if [ -z "${RANK[$folder]:-}" ]; then
        echo "$rel: the folder game/$folder is not in the order of tools/check_layers.sh"
        bad=1
        continue
      fi
      own_of[$file]=${RANK[$folder]}
    fi
    files+=("$file")
  done < <(find "$root/game" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
  [ "${#files[@]}" -gt 0 ] || return $bad
  # One grep for every file: each include comes as the file's name, a NUL,
  # then "line:include".
  while IFS= read -r -d '' file && IFS= read -r rest; do
    line=${rest%%:*}
    include=${rest#*:}
    target=${include#*\"}
    target=${target%%\"*}
    [ "$target" = "${target#*/}" ] && continue  # no folder: the engine or a neighbour
    target=${target%%/*}
    [ -d "$root/game/$target" ] || continue     # not a game folder (the engine's own)
    up=${RANK[$target]:-}
    own=${own_of[$file]}
    if [ -z "$up" ] || [ "$up" -gt "$own" ]; then
      echo "${file#"$root"/}:$line: ${include#"${include%%[![:space:]]*}"}"
      bad=1
    fi
  done < <(grep -nHZ '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "${files[@]}" || true)
  return $bad
}

self_test() {
  local dir out
  dir=$(mktemp -d)
  trap 'rm -rf "$dir"' RETURN
  mkdir -p "$dir/game/shell" "$dir/game/level" "$dir/game/app"
  printf '#pragma once\n' >"$dir/game/shell/timers.h"
  printf '#include "shell/timers.h"\n#include "z_core.h"\n#include "own.h"\n' >"$dir/game/level/flow.cpp"
  printf '#include "level/flow.h"\n#include "shell/timers.h"\n' >"$dir/game/app/entry.cpp"
  printf '#include "app/entry.h"\n' >"$dir/game/main.cpp"
  if ! out=$(check "$dir"); then
    echo "self-test: a tree whose includes all point down failed:" >&2
    echo "$out" >&2
    return 1
  fi
  # An include of a higher folder, indented as in a conditional block.
  printf '#include "z_log.h"\n  #  include "app/entry.h"\n' >"$dir/game/shell/timers.cpp"
  if out=$(check "$dir"); then
    echo "self-test: an upward include passed" >&2
    return 1
  fi
  if [ "$out" != 'game/shell/timers.cpp:2: #  include "app/entry.h"' ]; then
    echo "self-test: the upward include was reported as: $out" >&2
    return 1
  fi
  rm "$dir/game/shell/timers.cpp"
  # A folder the order does not name.
  mkdir -p "$dir/game/museum"
  printf '#include "shell/timers.h"\n' >"$dir/game/museum/hall.cpp"
  if out=$(check "$dir") || [ "${out#*game/museum is not in the order}" = "$out" ]; then
    echo "self-test: a folder outside the order was not reported: $out" >&2
    return 1
  fi
  echo "check_layers self-test passed."
}

if [ "${1:-}" = "--self-test" ]; then
  self_test
  exit
fi
root=${1:-"$(cd "$(dirname "$0")/.." && pwd)"}
if ! check "$root"; then
  echo "Includes run upward in the order: $ORDER (bottom to top)." >&2
  exit 1
fi
echo "Every include of game/ points down the order of folders."
