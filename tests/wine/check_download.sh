#!/usr/bin/env bash
# Checks the Windows download: one folder dotora\ holding the program, its
# manual and the manual's screenshot; the program a 32-bit (i686) Windows
# program under 4 MB that imports only Windows' own DLLs.
# Usage: check_download.sh dotora-windows.zip
set -euo pipefail
zip=${1:?usage: check_download.sh dotora-windows.zip}
fail() { echo "FAIL (download): $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

expected="dotora/dotora-window.png
dotora/dotora.exe
dotora/dotora.htm"
entries=$(python3 -c 'import sys, zipfile; print("\n".join(sorted(zipfile.ZipFile(sys.argv[1]).namelist())))' "$zip")
[ "$entries" = "$expected" ] || fail "the zip holds:
$entries"
python3 -m zipfile -e "$zip" "$work"
exe=$work/dotora/dotora.exe

# The PE header's machine field: 0x14c is i386.
machine=$(python3 - "$exe" <<'PE'
import struct, sys
data = open(sys.argv[1], "rb").read()
pe = struct.unpack_from("<I", data, 0x3C)[0]
assert data[pe:pe + 4] == b"PE\0\0"
print(hex(struct.unpack_from("<H", data, pe + 4)[0]))
PE
)
[ "$machine" = 0x14c ] || fail "dotora.exe is not a 32-bit program (machine $machine)"
size=$(stat -c %s "$exe")
[ "$size" -lt $((4 * 1024 * 1024)) ] || fail "dotora.exe is $size bytes"
allowed=" kernel32.dll user32.dll gdi32.dll comdlg32.dll shell32.dll ole32.dll oleaut32.dll comctl32.dll windowscodecs.dll advapi32.dll msvcrt.dll "
while read -r dll; do
  [[ "$allowed" == *" ${dll,,} "* ]] || fail "dotora.exe needs $dll, which Windows does not have"
done < <(i686-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p')
echo "download: dotora-windows.zip holds dotora\\ with a 32-bit dotora.exe of $((size / 1024)) KiB"
