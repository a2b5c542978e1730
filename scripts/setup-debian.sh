#!/usr/bin/env bash
# Installs the Debian 12 packages a command needs, skipping those already
# present; never removes anything. Safe to run again.
#   scripts/setup-debian.sh editor   building and running the Linux editor
#                                     and dotora-ico (./run.sh)
#   scripts/setup-debian.sh web      building the editor's web page and
#                                     serving it (./run.sh --web)
#   scripts/setup-debian.sh package  building the Debian package
#                                     (scripts/build-deb.sh): the editor's
#                                     part and Debian's package tools
#   scripts/setup-debian.sh tests    everything ./test.sh needs: the editor's
#                                     part, the test tools, Xvfb, the Debian
#                                     package tools and checkers, mingw-w64
#                                     and Wine for the Windows builds,
#                                     emscripten and chromium for the web
#                                     page (the default)
# The package manager's output goes to build/log/; the terminal shows one
# line a phase with its time (scripts/phase.sh).
# A command that has done a part exports DOTORA_SETUP_DONE, so the scripts
# it calls (scripts/build.sh, scripts/build-windows.sh, ...) do not check
# again.
set -euo pipefail
part=${1:-tests}
case "$part" in
  editor | web | package | tests) ;;
  *) echo "usage: setup-debian.sh [editor|web|package|tests]" >&2; exit 2 ;;
esac
if [ "${DOTORA_SETUP_DONE:-}" = tests ] || [ "${DOTORA_SETUP_DONE:-}" = "$part" ]; then exit 0; fi
source "$(dirname "$0")/phase.sh"

editor_packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-private-dev qt6-translations-l10n qt6-wayland libgl-dev libpng-dev libjpeg-dev
  libxcb1-dev libwayland-dev libfontconfig-dev fonts-ipafont-gothic
)
# The web page: Debian's emscripten (with its clang and node) builds it,
# Debian's python3 serves it; its picture libraries are Debian's sources,
# and the Japanese face it carries is cut from Debian's IPA P Gothic with
# fontTools.
web_packages=(cmake make emscripten python3 dpkg-dev debian-archive-keyring patch xz-utils
  python3-fonttools python3-brotli fonts-ipafont-gothic)
test_packages=(
  "${web_packages[@]}" chromium chromium-driver python3-selenium
  googletest libgtest-dev libbenchmark-dev
  xvfb xauth xdotool xclip x11-utils x11-xserver-utils imagemagick
  sway xwayland wtype wl-clipboard grim
  python3 python3-pil
  g++-mingw-w64-x86-64 g++-mingw-w64-i686 libz-mingw-w64-dev patch xz-utils wine wine64 locales debootstrap
  desktop-file-utils appstream lintian icoutils
)
# dpkg-buildflags, dpkg-shlibdeps and dpkg-deb, and file, with which CPack's
# package finds the programs whose libraries it depends on.
package_packages=(dpkg-dev file)
packages=("${editor_packages[@]}")
[ "$part" = web ] && packages=("${web_packages[@]}")
[ "$part" = package ] && packages+=("${package_packages[@]}")
[ "$part" = tests ] && packages+=("${package_packages[@]}" "${test_packages[@]}")
# Without a display ./run.sh shows the editor on Xvfb and keeps a screenshot.
if [ "$part" = editor ] && [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then packages+=(xvfb xauth imagemagick); fi

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

# The 32-bit Windows programs are tested under Debian's 32-bit Wine where
# the kernel runs 32-bit programs (elsewhere tests/wine/run.sh runs them in
# a chroot of their own, scripts/setup-wine32.sh). A 93-byte 32-bit Linux
# program that only exits tells; a folder mounted without execution makes
# the answer "no", which is safe.
runs_32_bit_programs() {
  local probe answer=1
  probe=$(mktemp)
  printf '\x7f\x45\x4c\x46\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00\x01\x00\x00\x00'\
'\x54\x80\x04\x08\x34\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x34\x00\x20\x00\x01\x00\x28\x00'\
'\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x80\x04\x08\x00\x80\x04\x08\x5d\x00\x00\x00'\
'\x5d\x00\x00\x00\x05\x00\x00\x00\x00\x10\x00\x00\xb8\x01\x00\x00\x00\x31\xdb\xcd\x80' >"$probe"
  chmod +x "$probe"
  if "$probe" >/dev/null 2>&1; then answer=0; fi
  rm -f "$probe"
  return "$answer"
}
if [ "$part" = tests ] && runs_32_bit_programs; then
  packages+=(wine32:i386)
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    phase "adding the i386 architecture for 32-bit Wine" "${sudo_cmd[@]}" dpkg --add-architecture i386
  fi
fi

# One query for all of them: a second run with nothing missing is quick.
installed=$(dpkg-query -W -f='${binary:Package} ${db:Status-Status}\n' 2>/dev/null | awk '$2 == "installed" {print $1}')
missing=()
for p in "${packages[@]}"; do
  grep -qxF -e "$p" -e "$p:amd64" -e "${p%:*}:${p#*:}" <<<"$installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  case "$part" in
    editor) for_what="the editor" ;;
    web) for_what="the web page" ;;
    package) for_what="the editor and its Debian package" ;;
    tests) for_what="the editor, the tests, the Windows builds and the web page" ;;
  esac
  export DEBIAN_FRONTEND=noninteractive
  phase "reading Debian's package lists" "${sudo_cmd[@]}" apt-get update
  phase "installing ${#missing[@]} packages for $for_what" \
    "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The Japanese locale, so that Windows programs under Wine get the Japanese
# ANSI code page (932) with LC_ALL=ja_JP.UTF-8.
if [ "$part" = tests ] && ! locale -a 2>/dev/null | grep -qix 'ja_JP.utf8'; then
  "${sudo_cmd[@]}" sed -i 's/^# *\(ja_JP.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^ja_JP.UTF-8 UTF-8' /etc/locale.gen || echo 'ja_JP.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  phase "generating the ja_JP.UTF-8 locale" "${sudo_cmd[@]}" locale-gen
fi
