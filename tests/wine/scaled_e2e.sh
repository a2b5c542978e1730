#!/usr/bin/env bash
# dotora.exe on scaled displays under Wine (96, 120, 144 and 192 dots an
# inch: 100 %, 125 %, 150 %, 200 %), each in a copy of the prefix with Wine's display
# scale set: the window is the layout at that scale, every view cell a
# block of whole display pixels with its grid line sharp, a click lands on
# the cell under it, and the preview shows the picture as the desktop
# shows a 32-pixel icon at that scale. Last, a window started at 96 dots
# an inch is told it now stands on a monitor of 144 (what Windows does
# when it is dragged there): it lays itself out again, and the same checks
# hold. The window at each scale is kept in RESULTS (window-DPI.png; the
# moved one window-144-from-96.png).
# Usage: scaled_e2e.sh dotora.exe RESULTS monitor_move_win32.exe
#   (DOTORA_LAYOUT set; WINEPREFIX the prefix to copy)
set -euo pipefail
EXE=${1:?usage: scaled_e2e.sh dotora.exe RESULTS monitor_move_win32.exe}
RESULTS=${2:?}
MOVE=${3:?}
source "${DOTORA_LAYOUT:?}"
WORK=$(mktemp -d)
PIDS=()
base_prefix=$WINEPREFIX
cleanup() {
  wineserver -k 2>/dev/null || true
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$WORK" "$base_prefix-scaled"
}
trap cleanup EXIT
fail() {
  echo "FAIL (scaled): $*" >&2
  import -window root "${TMPDIR:-/tmp}/dotora-e2e-failure.png" 2>/dev/null || true
  exit 1
}
# A screen large enough for the window at 200 %; Xvfb picks a free number.
Xvfb -displayfd 3 -screen 0 2600x2000x24 -nolisten tcp 3>"$WORK/display" >/dev/null 2>&1 &
PIDS+=($!)
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
[ -s "$WORK/display" ] || fail "no X display could be started"
export DISPLAY=":$(head -n 1 "$WORK/display" | tr -dc 0-9)"
shot() { import -window root "$WORK/shot.png"; }
pixel() { convert "$WORK/shot.png" -format "%[hex:p{$((WIN_X + $1)),$((WIN_Y + $2))}]" info: | cut -c1-6; }
expect_pixel() {  # x y RRGGBB what
  local got
  for _ in $(seq 40); do
    got=$(pixel "$1" "$2")
    [ "$got" = "$3" ] && return 0
    sleep 0.1
    shot
  done
  fail "$4 at $dpi dots an inch: pixel ($1, $2) is $got, expected $3"
}

wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
# Each case: the monitor's dots an inch, and those the window started at.
for scales in 96:96 120:120 144:144 192:192 144:96; do
  dpi=${scales%:*} start=${scales#*:}
  echo "wine scaled: $dpi dots an inch$([ "$start" = "$dpi" ] || echo ", moved there from a monitor of $start")"
  # A layout position in display pixels, rounded half up.
  d() { echo $((($1 * dpi * 2 + 96) / 192)); }
  pitch=$(d 8)
  grid=$((pitch / 8))  # the grid line's width: the last of the cell's pixels
  rm -rf "$base_prefix-scaled"
  cp -al "$base_prefix" "$base_prefix-scaled"
  rm -f "$base_prefix-scaled"/*.reg
  cp -a "$base_prefix"/*.reg "$base_prefix-scaled/"
  export WINEPREFIX=$base_prefix-scaled
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$start" /f >/dev/null 2>&1
  wine reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' /v LogPixels \
    /t REG_DWORD /d "$start" /f >/dev/null 2>&1
  wineserver -w 2>/dev/null || true
  wine "$EXE" >/dev/null 2>&1 &
  PIDS+=($!)
  WID=$(timeout 60 xdotool search --sync --onlyvisible --name '♪ドトラ\[qumi soft♪アプリ\]$' | head -n 1) ||
    fail "no window at $dpi dots an inch"
  if [ "$start" != "$dpi" ]; then
    timeout 60 wine "$MOVE" dotora "$dpi" || fail "the window did not answer its move to a monitor of $dpi"
  fi
  for _ in $(seq 100); do
    eval "$(xdotool getwindowgeometry --shell "$WID")"
    WIN_X=$X WIN_Y=$Y
    shot
    [ "$(pixel "$(d "$BACKGROUND_X")" "$(d "$BACKGROUND_Y")")" = C0FFC0 ] && break
    sleep 0.1
  done
  [ "$WIDTH" = "$(d 798)" ] && [ "$HEIGHT" = "$(d 573)" ] ||
    fail "the window is $WIDTH x $HEIGHT at $dpi dots an inch, not $(d 798) x $(d 573)"
  # The view's drawing area starts at the display position of its corner.
  ox=$(d $((VIEW_0_LEFT + VIEW_BORDER))) oy=$(d $((VIEW_0_TOP + VIEW_BORDER)))
  # A click on cell (5, 6) with the pencil, the first tool.
  xdotool mousemove --sync $((WIN_X + ox + 5 * pitch + pitch / 2)) $((WIN_Y + oy + 6 * pitch + pitch / 2))
  xdotool click 1
  # The pointer away, so that no cross-hair lies over the cells looked at.
  xdotool mousemove --sync $((WIN_X + $(d "$BACKGROUND_X"))) $((WIN_Y + $(d "$BACKGROUND_Y")))
  shot
  for dx in 0 $((pitch - grid - 1)); do
    for dy in 0 $((pitch - grid - 1)); do
      expect_pixel $((ox + 5 * pitch + dx)) $((oy + 6 * pitch + dy)) 000000 "the clicked cell's block"
    done
  done
  # Away from the cross-hair on the last cell pointed at (row 6, column 5):
  # a grid line one display pixel wide (two at 200 %) between white cells.
  expect_pixel $((ox + 11 * pitch - grid - 1)) $((oy + 10 * pitch + 2)) FFFFFF "a cell's last pixel before its grid line"
  expect_pixel $((ox + 11 * pitch - grid)) $((oy + 10 * pitch + 2)) E0E0E0 "a grid line's first pixel"
  expect_pixel $((ox + 11 * pitch - 1)) $((oy + 10 * pitch + 2)) E0E0E0 "a grid line's last pixel"
  expect_pixel $((ox + 11 * pitch)) $((oy + 10 * pitch + 2)) FFFFFF "the next cell's first pixel"
  # The preview: the picture as a 32-pixel icon at this scale.
  expect_pixel "$(d $((PREVIEW_0_LEFT + 5)))" "$(d $((PREVIEW_0_TOP + 6)))" 000000 "the preview's pixel"
  expect_pixel "$(d $((PREVIEW_0_LEFT + 6)))" "$(d $((PREVIEW_0_TOP + 6)))" FFFFFF "the preview's next pixel"
  convert "$WORK/shot.png" -crop "${WIDTH}x${HEIGHT}+${WIN_X}+${WIN_Y}" +repage "$RESULTS/window-$dpi$([ "$start" = "$dpi" ] || echo "-from-$start").png"
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name '♪ドトラ' >/dev/null 2>&1 || break
    sleep 0.1
  done
done
echo "wine scaled: PASS"
