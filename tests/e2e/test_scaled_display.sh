#!/usr/bin/env bash
# The editor on scaled displays (Qt's scale factor 1.25, 1.5 and 2): the
# window is the layout at that scale, every view cell a square of whole
# display pixels with a grid line of one width, a click lands on the cell
# under it, and Save writes the bytes it writes at 100 %.
source "$(dirname "$0")/lib.sh"
start_display 2000x1400

d() { display_px "$@"; }
# The colours of a line of display pixels, as runs: "RRGGBB COUNT" each.
runs() {  # x y width height
  convert "$WORK/shot.png" -crop "$3x$4+$((WIN_X + $1))+$((WIN_Y + $2))" +repage -depth 8 txt:- |
    sed -n 's/.*#\([0-9A-F]\{6\}\).*/\1/p' | uniq -c | awk '{ print $2, $1 }'
}
# The view's cells along a line through the middle of a cell row or
# column: 32 cells, each some pixels of its colour and then a grid line,
# together the cell pitch; prints the cells' colours.
cells_along() {  # across ROW | down COLUMN
  local ox oy line
  ox=$(d $((VIEW_0_LEFT + VIEW_BORDER))) oy=$(d $((VIEW_0_TOP + VIEW_BORDER)))
  if [ "$1" = across ]; then
    line=$(runs "$ox" "$((oy + $2 * pitch + pitch / 2))" "$((32 * pitch))" 1)
  else
    line=$(runs "$((ox + $2 * pitch + pitch / 2))" "$oy" 1 "$((32 * pitch))")
  fi
  awk -v pitch="$pitch" '
    NR % 2 == 1 { colour = $1; width = $2 }
    NR % 2 == 0 { if (width + $2 != pitch) { print "uneven: " width "+" $2; exit 1 } print colour }
    END { if (NR != 64) { print "runs: " NR; exit 1 } }' <<<"$line"
}

for scale in 1 1.25 1.5 2; do
  echo "scale $scale ($SECONDS s)"
  export QT_SCALE_FACTOR=$scale
  start_editor
  pitch=$(d "$CELL_PITCH")
  [ "$WIDTH" = "$(d 798)" ] && [ "$HEIGHT" = "$(d 573)" ] ||
    fail "the window is $WIDTH x $HEIGHT at scale $scale, not $(d 798) x $(d 573)"
  # A click in the middle of cell (5, 6) with the pencil, the first tool.
  ox=$(d $((VIEW_0_LEFT + VIEW_BORDER))) oy=$(d $((VIEW_0_TOP + VIEW_BORDER)))
  move_to $((ox + 5 * pitch + pitch / 2)) $((oy + 6 * pitch + pitch / 2))
  xdotool click 1
  # Row 6 and column 5 are white but for the drawn cell (the cross-hair
  # at the pointer colours grid lines only).
  expected=$(printf 'FFFFFF\n%.0s' $(seq 5); echo 000000; printf 'FFFFFF\n%.0s' $(seq 26))
  for _ in $(seq 30); do
    shot
    across=$(cells_along across 6) && down=$(cells_along down 5) && [ "$across" = "$expected" ] && break
    sleep 0.1
  done
  across=$(cells_along across 6) || fail "cells across at scale $scale: $across"
  down=$(cells_along down 5) || fail "cells down at scale $scale: $down"
  [ "$across" = "$expected" ] || fail "row 6 at scale $scale: $(echo $across)"
  [ "$down" = "$(printf 'FFFFFF\n%.0s' $(seq 6); echo 000000; printf 'FFFFFF\n%.0s' $(seq 25))" ] ||
    fail "column 5 at scale $scale: $(echo $down)"
  # Save through the dialog, at the Save button's scaled place.
  move_to "$(d "$(centre_x TOOLBAR_BUTTON "$CMD_SAVE")")" "$(d "$(centre_y TOOLBAR_BUTTON "$CMD_SAVE")")"
  xdotool click 1
  wait_for_dialog >/dev/null || fail "no Save dialog at scale $scale"
  xdotool type --delay 20 "$WORK/at-$scale.ico"
  xdotool key Return
  wait_until file_is_size "$WORK/at-$scale.ico" 766 || fail "nothing saved at scale $scale"
  cmp -s "$WORK/at-$scale.ico" "$WORK/at-1.ico" || fail "the icon saved at scale $scale differs from the one at 100 %"
  cp "$WORK/shot.png" "${TMPDIR:-/tmp}/dotora-scale-$scale.png" 2>/dev/null || true
  kill "$EDITOR_PID"
  wait "$EDITOR_PID" 2>/dev/null || true
done
echo PASS
