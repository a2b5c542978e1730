#!/usr/bin/env bash
# dotora-ico as a command-line user runs it: icons beside the pictures or in
# a folder, an existing icon kept without --force, a refused picture named
# with its reason while the others still convert, exit statuses 0, 1 and 2.
# Usage: test_dotora_ico.sh path/to/dotora-ico path/to/slow-fsync-library
set -euo pipefail
ICO=${1:?usage: test_dotora_ico.sh dotora-ico slow-fsync-library}
SLOW_FSYNC=${2:?}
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

# One icon spelt two ways (a.png, ./a.jpg): the first listed gets it, the
# second is refused, whichever worker is first, and the exit status says so.
mkdir "$work/spelt"
convert -size 8x8 xc:'#0000FF' "$work/spelt/a.png"
convert -size 8x8 xc:'#FF0000' "$work/spelt/a.jpg"
for _ in 1 2 3; do
  rm -f "$work/spelt/a.ico"
  run 1 "$work/spelt/a.png" "$work/spelt/./a.jpg"
  [ "$(convert "$work/spelt/a.ico" -format '%[hex:p{5,5}]' info: | cut -c1-6)" = 0000FF ] ||
    fail "a.ico is not the first picture's"
done

# No icon replaces a picture of the batch, even with --force: an icon
# listed as a picture, or a link from an icon's name to another picture.
cp "$work/photo.png" "$work/spelt/linked.png"
ln -s "$work/spelt/linked.png" "$work/spelt/b.ico"
convert -size 8x8 xc:'#00FF00' "$work/spelt/b.jpg"
before=$(md5sum <"$work/spelt/linked.png")
run 1 --force "$work/spelt/linked.png" "$work/spelt/b.jpg"
[ "$(md5sum <"$work/spelt/linked.png")" = "$before" ] || fail "an icon replaced another picture of the batch"
cp "$work/own.ico" "$work/spelt/multi.ico"
convert -size 8x8 xc:'#00FF00' "$work/spelt/multi.png"
before=$(md5sum <"$work/spelt/multi.ico")
run 1 --force "$work/spelt/multi.png" "$work/spelt/multi.ico"
[ "$(md5sum <"$work/spelt/multi.ico")" = "$before" ] || fail "an icon listed as a picture was replaced"

# Two batches into one folder at once, without --force: every icon is
# written once, and every other attempt is refused and named.
mkdir -p "$work/many/one" "$work/many/two" "$work/many/out"
convert "$work/photo.png" -resize 4x4 "$work/many/seed.png"
for i in $(seq 40); do cp "$work/many/seed.png" "$work/many/one/p$i.png"; cp "$work/many/seed.png" "$work/many/two/p$i.png"; done
status_one=0 status_two=0
"$ICO" -o "$work/many/out" "$work/many/one/"*.png 2>"$work/many/one.err" & one=$!
"$ICO" -o "$work/many/out" "$work/many/two/"*.png 2>"$work/many/two.err" & two=$!
wait "$one" || status_one=$?
wait "$two" || status_two=$?
refused=$(cat "$work/many/one.err" "$work/many/two.err" | grep -c "^dotora-ico: ")
[ "$refused" = 40 ] || fail "two batches into one folder: $refused refusals for 40 icons written twice over"
[ "$status_one$status_two" != 00 ] || fail "two batches into one folder both exited 0"
[ "$(ls "$work/many/out" | wc -l)" = 40 ] || fail "two batches left $(ls -A "$work/many/out")"

# A picture named in Shift_JIS (as archives made on Japanese Windows unpack).
sjis=$(printf '\x8e\xca\x90\x5e')  # 写真 in Shift_JIS
cp "$work/photo.png" "$work/spelt/$sjis.png"
run 0 "$work/spelt/$sjis.png"
[ -f "$work/spelt/$sjis.ico" ] || fail "no icon of a picture named in Shift_JIS"

# Names are shown with control characters escaped.
esc=$(printf 'bad\033[31m')
printf 'not a picture' >"$work/spelt/$esc.png"
run 1 "$work/spelt/$esc.png"
! grep -q $'\033' "$work/err" || fail "a control character reached the terminal: $(cat -A "$work/err")"
grep -qF 'bad\x1B[31m.png' "$work/err" || fail "the escaped name is not shown: $(cat -A "$work/err")"

# A background job of a script starts with SIGINT ignored; this starts
# dotora-ico with every signal at its default, as a terminal's Ctrl+C
# reaches it.
# (A command, not a function: the background job must be the program
# itself, so that a signal sent to the job's process reaches it.)
with_default_signals=(python3 -c 'import os, signal, sys
for s in (signal.SIGINT, signal.SIGQUIT, signal.SIGHUP, signal.SIGTERM): signal.signal(s, signal.SIG_DFL)
os.execvp(sys.argv[1], sys.argv[1:])')

# Interrupted while an icon is being written (its flush to the disk made
# slow), the batch leaves no temporary file behind.
for signal in INT TERM HUP; do
  mkdir -p "$work/stopped"
  LD_PRELOAD=$SLOW_FSYNC "${with_default_signals[@]}" "$ICO" -o "$work/stopped" "$work/photo.png" 2>/dev/null & batch=$!
  for _ in $(seq 100); do compgen -G "$work/stopped/.dotora-*" >/dev/null && break; sleep 0.1; done
  compgen -G "$work/stopped/.dotora-*" >/dev/null || fail "no icon was being written"
  kill -s "$signal" "$batch"
  wait "$batch" 2>/dev/null || true
  [ -z "$(ls -A "$work/stopped")" ] || fail "SIG$signal left $(ls -A "$work/stopped")"
  rmdir "$work/stopped"
done

# One folder reached by two spellings (its own path and a bind mount of
# it): its a.png named both ways gives one icon name, so the second is
# refused even with --force. (A bind mount needs a mount namespace of its
# own; where none can be had, this part is skipped.)
if unshare -rm true 2>/dev/null; then
  mkdir -p "$work/bound/real" "$work/bound/view"
  cp "$work/photo.png" "$work/bound/real/a.png"
  status=0
  unshare -rm bash -c 'mount --bind "$1/real" "$1/view" && exec "$2" --force "$1/real/a.png" "$1/view/a.png"' \
    _ "$work/bound" "$ICO" 2>"$work/err" || status=$?
  [ "$status" = 1 ] || fail "one folder spelt two ways: exited $status, not 1: $(cat "$work/err")"
  grep -q "と同じ" "$work/err" || fail "one folder spelt two ways: the second picture was not refused: $(cat "$work/err")"
else
  echo "SKIP (one folder spelt two ways): no mount namespace can be made here"
fi

# Interrupted at a random moment of a batch of many pictures, while other
# workers are beginning their icons: none begins a temporary file once the
# interruption has started, so none is left behind.
mkdir -p "$work/many-small"
for i in $(seq 40); do cp "$work/photo.png" "$work/many-small/p$i.png"; done
for round in $(seq 30); do
  signal=$([ $((round % 2)) = 0 ] && echo TERM || echo INT)
  mkdir -p "$work/racing"
  "${with_default_signals[@]}" "$ICO" -o "$work/racing" "$work/many-small/"*.png 2>/dev/null & batch=$!
  sleep "0.0$((RANDOM % 10))"
  kill -s "$signal" "$batch" 2>/dev/null || true
  wait "$batch" 2>/dev/null || true
  ! compgen -G "$work/racing/.dotora-*" >/dev/null || fail "SIG$signal in round $round left $(ls -A "$work/racing" | grep dotora-)"
  rm -rf "$work/racing"
done

# A closed pipe (a reader that stopped) and a file size limit fail the
# writes that meet them, which are reported, instead of ending the batch
# unannounced with a temporary file left. Its messages go into a pipe
# whose reader has already gone.
mkdir -p "$work/piped"
for i in 1 2 3; do printf 'not a picture' >"$work/piped/bad$i.png"; done
cp "$work/photo.png" "$work/piped/good.png"
status=$(python3 -c 'import os, subprocess, sys
read, write = os.pipe()
os.close(read)
print(subprocess.call(sys.argv[1:], stderr=write))' "$ICO" "$work/piped/"*.png)
[ "$status" = 1 ] || fail "into a closed pipe dotora-ico ended with $status, not 1 (a negative number is a signal)"
[ "$(stat -c %s "$work/piped/good.ico")" = 766 ] || fail "into a closed pipe the good picture was not converted"
! compgen -G "$work/piped/.dotora-*" >/dev/null || fail "into a closed pipe a temporary file was left"
# Started with SIGHUP ignored (nohup), a closed terminal does not stop it.
mkdir -p "$work/nohup"
SLOW_FSYNC_SECONDS=1 LD_PRELOAD=$SLOW_FSYNC nohup "$ICO" -o "$work/nohup" "$work/photo.png" >/dev/null 2>&1 & batch=$!
for _ in $(seq 100); do compgen -G "$work/nohup/.dotora-*" >/dev/null && break; sleep 0.1; done
kill -s HUP "$batch" 2>/dev/null || true
wait "$batch" || fail "a batch started with nohup ended on SIGHUP"
[ "$(stat -c %s "$work/nohup/photo.ico")" = 766 ] || fail "a batch started with nohup wrote no icon"
mkdir -p "$work/limited"
# (Its messages go through a pipe: the limit holds for every file it writes.)
(
  status=0
  (ulimit -f 0 && exec "$ICO" -o "$work/limited" "$work/photo.png") 2>&1 || status=$?
  echo "$status" >"$work/limited-status"
) | cat >"$work/err"
status=$(cat "$work/limited-status")
[ "$status" = 1 ] || fail "over the file size limit dotora-ico exited $status, not 1: $(cat "$work/err")"
grep -q "photo.png" "$work/err" || fail "over the file size limit the failed icon is not named: $(cat "$work/err")"
[ -z "$(ls -A "$work/limited")" ] || fail "over the file size limit $(ls -A "$work/limited") was left"

# The icons' folder moved away while an icon is being written: the batch
# goes on in its new place, and one stopped there leaves nothing behind.
mkdir -p "$work/moving"
SLOW_FSYNC_SECONDS=2 LD_PRELOAD=$SLOW_FSYNC "$ICO" -o "$work/moving" "$work/photo.png" "$work/photo two.jpg" \
  >/dev/null 2>"$work/err" & batch=$!
for _ in $(seq 100); do compgen -G "$work/moving/.dotora-*" >/dev/null && break; sleep 0.1; done
mv "$work/moving" "$work/moved"
wait "$batch" || fail "the batch whose folder was moved failed: $(cat "$work/err")"
[ "$(ls -A "$work/moved")" = "$(printf 'photo two.ico\nphoto.ico')" ] || fail "the moved folder holds $(ls -A "$work/moved")"
[ ! -e "$work/moving" ] || fail "icons were written into a new folder of the old name"
mkdir -p "$work/moving"
LD_PRELOAD=$SLOW_FSYNC "${with_default_signals[@]}" "$ICO" -o "$work/moving" "$work/photo.png" 2>/dev/null & batch=$!
for _ in $(seq 100); do compgen -G "$work/moving/.dotora-*" >/dev/null && break; sleep 0.1; done
rm -rf "$work/moved"
mv "$work/moving" "$work/moved"
kill -s INT "$batch"
wait "$batch" 2>/dev/null || true
[ -z "$(ls -A "$work/moved")" ] || fail "a batch stopped after its folder moved left $(ls -A "$work/moved")"

# Chunks beside the pixels, known to one libpng version and not another or
# of the wrong length, change nothing: each picture opens.
mkdir "$work/odd"
python3 "$(dirname "$0")/../support/png_odd_chunks.py" "$work/odd"
run 0 "$work/odd/"*.png

# A missing folder, a name beginning with "-", usage errors, help.
run 1 -o "$work/no-such-folder" "$work/photo.png" "$work/photo two.jpg"
[ "$(cat "$work/err")" = "dotora-ico: $work/no-such-folder: フォルダーが見つかりません。" ] ||
  fail "a missing folder is not said once: $(cat "$work/err")"
run 0 -o "$work/out" -- "$work/-dash.png"
[ -f "$work/out/-dash.ico" ] || fail "a picture named with a leading - was not converted"
run 2
run 2 --bogus "$work/photo.png"
run 2 -o "" "$work/photo.png"
run 2 -o "$work/out" -o "$work/spelt" "$work/photo.png"
run 0 --help
grep -q "dotora-ico" "$work/stdout" || fail "--help printed no usage"
run 0 --version
echo PASS
