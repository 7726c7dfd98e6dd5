#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
# Under CI=true the C++ files must keep the checked-in formatting, the suite
# also runs a second time in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer, and the fuzz targets run for a bounded time
# (TAVOLIA_SANITIZE=1 asks for the last two without CI).
set -euo pipefail
cd "$(dirname "$0")"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
jobs="$(nproc)"
# Each test program also runs whole in one process, shuffled (gtest prints the
# seed): a test that leaves state behind for another fails there.
one_process() { for t in zest_tests game_tests; do "$1/tests/$t" --gtest_shuffle; done; }

ci=false
extras=false
if [ "${CI:-}" = "true" ]; then ci=true; fi
if [ "$ci" = true ] || [ "${TAVOLIA_SANITIZE:-}" = "1" ]; then extras=true; fi

# Only the CI checks need clang (sanitizer build, fuzzing) and clang-format.
setup=(tools/setup.sh)
if [ "$extras" = true ]; then setup+=(--ci); fi

# CI's builds are never stepped through in a debugger: the normal build
# carries no debug information, the sanitizer build only line tables (file
# and line in its reports). Debug information is about half of a build.
debug_info=full
if [ "$ci" = true ]; then debug_info=none; fi

"${setup[@]}" build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVOLIA_DEBUG_INFO="$debug_info"
(cd build && ctest --output-on-failure -j"$jobs" --timeout 300)
one_process build

if [ "$ci" = true ]; then
  tools/check_format.sh
fi
if [ "$extras" = true ]; then
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  # Built with clang, which compiles this build about twice as fast as GCC
  # (with precompiled headers) and checks the code with a second compiler.
  CC=clang CXX=clang++ "${setup[@]}" build-asan -DCMAKE_BUILD_TYPE=Debug -DTAVOLIA_SANITIZE=ON \
    -DTAVOLIA_DEBUG_INFO=lines
  (cd build-asan && ctest --output-on-failure -j"$jobs" --timeout 600)
  one_process build-asan
  # The particle-file reader takes outside input: fuzz it for a bounded time.
  tools/fuzz.sh 60
fi
