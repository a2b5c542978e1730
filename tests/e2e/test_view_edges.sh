#!/usr/bin/env bash
# The view's edges with real pointer input: a floating box dragged off the
# view stops where the drawing area ends, and a press on the view's border
# draws nothing (it must not commit the previous line again).
source "$(dirname "$0")/lib.sh"
start_display
start_editor

# A black cell at (0, 0); Ctrl+A and a press on cell (5, 5) lift the whole
# image; moving three cells right takes the box two cells along (it lags the
# pointer), then the pointer leaves over the right border and the view's edge.
drag_cells 1 0 0
xdotool key ctrl+a
move_to "$(cell_x 5)" "$(cell_y 5)"
xdotool mousedown 1
move_to "$(cell_x 8)" "$(cell_y 5)"
move_to "$(view_x "$VIEW_SIZE")" "$(cell_y 5)"        # the view's right border
move_to "$(view_x $((VIEW_SIZE + 2)))" "$(cell_y 5)"  # just outside the view
move_to "$BACKGROUND_X" "$(cell_y 5)"
xdotool mouseup 1
xdotool key Escape                     # drops the box where it is
shot
expect_cell 2 0 000000 "the dropped cell, two cells right"
expect_cell 0 0 FFFFFF "the lifted cell's place"

# A line, then red as the left colour and a press on the right border.
click_control TOOL_BUTTON "$TOOL_LINE"
drag_cells 1 1 3 6 3
click_control SWATCH "$SWATCH_RED"        # red, left button
move_to "$(view_x "$VIEW_SIZE")" "$(cell_y 10)"
xdotool mousedown 1
move_to "$(view_x "$VIEW_SIZE")" "$(cell_y 12)"
xdotool mouseup 1
move_to "$(view_x "$VIEW_SIZE")" "$(cell_y 20)"
xdotool mousedown 1
xdotool mouseup 1
settle
shot
for c in 1 2 3 4 5 6; do expect_cell $c 3 000000 "the first line stays black"; done
expect_cell 31 10 FFFFFF "no cell drawn at the border"
echo PASS
