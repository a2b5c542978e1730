#!/usr/bin/env bash
# Cross-builds dotora.exe and packs the download with
# scripts/build-windows.sh and checks it, builds the core's test suite and
# the Windows checks in the same trees (32-bit Windows, i686, the
# download's program, in build-windows/i686; 64-bit Windows in
# build-windows/x86_64), then runs each
# build under Wine (tests/wine/suite.sh: the core suite, dotora-ico.exe,
# the companion hand-off and dotora.exe end to end) on a private Xvfb, and
# checks that both builds made the same icons and showed the same window,
# and that the Linux editor shows that window too at every scale, but for
# the texts each draws in its own font.
#
# The 64-bit build runs under this machine's Wine (prefix
# build-windows/wineprefix). The 32-bit build runs under Debian's 32-bit Wine:
# this machine's own where its kernel runs 32-bit programs, elsewhere (some
# virtual machines' kernels run none) the Wine of a chroot made once per
# machine by scripts/setup-wine32.sh, whose 32-bit code qemu-user runs
# (scripts/wine32.sh). Where neither can be had, the run fails and says why.
set -euo pipefail
cd "$(dirname "$0")/../.."
# Wine names files and reads the window's texts in the locale's encoding:
# UTF-8 here whatever the machine's own locale (without it a Japanese name
# of 80 characters no longer fits a Linux name). A run that needs the
# Japanese code page asks for it with its own LC_ALL.
export LC_ALL=C.UTF-8
# The Linux programs the Windows ones are compared with, and the layout and
# stand-ins the end-to-end run uses (already built when ./test.sh calls this).
scripts/build.sh
scripts/build-windows.sh
tests/wine/check_download.sh build-windows/dotora-windows.zip
source scripts/phase.sh
for arch in i686 x86_64; do
  phase "building the Windows tests ($arch)" cmake --build "build-windows/$arch" -j "$(nproc)"
done

export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
results=$(mktemp -d)
pids=()
cleanup() {
  WINEPREFIX=$PWD/build-windows/wineprefix wineserver -k 2>/dev/null || true
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$results"
}
trap cleanup EXIT
fail() { echo "FAIL (wine): $*" >&2; exit 1; }

# Xvfb picks a free display number and says which once it is ready.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$results/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$results/display" ] && break; sleep 0.1; done
[ -s "$results/display" ] || fail "no X display could be started"
export DISPLAY=":$(head -n 1 "$results/display" | tr -dc 0-9)"

echo "wine (x86_64): this machine's Wine"
WINEPREFIX=$PWD/build-windows/wineprefix tests/wine/suite.sh x86_64 build-windows/x86_64 "$results/x86_64"

if /usr/lib/wine/wine --version >/dev/null 2>&1; then
  echo "wine (i686): this machine's 32-bit Wine"
  WINEPREFIX=$PWD/build-windows/wineprefix tests/wine/suite.sh i686 build-windows/i686 "$results/i686"
else
  echo "wine (i686): this machine's kernel runs no 32-bit programs: 32-bit Wine in a chroot, its 32-bit code through qemu-user"
  start=$(date +%s)
  scripts/setup-wine32.sh >/dev/null || fail "the 32-bit programs cannot be run on this machine (the reason is above)"
  source scripts/wine32-lib.sh
  WINEPREFIX=$(wine32_prefix) scripts/wine32.sh tests/wine/suite.sh i686 build-windows/i686 "$results/i686" ||
    fail "the 32-bit run failed"
  echo "wine (i686): $(($(date +%s) - start)) s under emulation, set-up included"
fi

echo "wine: the 32- and 64-bit programs make the same icons and show the same window"
for icon in "$results/x86_64"/ico/*.ico "$results/x86_64"/editor/*.ico; do
  other=$results/i686/${icon#"$results/x86_64/"}
  cmp "$icon" "$other" || fail "the 32- and 64-bit programs made different icons: ${icon#"$results/x86_64/"}"
done
differing=$(compare -metric AE "$results/x86_64/window.png" "$results/i686/window.png" null: 2>&1) || true
[ "$differing" = 0 ] || {
  cp "$results/x86_64/window.png" /tmp/dotora-window-x86_64.png
  cp "$results/i686/window.png" /tmp/dotora-window-i686.png
  fail "the 32- and 64-bit windows differ in $differing pixels (kept in /tmp/dotora-window-*.png)"
}
# Both editors draw the core's steps: the Linux window is the Windows one
# at every scale, but for the texts each draws in its own font.
DOTORA_LAYOUT=$PWD/build/tests/layout.sh tests/e2e/same_window.sh build/dotora/dotora "$results/x86_64" build/tests/text_boxes wine ||
  fail "the Linux and Windows windows differ"
echo "wine: PASS"
