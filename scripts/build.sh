#!/usr/bin/env bash
# Configures and builds into build/ (Release with debug info), every
# compiler warning an error.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDOTORA_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build -j "$(nproc)"
