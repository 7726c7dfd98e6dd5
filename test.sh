#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
# Under CI=true the C++ files must keep the checked-in formatting and the
# game's includes the order of its folders, the suite
# also runs a second time in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer, and the fuzz targets run for a bounded time
# (TAVOLIA_SANITIZE=1 asks for the last two without CI).
# Long steps show their progress a tenth at a time; each step's whole output
# goes to a log in its build folder, which the step names when it ends.
set -euo pipefail
cd "$(dirname "$0")"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
jobs="$(nproc)"

# Each test program also runs in one process in a random order: a test that
# leaves state behind for another fails there. The processes of a build run
# side by side in the background, each into a log in the build folder: the
# two programs whole, or (the sanitizer build, where one process of
# game_tests would hold a core for a quarter of an hour) zest_tests whole and
# game_tests in shards that together hold every test.
#   start_one_process BUILD_DIR GAME_SHARDS
#   finish_one_process   (waits; a failure names the tests that failed, or
#                         the one that was running when the process died,
#                         and the command that repeats its order)
declare -a op_runs=()
declare -A op_seed=() op_pid=() op_log=() op_again=()
start_one_process() {
  local build_dir="$1" game_shards="$2" run t index total shard
  op_runs=("$build_dir:zest_tests:0:1")
  for ((index = 0; index < game_shards; index++)); do
    op_runs+=("$build_dir:game_tests:$index:$game_shards")
  done
  for run in "${op_runs[@]}"; do
    IFS=: read -r _ t index total <<<"$run"
    op_seed[$run]=$(((RANDOM * 32768 + RANDOM) % 99999 + 1))
    op_log[$run]="$build_dir/$t.one_process.log"
    op_again[$run]="$build_dir/tests/$t --gtest_shuffle --gtest_random_seed=${op_seed[$run]}"
    shard=""
    if [ "$total" -gt 1 ]; then
      shard=" (shard $((index + 1)) of $total)"
      op_log[$run]="$build_dir/$t.shard$((index + 1))of$total.log"
      op_again[$run]="GTEST_TOTAL_SHARDS=$total GTEST_SHARD_INDEX=$index ${op_again[$run]}"
    fi
    echo "$build_dir/tests/$t$shard in one process, shuffled with seed ${op_seed[$run]}: its output in ${op_log[$run]}"
    GTEST_TOTAL_SHARDS="$total" GTEST_SHARD_INDEX="$index" "$build_dir/tests/$t" \
      --gtest_shuffle --gtest_random_seed="${op_seed[$run]}" >"${op_log[$run]}" 2>&1 &
    op_pid[$run]=$!
  done
}
finish_one_process() {
  local failed=0 run t index total status log shard
  for run in "${op_runs[@]}"; do
    IFS=: read -r _ t index total <<<"$run"
    log="${op_log[$run]}"
    shard=""
    if [ "$total" -gt 1 ]; then shard=" shard $((index + 1)) of $total"; fi
    status=0
    wait "${op_pid[$run]}" || status=$?
    if [ "$status" -eq 0 ]; then
      echo "$t$shard in one process: $(grep -E '^\[==========\] [0-9]+ tests? from .* ran\.' "$log" | sed 's/^\[=*\] //')"
      continue
    fi
    failed=1
    tail -n 60 "$log"
    echo "FAILED: $t$shard in one process (exit status $status, seed ${op_seed[$run]}, full output in $log)"
    if grep -q '^\[  FAILED  \] .*, listed below:' "$log"; then
      sed -n '/^\[  FAILED  \] .*, listed below:/,$p' "$log" | grep -E '^\[  FAILED  \] [^ ]+\.' || true
    else
      echo "It died in: $(grep -E '^\[ RUN      \]' "$log" | tail -n 1 | sed 's/^\[ RUN      \] //')"
    fi
    echo "Again in the same order: ${op_again[$run]}"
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
# The test programs' own files are compiled at -O1 in every run, which takes
# a fifth less time than -O2 and runs them as fast; the game and the engine
# they test keep -O2.
debug_info=full test_opt=-O1
if [ "$ci" = true ]; then debug_info=none; fi

# The run's last lines say how it went, however it ends (a failing build
# ends it at once): each test that skipped itself with the reason it gave,
# then whether the run passed or failed and the logs it wrote, where each
# step's whole output is.
run_began="$(mktemp)"
finish_run() {
  local status=$? log logs=() skipped list
  for log in build/*.log build-asan/*.log; do
    if [ -f "$log" ] && [ "$log" -nt "$run_began" ]; then logs+=("$log"); fi
  done
  rm -f "$run_began"
  # A skipped case in a one-process log: "<file>:<line>: Skipped", the
  # reason's lines, then "[  SKIPPED ] <name> (<time>)".
  skipped="$(awk '
    / Skipped$/ { reason = ""; inside = 1; next }
    inside && /^\[  SKIPPED \] [^ ]+ \(/ {
      print "Skipped: " $4 ": " (reason == "" ? "it gave no reason" : reason)
      inside = 0; next
    }
    inside && /^\[/ { inside = 0 }
    inside { reason = reason (reason == "" ? "" : " ") $0 }
  ' /dev/null "${logs[@]}" | sort -u)"
  if [ -n "$skipped" ]; then echo "$skipped"; fi
  list="$(printf '%s, ' "${logs[@]}")"
  list="${list%, }"
  if [ "$status" -eq 0 ]; then
    echo "./test.sh passed. Each step's whole output: ${list:-no log}"
  else
    echo "./test.sh FAILED: the lines above say what. Each step's whole output: ${list:-no log}"
  fi
}
trap finish_run EXIT

"${setup[@]}" build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVOLIA_DEBUG_INFO="$debug_info" \
  -DTAVOLIA_TEST_OPT="$test_opt"
# From here on a failing step does not stop the run: the later steps still
# run, and the run fails at the end.
status=0 asan_built=false
# zest_tests' one-process run ends within seconds and game_tests' holds one
# core for minutes. Without the sanitizer build they run alongside ctest,
# whose processes take the other cores; with it, after ctest, and the checks
# and the sanitizer build take those cores meanwhile.
if [ "$extras" = false ]; then start_one_process build 1; fi
run_ctest build -j"$jobs" --timeout 300 || status=1
if [ "$extras" = true ]; then start_one_process build 1; fi

if [ "$ci" = true ]; then
  tools/check_format.sh || status=1
  tools/check_layers.sh || status=1
fi
if [ "$extras" = true ]; then
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  # Built with clang, which compiles this build about twice as fast as GCC
  # (with precompiled headers) and checks the code with a second compiler.
  # The game and the engine are compiled at -O1, which runs the sanitized
  # suite in two thirds of the time for a tenth more build; the test
  # programs' own files, compiled at the build type's -O0, gain nothing.
  CC=clang CXX=clang++ "${setup[@]}" build-asan -DCMAKE_BUILD_TYPE=Debug -DTAVOLIA_SANITIZE=ON \
    -DTAVOLIA_DEBUG_INFO=lines -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DCMAKE_C_FLAGS_DEBUG="-g -O1" \
    -DTAVOLIA_TEST_OPT=-O0 && asan_built=true || status=1
fi
finish_one_process || status=1
if [ "$asan_built" = true ]; then
  # Every case of the two test programs runs here in the one-process runs,
  # which spare the start-up of a sanitized process per case; ctest runs only
  # the other tests (the benchmarks' short runs, the repeated slot machine).
  # The particle-file reader takes outside input: it is fuzzed for a bounded
  # time meanwhile (its output in build-asan/fuzz.log, its end shown when it
  # ends).
  tools/fuzz.sh 60 >build-asan/fuzz.log 2>&1 &
  fuzz=$!
  start_one_process build-asan 2
  finish_one_process || status=1
  run_ctest build-asan -j"$jobs" --timeout 600 -LE '^(gtest_case|whole_game)$' || status=1
  if wait "$fuzz"; then
    tail -n 12 build-asan/fuzz.log
  else
    tail -n 60 build-asan/fuzz.log
    echo "FAILED: tools/fuzz.sh 60"
    status=1
  fi
  echo "The fuzzing's whole output is in build-asan/fuzz.log"
fi
exit "$status"
