#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds the editor and starts it.
# Without a display it runs the editor under Xvfb for a few seconds and
# saves a screenshot to build/screenshot.png instead.
#   ./run.sh [picture]      the desktop editor
#   ./run.sh --web [port]   the editor as a web page, built and served on
#                           http://localhost:PORT/ (8080 unless given)
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = --web ]; then
  scripts/build-web.sh
  port=${2:-8080}
  echo "dotora in a browser: open http://localhost:$port/ (Ctrl+C stops serving it)"
  exec /usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/page
fi
scripts/setup-debian.sh editor
scripts/build.sh editor
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/dotora/dotora "$@"
fi
echo "No display found (DISPLAY is not set): starting dotora under Xvfb."
rm -f build/screenshot.png
# The session on Xvfb gets a runtime folder of its own, as a desktop
# session has, so the toolkit has one to use and says nothing about it.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
status=0
XDG_RUNTIME_DIR=$runtime xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  build/dotora/dotora "$@" & pid=$!
  sleep 3
  if ! kill -0 $pid 2>/dev/null; then
    wait $pid && code=0 || code=$?
    echo "The editor did not come up: it ended with status $code before the screenshot; none was taken." >&2
    exit 1
  fi
  import -window root build/screenshot.png
  kill $pid 2>/dev/null' _ "$@" || status=$?
[ "$status" -eq 0 ] && [ -s build/screenshot.png ] || exit 1
echo "Screenshot saved to $(pwd)/build/screenshot.png"
echo "To use the editor, run ./run.sh on a desktop session, or set DISPLAY to an X server."
