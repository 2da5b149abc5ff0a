#!/usr/bin/env bash
# Redraws the README's screen pictures in docs/screenshots/ from the build in BUILD (default build/).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
cmake --build "$BUILD" --target test_scenes
MUDHAUL_README_SHOTS=docs/screenshots xvfb-run -a -s "-screen 0 1920x1080x24" \
  "$BUILD/tests/test_scenes" --gtest_filter='ReadmeScreenshots.*'
