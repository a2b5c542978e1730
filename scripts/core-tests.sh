#!/usr/bin/env bash
# The fast loop after a change to the core: builds the core's test suite
# in build/ (nothing else) and runs it. Arguments go to the suite
# (--gtest_filter=...).
# Usage: scripts/core-tests.sh [gtest options]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh dotora_core_tests >/dev/null
exec build/tests/dotora_core_tests --gtest_brief=1 "$@"
