# Shared by the Wine end-to-end scripts, sourced before tests/e2e/lib.sh:
# the exe run through Wine as the program lib.sh starts ($WINE_RUN), its
# main window found by its caption (Wine's windows carry no process id X
# knows of), and the end of a Wine session.
# Usage: source wine_lib.sh dotora.exe
WINE_RUN=$(mktemp)
cat >"$WINE_RUN" <<RUN
#!/bin/sh
exec wine "${1:?usage: source wine_lib.sh dotora.exe}" "\$@"
RUN
chmod +x "$WINE_RUN"
find_editor_window() { xdotool search --sync --onlyvisible --name '♪ドトラ\[qumi soft♪アプリ\]$'; }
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
