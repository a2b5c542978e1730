#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds everything and runs every test:
# the core's unit tests, the recorded behaviour, the widget tests and the
# end-to-end tests of the real program under Xvfb, then the core's tests
# again built with AddressSanitizer and UndefinedBehaviorSanitizer, the
# Debian package's checks, and the Windows build of the core and its checks
# under Wine.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup-debian.sh
scripts/build.sh
(cd build && ctest --output-on-failure -j 2 "$@")
scripts/test-sanitized.sh
tests/package/run.sh
tests/wine/run.sh
