#!/usr/bin/env bash
# Makes, once per machine, the place where the 32-bit Windows programs run
# under Wine on a machine whose kernel executes no 32-bit code (some
# virtual machines' kernels do not): a Debian 12 chroot holding Debian's
# wine, wine64 and wine32:i386, a Japanese locale and font, and qemu-user
# 10 from bookworm-backports, which runs the 32-bit code (Debian 12's own
# qemu 7.2 takes about a minute of CPU to start one 32-bit Wine process).
# Only the 32-bit code is emulated: wineserver and the 64-bit parts run
# natively. scripts/wine32.sh runs commands in it.
#
# The chroot lives outside the checkout, in the folder this script prints
# (DOTORA_WINE32_CACHE, default /var/cache/dotora/wine32 for root and
# ~/.cache/dotora/wine32 for others), and is reused by every checkout and
# every later run. About 2-3 minutes and 4 GB from nothing. Needs network
# once, root (or sudo) and user namespaces with binfmt_misc per namespace
# (Linux 6.7 or later); without them it fails and says why.
# Usage: scripts/setup-wine32.sh   (prints the cache folder on success)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/wine32-lib.sh

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

root=$(wine32_root)
if [ -e "$root/.ready" ] && [ "$(cat "$root/.ready")" = "$WINE32_RECIPE" ]; then
  wine32_cache
  exit 0
fi
wine32_can_run_here || exit 1
echo "Making the 32-bit Wine chroot in $root (once per machine, about 3 minutes)" >&2
start=$(date +%s)
command -v debootstrap >/dev/null ||
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends debootstrap >/dev/null
# The Debian mirror this machine's apt already uses (in either form of
# apt's sources: a machine may have only one of the two files).
mirror=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n 1) || true
[ -n "$mirror" ] || mirror=$(awk '$1 == "deb" {print $2; exit}' /etc/apt/sources.list 2>/dev/null) || true
[ -n "$mirror" ] || mirror=http://deb.debian.org/debian
"${sudo_cmd[@]}" rm -rf "$root"
"${sudo_cmd[@]}" mkdir -p "$root"
if ! "${sudo_cmd[@]}" debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.log" 2>&1; then
  echo "dotora: the 32-bit Wine chroot could not be made: debootstrap failed (no network to $mirror?); see $root.log" >&2
  exit 1
fi
echo "deb $mirror bookworm-backports main" | "${sudo_cmd[@]}" tee "$root/etc/apt/sources.list.d/backports.list" >/dev/null
echo force-unsafe-io | "${sudo_cmd[@]}" tee "$root/etc/dpkg/dpkg.cfg.d/unsafe-io" >/dev/null
if ! "${sudo_cmd[@]}" unshare --mount --propagation private bash -euc '
  R=$1; mount -t proc proc "$R/proc"
  export DEBIAN_FRONTEND=noninteractive LC_ALL=C
  chroot "$R" dpkg --add-architecture i386
  chroot "$R" apt-get update -qq
  chroot "$R" apt-get install -y -qq --no-install-recommends wine wine64 wine32:i386 locales fonts-ipafont-gothic
  chroot "$R" apt-get install -y -qq --no-install-recommends -t bookworm-backports qemu-user
  sed -i "s/^# *\(ja_JP.UTF-8 UTF-8\)/\1/" "$R/etc/locale.gen"
  chroot "$R" locale-gen
  chroot "$R" apt-get clean
' _ "$root" >>"$root.log" 2>&1; then
  echo "dotora: the 32-bit Wine chroot could not be made: installing Wine in it failed; see $root.log" >&2
  exit 1
fi
"${sudo_cmd[@]}" mkdir -p "$(wine32_cache)/prefixes" "$root$(wine32_cache)/prefixes"
# The tests' Wine prefix, made once; then the chroot's own check: a 32-bit
# Windows program must start in it.
prefix=$(wine32_prefix)
"${sudo_cmd[@]}" rm -rf "$prefix"
if ! WINEPREFIX=$prefix scripts/wine32.sh sh -c 'wineboot -i && wine c:/windows/syswow64/cmd.exe /c exit 0' >>"$root.log" 2>&1; then
  echo "dotora: the 32-bit Wine chroot was made but no 32-bit program starts in it; see $root.log" >&2
  exit 1
fi
echo "$WINE32_RECIPE" | "${sudo_cmd[@]}" tee "$root/.ready" >/dev/null
echo "32-bit Wine ready in $(($(date +%s) - start)) s, $(du -sh "$root" 2>/dev/null | cut -f1)" >&2
wine32_cache
