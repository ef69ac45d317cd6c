#!/usr/bin/env bash
# Sets up what is missing, builds Torvex and starts it in simulation mode.
# Further arguments go to the program (for example --adapter HOST:PORT).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORVEX_BUILD_TESTS=OFF -DTORVEX_BUILD_BENCH=OFF
cmake --build build --parallel "$jobs" --target torvex
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat >&2 <<'MSG'
Torvex is built (build/app/torvex), but there is no display to show its window on:
neither DISPLAY nor WAYLAND_DISPLAY is set. Run this command from a desktop session, or
start it under a virtual display:
  sudo apt-get install -y xvfb && xvfb-run -a build/app/torvex --simulation
MSG
  exit 1
fi
exec build/app/torvex --simulation "$@"
