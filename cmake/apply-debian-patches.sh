#!/bin/sh
# Applies, in the current source folder, the patches of a Debian packaging
# tarball whose names begin with PREFIX, in the order of its series file.
set -eu
tarball=$1 prefix=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tar -xJf "$tarball" -C "$work" debian/patches
grep -v '^#' "$work/debian/patches/series" | while read -r name _; do
  case $name in
    "$prefix"*) patch -p1 --forward --quiet <"$work/debian/patches/$name" ;;
  esac
done
