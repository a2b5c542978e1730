#!/usr/bin/env bash
# Configures and builds into build/ (Release with debug info), every
# compiler warning an error. One tree, one set of options, for both
# commands: ./run.sh builds the editor's part of it, ./test.sh all of it.
# Usage: scripts/build.sh          everything: the editor, dotora-ico, the
#                                  tests (where GoogleTest is installed) and
#                                  the benchmarks
#        scripts/build.sh editor   the editor, its manual and dotora-ico
#        scripts/build.sh TARGET...  those targets only
# The compiler's output goes to build/log/; the terminal shows one line a
# phase with its time, and the log's end when it fails.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/phase.sh
part=${1:-all}
targets=("$@")
[ "$part" = editor ] && targets=(dotora dotora_ico dotora_manual)
# The editor built and nothing it is made from changed since: nothing to
# do, and ./run.sh starts it at once.
stamp=build/.editor-built
if [ "$part" = editor ] && [ -f "$stamp" ] && [ -x build/dotora/dotora ] &&
  [ -z "$(find src cmake docs packaging CMakeLists.txt -newer "$stamp" -print -quit)" ]; then
  exit 0
fi
# A tree configured before is configured again by the build itself when a
# CMake file changed; the whole build asks again, so that tests whose
# tools were installed since are added.
if [ "$part" = all ] || [ ! -f build/CMakeCache.txt ]; then
  phase "configuring the build in build/" \
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDOTORA_WARNINGS_AS_ERRORS=ON
fi
case "$part" in
  all) what="building the editor, dotora-ico, the tests and the benchmarks" ;;
  editor) what="building the editor, its manual and dotora-ico" ;;
  *) what="building ${targets[*]}" ;;
esac
# When the editor's part was last built whole, for the check above.
started=build/.build-started
touch "$started"
if [ "$part" = all ]; then
  phase "$what" cmake --build build -j "$(nproc)"
else
  phase "$what" cmake --build build -j "$(nproc)" --target "${targets[@]}"
fi
if [ "$part" = all ] || [ "$part" = editor ]; then mv "$started" "$stamp"; else rm -f "$started"; fi
