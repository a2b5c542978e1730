#!/usr/bin/env bash
# Checks the Debian package and the desktop integration:
#   the desktop entry (desktop-file-validate) and the AppStream metadata
#   (appstreamcli validate --no-net) without errors; the package built by
#   scripts/build-deb.sh twice from the same tree, byte-identical; lintian
#   without errors or warnings; and the package unpacked into a scratch root
#   (dpkg -x, nothing installed) starts under Xvfb, and its manual button
#   finds the installed dotora.htm; its dotora-ico converts a picture.
set -euo pipefail
cd "$(dirname "$0")/../.."
fail() { echo "FAIL (package): $*" >&2; exit 1; }

echo "package: desktop entry and AppStream metadata"
desktop-file-validate packaging/dotora.desktop || fail "desktop-file-validate"
appstreamcli validate --no-net packaging/*.metainfo.xml || fail "appstreamcli validate"

echo "package: built twice"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || echo 1797120000)}
# The optimised, hardened build shows warnings the test build cannot:
# here each one is an error.
export DOTORA_WARNINGS_AS_ERRORS=ON
scripts/build-deb.sh "$work/first" >/dev/null
scripts/build-deb.sh "$work/second" >/dev/null
deb=$(ls "$work"/first/dotora_*_amd64.deb)
cmp "$deb" "$work/second/$(basename "$deb")" || fail "two builds of the same tree differ"

dpkg-deb -f "$deb" Recommends | grep -qw xdg-utils || fail "the package does not recommend xdg-utils"
dpkg-deb -f "$deb" Recommends | grep -qw qt6-wayland || fail "the package does not recommend qt6-wayland"
dpkg-deb -f "$deb" Depends | grep -qF "fonts-ipafont-gothic | fonts-japanese-gothic" ||
  fail "the package depends on no Japanese font: $(dpkg-deb -f "$deb" Depends)"

echo "package: lintian"
lintian -I --pedantic "$deb" 2>/dev/null | tee "$work/lintian.txt"
! grep -q '^[EW]:' "$work/lintian.txt" || fail "lintian reports errors or warnings"

echo "package: unpacked and started"
root=$work/root
dpkg -x "$deb" "$root"
for size in 16 32 48 256; do
  icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/dotora.png
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "no ${size}x${size} icon"
done
DOTORA_LAYOUT=$PWD/build/tests/layout.sh bash tests/package/smoke.sh "$root/usr/bin/dotora" || fail "smoke test"
convert -size 40x30 xc:'#FF0000' "$work/red.png"
"$root/usr/bin/dotora-ico" "$work/red.png" || fail "the installed dotora-ico did not convert a picture"
[ "$(stat -c %s "$work/red.ico")" = 766 ] || fail "the installed dotora-ico wrote no 766-byte icon"
[ -f "$root/usr/share/man/man1/dotora-ico.1.gz" ] || fail "no manual page for dotora-ico"
echo "package: PASS ($(basename "$deb"))"
