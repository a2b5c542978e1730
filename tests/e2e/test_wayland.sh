#!/usr/bin/env bash
# The editor on a Wayland desktop: sway without a screen, with XWayland,
# keys by wtype, the clipboard by wl-copy and wl-paste, pictures by grim.
# The window runs on Qt's Wayland platform with its fixed size and the
# desktop entry's app id; a picture another Wayland program copied pastes
# as on X11; a copy reaches other programs as image/png; a clipboard owner
# that never sends its picture does not freeze the window; in companion
# mode the window runs on XWayland and its notice reaches an X11
# companion with its own X window as the sender.
source "$(dirname "$0")/lib.sh"
PEER=${2:?usage: test_wayland.sh dotora x11_peer stalled_clipboard_owner}
STALLED_OWNER=${3:?usage: test_wayland.sh dotora x11_peer stalled_clipboard_owner}
for tool in sway swaymsg Xwayland xhost wtype wl-copy wl-paste grim; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (scripts/setup-debian.sh tests installs it)"; exit 77; }
done

# sway runs as a user of its own when the test runs as root (it refuses
# root); the test's programs reach its sockets and, through xhost, its
# XWayland.
compositor=$WORK/compositor
mkdir -m 700 "$compositor"
as_compositor=()
if [ "$(id -u)" = 0 ]; then
  chmod o+x "$WORK"
  chown nobody "$compositor"
  as_compositor=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
cat >"$WORK/sway.conf" <<CONF
xwayland enable
output HEADLESS-1 resolution 1280x900
exec xhost +si:localuser:$(id -un) && printenv DISPLAY >$compositor/x-display
CONF
chmod 644 "$WORK/sway.conf"
"${as_compositor[@]}" env -i PATH=/usr/bin:/bin HOME="$compositor" XDG_RUNTIME_DIR="$compositor" \
  WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$WORK/sway.conf" \
  >"$WORK/sway.log" 2>&1 &
PIDS+=($!)
for _ in $(seq 100); do [ -s "$compositor/x-display" ] && break; sleep 0.1; done
[ -s "$compositor/x-display" ] || fail "sway did not start: $(tail -n 5 "$WORK/sway.log")"
WAYLAND_DISPLAY=$(find "$compositor" -name 'wayland-*' -type s | head -n 1)
SWAYSOCK=$(find "$compositor" -name 'sway-ipc.*.sock' | head -n 1)
export WAYLAND_DISPLAY SWAYSOCK XDG_SESSION_TYPE=wayland DISPLAY
DISPLAY=$(cat "$compositor/x-display")
unset QT_QPA_PLATFORM

# The editor's window as sway has it: "app_id class x y width height" of
# its content (an X window has no app id, a Wayland window no class).
editor_window() {
  swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    props = node.get("window_properties") or {}
    if node.get("app_id") == "dotora" or props.get("class") == "dotora":
        r, w = node["rect"], node["window_rect"]
        print(node.get("app_id"), props.get("class"), r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"])
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))' | head -n 1
}
start_wayland_editor() {
  "$DOTORA" "$@" >"$WORK/editor.log" 2>&1 &
  EDITOR_PID=$!
  PIDS+=($EDITOR_PID)
  for _ in $(seq 100); do
    window=$(editor_window)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window appeared: $(cat "$WORK/editor.log")"
  read -r APP_ID CLASS WIN_X WIN_Y WIDTH HEIGHT <<<"$window"
  wait_until -t 50 background_shown || fail "the window shows no background"
}
# Screenshots come from the compositor; lib.sh's pixel checks read them.
shot() { grim "$WORK/shot.png"; }
background_shown() { shot && [ "$(pixel "$BACKGROUND_X" "$BACKGROUND_Y")" = C0FFC0 ]; }
# Keys to the focused window. A key that follows a change of keyboard
# focus (the clipboard tools take it for a moment) can be lost, so each
# sequence begins with one the editor ignores.
keys() { wtype -k F24 "$@"; }

echo "the window on Wayland"
start_wayland_editor
[ "$APP_ID" = dotora ] || fail "the window's app id is '$APP_ID' (class '$CLASS'), not dotora on Wayland"
[ "$WIDTH" = 798 ] && [ "$HEIGHT" = 573 ] || fail "the window is $WIDTH x $HEIGHT"

echo "a picture copied by another Wayland program pastes"
convert -size 32x32 xc:'#E06020' "$WORK/orange.png"
wl-copy --type image/png <"$WORK/orange.png"
keys -k v
expect_cell 5 5 E06020 "the pasted picture"
keys -k Escape

echo "a copy reaches other programs as image/png"
keys -M ctrl -k c -m ctrl
wait_until -t 30 bash -c 'wl-paste --list-types | grep -qx image/png' || fail "no image/png offered: $(wl-paste --list-types 2>&1)"
[ "$(wl-paste --type image/png | identify -format '%w %h %[hex:p{5,5}]' -)" = "32 32 E06020" ] ||
  fail "the copy is not the picture: $(wl-paste --type image/png | identify -)"

echo "an owner that never sends its picture does not freeze the window"
"$STALLED_OWNER" >"$WORK/owner.out" 2>&1 &
OWNER_PID=$!
PIDS+=($OWNER_PID)
wait_until grep -qx shown "$WORK/owner.out" || fail "the stalled owner did not show its window"
keys -k a
wait_until grep -qx owner "$WORK/owner.out" || fail "the stalled owner did not take the clipboard"
# It holds the clipboard: asked for the picture, it sends nothing.
! timeout 2 wl-paste --type image/png >/dev/null 2>&1 || fail "the clipboard's picture came from another owner"
swaymsg '[app_id="dotora"] focus' >/dev/null
keys -k v
# The paste gives up after its second; a picture copied next pastes at once.
convert -size 32x32 xc:'#2040C0' "$WORK/blue.png"
sleep 1.5
wl-copy --type image/png <"$WORK/blue.png"
keys -k v
expect_cell 5 5 2040C0 "a paste after the owner that never answered"
kill "$OWNER_PID" 2>/dev/null || true
kill "$EDITOR_PID"
wait "$EDITOR_PID" 2>/dev/null || true

echo "companion mode reaches an X11 companion through XWayland"
TITLE="♪ナビロ[qumi soft♪アプリ]"
DATA=$HOME/.local/share/$(basename "$(dirname "$(readlink -f "$DOTORA")")")
"$PEER" listen "$TITLE" "$WORK/peer.txt" 60 >"$WORK/peer.out" &
PEER_PID=$!
PIDS+=($PEER_PID)
wait_until grep -q ready "$WORK/peer.out" || fail "the stand-in companion did not start"
start_wayland_editor qmap
[ "$CLASS" = dotora ] || fail "companion mode runs on '$APP_ID' Wayland, not XWayland"
WID=$(xdotool search --sync --onlyvisible --class dotora | head -n 1)
# Asked again each second until the editor has ended: on a loaded machine
# XWayland may take a while to hand the first request on.
for _ in $(seq 40); do
  "$PEER" close "$WID"
  for _ in $(seq 10); do kill -0 "$EDITOR_PID" 2>/dev/null || break 2; sleep 0.1; done
done
wait "$PEER_PID" || true
[ "$(stat -c %s "$DATA/wmap.sys" 2>/dev/null)" = 766 ] ||
  fail "no hand-off file in $DATA (the editor $(kill -0 "$EDITOR_PID" 2>/dev/null && echo 'is still running' || echo 'has ended'); its output: $(cat "$WORK/editor.log"))"
[ "$(cat "$WORK/peer.txt")" = "dwData=0 cbData=6 sender=$WID text=123_1 nul=1" ] ||
  fail "the companion got '$(cat "$WORK/peer.txt")'"
echo PASS
