#!/usr/bin/env bash
# dotora.exe, the native Windows editor, under Wine on a private Xvfb,
# driven by xdotool. Without a window manager Wine's top-level window is
# its 798 x 573 client area, so the layout table's positions apply as on
# Linux. Usage: editor_e2e.sh dotora.exe linux-dotora peer_win32.exe x11_peer
# With DOTORA_E2E_RESULTS set, the icons the exe saved are copied there.
set -euo pipefail
EXE=${1:?usage: editor_e2e.sh dotora.exe linux-dotora peer_win32.exe}
LINUX_DOTORA=${2:?}
PEER=${3:?}
X11_PEER=${4:?}
WINE_RUN=$(mktemp)
cat >"$WINE_RUN" <<RUN
#!/bin/sh
exec wine "$EXE" "\$@"
RUN
chmod +x "$WINE_RUN"
find_editor_window() { xdotool search --sync --onlyvisible --name '♪ドトラ\[qumi soft♪アプリ\]$'; }
source "$(dirname "$0")/../e2e/lib.sh" "$WINE_RUN"
# Wine's windows carry no process id X knows of: the editor's dialog or
# message is any other shown window with a name.
other_window() { xdotool search --onlyvisible --name . 2>/dev/null | grep -vx "$WID" | head -n 1; }
wm_name() { xprop -id "$WID" WM_NAME 2>/dev/null | grep -o '"[^"]*"' | head -n 1 | tr -d '"'; }
wm_name_is() { [ "$(wm_name)" = "$1" ]; }
source "$(dirname "$0")/../e2e/input_fidelity.sh"
start_display
# Ends every Wine program of the prefix and waits until its server is gone,
# so that the next programs share one fresh session (a program started
# while the old server is still ending could land in another session, and
# two programs in different sessions cannot see each other's windows).
end_wine_session() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  # Its windows gone too, so that the next program's window is the only one.
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name '♪ドトラ' >/dev/null 2>&1 || break
    sleep 0.1
  done
}
# A fresh Wine session on this display: the clipboard bridge lives with it.
end_wine_session
winpath() { winepath -w "$1" 2>/dev/null; }

echo "wine editor: window"
start_editor
[ "$WIDTH" = "$CLIENT_WIDTH" ] && [ "$HEIGHT" = "$CLIENT_HEIGHT" ] || fail "the window is ${WIDTH} x ${HEIGHT}"
title=$(xprop -id "$WID" WM_NAME _NET_WM_NAME 2>/dev/null | grep -o '"[^"]*"' | head -n 1 | tr -d '"')
[ "$title" = "無題 - ♪ドトラ[qumi soft♪アプリ]" ] || fail "caption is '$title'"
shot
# The window as first shown, labels and all, for comparing the builds.
if [ -n "${DOTORA_E2E_RESULTS:-}" ]; then
  convert "$WORK/shot.png" -crop "${WIDTH}x${HEIGHT}+${WIN_X}+${WIN_Y}" +repage "$DOTORA_E2E_RESULTS/window.png"
fi
expect_pixel "$(view_x $((CELL_PITCH * 6 - 1)))" "$(view_y 30)" E0E0E0 "grid line of the view"
expect_pixel "$(inside_x VERSION_BAND 0 600)" "$(inside_y VERSION_BAND 0 4)" 404040 "version band"
expect_pixel "$(inside_x LIGHT_BAND 0 200)" "$(inside_y LIGHT_BAND 0 76)" 80FF80 "light band"
expect_pixel "$(centre_x SWATCH "$SWATCH_RED")" "$(centre_y SWATCH "$SWATCH_RED")" FF0000 "red swatch"
expect_pixel "$(inside_x SHADOW_BAND 0 254)" "$(inside_y SHADOW_BAND 0 256)" 008080 "the view's teal shadow"
expect_pixel "$BACKGROUND_X" "$BACKGROUND_Y" C0FFC0 "window background"

echo "wine editor: hover highlight with a mask pen"
move_to "$(centre_x TOOL_BUTTON "$TOOL_PENCIL")" "$(centre_y TOOL_BUTTON "$TOOL_PENCIL")"
face_tinted() {
  shot
  face=$(pixel "$(inside_x TOOL_BUTTON "$TOOL_PENCIL" 25)" "$(inside_y TOOL_BUTTON "$TOOL_PENCIL" 24)")
  [ "$((0x${face:4:2} & 0x7F))" = 0 ]
}
wait_until face_tinted || fail "the button's face is not tinted by the highlight ($face)"
expect_pixel "$(inside_x TOOL_BUTTON "$TOOL_PENCIL" 2)" "$(inside_y TOOL_BUTTON "$TOOL_PENCIL" 2)" 008080 "the teal tool frame under the highlight"
move_to "$BACKGROUND_X" "$BACKGROUND_Y"

echo "wine editor: drawing and undo"
drag_cells 1 2 2 3 2 4 2                       # pencil
click_control TOOL_BUTTON "$TOOL_FILLED_RECTANGLE"
click_control SWATCH "$SWATCH_RED" 3          # right well red: the interior
drag_cells 1 10 10 13 12
shot
for c in 2 3 4; do expect_cell $c 2 000000 "pencil stroke"; done
expect_cell 10 10 000000 "rectangle border"
expect_cell 11 11 FF0000 "rectangle interior"
click_control TOOLBAR_BUTTON "$CMD_UNDO"
shot
expect_cell 11 11 FFFFFF "undone rectangle"
expect_cell 3 2 000000 "the stroke stays"

echo "wine editor: save through the real dialog"
target=$WORK/saved.ico
click_control TOOLBAR_BUTTON "$CMD_SAVE"
wait_for_dialog >/dev/null || fail "no Save dialog"
xdotool key ctrl+a
xdotool type --delay 30 "$(winpath "$target")"
xdotool key Return
wait_until file_is_size "$target" 766 || fail "no icon was written ($(stat -c %s "$target" 2>/dev/null || echo no file))"
wait_until wm_name_is "saved.ico - ♪ドトラ[qumi soft♪アプリ]" || fail "caption after saving is '$(wm_name)'"

echo "wine editor: clipboard both ways"
click_control TOOL_BUTTON "$TOOL_MARQUEE"
drag_cells 1 2 2 4 2
xdotool key ctrl+c
wait_until clipboard_offers image/bmp || true
xclip -selection clipboard -o -t image/bmp >"$WORK/copied.bmp" 2>/dev/null || fail "no bitmap on the X clipboard"
[ "$(identify -format '%wx%h' "$WORK/copied.bmp")" = 3x1 ] || fail "the copied bitmap is $(identify -format '%wx%h' "$WORK/copied.bmp")"
[ "$(convert "$WORK/copied.bmp" -format '%[hex:p{1,0}]' info: | cut -c1-6)" = 000000 ] || fail "the copied cell is not black"
convert -size 2x2 xc:'#E06020' "BMP3:$WORK/orange.bmp"
xclip -selection clipboard -t image/bmp -i "$WORK/orange.bmp" 2>/dev/null &
PIDS+=($!)
wait_until clipboard_offers image/bmp || fail "the orange did not reach the clipboard"
xdotool key Escape
xdotool key v
shot
expect_cell 1 1 E06020 "a picture another program put on the clipboard, pasted"
kill "$EDITOR_PID" 2>/dev/null || true
end_wine_session

echo "wine editor: buttons, the readout, Alt keys and file drags"
start_editor
check_input_fidelity "$X11_PEER" bmp
echo "  Alt+F4 still closes the window"
xdotool key alt+F4
for _ in $(seq 50); do kill -0 "$EDITOR_PID" 2>/dev/null || break; sleep 0.1; done
! kill -0 "$EDITOR_PID" 2>/dev/null || fail "Alt+F4 did not close the window"
end_wine_session

echo "wine editor: pictures from the command line"
convert -size 40x40 xc:'#FF0000' "$WORK/red.png"
convert -size 3000x2000 xc:'#0000FF' -quality 90 "$WORK/big.jpg"
start_editor "$(winpath "$WORK/red.png")"
shot
expect_cell 0 0 FF0000 "a PNG opened from the command line"
expect_cell 31 31 FF0000 "a PNG opened from the command line"
kill "$EDITOR_PID" 2>/dev/null || true
end_wine_session
start_editor "$(winpath "$WORK/big.jpg")"
shot
expect_cell 5 5 0000FF "a 3000 x 2000 JPEG opened from the command line"
kill "$EDITOR_PID" 2>/dev/null || true
end_wine_session
convert -size 40x40 xc:'#00FF00' xc:'#FF0000' xc:'#0000FF' -loop 0 "$WORK/animated.gif"
start_editor "$(winpath "$WORK/animated.gif")"
shot
expect_cell 5 5 00FF00 "the first frame of an animated GIF"
kill "$EDITOR_PID" 2>/dev/null || true
end_wine_session
# Started with FILE, the program shows a message before its main window.
expect_refused() {  # FILE what
  "$WINE_RUN" "$(winpath "$1")" >/dev/null 2>&1 &
  PIDS+=($!)
  local message
  message=$(timeout 20 xdotool search --sync --onlyvisible --name '^無題 - ♪ドトラ' | head -n 1) || fail "no message for $2"
  eval "$(xdotool getwindowgeometry --shell "$message")"
  [ "$WIDTH" != "$CLIENT_WIDTH" ] || fail "the main window came first: no message for $2"
  end_wine_session
}
printf 'not a picture' >"$WORK/text.bmp"
expect_refused "$WORK/text.bmp" "a file that is no picture"
# A JPEG whose scan is cut off and followed by an end marker: libjpeg's
# warning refuses it, as in the Linux editor.
convert -size 64x64 gradient:'#FF4000-#2040C0' -quality 90 "$WORK/whole.jpg"
python3 - "$WORK/whole.jpg" "$WORK/cut.jpg" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
scan = data.index(b"\xff\xda")
open(sys.argv[2], "wb").write(data[: scan + (len(data) - scan) // 2] + b"\xff\xd9")
PY
expect_refused "$WORK/cut.jpg" "a JPEG whose scan is cut short"
# PNG and JPEG go through the same libpng and libjpeg as in the Linux
# editor: a 16-bit PNG of 4000 x 4000 (128 MB decoded whole) streams row by
# row, and a photo's icon is the Linux editor's, byte for byte (compared at
# the end).
convert -size 4000x4000 xc:'#0000FF' -depth 16 "PNG48:$WORK/deep.png"
start_editor "$(winpath "$WORK/deep.png")"
shot
expect_cell 5 5 0000FF "a 16-bit 4000 x 4000 PNG"
kill "$EDITOR_PID" 2>/dev/null || true
end_wine_session
convert -size 640x480 gradient:'#FF4000-#2040C0' -quality 85 "$WORK/photo.jpg"
convert -size 300x200 gradient:'#F0F020-#108040' -depth 16 "PNG48:$WORK/photo.png"
# Opens PICTURE and saves it as ICON through the Save dialog.
save_import_as() {  # picture icon
  start_editor "$1"
  click_control TOOLBAR_BUTTON "$CMD_SAVE"
  wait_for_dialog >/dev/null || fail "no Save dialog for $1"
  xdotool key ctrl+a
  xdotool type --delay 20 "$2"
  xdotool key Return
  for _ in $(seq 50); do [ -f "$3" ] && break; sleep 0.1; done
  [ -f "$3" ] || fail "no icon was saved from $1"
  kill "$EDITOR_PID" 2>/dev/null || true
}
for picture in photo.jpg photo.png; do
  save_import_as "$(winpath "$WORK/$picture")" "$(winpath "$WORK/$picture-exe.ico")" "$WORK/$picture-exe.ico"
  end_wine_session
done

echo "wine editor: companion hand-off"
rm -f "$WORK/peer.txt" "$WORK/peer.txt.ready"
LC_ALL=ja_JP.UTF-8 wine "$PEER" "$(winpath "$WORK/peer.txt")" 30 &
PIDS+=($!)
for _ in $(seq 100); do [ -f "$WORK/peer.txt.ready" ] && break; sleep 0.1; done
[ -f "$WORK/peer.txt.ready" ] || fail "the stand-in companion did not start"
LC_ALL=ja_JP.UTF-8 start_editor qmap
# The window manager's close, asked again every 2 s until the hand-off
# comes: Wine on a loaded machine has been seen to drop a close that
# arrives while the new window is still settling. The editor hands over
# once however often it is asked.
for _ in $(seq 10); do
  "$X11_PEER" close "$WID" 2>/dev/null || true
  for _ in $(seq 20); do [ -s "$WORK/peer.txt" ] && break; sleep 0.1; done
  [ -s "$WORK/peer.txt" ] && break
done
[ "$(tr -d '\r' <"$WORK/peer.txt")" = "dwData=0 cbData=6 wParamNonZero=1 text=123_1 nul=1" ] ||
  fail "the companion got '$(cat "$WORK/peer.txt" 2>/dev/null)'"
data=$(winepath -u "$(LC_ALL=ja_JP.UTF-8 wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')")/$(basename "$(dirname "$EXE")")
[ "$(stat -c %s "$data/wmap.sys" 2>/dev/null)" = 766 ] || fail "no wmap.sys in $data"
cmp -s "$data/wmap.sys" "$data/qapp5m.sys" || fail "the two hand-off files differ"
rm -f "$data"/*.sys
end_wine_session

echo "wine editor: the end of the Windows session hands the icon over"
LC_ALL=ja_JP.UTF-8 start_editor qmap
drag_cells 1 4 4 5 4
wineboot --end-session
for _ in $(seq 100); do [ -s "$data/qapp5m.sys" ] && break; sleep 0.1; done
[ "$(stat -c %s "$data/wmap.sys" 2>/dev/null)" = 766 ] || fail "the end of the session wrote no wmap.sys"
cmp -s "$data/wmap.sys" "$data/qapp5m.sys" || fail "the two hand-off files differ after the end of the session"
rm -f "$data"/*.sys
end_wine_session

# The same picture saved by the Linux build: the very same bytes.
linux_target=$WORK/linux.ico
DOTORA=$LINUX_DOTORA
find_editor_window() { xdotool search --sync --onlyvisible --pid "$EDITOR_PID" --class dotora; }
other_window() { xdotool search --onlyvisible --pid "$EDITOR_PID" 2>/dev/null | grep -vx "$WID" | head -n 1; }
start_editor
drag_cells 1 2 2 3 2 4 2
click_control TOOLBAR_BUTTON "$CMD_SAVE"
wait_for_dialog >/dev/null || fail "no Save dialog in the Linux build"
xdotool type --delay 20 "$linux_target"
xdotool key Return
wait_until file_is_size "$linux_target" 766 || true
cmp "$target" "$linux_target" || fail "dotora.exe and the Linux build saved different bytes"
kill "$EDITOR_PID"
for picture in photo.jpg photo.png; do
  save_import_as "$WORK/$picture" "$WORK/$picture-linux.ico" "$WORK/$picture-linux.ico"
  cmp "$WORK/$picture-exe.ico" "$WORK/$picture-linux.ico" ||
    fail "dotora.exe and the Linux build made different icons of $picture"
done
# The icons kept for comparing the exe of one architecture with the other's.
if [ -n "${DOTORA_E2E_RESULTS:-}" ]; then
  mkdir -p "$DOTORA_E2E_RESULTS/editor"
  cp "$target" "$DOTORA_E2E_RESULTS/editor/drawing.ico"
  for picture in photo.jpg photo.png; do cp "$WORK/$picture-exe.ico" "$DOTORA_E2E_RESULTS/editor/$picture.ico"; done
fi
echo PASS
