#!/usr/bin/env bash
# Formats our C++ sources with the project's .clang-format.
# Usage: tools/format.sh          rewrite every file that differs
#        tools/format.sh --check  list the files that differ and fail (the `format` test)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

mapfile -t files < <(find app bench capture cli effects faces library platform reminders styling support tests tools widgets \
  -type f \( -name '*.cpp' -o -name '*.h' \) | sort)

if [[ "${1:-}" == "--check" ]]; then
  clang-format --dry-run --Werror "${files[@]}"
else
  clang-format -i "${files[@]}"
fi
