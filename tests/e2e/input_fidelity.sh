# Checks shared by the Linux editor's end-to-end test and dotora.exe's under
# Wine: the pointer buttons the editor knows, the readout's hit area, the
# Alt keys, where a file drag says "copy" or "no drop", and Ctrl+Z. Sourced after
# lib.sh, with the editor started on an empty picture.
# Usage: check_input_fidelity path/to/x11_peer format-for-the-clipboard(png|bmp)

paste_orange() {  # png|bmp: an off-palette orange on the clipboard, to float over cells (0, 0)-(1, 1)
  local writer=$1
  [ "$1" = bmp ] && writer=BMP3  # the plain BITMAPINFOHEADER form Windows programs read
  convert -size 2x2 xc:'#E06020' "$writer:$WORK/orange.$1"
  xclip -selection clipboard -t "image/$1" -i "$WORK/orange.$1" 2>/dev/null &
  PIDS+=($!)
  wait_until clipboard_offers "image/$1" || fail "the orange did not reach the clipboard"
}

expect_floating() {  # what: the orange still floats in its own colours
  shot
  expect_cell 1 1 E06020 "$1: the pasted picture no longer floats"
}

expect_dropped() {  # what: the orange was dropped, reduced to the palette
  shot
  expect_cell 1 1 FF0000 "$1: the pasted picture still floats"
}

check_input_fidelity() {
  local peer=$1 format=$2
  paste_orange "$format"

  echo "  buttons other than left, right and middle do nothing"
  xdotool key v
  expect_floating "pasted"
  move_to "$(cell_x 10)" "$(cell_y 10)"
  xdotool click 8
  xdotool click 9
  move_to "$BACKGROUND_X" "$BACKGROUND_Y"
  xdotool click 8
  settle
  expect_floating "back and forward buttons over the view and the window"
  expect_cell 10 10 FFFFFF "back and forward buttons over the view"

  echo "  the readout takes the pointer over its whole text"
  move_to "$(cell_x 21)" "$(cell_y 3)"  # the column readout says 21
  settle  # the readout's text is not looked at: the press below must find it grown
  click_at $((READOUT_0_LEFT + 9)) $((READOUT_0_TOP + 5))
  settle
  expect_floating "a press on the readout's second digit"

  echo "  Alt with the editor's letters"
  xdotool key alt+a
  expect_dropped "Alt+A"
  xdotool key alt+v
  expect_floating "Alt+V pastes"
  xdotool key alt+x
  expect_dropped "Alt+X"

  echo "  a file drag says where it is taken"
  convert -size 40x40 xc:'#0000FF' "$WORK/blue.png"
  local uri=file://$WORK/blue.png
  local at answer
  for at in "TOOLBAR_BUTTON $CMD_SAVE" "PREVIEW 0" "SWATCH 3" "VERSION_BAND 0" "LIGHT_BAND 0"; do
    # shellcheck disable=SC2086
    answer=$("$peer" hover $((WIN_X + $(centre_x $at))) $((WIN_Y + $(centre_y $at))) "$uri")
    [ "$answer" = refused ] || fail "a file dragged over $at: $answer, not refused"
  done
  for at in "$(cell_x 5) $(cell_y 5)" "$(inside_x SHADOW_BAND 0 254) $(inside_y SHADOW_BAND 0 256)" \
    "$BACKGROUND_X $BACKGROUND_Y"; do
    # shellcheck disable=SC2086
    set -- $at
    answer=$("$peer" hover $((WIN_X + $1)) $((WIN_Y + $2)) "$uri")
    [ "$answer" = accepted ] || fail "a file dragged over ($1, $2): $answer, not accepted"
  done
  answer=$("$peer" drop $((WIN_X + $(cell_x 5))) $((WIN_Y + $(cell_y 5))) "$uri")
  [ "$answer" = accepted ] || fail "dropping a file on the view: $answer"
  shot
  expect_cell 5 5 0000FF "a picture dropped on the view opens"

  echo "  Ctrl+Z undoes as the toolbar's Undo does"
  click_control TOOL_BUTTON "$TOOL_PENCIL"
  drag_cells 1 20 20 21 20
  shot
  expect_cell 20 20 000000 "a pencil stroke"
  xdotool key ctrl+z
  shot
  expect_cell 20 20 0000FF "Ctrl+Z"
}
