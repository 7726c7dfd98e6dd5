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
# Each test program also runs in one process in a random order: a test that
# leaves state behind for another fails there. The processes of a build run
# side by side, each into a log in the build folder: the two programs whole,
# or (the sanitizer build, where one process of game_tests would take a core
# for a quarter of an hour) zest_tests whole and game_tests in two shards
# that together hold every test. A failure names the tests that failed, or
# the one that was running when the process died, and the command that
# repeats its order.
one_process() {
  local build_dir="$1" game_shards="$2" failed=0 run
  local -a runs=(zest_tests:0:1)
  local -A seed pid
  for ((i = 0; i < game_shards; i++)); do runs+=("game_tests:$i:$game_shards"); done
  for run in "${runs[@]}"; do
    local t="${run%%:*}" index total log args
    index="${run#*:}" && index="${index%%:*}" && total="${run##*:}"
    seed[$run]=$(((RANDOM * 32768 + RANDOM) % 99999 + 1))
    args="--gtest_shuffle --gtest_random_seed=${seed[$run]}"
    log="$build_dir/$t.one_process.log"
    if [ "$total" -gt 1 ]; then log="$build_dir/$t.shard$((index + 1))of$total.log"; fi
    echo "$build_dir/tests/$t$([ "$total" -gt 1 ] && echo " (shard $((index + 1)) of $total)") in one process, shuffled with seed ${seed[$run]}"
    GTEST_TOTAL_SHARDS="$total" GTEST_SHARD_INDEX="$index" "$build_dir/tests/$t" $args >"$log" 2>&1 &
    pid[$run]=$!
  done
  for run in "${runs[@]}"; do
    local t="${run%%:*}" index total log status=0 again
    index="${run#*:}" && index="${index%%:*}" && total="${run##*:}"
    log="$build_dir/$t.one_process.log"
    again="$build_dir/tests/$t --gtest_shuffle --gtest_random_seed=${seed[$run]}"
    if [ "$total" -gt 1 ]; then
      log="$build_dir/$t.shard$((index + 1))of$total.log"
      again="GTEST_TOTAL_SHARDS=$total GTEST_SHARD_INDEX=$index $again"
    fi
    wait "${pid[$run]}" || status=$?
    if [ "$status" -eq 0 ]; then
      echo "$t$([ "$total" -gt 1 ] && echo " shard $((index + 1)) of $total"): $(grep -E '^\[==========\] [0-9]+ tests? from .* ran\.' "$log" | sed 's/^\[=*\] //')"
      continue
    fi
    failed=1
    tail -n 60 "$log"
    echo "FAILED: $t in one process (exit status $status, seed ${seed[$run]}, full output in $log)"
    if grep -q '^\[  FAILED  \] .*, listed below:' "$log"; then
      sed -n '/^\[  FAILED  \] .*, listed below:/,$p' "$log" | grep -E '^\[  FAILED  \] [^ ]+\.' || true
    else
      echo "It died in: $(grep -E '^\[ RUN      \]' "$log" | tail -n 1 | sed 's/^\[ RUN      \] //')"
    fi
    echo "Again in the same order: $again"
  done
  return "$failed"
}

# ctest in a build folder, showing its progress a tenth at a time; then the
# output of each test that failed and ctest's summary. Its whole output is in
# BUILD_DIR/ctest.log.
run_ctest() {
  local build_dir="$1" status=0
  shift
  (cd "$build_dir" && ctest --output-on-failure "$@") 2>&1 |
    tools/progress.sh "$build_dir/ctest.log" "ctest in $build_dir" || status=$?
  # A failed test's result line, the output ctest shows for it, up to the
  # next test; then everything from the summary on.
  awk '
    /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / { show = ($0 !~ / Passed +[0-9.]+ sec$/ && $0 !~ /Skipped/) }
    /^ +Start +[0-9]+: / { show = 0 }
    /^[0-9]+% tests passed/ { show = 1; summary = 1 }
    summary && /^Label Time Summary/ { show = 0 }
    summary && /^Total Test time|^The following tests/ { show = 1 }
    show { print }
  ' "$build_dir/ctest.log"
  return "$status"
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
run_ctest build -j"$jobs" --timeout 300
one_process build 1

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
  # time meanwhile (its output in build-asan/fuzz.log, its end shown when it
  # ends).
  tools/fuzz.sh 60 >build-asan/fuzz.log 2>&1 &
  fuzz=$!
  status=0
  one_process build-asan 2 || status=1
  run_ctest build-asan -j"$jobs" --timeout 600 -LE '^(gtest_case|whole_game)$' || status=1
  if wait "$fuzz"; then
    tail -n 12 build-asan/fuzz.log
  else
    tail -n 60 build-asan/fuzz.log
    echo "FAILED: tools/fuzz.sh 60"
    status=1
  fi
  echo "The fuzzing's whole output is in build-asan/fuzz.log"
  exit "$status"
fi
