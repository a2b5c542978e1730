#!/usr/bin/env bash
# Two editors draw the same window: the Linux editor at Qt's scale factors
# 1, 1.25, 1.5 and 2, given the same click as the other editor was at 96,
# 120, 144 and 192 dots an inch (cell (5, 6) drawn, the pointer then on the
# bare window), beside the window the other showed (RESULTS/window-DPI.png:
# dotora.exe under Wine, or the web page in chromium), pixel for pixel
# outside the boxes their texts are drawn in (each draws text in its own
# font); the desktop's colour is each system's own, and is taken as one.
# Usage: same_window.sh build/dotora/dotora RESULTS build/tests/text_boxes NAME
#   (DOTORA_LAYOUT set; NAME says which the other editor is: "wine", "web")
source "$(dirname "$0")/lib.sh"
RESULTS=${2:?usage: same_window.sh dotora RESULTS text_boxes NAME}
BOXES=${3:?usage: same_window.sh dotora RESULTS text_boxes NAME}
OTHER=${4:?usage: same_window.sh dotora RESULTS text_boxes NAME}
start_display 2600x2000

hex() { convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6; }
masked() {  # picture dpi out: the picture with its text boxes painted black
  local draw=()
  while read -r line; do draw+=(-draw "$line"); done < <("$BOXES" "$2")
  convert "$1" -fill black "${draw[@]}" "$3"
}

for dpi in 96 120 144 192; do
  windows=$RESULTS/window-$dpi.png
  [ -f "$windows" ] || fail "no window of the $OTHER editor at $dpi dots an inch in $RESULTS"
  export QT_SCALE_FACTOR=$(awk -v d="$dpi" 'BEGIN { print d / 96 }')
  start_editor
  cx=$(display_px "$(cell_x 5)") cy=$(display_px "$(cell_y 6)")
  move_to "$cx" "$cy"
  xdotool click 1
  move_to "$(display_px "$BACKGROUND_X")" "$(display_px "$BACKGROUND_Y")"
  # The window once the clicked cell shows and it stays as it is.
  settled=
  for _ in $(seq 50); do
    shot
    convert "$WORK/shot.png" -crop "${WIDTH}x${HEIGHT}+${WIN_X}+${WIN_Y}" +repage "$WORK/linux.png"
    if [ "$(hex "$WORK/linux.png" "$cx" "$cy")" = 000000 ] && [ -f "$WORK/before.png" ] &&
      [ "$(compare -metric AE "$WORK/linux.png" "$WORK/before.png" null: 2>&1)" = 0 ]; then
      settled=1
      break
    fi
    cp "$WORK/linux.png" "$WORK/before.png"
    sleep 0.1
  done
  rm -f "$WORK/before.png"
  [ -n "$settled" ] || fail "the Linux editor did not draw the clicked cell at $dpi dots an inch"
  kill "$EDITOR_PID"
  wait "$EDITOR_PID" 2>/dev/null || true
  [ "$(identify -format '%wx%h' "$WORK/linux.png")" = "$(identify -format '%wx%h' "$windows")" ] ||
    fail "at $dpi dots an inch the Linux window is $(identify -format '%wx%h' "$WORK/linux.png"), the $OTHER editor's $(identify -format '%wx%h' "$windows")"
  # The desktop's colour, where the background swatch and the preview's
  # square show it: each system's own.
  sx=$(display_px $((BACKGROUND_SWATCH_0_LEFT + BACKGROUND_SWATCH_0_WIDTH / 2)))
  sy=$(display_px $((BACKGROUND_SWATCH_0_TOP + BACKGROUND_SWATCH_0_HEIGHT / 2)))
  theirs="#$(hex "$windows" "$sx" "$sy")" ours="#$(hex "$WORK/linux.png" "$sx" "$sy")"
  regions=()
  for c in BACKGROUND_SWATCH DESKTOP_SQUARE; do
    left=$(display_px "$(control_left "$c" 0)") top=$(display_px "$(control_top "$c" 0)")
    right=$(display_px $(($(control_left "$c" 0) + $(control_width "$c" 0))))
    bottom=$(display_px $(($(control_top "$c" 0) + $(control_height "$c" 0))))
    regions+=(-region "$((right - left))x$((bottom - top))+$left+$top" -fill "$ours" -opaque "$theirs" +region)
  done
  convert "$windows" "${regions[@]}" "$WORK/windows.png"
  masked "$WORK/linux.png" "$dpi" "$WORK/linux-masked.png"
  masked "$WORK/windows.png" "$dpi" "$WORK/windows-masked.png"
  differing=$(compare -metric AE "$WORK/linux-masked.png" "$WORK/windows-masked.png" "$WORK/difference.png" 2>&1) || true
  if [ "$differing" != 0 ]; then
    cp "$WORK/linux.png" "${TMPDIR:-/tmp}/dotora-linux-$dpi.png"
    cp "$WORK/difference.png" "${TMPDIR:-/tmp}/dotora-difference-$dpi.png"
    fail "at $dpi dots an inch $differing pixels outside the texts differ (kept in ${TMPDIR:-/tmp}/dotora-difference-$dpi.png)"
  fi
  echo "$OTHER: the Linux editor's window and this one agree outside their texts at $dpi dots an inch"
done
