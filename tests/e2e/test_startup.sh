#!/usr/bin/env bash
# The real program starts with its window, caption, view and bands right;
# --help, -h and --version answer without a window (or a display).
source "$(dirname "$0")/lib.sh"
for option in --help -h --version; do
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$DOTORA" "$option") || fail "dotora $option exited with $?"
  [[ "$out" == "dotora "[0-9]*.[0-9]* ]] || fail "dotora $option printed: $out"
done
[[ "$("$DOTORA" --help)" == *"qmap"* ]] || fail "dotora --help does not say what the argument may be"
# Without a display it says what is wrong and exits 1.
status=0
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$DOTORA" 2>&1) || status=$?
[ "$status" = 1 ] || fail "dotora without a display exited $status"
[[ "$out" == "dotora: no display: DISPLAY is not set;"* ]] || fail "dotora without a display said: $out"
status=0
out=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:1999 timeout 10 "$DOTORA" 2>&1) || status=$?
[ "$status" = 1 ] && [[ "$out" == "dotora: no display: cannot connect to the X server DISPLAY=:1999"* ]] ||
  fail "dotora with an X server that is not there exited $status and said: $out"

start_display
start_editor

[ "$WIDTH" = 798 ] && [ "$HEIGHT" = 573 ] || fail "client size is ${WIDTH}x${HEIGHT}, expected 798x573"
[ "$(caption)" = "無題 - ♪ドトラ[qumi soft♪アプリ]" ] || fail "caption is '$(caption)'"

shot
expect_pixel "$(view_x $((CELL_PITCH * 6 - 1)))" "$(view_y 30)" E0E0E0 "grid line of the view"
expect_pixel "$(view_x $((CELL_PITCH - 1)))" "$(view_y 30)" FF8080 "cross-hair on column 0"
expect_pixel "$(view_x $((VIEW_SIZE - 1)))" "$(view_y 100)" E0E0E0 "last grid line of the view"
expect_cell 0 0 FFFFFF "white cell"
expect_cell 31 31 FFFFFF "white last cell"
expect_pixel "$(inside_x VERSION_BAND 0 600)" "$(inside_y VERSION_BAND 0 4)" 404040 "version band"
expect_pixel "$(inside_x LIGHT_BAND 0 200)" "$(inside_y LIGHT_BAND 0 76)" 80FF80 "light band"
expect_pixel "$BACKGROUND_X" "$BACKGROUND_Y" C0FFC0 "window background"
expect_pixel "$(inside_x SHADOW_BAND 0 254)" "$(inside_y SHADOW_BAND 0 256)" 008080 "shadow band"
expect_pixel "$(inside_x PREVIEW 0 6)" "$(inside_y PREVIEW 0 6)" FFFFFF "actual-size preview"
expect_pixel "$(inside_x DESKTOP_SQUARE 0 5)" "$(inside_y DESKTOP_SQUARE 0 6)" 3A6EA5 "desktop-coloured square"
[ -d "$HOME/.local/share/dotora" ] || fail "the data folder was not created"
# Without HOME the data folder cannot be found; the editor still starts.
kill "$EDITOR_PID"
env -u HOME "$DOTORA" >"$WORK/nohome.log" 2>&1 &
nohome=$!
PIDS+=($nohome)
timeout 20 xdotool search --sync --onlyvisible --pid "$nohome" --class dotora >/dev/null || fail "no window without HOME"
kill -0 "$nohome" || fail "the editor died without HOME"
echo PASS
