#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer + AddressSanitizer) in
# build-fuzz/ and runs each for the given seconds (default 60) over its
# corpus, then prints every target's executions. New inputs stay in a
# scratch copy; crashes, leaks, timeouts and single allocations past the
# decoders' memory budget (160 MB) land in the target's corpus
# folder under tests/fuzz/, where the test suite replays them.
# Usage: tests/fuzz/run.sh [seconds-per-target]
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-60}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DDOTORA_BUILD_FUZZER=ON -DDOTORA_BUILD_TESTS=OFF \
  -DDOTORA_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=(probe png_stream jpeg_decode icon_mask icon_encoder dib_reader bitmap_files gif_reader)
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]/#/dotora_fuzz_}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
total=0
for target in "${targets[@]}"; do
  corpus=tests/fuzz/corpus-${target//_/-}
  cp -r "$corpus" "$work/$target"
  log=$work/$target.log
  QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
    "build-fuzz/tests/fuzz/dotora_fuzz_$target" "$work/$target" -max_total_time="$seconds" -max_len=65536 \
    -rss_limit_mb=2048 -malloc_limit_mb=160 -timeout=10 -artifact_prefix="$corpus/" >"$log" 2>&1 || {
    echo "FAIL: $target found a problem; its input is in $corpus/" >&2
    tail -n 30 "$log" >&2
    exit 1
  }
  runs=$(grep -o 'Done [0-9]* runs' "$log" | grep -o '[0-9]*' | tail -n 1)
  echo "$target: ${runs:-0} executions in ${seconds} s, clean"
  total=$((total + ${runs:-0}))
done
echo "all targets: $total executions, clean"
