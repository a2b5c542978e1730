#!/usr/bin/env bash
# dotora.exe's import under Wine: the time of each import (judge, decode,
# stretch, reduce) and the peak memory above the bare start, for the photo
# and the hostile set of bench/make_import_files.sh, through the exe's own
# platform (import_bench_win32.exe). Each run is one Wine process.
# Usage: bench/win32/import.sh [build-windows/x86_64]
set -euo pipefail
build=$(realpath "${1:-build-windows/x86_64}")
export WINEPREFIX=${WINEPREFIX:-$build/wineprefix} WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$(dirname "$0")/../make_import_files.sh" "$work"
bench=$build/bench/import_bench_win32.exe
field() { sed -n "s/.*$1=\([0-9]*\).*/\1/p"; }
bare=$(wine "$bench" bare 2>/dev/null | tr -d '\r')
bare_kib=$(field peak_kib <<<"$bare")
[ -n "$bare_kib" ] || { echo "$bench did not run under Wine (prefix $WINEPREFIX)" >&2; exit 1; }
echo "bare start: peak $((bare_kib / 1024)) MiB"
for f in photo.jpg photo.png $(grep -v '^#' "$(dirname "$0")/../hostile_pictures.txt"); do
  out=$(wine "$bench" import "$(winepath -w "$work/$f" 2>/dev/null)" 2>"$work/why.txt" | tr -d '\r')
  kib=$(field peak_kib <<<"$out")
  verdict=opened
  [ "$(field imported <<<"$out")" = 1 ] || verdict="refused: $(tr -d '\r' <"$work/why.txt" | tr '\n' ' ')"
  echo "$f: $(field ms <<<"$out") ms, peak $(((kib - bare_kib) / 1024)) MiB above the bare start; $verdict"
done
