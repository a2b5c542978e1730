#!/usr/bin/env bash
# dotora-ico as a command-line user runs it: icons beside the pictures or in
# a folder, an existing icon kept without --force, a refused picture named
# with its reason while the others still convert, exit statuses 0, 1 and 2.
# Usage: test_dotora_ico.sh path/to/dotora-ico
set -euo pipefail
ICO=${1:?usage: test_dotora_ico.sh dotora-ico}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
run() {  # expected-status args... ; leaves stderr in $work/err
  local expected=$1 status=0
  shift
  "$ICO" "$@" >"$work/stdout" 2>"$work/err" || status=$?
  [ "$status" = "$expected" ] || fail "dotora-ico $* exited $status, not $expected: $(cat "$work/err")"
}
convert -size 64x48 gradient:'#FF4000-#2040C0' "$work/photo.png"
convert -size 640x480 gradient:'#F0F020-#108040' -quality 85 "$work/photo two.jpg"
printf 'not a picture' >"$work/text.png"
cp "$work/photo.png" "$work/-dash.png"

run 0 "$work/photo.png" "$work/photo two.jpg"
for icon in "$work/photo.ico" "$work/photo two.ico"; do
  [ "$(stat -c %s "$icon")" = 766 ] || fail "$icon is not a 766-byte icon"
done
identify "$work/photo.ico" >/dev/null || fail "ImageMagick cannot read the icon"

# An icon that is there is kept without --force, replaced with it.
printf 'old' >"$work/photo.ico"
run 1 "$work/photo.png"
grep -q -- "--force" "$work/err" || fail "no word of --force: $(cat "$work/err")"
[ "$(cat "$work/photo.ico")" = old ] || fail "the existing icon was replaced without --force"
run 0 --force "$work/photo.png"
[ "$(stat -c %s "$work/photo.ico")" = 766 ] || fail "--force did not replace the icon"

# The picture itself is never replaced, however its folder is spelt.
cp "$work/photo.ico" "$work/own.ico"
before=$(md5sum <"$work/own.ico")
run 1 --force "$work/own.ico"
run 1 --force -o "$work/." "$work/own.ico"
[ "$(md5sum <"$work/own.ico")" = "$before" ] || fail "an icon replaced the picture it was made from"

# A refused picture is named with its reason; the others still convert.
mkdir "$work/out"
run 1 -o "$work/out" "$work/text.png" "$work/photo.png"
grep -q "text.png" "$work/err" || fail "the refused picture is not named: $(cat "$work/err")"
[ -f "$work/out/photo.ico" ] || fail "the good picture was not converted into the folder"
[ ! -e "$work/out/text.ico" ] || fail "an icon was written for the refused picture"
! grep -q $'\r' "$work/err" || fail "a progress line went into a file"

# On a terminal a progress line counts the pictures, and is gone at the end.
script -qec "$(printf '%q ' "$ICO" --force -o "$work/out" "$work/photo.png" "$work/photo two.jpg")" /dev/null >"$work/tty"
grep -q "0 / 2" "$work/tty" || fail "no progress line on a terminal: $(cat -A "$work/tty")"
[ "$(tail -c 4 "$work/tty")" = $'\r\e[K' ] || fail "the progress line was left behind: $(cat -A "$work/tty")"

# Two pictures with one icon name: the first listed gets it, whichever
# worker is first; the second is refused and named.
cp "$work/photo.png" "$work/same.png"
convert -size 8x8 xc:'#0000FF' "$work/same.gif"
run 1 -o "$work/out" "$work/same.gif" "$work/same.png"
grep -q "same.png" "$work/err" || fail "the second picture of one icon name is not named: $(cat "$work/err")"
[ "$(convert "$work/out/same.ico" -format '%[hex:p{5,5}]' info: | cut -c1-6)" = 0000FF ] ||
  fail "the icon is not the first picture's"

# A missing folder, a name beginning with "-", usage errors, help.
run 1 -o "$work/no-such-folder" "$work/photo.png" "$work/photo two.jpg"
[ "$(cat "$work/err")" = "dotora-ico: $work/no-such-folder: フォルダーが見つかりません。" ] ||
  fail "a missing folder is not said once: $(cat "$work/err")"
run 0 -o "$work/out" -- "$work/-dash.png"
[ -f "$work/out/-dash.ico" ] || fail "a picture named with a leading - was not converted"
run 2
run 2 --bogus "$work/photo.png"
run 0 --help
grep -q "dotora-ico" "$work/stdout" || fail "--help printed no usage"
run 0 --version
echo PASS
