#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing) and
# configures + builds the project into the given build folder.
#   tools/setup.sh [--ci] [--game] BUILD_DIR [extra cmake arguments...]
# --ci also installs what only the CI run uses: clang with its sanitizer and
# fuzzer runtimes and its linker (tools/fuzz.sh) and clang-format
# (tools/check_format.sh). --game builds only the game and the art it reads
# (the target game_and_art), not the tests and benchmarks.
# The build shows its progress a tenth at a time, and its warnings and errors
# as they come; its whole output is in BUILD_DIR/build.log.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  g++ cmake make ninja-build pkg-config
  liblua5.1-0-dev libboost-dev
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libgtest-dev
  fonts-dejavu-core
  libegl1 libegl-mesa0 libgl1-mesa-dri libgles2
)
CI_PACKAGES=(clang libclang-rt-14-dev lld clang-format)

targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --ci) PACKAGES+=("${CI_PACKAGES[@]}"); shift ;;
    --game) targets=(--target game_and_art); shift ;;
    *) break ;;
  esac
done
if [ $# -lt 1 ]; then
  echo "usage: tools/setup.sh [--ci] [--game] BUILD_DIR [cmake arguments...]" >&2
  exit 2
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi

build_dir="$1"; shift
# Configuring prints a long list of checks that only matters when it fails:
# kept aside and shown then (its errors and warnings are shown as they come).
configure_log="$(mktemp)"
trap 'rm -f "$configure_log"' EXIT
# A new build folder is made for Ninja, which keeps the compilers busier
# than make and spends less time on its own; a folder configured before keeps
# the generator it has.
generator=()
if [ ! -f "$build_dir/CMakeCache.txt" ] && command -v ninja >/dev/null; then generator=(-G Ninja); fi
if ! cmake -S . -B "$build_dir" "${generator[@]}" "$@" >"$configure_log"; then
  echo "Configuring $build_dir failed; cmake's configure output:" >&2
  cat "$configure_log" >&2
  exit 1
fi
cmake --build "$build_dir" -j"$(nproc)" "${targets[@]}" 2>&1 |
  tools/progress.sh "$build_dir/build.log" "Building $build_dir"
