#!/usr/bin/env bash
# Installs what the game needs, builds it and runs it: in a window when there is a display,
# headless otherwise. Extra arguments go to the game (see `mudhaul --help`).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/tools/install-deps.sh"
MUDHAUL_BUILD_DIR="$root/build" bash "$root/tools/build.sh" -DMUDHAUL_TESTS=OFF -DMUDHAUL_BENCH=OFF
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$root/build/src/mudhaul" "$@"
else
  exec "$root/build/src/mudhaul" --headless "$@"
fi
