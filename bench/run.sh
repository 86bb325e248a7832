#!/usr/bin/env bash
# Benchmark: the real game under Xvfb beside a bare SDL2 window that only
# presents 30 frames a second. Prints CPU use in each waiting phase, the
# command reader's passes per second, the time to the first frame and peak RSS.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${BUILD:-build/release}"
cmake -S . -B "$BUILD" -G Ninja > /dev/null
cmake --build "$BUILD" --target vozera bench_bare_window bench_pass_rate > /dev/null
exec xvfb-run -a -s "-screen 0 1024x768x24" python3 bench/measure.py "$BUILD"
