#!/usr/bin/env bash
# Builds the Debian package dotora_<version>_amd64.deb into build-deb/ (the
# program alone, without tests or benchmarks), installing what is missing.
# Reproducible: file times come from the last commit.
# Usage: scripts/build-deb.sh [output-folder]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh tests
out=${1:-build-deb}
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || date +%s)
  export SOURCE_DATE_EPOCH
fi
# Debian's hardening flags, all of them, as the distribution builds its packages.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=Release -DDOTORA_BUILD_TESTS=OFF -DDOTORA_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build build-deb -j "$(nproc)"
mkdir -p "$out"
(cd build-deb && cpack -G DEB -B "$(cd "$OLDPWD" && realpath "$out")" >/dev/null)
rm -rf "$out/_CPack_Packages"
ls "$out"/dotora_*.deb
