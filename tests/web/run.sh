#!/usr/bin/env bash
# The editor's web page, tested: the core's tests compiled to WebAssembly
# and run under node, then the page itself in headless chromium
# (tests/web/page_test.py), its icons compared byte for byte with the
# Linux dotora-ico's and its window pixel for pixel, outside the texts,
# with the Linux editor's at four scales (the native build,
# scripts/build.sh, has made both).
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/build-web.sh tests
# emscripten 3.1.6 fetches its .wasm with node's fetch when node has one,
# which cannot read a file: node reads it from the disk without it.
fetch_flag=()
if node --help | grep -q -- --no-experimental-fetch; then fetch_flag=(--no-experimental-fetch); fi
echo "web: the core's tests as WebAssembly under node"
(cd build-web/tests && node "${fetch_flag[@]}" dotora_core_tests.js --gtest_brief=1)
echo "web: the page in headless chromium"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
/usr/bin/python3 tests/web/page_test.py build-web/page build/dotora/dotora-ico "$work" "$work/windows" \
  build/tests/session_window build/tests/layout.sh
DOTORA_LAYOUT=$PWD/build/tests/layout.sh tests/e2e/same_window.sh build/dotora/dotora "$work/windows" \
  build/tests/text_boxes web
echo "web: PASS"
