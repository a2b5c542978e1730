#!/usr/bin/env bash
# Runs a command on this machine with 32-bit Wine at hand where the kernel
# executes no 32-bit code: inside a private user, mount and pid namespace,
# `wine`, `winepath`, `wineserver` and `wineboot` on PATH are the Wine of
# the chroot made by scripts/setup-wine32.sh, its 32-bit code run by
# qemu-i386 through a binfmt_misc handler that exists only in that
# namespace. Everything else the command runs (Xvfb, xdotool, the Linux
# editor) is this machine's own. The chroot sees this machine's /tmp (the X
# sockets and temporary folders), the current folder (the checkout) and the
# cache's prefixes folder at the very paths they have here, so paths pass
# between the two unchanged. Every process of the namespace ends with the
# command.
# Usage: scripts/wine32.sh COMMAND [ARGS...]
set -euo pipefail
source "$(dirname "$0")/wine32-lib.sh"
root=$(wine32_root)
[ -x "$root/usr/bin/qemu-i386" ] || { echo "dotora: no 32-bit Wine chroot in $root: run scripts/setup-wine32.sh" >&2; exit 1; }
exec unshare --map-root-user --mount --pid --fork --propagation private bash -euc '
  R=$1 cache=$2; shift 2
  mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc
  printf "%s" ":qemu-i386:M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:$R/usr/bin/qemu-i386:F" \
    >/proc/sys/fs/binfmt_misc/register
  mount -t proc proc "$R/proc"
  mount --rbind /dev "$R/dev"
  mount --bind /tmp "$R/tmp"
  mkdir -p "$R$cache/prefixes" "$R$PWD"
  mount --bind "$cache/prefixes" "$R$cache/prefixes"
  mount --bind "$PWD" "$R$PWD"
  tools=$(mktemp -d)
  for tool in wine winepath wineserver wineboot; do
    cat >"$tools/$tool" <<TOOL
#!/bin/sh
# $tool of the 32-bit Wine chroot, started in the caller'"'"'s folder.
exec chroot "$R" /usr/bin/env PATH=/usr/local/bin:/usr/bin:/bin LD_LIBRARY_PATH= \\
  WINEDEBUG="\${WINEDEBUG:--all}" sh -c '"'"'cd "\$0" 2>/dev/null || cd /; exec "\$@"'"'"' "\$PWD" $tool "\$@"
TOOL
    chmod +x "$tools/$tool"
  done
  export PATH=$tools:$PATH
  status=0
  "$@" || status=$?
  wineserver -w 2>/dev/null || true
  rm -rf "$tools"
  exit $status
' _ "$root" "$(wine32_cache)" "$@"
