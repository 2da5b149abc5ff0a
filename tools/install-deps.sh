#!/usr/bin/env bash
# Installs what building, running and testing Mudhaul needs on Debian 12.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends \
  build-essential cmake ninja-build pkg-config git ca-certificates \
  libsdl2-dev libepoxy-dev libgl-dev libbullet-dev libopenal-dev libsqlite3-dev \
  libcurl4-openssl-dev nlohmann-json3-dev libhowardhinnant-date-dev libstb-dev libpng-dev \
  libcli11-dev libglm-dev libtweeny-dev libgtest-dev libgmock-dev libbenchmark-dev \
  libcpp-httplib-dev libssl-dev libtinygltf-dev xvfb xauth fonts-dejavu-core xdg-utils \
  fonts-comfortaa librsvg2-bin dpkg-dev clang-format
