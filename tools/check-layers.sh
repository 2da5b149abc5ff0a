#!/usr/bin/env bash
# Fails when a file of the platform includes a header of the game: the platform must stay
# usable without the game (the game reaches it through interfaces, never the other way).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game='state|play|results|menus|cameras|shake|rewards|scenes|app'
if found=$(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]($game)/" "$root/src/platform"); then
  echo "The platform includes game headers:" >&2
  echo "${found//$root\//}" >&2
  exit 1
fi
echo "Layers: no platform file includes a game folder."
