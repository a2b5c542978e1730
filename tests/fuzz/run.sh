#!/usr/bin/env bash
# Builds the import fuzzer with clang (libFuzzer + AddressSanitizer) in
# build-fuzz/ and runs it for the given seconds (default 180) over the
# corpus. Crashes land in tests/fuzz/corpus/ so the replay test keeps them.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-180}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DDOTORA_BUILD_FUZZER=ON -DDOTORA_BUILD_TESTS=OFF \
  -DDOTORA_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --target dotora_import_fuzzer -j "$(nproc)"
work=$(mktemp -d)
cp tests/fuzz/corpus/* "$work"/
ASAN_OPTIONS=detect_leaks=0 build-fuzz/tests/fuzz/dotora_import_fuzzer "$work" \
  -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -artifact_prefix=tests/fuzz/corpus/crash- || true
rm -rf "$work"
