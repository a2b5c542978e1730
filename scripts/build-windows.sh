#!/usr/bin/env bash
# Cross-builds dotora.exe, the native Windows editor, with mingw-w64 on
# Debian (installing what is missing), for 32-bit Windows (i686, which runs
# on 32- and 64-bit Windows alike) and for 64-bit Windows (x86-64), and packs
# the download dotora-windows.zip: one folder dotora\ holding the 32-bit
# program, the batch converter dotora-ico.exe, the manual, the manual's
# screenshot and a Japanese readme.txt.
# Each exe is self-contained and needs only Windows' own DLLs. The exe's
# icon is drawn by the editor's own code, built natively first.
# Each architecture has one build tree (build-windows/i686,
# build-windows/x86_64), configured with its tests: tests/wine/run.sh builds
# and runs them in the same trees.
# Usage: scripts/build-windows.sh
#   makes build-windows/dotora-windows.zip (from build-windows/i686/) and
#   build-windows/x86_64/dotora/dotora.exe
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh tests
source scripts/phase.sh
# The icon and the manual's screenshot come from the native build.
scripts/build.sh dotora_program_icon dotora_manual
build/src/dotora_program_icon build/dotora-program.ico
for arch in i686 x86_64; do
  phase "configuring the $arch Windows build" \
    cmake -S . -B "build-windows/$arch" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-$arch.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DDOTORA_BUILD_GUI=OFF -DDOTORA_BUILD_TESTS=ON -DDOTORA_BUILD_BENCH=OFF \
    -DDOTORA_WINDOWS_ICON="$PWD/build/dotora-program.ico"
  phase "building dotora.exe and dotora-ico.exe ($arch)" \
    cmake --build "build-windows/$arch" -j "$(nproc)" --target dotora dotora_ico
done
# The readme in the code page Japanese Windows editors open (932), with
# CRLF lines.
iconv -f UTF-8 -t CP932 build-windows/i686/readme-utf8.txt | sed 's/$/\r/' >build-windows/readme.txt
# The zip holds one folder, so that unpacking it anywhere keeps the program
# beside its manual, in a folder named after it (the data folder's name).
python3 - build-windows/dotora-windows.zip build-windows/i686/dotora/dotora.exe build-windows/i686/dotora/dotora-ico.exe \
  build/dotora/dotora.htm build/dotora/dotora-window.png build-windows/readme.txt <<'PACK'
import os, sys, zipfile
target, files = sys.argv[1], sys.argv[2:]
with zipfile.ZipFile(target + ".part", "w", zipfile.ZIP_DEFLATED) as z:
    for f in files:
        z.write(f, "dotora/" + os.path.basename(f))
os.replace(target + ".part", target)
PACK
echo "$PWD/build-windows/dotora-windows.zip: $(du -k build-windows/i686/dotora/dotora.exe | cut -f1) KiB exe (32-bit)"
