#!/usr/bin/env bash
# Installs everything a fresh Debian 12 machine needs to build, run and test the game.
# Safe to run more than once.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
PACKAGES=(
  build-essential g++ clang-14 libclang-rt-14-dev cmake ninja-build pkg-config
  libsdl2-dev console-data
  googletest libgtest-dev
  xvfb xauth xdotool x11-utils x11-apps x11-xkb-utils imagemagick
  python3
)
missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ "${#missing[@]}" -gt 0 ]; then
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
