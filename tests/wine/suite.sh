#!/usr/bin/env bash
# One Windows build's run under Wine, on the display $DISPLAY and in the
# prefix $WINEPREFIX (made here if missing), whichever Wine `wine` is:
#   1. the core test suite as a Windows program;
#   2. dotora-ico.exe on the table of pictures and on PNGs with odd
#      chunks, each icon the Linux dotora-ico's byte for byte;
#   3. the companion hand-off as a Windows program in the Japanese code
#      page (LC_ALL=ja_JP.UTF-8 gives 932): both hand-off files in
#      %APPDATA%\<program folder>, and the stand-in companion receives
#      dwData 0, cbData 6, "123_1" and its NUL, with a non-zero wParam;
#   4. the same in the C locale (code page 1252, where the Japanese title
#      cannot be written): files written, nothing received, nothing hangs;
#      and with %APPDATA% moved to a folder with a Japanese name;
#   5. dotora.exe at 125, 150 and 200 % (scaled_e2e.sh);
#   6. dotora.exe itself, driven end to end (editor_e2e.sh).
# The icons it made (the batch's and the editor's) are left in RESULTS, so
# that the builds of both architectures can be compared.
# Usage: tests/wine/suite.sh ARCH BUILD RESULTS   (from the checkout)
set -euo pipefail
arch=${1:?usage: suite.sh ARCH BUILD RESULTS}
build=${2:?}
results=${3:?}
mkdir -p "$results"
work=$(mktemp -d)
pids=()
cleanup() {
  wineserver -k 2>/dev/null || true
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL (wine, $arch): $*" >&2; exit 1; }
[ -d "$WINEPREFIX" ] || wineboot -i >/dev/null 2>&1

handoff() {  # locale seconds -> runs peer and check of $build, leaves $work/peer.txt and $work/check.txt
  rm -f "$work/peer.txt" "$work/peer.txt.ready"
  LC_ALL=$1 wine "$build/tests/peer_win32.exe" "$(winepath -w "$work/peer.txt")" "$2" &
  pids+=($!)
  local peer=$!
  for _ in $(seq 300); do [ -f "$work/peer.txt.ready" ] && break; sleep 0.1; done
  [ -f "$work/peer.txt.ready" ] || fail "the peer window did not start"
  LC_ALL=$1 timeout 60 wine "$build/dotora/handoff_check.exe" >"$work/check.txt" || fail "hand-off check ($1)"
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

echo "wine ($arch): core test suite"
timeout 600 wine "$build/tests/dotora_core_tests.exe" --gtest_brief=1 || fail "core tests"

echo "wine ($arch): dotora-ico.exe makes the Linux dotora-ico's icons, byte for byte"
mkdir -p "$work/ico/linux" "$results/ico"
pictures=()
while IFS=$'\t' read -r name arguments; do
  [ -z "$name" ] || [ "${name:0:1}" = "#" ] && continue
  read -ra make <<<"$arguments"
  file=${make[-1]} prefix=
  unset 'make[-1]'
  if [[ $file == *:* ]]; then prefix=${file%%:*}: file=${file#*:}; fi  # a format, as in PNG48:p16.png
  file=${#pictures[@]}-$file  # one icon name each (pic.gif, pic.bmp)
  convert "${make[@]}" "$prefix$work/ico/$file" || fail "convert could not make the picture '$name'"
  pictures+=("$work/ico/$file")
done <tests/support/batch_pictures.txt
# PNGs with chunks one libpng version knows and another does not, or of the
# wrong length: both programs decide alike (here: open each).
python3 tests/support/png_odd_chunks.py "$work/ico"
pictures+=("$work"/ico/odd-*.png)
build/dotora/dotora-ico -o "$work/ico/linux" "${pictures[@]}" || fail "the Linux dotora-ico failed"
windows_pictures=()
for picture in "${pictures[@]}"; do windows_pictures+=("$(winepath -w "$picture")"); done
timeout 120 wine "$build/dotora/dotora-ico.exe" -o "$(winepath -w "$results/ico")" "${windows_pictures[@]}" ||
  fail "dotora-ico.exe failed"
for picture in "${pictures[@]}"; do
  icon=$(basename "${picture%.*}").ico
  cmp "$work/ico/linux/$icon" "$results/ico/$icon" || fail "dotora-ico.exe made another $icon"
done
status=0
timeout 60 wine "$build/dotora/dotora-ico.exe" >/dev/null 2>&1 || status=$?
[ "$status" = 2 ] || fail "dotora-ico.exe without pictures exited $status, not 2"

echo "wine ($arch): companion hand-off, Japanese code page"
handoff ja_JP.UTF-8 20
grep -qx "codepage=932" "$work/check.clean" ||
  fail "LC_ALL=ja_JP.UTF-8 did not give code page 932 (is the ja_JP.UTF-8 locale generated?)"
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
  LC_ALL=C.UTF-8 wine reg add "$shell_folders" /v AppData /t REG_EXPAND_SZ /d '%USERPROFILE%\データ' /f >/dev/null 2>&1
  LC_ALL=C.UTF-8 timeout 60 wine "$build/dotora/handoff_check.exe" >"$work/check.txt" ||
    fail "hand-off check (Japanese %APPDATA%)"
  tr -d '\r' <"$work/check.txt" | grep -qx "codepage=1252" || fail "C.UTF-8 did not give code page 1252"
  ! grep -q '^message:' "$work/check.txt" || fail "the hand-off into a Japanese %APPDATA% failed: $(cat "$work/check.txt")"
  [ "$(stat -c %s "$profile/データ/dotora/wmap.sys" 2>/dev/null)" = 766 ] ||
    fail "no wmap.sys in the Japanese %APPDATA% ($(find "$profile" -name wmap.sys 2>/dev/null | head -n 3))"
)
rm -rf "$WINEPREFIX-ja"

echo "wine ($arch): dotora.exe on scaled displays"
DOTORA_LAYOUT=$PWD/build/tests/layout.sh timeout 600 bash tests/wine/scaled_e2e.sh "$build/dotora/dotora.exe" "$results" "$build/tests/monitor_move_win32.exe" ||
  fail "dotora.exe on scaled displays"

echo "wine ($arch): dotora.exe end to end"
DOTORA_LAYOUT=$PWD/build/tests/layout.sh DOTORA_E2E_RESULTS=$results timeout 900 bash tests/wine/editor_e2e.sh \
  "$build/dotora/dotora.exe" build/dotora/dotora "$build/tests/peer_win32.exe" build/tests/x11_peer ||
  fail "dotora.exe end to end"
