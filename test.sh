#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
# Under CI=true the C++ files must keep the checked-in formatting and the
# game's includes the order of its folders, the suite
# also runs a second time in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer, and the fuzz targets run for a bounded time
# (TAVOLIA_SANITIZE=1 asks for the last two without CI).
set -euo pipefail
cd "$(dirname "$0")"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
jobs="$(nproc)"
# Each test program also runs whole in one process, in a random order: a test
# that leaves state behind for another fails there. The two programs run side
# by side (one core each), each into a log in the build folder; a failure
# names the tests that failed, or the one that was running when the program
# died, and the seed that repeats the order.
one_process() {
  local build_dir="$1" t failed=0
  local -A seed pid
  for t in zest_tests game_tests; do
    seed[$t]=$(( (RANDOM * 32768 + RANDOM) % 99999 + 1 ))
    echo "$build_dir/tests/$t in one process, shuffled with seed ${seed[$t]}"
    "$build_dir/tests/$t" --gtest_shuffle --gtest_random_seed="${seed[$t]}" \
      >"$build_dir/$t.one_process.log" 2>&1 &
    pid[$t]=$!
  done
  for t in zest_tests game_tests; do
    local log="$build_dir/$t.one_process.log" status=0
    wait "${pid[$t]}" || status=$?
    if [ "$status" -eq 0 ]; then
      echo "$t: $(grep -E '^\[==========\] [0-9]+ tests? from .* ran\.' "$log" | sed 's/^\[=*\] //')"
      continue
    fi
    failed=1
    tail -n 60 "$log"
    echo "FAILED: $t in one process (exit status $status, seed ${seed[$t]}, full output in $log)"
    if grep -q '^\[  FAILED  \] .*, listed below:' "$log"; then
      sed -n '/^\[  FAILED  \] .*, listed below:/,$p' "$log" | grep -E '^\[  FAILED  \] [^ ]+\.' || true
    else
      echo "It died in: $(grep -E '^\[ RUN      \]' "$log" | tail -n 1 | sed 's/^\[ RUN      \] //')"
    fi
    echo "Again in the same order: $build_dir/tests/$t --gtest_shuffle --gtest_random_seed=${seed[$t]}"
  done
  return "$failed"
}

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
# Its test programs' own files are compiled at -O1, which takes a fifth less
# time than -O2 and runs them as fast.
debug_info=full test_opt=
if [ "$ci" = true ]; then debug_info=none test_opt=-O1; fi

"${setup[@]}" build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVOLIA_DEBUG_INFO="$debug_info" \
  -DTAVOLIA_TEST_OPT="$test_opt"
(cd build && ctest --output-on-failure -j"$jobs" --timeout 300)
one_process build

if [ "$ci" = true ]; then
  tools/check_format.sh
  tools/check_layers.sh
fi
if [ "$extras" = true ]; then
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  # Built with clang, which compiles this build about twice as fast as GCC
  # (with precompiled headers) and checks the code with a second compiler.
  CC=clang CXX=clang++ "${setup[@]}" build-asan -DCMAKE_BUILD_TYPE=Debug -DTAVOLIA_SANITIZE=ON \
    -DTAVOLIA_DEBUG_INFO=lines
  # Every case of the two test programs runs here in the one-process runs,
  # which spare the start-up of a sanitized process per case; ctest runs only
  # the other tests (the benchmarks' short runs, the repeated slot machine).
  # The particle-file reader takes outside input: it is fuzzed for a bounded
  # time meanwhile, on the core the shorter test program leaves free (its
  # output in build-asan/fuzz.log, shown when it ends).
  tools/fuzz.sh 60 >build-asan/fuzz.log 2>&1 &
  fuzz=$!
  status=0
  one_process build-asan || status=1
  (cd build-asan && ctest --output-on-failure -j"$jobs" --timeout 600 \
    -LE '^(gtest_case|whole_game)$') || status=1
  wait "$fuzz" || { echo "FAILED: tools/fuzz.sh 60"; status=1; }
  cat build-asan/fuzz.log
  exit "$status"
fi
