#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds everything and runs every test:
# the core's unit tests, the recorded behaviour, the widget tests and the
# end-to-end tests of the real program under Xvfb, then the core's tests
# again built with AddressSanitizer and UndefinedBehaviorSanitizer, the
# Debian package's checks, the Windows builds (32- and 64-bit) with their
# checks under Wine, and the web page: the core's tests as WebAssembly
# under node and the page in headless chromium. The set-up and the builds show one line a phase
# (their output is in build/log/); each step of tests says how long it took.
set -euo pipefail
cd "$(dirname "$0")"
step() {  # name command...
  local start=$SECONDS
  "${@:2}"
  echo "test.sh: $1 took $((SECONDS - start)) s"
}
scripts/setup-debian.sh tests
export DOTORA_SETUP_DONE=tests
scripts/build.sh
step "the tests" bash -c 'cd build && ctest --output-on-failure -j 2 "$@"' _ "$@"
step "the sanitized core tests" scripts/test-sanitized.sh
step "the package checks" tests/package/run.sh
step "the Windows builds and Wine" tests/wine/run.sh
step "the web page" tests/web/run.sh
