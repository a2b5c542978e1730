#!/usr/bin/env bash
# Cross-builds the core, its test suite, the Windows checks and dotora.exe
# with mingw-w64 for 32-bit Windows (i686, the download's program, into
# build-win32/) and for 64-bit Windows (x86-64, into build-win/), packs the
# download with scripts/build-windows.sh and checks it, and runs each build
# under Wine on a private Xvfb display with one Wine prefix for the whole
# run (a 64-bit prefix, which runs 32-bit programs too, where the machine's
# kernel runs 32-bit Linux programs; elsewhere the 32-bit runs are skipped,
# and the run says so):
#   1. the core test suite as a Windows program;
#   2. the companion hand-off as a Windows program in the Japanese code
#      page (LANG=ja_JP.UTF-8 gives 932): both hand-off files in
#      %APPDATA%\<program folder>, and the stand-in companion receives
#      dwData 0, cbData 6, "123_1" and its NUL, with a non-zero wParam;
#   3. the same in the C locale (code page 1252, where the Japanese title
#      cannot be written): files written, nothing received, nothing hangs;
#      and with %APPDATA% moved to a folder with a Japanese name;
#   4. dotora.exe itself, driven end to end (tests/wine/editor_e2e.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/build-windows.sh
tests/wine/check_download.sh build-windows/dotora-windows.zip
declare -A builds=([i686]=build-win32 [x86_64]=build-win)
for arch in i686 x86_64; do
  cmake -S . -B "${builds[$arch]}" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-$arch.cmake" -DDOTORA_BUILD_GUI=OFF \
    -DDOTORA_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Release -DDOTORA_WINDOWS_ICON="$PWD/build/dotora-program.ico" >/dev/null
  cmake --build "${builds[$arch]}" -j "$(nproc)"
done

export WINEPREFIX=$PWD/build-win/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
work=$(mktemp -d)
pids=()
cleanup() {
  wineserver -k 2>/dev/null || true
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL (wine): $*" >&2; exit 1; }

for n in $(seq 150 190); do
  [ -e "/tmp/.X$n-lock" ] && continue
  Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  export DISPLAY=":$n"
  sleep 0.5
  xdpyinfo >/dev/null 2>&1 && break
done
[ -d "$WINEPREFIX" ] || wineboot -i >/dev/null 2>&1

handoff() {  # LANG seconds -> runs peer and check of $build, leaves $work/peer.txt and $work/check.txt
  rm -f "$work/peer.txt" "$work/peer.txt.ready"
  LANG=$1 wine "$build/tests/peer_win32.exe" "$(winepath -w "$work/peer.txt")" "$2" &
  pids+=($!)
  local peer=$!
  for _ in $(seq 100); do [ -f "$work/peer.txt.ready" ] && break; sleep 0.1; done
  [ -f "$work/peer.txt.ready" ] || fail "the peer window did not start"
  LANG=$1 timeout 60 wine "$build/dotora/handoff_check.exe" >"$work/check.txt" || fail "hand-off check ($1)"
  wait "$peer" || true
  tr -d '\r' <"$work/check.txt" >"$work/check.clean"
  data=$(winepath -u "$(sed -n 's/^datafolder=//p' "$work/check.clean")")
  [ -f "$data/wmap.sys" ] && [ -f "$data/qapp5m.sys" ] || fail "hand-off files missing in $data ($1)"
  [ "$(stat -c %s "$data/wmap.sys")" = 766 ] || fail "wmap.sys is not 766 bytes ($1)"
  cmp -s "$data/wmap.sys" "$data/qapp5m.sys" || fail "hand-off files differ ($1)"
  [ "$(basename "$data")" = dotora ] || fail "data folder is not named after the program's folder: $data"
  [ -n "$(sed -n 's/^desktop=//p' "$work/check.clean")" ] || fail "no desktop folder"
  rm -f "$data"/*.sys
}

# Debian's 32-bit Wine is a 32-bit Linux program: a kernel built without
# 32-bit support (as some virtual machines' are) cannot start it. There the
# 32-bit build is only compiled and its download checked.
arches=(x86_64)
if /usr/lib/wine/wine --version >/dev/null 2>&1; then
  arches=(i686 x86_64)
else
  echo "wine (i686): SKIPPED: this machine's kernel does not run 32-bit programs, so 32-bit Wine cannot start;" \
    "the 32-bit build was compiled and its download checked, but not run"
fi

for arch in "${arches[@]}"; do
  build=${builds[$arch]}
  echo "wine ($arch): core test suite"
  timeout 300 wine "$build/tests/dotora_core_tests.exe" --gtest_brief=1 || fail "core tests ($arch)"

  echo "wine ($arch): dotora-ico.exe makes the Linux dotora-ico's icons, byte for byte"
  mkdir -p "$work/ico/linux" "$work/ico/windows"
  convert -size 640x480 gradient:'#FF4000-#2040C0' -quality 85 "$work/ico/photo.jpg"
  convert -size 300x200 gradient:'#F0F020-#108040' -depth 16 "PNG48:$work/ico/drawing.png"
  build/dotora/dotora-ico -o "$work/ico/linux" "$work/ico/photo.jpg" "$work/ico/drawing.png" ||
    fail "the Linux dotora-ico failed"
  timeout 60 wine "$build/dotora/dotora-ico.exe" -o "$(winepath -w "$work/ico/windows")" \
    "$(winepath -w "$work/ico/photo.jpg")" "$(winepath -w "$work/ico/drawing.png")" || fail "dotora-ico.exe failed ($arch)"
  for icon in photo.ico drawing.ico; do
    cmp "$work/ico/linux/$icon" "$work/ico/windows/$icon" || fail "dotora-ico.exe made another $icon ($arch)"
  done
  status=0
  timeout 60 wine "$build/dotora/dotora-ico.exe" >/dev/null 2>&1 || status=$?
  [ "$status" = 2 ] || fail "dotora-ico.exe without pictures exited $status, not 2 ($arch)"

  echo "wine ($arch): companion hand-off, Japanese code page"
  handoff ja_JP.UTF-8 20
  grep -qx "codepage=932" "$work/check.clean" ||
    fail "LANG=ja_JP.UTF-8 did not give code page 932 (is the ja_JP.UTF-8 locale generated?)"
  [ "$(tr -d '\r' <"$work/peer.txt")" = "dwData=0 cbData=6 wParamNonZero=1 text=123_1 nul=1" ] ||
    fail "the companion got '$(cat "$work/peer.txt" 2>/dev/null)'"

  echo "wine ($arch): companion hand-off, C locale"
  handoff C 4
  grep -qx "codepage=1252" "$work/check.clean" || fail "the C locale did not give code page 1252"
  [ ! -s "$work/peer.txt" ] || fail "a notice arrived under code page 1252"

  echo "wine ($arch): companion hand-off into an application-data folder outside the code page"
  # %APPDATA% moved to a folder with a Japanese name while the programs run
  # in code page 1252 (C.UTF-8: Unix names in UTF-8, the ANSI code page
  # Western): the folder is read with the wide call, so the files land there
  # (an ANSI call would have turned the name into question marks).
  # It runs in a copy of the prefix: Wine remembers shell folders in more
  # than one place, and the tests after it need the usual one.
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  rm -rf "$WINEPREFIX-ja"
  # Files linked, not copied (a prefix holds hundreds of megabytes); the
  # registry, which this test changes, copied.
  cp -al "$WINEPREFIX" "$WINEPREFIX-ja"
  rm -f "$WINEPREFIX-ja"/*.reg
  cp -a "$WINEPREFIX"/*.reg "$WINEPREFIX-ja/"
  (
    export WINEPREFIX=$WINEPREFIX-ja
    trap 'wineserver -k 2>/dev/null || true' EXIT
    shell_folders='HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders'
    profile=$(winepath -u "$(wine cmd /c echo %USERPROFILE% 2>/dev/null | tr -d '\r')")
    mkdir -p "$profile/データ"
    LANG=C.UTF-8 wine reg add "$shell_folders" /v AppData /t REG_EXPAND_SZ /d '%USERPROFILE%\データ' /f >/dev/null 2>&1
    LANG=C.UTF-8 timeout 60 wine "$build/dotora/handoff_check.exe" >"$work/check.txt" ||
      fail "hand-off check (Japanese %APPDATA%)"
    tr -d '\r' <"$work/check.txt" | grep -qx "codepage=1252" || fail "C.UTF-8 did not give code page 1252"
    ! grep -q '^message:' "$work/check.txt" || fail "the hand-off into a Japanese %APPDATA% failed: $(cat "$work/check.txt")"
    [ "$(stat -c %s "$profile/データ/dotora/wmap.sys" 2>/dev/null)" = 766 ] ||
      fail "no wmap.sys in the Japanese %APPDATA% ($(find "$profile" -name wmap.sys 2>/dev/null | head -n 3))"
  )
  rm -rf "$WINEPREFIX-ja"

  echo "wine ($arch): dotora.exe end to end"
  DOTORA_LAYOUT=$PWD/build/tests/layout.sh timeout 600 bash tests/wine/editor_e2e.sh "$build/dotora/dotora.exe" \
    build/dotora/dotora "$build/tests/peer_win32.exe" build/tests/x11_peer || fail "dotora.exe end to end ($arch)"
done
echo "wine: PASS"
