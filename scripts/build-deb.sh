#!/usr/bin/env bash
# Builds the Debian package dotora_<version>_amd64.deb into build-deb/ (the
# program alone, without tests or benchmarks), installing what is missing.
# Reproducible: file times come from the last commit. Installs only what
# building the package needs (scripts/setup-debian.sh package).
# Usage: scripts/build-deb.sh [output-folder]
# DOTORA_WARNINGS_AS_ERRORS=ON makes every compiler warning of this
# optimised, hardened build an error (the package checks set it).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh package
source scripts/phase.sh
out=${1:-build-deb}
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || date +%s)
  export SOURCE_DATE_EPOCH
fi
# Debian's hardening flags, all of them, as the distribution builds its packages.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
phase "configuring the package build in build-deb/" \
  cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=Release -DDOTORA_BUILD_TESTS=OFF -DDOTORA_BUILD_BENCH=OFF \
  -DDOTORA_WARNINGS_AS_ERRORS="${DOTORA_WARNINGS_AS_ERRORS:-OFF}" \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
phase "building the editor and dotora-ico for the package" cmake --build build-deb -j "$(nproc)"
mkdir -p "$out"
out_abs=$(realpath "$out")
phase "packing the .deb" bash -c 'cd build-deb && cpack -G DEB -B "$1"' _ "$out_abs"
rm -rf "$out/_CPack_Packages"
ls "$out"/dotora_*.deb
