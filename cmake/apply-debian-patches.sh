#!/bin/sh
# Applies, in the current source folder, the patches of a Debian packaging
# tarball whose names begin with PREFIX, in the order of its series file.
# Fails when a patch does not apply, or when none has such a name (a
# tarball of another layout would otherwise build the sources unpatched).
set -eu
tarball=$1 prefix=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tar -xJf "$tarball" -C "$work" debian/patches
applied=0
for name in $(grep -v '^#' "$work/debian/patches/series" | cut -d' ' -f1); do
  case $name in
    "$prefix"*)
      patch -p1 --forward --quiet <"$work/debian/patches/$name"
      applied=$((applied + 1))
      ;;
  esac
done
if [ "$applied" -eq 0 ]; then
  echo "apply-debian-patches.sh: no patch named $prefix* in $tarball" >&2
  exit 1
fi
echo "apply-debian-patches.sh: $applied patches applied"
