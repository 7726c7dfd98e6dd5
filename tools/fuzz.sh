#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) into build-fuzz and runs each for a bounded time.
#   tools/fuzz.sh [seconds per target = 60]
# Exits non-zero when a target finds a crash, a leak or undefined behaviour;
# the reproducer is left in build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build="build-fuzz"

if ! command -v clang++ >/dev/null; then
  echo "Fuzzing needs clang; tools/setup.sh --ci BUILD_DIR installs it." >&2
  exit 1
fi
configure_log="$(mktemp)"
trap 'rm -f "$configure_log"' EXIT
generator=()
if [ ! -f "$build/CMakeCache.txt" ] && command -v ninja >/dev/null; then generator=(-G Ninja); fi
if ! CC=clang CXX=clang++ cmake -S . -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Debug \
  -DTAVOLIA_FUZZ=ON -DTAVOLIA_TESTS=OFF -DTAVOLIA_SANITIZE=ON -DTAVOLIA_DEBUG_INFO=lines \
  >"$configure_log"; then
  echo "Configuring $build failed; cmake's configure output:" >&2
  cat "$configure_log" >&2
  exit 1
fi
cmake --build "$build" -j"$(nproc)" --target particle_file_fuzz

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/artifacts"

# The demo particle files are the seeds, when the content tool has made them.
corpus="$build/corpus/particle_file"
mkdir -p "$corpus"
cp data/gen/particles/*.psi "$corpus/" 2>/dev/null || true

"$build/tests/fuzz/particle_file_fuzz" "$corpus" -max_total_time="$seconds" \
  -max_len=4096 -artifact_prefix="$build/artifacts/" -print_final_stats=1
