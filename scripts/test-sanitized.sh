#!/usr/bin/env bash
# Builds the core and its test suites with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-sanitized/ and runs them: the unit
# tests and the first 2,500 of the recorded sessions (all 10,000 run in the
# ordinary build; under the sanitizers they take minutes each). Any report
# fails the run. The tree is built as a unity build (the ordinary build
# checks each file on its own) and the unit tests run in one process: both
# halve the time this takes.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/phase.sh
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
phase "configuring the sanitized build in build-sanitized/" \
  cmake -S . -B build-sanitized -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDOTORA_BUILD_GUI=OFF -DDOTORA_BUILD_BENCH=OFF \
  -DDOTORA_WARNINGS_AS_ERRORS=ON -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" \
  -DCMAKE_UNITY_BUILD=ON -DDOTORA_CORE_TESTS_IN_ONE_PROCESS=ON
phase "building the core's tests with the sanitizers" cmake --build build-sanitized -j "$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-sanitized && ctest --output-on-failure -j "$(nproc)" -E '^layers$|^recorded_behaviour_(2501|5001|7501)_')
