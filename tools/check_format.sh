#!/usr/bin/env bash
# Fails, naming the places, when a C++ source or header of the repository
# differs from the style of the checked-in .clang-format.
#   tools/check_format.sh
set -euo pipefail
cd "$(dirname "$0")/.."

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  files() { git ls-files -z -- '*.cpp' '*.h'; }
else
  # A copy without git history: every source under the project's folders.
  files() { find engine game tests tools \( -name '*.cpp' -o -name '*.h' \) -print0; }
fi

if ! files | xargs -0 -r clang-format --dry-run --Werror; then
  echo "Formatting differs from .clang-format; run clang-format -i on the files above." >&2
  exit 1
fi
echo "Formatting matches .clang-format."
