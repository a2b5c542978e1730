#!/usr/bin/env bash
# Checks the Windows download: one folder dotora\ holding the program, the
# batch converter dotora-ico.exe, its manual, the manual's screenshot and a Japanese readme.txt in code page 932
# with CRLF lines; the program a 32-bit (i686) Windows program under 4 MB
# that imports only Windows' own DLLs, whose resources hold its version
# (as Explorer's Properties show it), a manifest for its own processor and
# its icon at 16, 32, 48 and 256 pixels.
# Usage: check_download.sh dotora-windows.zip
set -euo pipefail
zip=${1:?usage: check_download.sh dotora-windows.zip}
fail() { echo "FAIL (download): $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

expected="dotora/dotora-ico.exe
dotora/dotora-window.png
dotora/dotora.exe
dotora/dotora.htm
dotora/readme.txt"
entries=$(python3 -c 'import sys, zipfile; print("\n".join(sorted(zipfile.ZipFile(sys.argv[1]).namelist())))' "$zip")
[ "$entries" = "$expected" ] || fail "the zip holds:
$entries"
python3 -m zipfile -e "$zip" "$work"
exe=$work/dotora/dotora.exe

# Both programs: 32-bit (the PE header's machine field 0x14c is i386),
# under 4 MB, importing only Windows' own DLLs.
allowed=" kernel32.dll user32.dll gdi32.dll comdlg32.dll shell32.dll ole32.dll oleaut32.dll comctl32.dll windowscodecs.dll advapi32.dll msvcrt.dll "
for program in dotora.exe dotora-ico.exe; do
  machine=$(python3 - "$work/dotora/$program" <<'PE'
import struct, sys
data = open(sys.argv[1], "rb").read()
pe = struct.unpack_from("<I", data, 0x3C)[0]
assert data[pe:pe + 4] == b"PE\0\0"
print(hex(struct.unpack_from("<H", data, pe + 4)[0]))
PE
)
  [ "$machine" = 0x14c ] || fail "$program is not a 32-bit program (machine $machine)"
  [ "$(stat -c %s "$work/dotora/$program")" -lt $((4 * 1024 * 1024)) ] || fail "$program is 4 MB or more"
  while read -r dll; do
    [[ "$allowed" == *" ${dll,,} "* ]] || fail "$program needs $dll, which Windows does not have"
  done < <(i686-w64-mingw32-objdump -p "$work/dotora/$program" | sed -n 's/^\s*DLL Name: //p')
done
size=$(stat -c %s "$exe")
version=$(sed -n 's/^project(dotora VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
python3 - "$work/dotora/readme.txt" "$version" <<'README' || fail "readme.txt"
import sys
data = open(sys.argv[1], "rb").read()
text = data.decode("cp932")  # fails on anything else
assert data.count(b"\r\n") == data.count(b"\n") > 10, "lines do not all end in CRLF"
for wanted in ("♪ドトラ Ver. " + sys.argv[2], "dotora.exe qmap", "%APPDATA%\\dotora", "利用条件"):
    assert wanted in text, wanted
README

for program in dotora dotora-ico; do
  wrestool -x --raw --type=16 "$work/dotora/$program.exe" >"$work/version.res" || fail "no version resource in $program.exe"
  python3 - "$work/version.res" "$version" "$program" <<'VERSION' || fail "the version resource of $program.exe"
import sys
text = open(sys.argv[1], "rb").read().decode("utf-16-le", "replace")
description = "♪ドトラ 32×32 アイコンエディター" if sys.argv[3] == "dotora" else "アイコン一括変換"
for key, value in (("CompanyName", "qumi soft"), ("FileDescription", description),
                   ("ProductName", "♪ドトラ"), ("FileVersion", sys.argv[2]), ("ProductVersion", sys.argv[2]),
                   ("LegalCopyright", "qumi soft"), ("OriginalFilename", sys.argv[3] + ".exe")):
    at = text.find(key + "\0")
    assert at >= 0, key
    assert value in text[at + len(key):at + len(key) + 80], (key, value)
VERSION
done
wrestool -x --raw --type=24 "$exe" | grep -q 'processorArchitecture="x86"' || fail "the manifest does not name x86"
wrestool -x --type=group_icon "$exe" >"$work/dotora.ico" || fail "no icon"
sizes=$(icotool -l "$work/dotora.ico" | sed -n 's/.*--width=\([0-9]*\).*--bit-depth=32.*/\1/p' | sort -n | tr '\n' ' ')
[ "$sizes" = "16 32 48 256 " ] || fail "the icon has 32-bit pictures of sizes: $sizes"
echo "download: dotora-windows.zip holds dotora\\ with a 32-bit dotora.exe of $((size / 1024)) KiB"
