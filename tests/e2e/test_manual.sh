#!/usr/bin/env bash
# The manual and the home page open through the desktop's URL handler: a
# stand-in xdg-open records what it is asked to open.
source "$(dirname "$0")/lib.sh"
record_url_handler
start_display
start_editor

click_control TOOLBAR_BUTTON "$CMD_MANUAL"
click_control TOOLBAR_BUTTON "$CMD_HOME_PAGE"
for _ in $(seq 30); do [ "$(wc -l <"$WORK/opened.txt" 2>/dev/null)" = 2 ] && break; sleep 0.1; done
manual="file://$(dirname "$(readlink -f "$DOTORA")")/dotora.htm"
[ "$(sed -n 1p "$WORK/opened.txt")" = "$manual" ] || fail "manual opened as '$(sed -n 1p "$WORK/opened.txt")', expected $manual"
grep -q '^https\?://' <(sed -n 2p "$WORK/opened.txt") || fail "home page opened as '$(sed -n 2p "$WORK/opened.txt")'"
[ -f "$(dirname "$(readlink -f "$DOTORA")")/dotora-window.png" ] || fail "the manual's screenshot is missing"
echo PASS
