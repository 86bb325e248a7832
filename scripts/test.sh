#!/usr/bin/env bash
# Runs every test of the game: the normal build (warnings as errors) with the
# unit, whole-game and real-window tests; the unit and whole-game tests again
# under AddressSanitizer + UndefinedBehaviorSanitizer and under
# ThreadSanitizer; and the fuzz target for a bounded time. The other build
# types are built, not tested, so that each builds with warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

JOBS="$(nproc)"
FUZZ_SECONDS="${FUZZ_SECONDS:-60}"

configure_and_build() {
    local dir="$1"
    shift
    cmake -S . -B "$dir" -G Ninja -DVOZERA_WERROR=ON "$@" > /dev/null
    cmake --build "$dir" -j "$JOBS"
}

# The README's own build (its directory and the default build type), with
# warnings as errors.
echo "== normal build"
configure_and_build build/release
(cd build/release && ctest --output-on-failure -j "$JOBS" --timeout 600)

for type in Release MinSizeRel; do
    echo "== $type build, warnings as errors"
    configure_and_build "build/type-${type,,}" -DCMAKE_BUILD_TYPE="$type"
done

echo "== fuzzing for ${FUZZ_SECONDS} s"
CC=clang-14 CXX=clang++-14 configure_and_build build/fuzz -DVOZERA_FUZZ=ON -DVOZERA_TESTS=OFF
mkdir -p build/fuzz/corpus
./build/fuzz/tests/fuzz/game_fuzzer -max_total_time="$FUZZ_SECONDS" -timeout=30 -print_final_stats=1 \
    build/fuzz/corpus tests/fuzz/seeds

echo "== AddressSanitizer + UndefinedBehaviorSanitizer"
configure_and_build build/asan -DCMAKE_BUILD_TYPE=Debug -DVOZERA_SANITIZE=address,undefined
(cd build/asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --output-on-failure -j "$JOBS" --timeout 900 -LE e2e)

echo "== ThreadSanitizer"
configure_and_build build/tsan -DCMAKE_BUILD_TYPE=Debug -DVOZERA_SANITIZE=thread
(cd build/tsan && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
    ctest --output-on-failure -j "$JOBS" --timeout 900 -LE e2e)

