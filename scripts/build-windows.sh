#!/usr/bin/env bash
# Cross-builds dotora.exe, the native Windows editor, with mingw-w64 on
# Debian (installing what is missing) and packs dotora-windows.zip with the
# program, its manual and the manual's screenshot: one self-contained exe
# that needs only Windows' own DLLs. The exe's icon is written by the
# editor's own .ico writer, built natively first.
# Usage: scripts/build-windows.sh   (the zip lands in build-windows/)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
# The icon and the manual's screenshot come from the native build.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target dotora_program_icon dotora_manual
build/src/dotora_program_icon build/dotora-program.ico
cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release \
  -DDOTORA_BUILD_GUI=OFF -DDOTORA_BUILD_TESTS=OFF -DDOTORA_BUILD_BENCH=OFF \
  -DDOTORA_WINDOWS_ICON="$PWD/build/dotora-program.ico" >/dev/null
cmake --build build-windows -j "$(nproc)" --target dotora
stage=build-windows/dotora
cp build/dotora/dotora.htm build/dotora/dotora-window.png "$stage/"
rm -f build-windows/dotora-windows.zip
(cd build-windows && python3 -m zipfile -c dotora-windows.zip dotora/dotora.exe dotora/dotora.htm dotora/dotora-window.png)
echo "$PWD/build-windows/dotora-windows.zip: $(du -k build-windows/dotora/dotora.exe | cut -f1) KiB exe"
