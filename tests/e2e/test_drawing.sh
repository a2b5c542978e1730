#!/usr/bin/env bash
# Real pointer input on the real window: pencil strokes with both buttons
# and a filled rectangle, checked on a screenshot of the view.
source "$(dirname "$0")/lib.sh"
start_display
start_editor

click_control SWATCH "$SWATCH_RED" 3  # right press on red: the right well turns red
drag_cells 1 2 2 3 2 4 2 5 2  # left pencil stroke in black
drag_cells 3 2 4 3 4 4 4    # right pencil stroke in red
click_control TOOL_BUTTON "$TOOL_FILLED_RECTANGLE"
drag_cells 1 10 10 13 12    # black border, red interior

shot
expect_pixel "$(centre_x RIGHT_WELL 0)" "$(centre_y RIGHT_WELL 0)" FF0000 "right well after the right press on red"
for c in 2 3 4 5; do expect_cell $c 2 000000 "left pencil stroke"; done
for c in 2 3 4; do expect_cell $c 4 FF0000 "right pencil stroke"; done
expect_cell 6 2 FFFFFF "cell after the stroke"
for c in 10 11 12 13; do
  expect_cell $c 10 000000 "rectangle top border"
  expect_cell $c 12 000000 "rectangle bottom border"
done
expect_cell 10 11 000000 "rectangle left border"
expect_cell 11 11 FF0000 "rectangle interior"
expect_cell 12 11 FF0000 "rectangle interior"
expect_cell 14 11 FFFFFF "outside the rectangle"
expect_pixel "$(inside_x PREVIEW 0 11)" "$(inside_y PREVIEW 0 11)" FF0000 "preview shows the interior"
echo PASS
