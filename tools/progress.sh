#!/usr/bin/env bash
# Shows a long step's progress in a few lines and keeps its whole output in a
# log: reads the output of a build (Ninja's "[12/363] ..." or make's
# "[ 45%] ..." lines) or of ctest (" 12/1891 Test #40: ...") on its standard
# input, writes every line to LOG, and prints one line per tenth of the way
# ("WHAT: 40% (146 of 363)") as soon as the line that reaches it comes.
# Other lines of a build (warnings, errors) are printed as they come; of
# ctest, the result line of each test that did not pass. At the end it names
# the log.
#   some-step 2>&1 | tools/progress.sh LOG WHAT
#   tools/progress.sh --self-test
set -uo pipefail

# mawk (Debian's awk) reads a pipe a whole buffer at a time: the lines of a
# slow build would wait there for minutes and their tenths come in bursts.
# Its interactive mode reads a line as soon as it comes; other awks take
# what the pipe holds.
awk_options=()
case "$(awk -W version 2>/dev/null)" in
  mawk*) awk_options=(-W interactive) ;;
esac

readonly PROGRAM='
  function step(done, total,   tenth) {
    if (total <= 0) return
    tenth = int(done * 10 / total)
    if (tenth > shown) {
      shown = tenth
      printf "%s: %d%% (%d of %d)\n", what, tenth * 10, done, total
      fflush()
    }
  }
  BEGIN { shown = 0 }
  { print > logfile; fflush(logfile) }
  # Ninja: [done/total] description
  match($0, /^\[[0-9]+\/[0-9]+\] /) {
    split(substr($0, 2, RLENGTH - 3), n, "/"); step(n[1] + 0, n[2] + 0); next
  }
  # make: [ 45%] description
  match($0, /^\[ *[0-9]+%\] /) {
    p = substr($0, 2, RLENGTH - 3) + 0; step(p, 100); next
  }
  # ctest: "  12/1891 Test  #40: Name ....   Passed    0.10 sec"
  match($0, /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: /) {
    split($1, n, "/"); step(n[1] + 0, n[2] + 0)
    if ($0 !~ / Passed +[0-9.]+ sec$/ && $0 !~ /\*\*\*Skipped|Skipped +[0-9.]+ sec$/) { print; fflush() }
    in_test_output = 1
    next
  }
  /^ +Start +[0-9]+: / { next }
  # The output ctest shows for a failed test, and its closing summary, are
  # read from the log afterwards; a build shows everything else at once.
  in_test_output { next }
  /^(Test project |Label Time Summary|Total Test time|[0-9]+% tests passed|The following tests)/ { in_test_output = 1; next }
  { print; fflush() }
'

# show LOG WHAT: the progress of standard input.
show() {
  local log="$1" what="$2"
  mkdir -p "$(dirname "$log")"
  : >"$log"
  awk "${awk_options[@]}" -v logfile="$log" -v what="$what" "$PROGRAM" || return 1
  echo "$what: the whole output is in $log"
}

# Waits up to ten seconds for the line $2 in file $1.
shows() {
  local i
  for ((i = 0; i < 200; i++)); do
    grep -qxF -- "$2" "$1" && return 0
    sleep 0.05
  done
  return 1
}

self_test() {
  local dir w pid i failed=0
  dir=$(mktemp -d)
  trap 'rm -rf "$dir"' RETURN
  # A slow build: each line comes only once the tenth before it is shown.
  mkfifo "$dir/build"
  show "$dir/build.log" "Building" <"$dir/build" >"$dir/shown" 2>&1 &
  pid=$!
  exec {w}>"$dir/build"
  for ((i = 1; i <= 10; i++)); do
    printf '[%d/10] Building CXX object f%d.o\n' "$i" "$i" >&"$w"
    if ! shows "$dir/shown" "Building: $((i * 10))% ($i of 10)"; then
      echo "self-test: the tenth of [$i/10] was not shown while the build went on" >&2
      failed=1
      break
    fi
    if [ "$i" -eq 3 ]; then
      echo "f3.cpp:7:1: warning: unused variable" >&"$w"
      if ! shows "$dir/shown" "f3.cpp:7:1: warning: unused variable"; then
        echo "self-test: a warning was not shown as it came" >&2
        failed=1
        break
      fi
    fi
  done
  exec {w}>&-
  wait "$pid"
  [ "$failed" -eq 0 ] || return 1
  if [ "$(tail -n 1 "$dir/shown")" != "Building: the whole output is in $dir/build.log" ] ||
    [ "$(wc -l <"$dir/build.log")" -ne 11 ]; then
    echo "self-test: the build's end or its log is wrong:" >&2
    cat "$dir/shown" >&2
    return 1
  fi

  # make's percentages, and ctest: a failed test's result line is shown, a
  # passing one, the steps' start lines and a failed test's output are not.
  printf '%s\n' '[ 50%] Building CXX object a.o' '[100%] Linking CXX executable a' |
    show "$dir/make.log" "Making" >"$dir/shown"
  printf '%s\n' 'Test project /b' '    Start 1: A.Passes' \
    '1/2 Test #1: A.Passes .........   Passed    0.01 sec' '    Start 2: A.Fails' \
    '2/2 Test #2: A.Fails ..........***Failed    0.02 sec' 'Expected: 1' \
    '50% tests passed, 1 tests failed out of 2' |
    show "$dir/ctest.log" "ctest" >>"$dir/shown"
  local expected
  expected=$(printf '%s\n' 'Making: 50% (50 of 100)' 'Making: 100% (100 of 100)' \
    "Making: the whole output is in $dir/make.log" 'ctest: 50% (1 of 2)' \
    'ctest: 100% (2 of 2)' '2/2 Test #2: A.Fails ..........***Failed    0.02 sec' \
    "ctest: the whole output is in $dir/ctest.log")
  if [ "$(cat "$dir/shown")" != "$expected" ] || [ "$(wc -l <"$dir/ctest.log")" -ne 7 ]; then
    echo "self-test: make's or ctest's progress is wrong; shown:" >&2
    cat "$dir/shown" >&2
    return 1
  fi
}

if [ "${1:-}" = "--self-test" ]; then
  self_test
  exit
fi
show "$@"
