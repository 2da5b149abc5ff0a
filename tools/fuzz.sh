#!/usr/bin/env bash
# Longer fuzzing of every target: tools/fuzz.sh [BUILD_DIR] [SECONDS_PER_TARGET]
# BUILD_DIR is a clang build configured with -DMUDHAUL_FUZZ=ON (made if missing). New inputs that
# reach new code are added to a scratch copy of each corpus; crashes are left in the build
# folder as crash-* files. Copy the few inputs worth keeping into fuzz/corpus/TARGET by hand.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-fuzz}"
seconds="${2:-300}"
if [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; then
  CXX=clang++ cmake -S "$root" -B "$build" -DMUDHAUL_FUZZ=ON -DMUDHAUL_TESTS=OFF -DMUDHAUL_BENCH=OFF
fi
targets=$(cd "$root/fuzz/corpus" && ls)
cmake --build "$build" --target $targets
status=0
for t in $targets; do
  scratch="$build/fuzz/corpus-$t"
  mkdir -p "$scratch"
  cp -n "$root/fuzz/corpus/$t/"* "$scratch/" 2>/dev/null || true
  echo "== $t for $seconds s"
  (cd "$build" && "$build/fuzz/$t" -max_total_time="$seconds" -timeout=10 "$scratch") || status=1
done
exit $status
