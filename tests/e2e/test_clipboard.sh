#!/usr/bin/env bash
# The real X clipboard, both ways: a copied selection is offered as
# image/png to other programs; a PNG another program puts there pastes;
# one too large is said.
source "$(dirname "$0")/lib.sh"
start_display
start_editor

click_control SWATCH "$SWATCH_RED"
click_control TOOL_BUTTON "$TOOL_PENCIL"
drag_cells 1 0 0 1 0      # two red cells
click_control TOOL_BUTTON "$TOOL_MARQUEE"
drag_cells 1 0 0 2 1      # select 3 x 2 cells
xdotool key ctrl+c
wait_until clipboard_offers image/png || true
targets=$(xclip -selection clipboard -t TARGETS -o)
grep -qx "image/png" <<<"$targets" || fail "copied picture not offered as image/png: $targets"
xclip -selection clipboard -t image/png -o >"$WORK/copied.png"
[ "$(identify -format %wx%h "$WORK/copied.png")" = 3x2 ] || fail "copied picture is $(identify -format %wx%h "$WORK/copied.png")"
[ "$(convert "$WORK/copied.png" -format '%[hex:p{1,0}]' info: | cut -c1-6)" = FF0000 ] || fail "copied pixel (1, 0) is not red"
[ "$(convert "$WORK/copied.png" -format '%[hex:p{2,1}]' info: | cut -c1-6)" = FFFFFF ] || fail "copied pixel (2, 1) is not white"

# Another program's picture: 2 x 2 of an off-palette orange, reduced to red on drop.
convert -size 2x2 xc:'#E06020' "$WORK/orange.png"
xclip -selection clipboard -t image/png -i "$WORK/orange.png" 2>/dev/null &
PIDS+=($!)
wait_until clipboard_offers image/png || fail "the orange did not reach the clipboard"
xdotool key v
shot
expect_cell 1 1 E06020 "pasted picture floats over cell (1, 1) in its own colours"
expect_cell 3 3 FFFFFF "beside the pasted picture"
xdotool key Escape
shot
expect_cell 1 1 FF0000 "dropped cell reduced to the palette"
expect_cell 2 2 FF0000 "dropped cell reduced to the palette"
expect_cell 3 1 FFFFFF "beyond the pasted picture"
# Another program offers FILE as image/png: the paste is refused with a
# message, and the image is as it was.
expect_refused_paste() {  # file what
  xclip -selection clipboard -t image/png -i "$1" 2>/dev/null &
  PIDS+=($!)
  wait_until clipboard_offers image/png || fail "$2 did not reach the clipboard"
  xdotool key v
  wait_for_dialog >/dev/null || fail "no message for $2"
  xdotool key Return
  wait_until no_other_window || fail "the message stayed"
  kill -0 "$EDITOR_PID" || fail "the editor died"
  shot
  expect_cell 1 1 FF0000 "the image is unchanged after refusing $2"
}
# A picture claiming 20000 x 20000 pixels (a valid PNG header, no pixel
# data): refused with the Error480 message (bench/clipboard.sh measures the
# memory this takes).
python3 "$(dirname "$0")/../support/png_claiming_size.py" "$WORK/huge.png" 20000 20000
expect_refused_paste "$WORK/huge.png" "a picture of 20000 x 20000"
# More bytes than a paste takes (a PNG padded past 64 MB): said, as a
# picture too large to paste, not passed over in silence.
{ cat "$WORK/orange.png"; head -c $((65 * 1024 * 1024)) /dev/zero; } >"$WORK/padded.png"
expect_refused_paste "$WORK/padded.png" "a picture of more than 64 MB"
echo PASS
