#!/usr/bin/env bash
# Installs what the tests need, builds with warnings as errors and the address and undefined
# behaviour sanitizers, and runs every test (under a virtual display, for the screenshot tests).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/tools/install-deps.sh"
bash "$root/tools/check-layers.sh"
bash "$root/tools/check-format.sh"
build="$root/build-test"
MUDHAUL_BUILD_DIR="$build" bash "$root/tools/build.sh" -DMUDHAUL_WERROR=ON -DMUDHAUL_SANITIZE=ON
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Test programs that start SDL without a window (gamepads) do not link the window's own list.
export LSAN_OPTIONS="suppressions=$root/tools/lsan-suppressions.txt"
cd "$build"
xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure -j "$(nproc)" --timeout 1200
