#!/usr/bin/env bash
# Checks that every C++ file of the tree reads as clang-format (with the checked-in .clang-format)
# would write it; lists the files that would change and ends with status 1 when there are any.
# usage: bash tools/format-check.sh [clang-format program]
set -euo pipefail
cd "$(dirname "$0")/.."
format="${1:-$(command -v clang-format-14 || command -v clang-format || true)}"
if [ -z "$format" ]; then
  echo "format-check: clang-format is not installed (apt-get install clang-format)" >&2
  exit 2
fi
changed=0
while IFS= read -r -d '' file; do
  if ! "$format" --style=file --dry-run --Werror "$file" >/dev/null 2>&1; then
    echo "$file"
    changed=$((changed + 1))
  fi
done < <(git ls-files -z -- '*.cpp' '*.h')
if [ "$changed" -gt 0 ]; then
  echo "format-check: $changed file(s) differ from clang-format; run $format -i on them" >&2
  exit 1
fi
echo "format-check: every file reads as clang-format writes it"
