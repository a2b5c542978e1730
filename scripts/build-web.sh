#!/usr/bin/env bash
# Builds the editor's web page with Debian's emscripten into
# build-web/page/: index.html, its script and style, dotora.js and
# dotora.wasm, the manual and its screenshot. Static files any web server
# can serve. libpng, libjpeg-turbo and zlib are built from Debian's own
# sources (cmake/CrossPictureLibraries.cmake), no downloaded ports.
# Usage: scripts/build-web.sh          the page
#        scripts/build-web.sh tests    the page and the core's tests as
#                                      WebAssembly (tests/web/run.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
part=${1:-page}
scripts/setup-debian.sh web
source scripts/phase.sh
# Debian's emscripten finds its JavaScript modules only in Debian's folder
# when the node on the path is not Debian's own.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
targets=(dotora_web) tests=OFF what="building the web page"
if [ "$part" = tests ]; then
  targets+=(dotora_core_tests) tests=ON what="building the web page and the core's tests as WebAssembly"
fi
if [ ! -f build-web/CMakeCache.txt ] || ! grep -q "^DOTORA_BUILD_TESTS:BOOL=$tests" build-web/CMakeCache.txt; then
  phase "configuring the web build in build-web/" \
    emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DDOTORA_BUILD_GUI=OFF -DDOTORA_BUILD_BENCH=OFF \
    -DDOTORA_BUILD_TESTS=$tests -DDOTORA_WARNINGS_AS_ERRORS=ON
fi
phase "$what" cmake --build build-web -j "$(nproc)" --target "${targets[@]}"
