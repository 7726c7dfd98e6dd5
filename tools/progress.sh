#!/usr/bin/env bash
# Shows a long step's progress in a few lines and keeps its whole output in a
# log: reads the output of a build (Ninja's "[12/363] ..." or make's
# "[ 45%] ..." lines) or of ctest (" 12/1891 Test #40: ...") on its standard
# input, writes every line to LOG, and prints one line per tenth of the way
# ("WHAT: 40% (146 of 363)"). Other lines of a build (warnings, errors) are
# printed as they come; of ctest, the result line of each test that did not
# pass. At the end it names the log.
#   some-step 2>&1 | tools/progress.sh LOG WHAT
set -uo pipefail
log="$1" what="$2"
mkdir -p "$(dirname "$log")"
: >"$log"
awk -v logfile="$log" -v what="$what" '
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
' || exit 1
echo "$what: the whole output is in $log"
