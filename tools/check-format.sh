#!/usr/bin/env bash
# Fails when a tracked C++ source differs from what clang-format (Debian's 14) makes of it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
format="${CLANG_FORMAT:-clang-format}"
if ! command -v "$format" >/dev/null 2>&1; then
  echo "clang-format is not installed; install it (tools/install-deps.sh) to check formatting." >&2
  exit 1
fi
bad=()
while IFS= read -r -d '' file; do
  if ! "$format" --style=file "$file" | cmp -s - "$file"; then bad+=("$file"); fi
done < <(git ls-files -z -- '*.cpp' '*.h')
if ((${#bad[@]})); then
  printf 'Not formatted with clang-format (run: clang-format -i FILE):\n' >&2
  printf '  %s\n' "${bad[@]}" >&2
  exit 1
fi
echo "Formatting: every tracked C++ source matches .clang-format."
