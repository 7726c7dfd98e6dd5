#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
# Under CI=true the suite also runs a second time in a build with
# AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzz targets run
# for a bounded time.
set -euo pipefail
cd "$(dirname "$0")"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
jobs="$(nproc)"

tools/setup.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
(cd build && ctest --output-on-failure -j"$jobs" --timeout 300)

if [ "${CI:-}" = "true" ] || [ "${TAVOLIA_SANITIZE:-}" = "1" ]; then
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  tools/setup.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DTAVOLIA_SANITIZE=ON
  (cd build-asan && ctest --output-on-failure -j"$jobs" --timeout 600)
  # The particle-file reader takes outside input: fuzz it for a bounded time.
  tools/fuzz.sh 60
fi
