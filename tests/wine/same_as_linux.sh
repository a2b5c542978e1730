#!/usr/bin/env bash
# The two editors draw the same window: the Linux editor at Qt's scale
# factors 1, 1.25, 1.5 and 2, given the same click as dotora.exe was under
# Wine at 96, 120, 144 and 192 dots an inch (scaled_e2e.sh: cell (5, 6)
# drawn, the pointer then on the bare window), beside the window Wine
# showed (RESULTS/window-DPI.png), pixel for pixel outside the boxes their
# texts are drawn in (each draws text in its own font); the desktop's
# colour is each system's own, and is taken as one.
# Usage: same_as_linux.sh RESULTS build/dotora/dotora build/tests/text_boxes
#   (DOTORA_LAYOUT set)
set -euo pipefail
RESULTS=${1:?usage: same_as_linux.sh RESULTS dotora text_boxes}
DOTORA=${2:?}
BOXES=${3:?}
source "${DOTORA_LAYOUT:?}"
WORK=$(mktemp -d)
PIDS=()
cleanup() {
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT
fail() { echo "FAIL (same as Linux): $*" >&2; exit 1; }
export LC_ALL=C.UTF-8 HOME=$WORK/home XDG_RUNTIME_DIR=$WORK/runtime
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
Xvfb -displayfd 3 -screen 0 2600x2000x24 -nolisten tcp 3>"$WORK/display" >/dev/null 2>&1 &
PIDS+=($!)
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
[ -s "$WORK/display" ] || fail "no X display could be started"
export DISPLAY=":$(head -n 1 "$WORK/display" | tr -dc 0-9)"

hex() { convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6; }
masked() {  # picture dpi out: the picture with its text boxes painted black
  local draw=()
  while read -r line; do draw+=(-draw "$line"); done < <("$BOXES" "$2")
  convert "$1" -fill black "${draw[@]}" "$3"
}

for dpi in 96 120 144 192; do
  d() { echo $((($1 * dpi * 2 + 96) / 192)); }
  windows=$RESULTS/window-$dpi.png
  [ -f "$windows" ] || fail "no window of dotora.exe at $dpi dots an inch in $RESULTS"
  factor=$(awk -v d="$dpi" 'BEGIN { print d / 96 }')
  QT_SCALE_FACTOR=$factor "$DOTORA" >"$WORK/editor.log" 2>&1 &
  pid=$!
  wid=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" --class dotora | head -n 1) ||
    fail "the Linux editor showed no window at scale $factor"
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  pitch=$(d 8) ox=$(d $((VIEW_0_LEFT + VIEW_BORDER))) oy=$(d $((VIEW_0_TOP + VIEW_BORDER)))
  cx=$((ox + 5 * pitch + pitch / 2)) cy=$((oy + 6 * pitch + pitch / 2))
  # The click on cell (5, 6), once the window shows; then the pointer away,
  # and the window as it stays.
  settled=
  for _ in $(seq 50); do
    import -window "$wid" "$WORK/linux.png"
    [ "$(hex "$WORK/linux.png" "$(d "$BACKGROUND_X")" "$(d "$BACKGROUND_Y")")" = C0FFC0 ] && settled=1 && break
    sleep 0.1
  done
  [ -n "$settled" ] || fail "the Linux editor did not paint at scale $factor"
  xdotool mousemove --sync $((X + cx)) $((Y + cy)) click 1
  xdotool mousemove --sync $((X + $(d "$BACKGROUND_X"))) $((Y + $(d "$BACKGROUND_Y")))
  settled=
  for _ in $(seq 50); do
    import -window "$wid" "$WORK/linux.png"
    if [ "$(hex "$WORK/linux.png" "$cx" "$cy")" = 000000 ]; then
      sleep 0.2
      import -window "$wid" "$WORK/again.png"
      [ "$(compare -metric AE "$WORK/linux.png" "$WORK/again.png" null: 2>&1)" = 0 ] && settled=1 && break
    fi
    sleep 0.1
  done
  [ -n "$settled" ] || fail "the Linux editor did not draw the clicked cell at scale $factor"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  [ "$(identify -format '%wx%h' "$WORK/linux.png")" = "$(identify -format '%wx%h' "$windows")" ] ||
    fail "at $dpi dots an inch the Linux window is $(identify -format '%wx%h' "$WORK/linux.png"), dotora.exe's $(identify -format '%wx%h' "$windows")"
  # The desktop's colour, where the background swatch and the preview's
  # square show it: each system's own.
  sx=$(d $((BACKGROUND_SWATCH_0_LEFT + BACKGROUND_SWATCH_0_WIDTH / 2)))
  sy=$(d $((BACKGROUND_SWATCH_0_TOP + BACKGROUND_SWATCH_0_HEIGHT / 2)))
  theirs="#$(hex "$windows" "$sx" "$sy")" ours="#$(hex "$WORK/linux.png" "$sx" "$sy")"
  regions=()
  for c in BACKGROUND_SWATCH_0 DESKTOP_SQUARE_0; do
    left=${c}_LEFT top=${c}_TOP width=${c}_WIDTH height=${c}_HEIGHT
    regions+=(-region "$(($(d $((${!left} + ${!width}))) - $(d ${!left})))x$(($(d $((${!top} + ${!height}))) - $(d ${!top})))+$(d ${!left})+$(d ${!top})"
      -fill "$ours" -opaque "$theirs" +region)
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
  echo "wine: the Linux and Windows windows agree outside their texts at $dpi dots an inch"
done
