#!/bin/sh
# Fetches the Debian 12 source package PACKAGE through apt and unpacks it,
# with all of Debian's patches applied, into DEST/PACKAGE-VERSION (a colon
# of the version as an underscore). Prints that folder.
#   fetch-debian-source.sh DEST PACKAGE
#
# apt checks every file against the archive's signed indexes, and always
# knows which versions the registry serves: a pinned file name would stop
# working once Debian publishes a newer revision and removes the old one.
# The newest version whose files the registry serves wins (a registry may
# serve the security archive's packages but not its sources). dpkg-source
# applies the patches in the order of Debian's series file and fails when
# one does not apply.
# An unpacked source is kept and used again while its version is still
# served, or when the registry cannot be reached at all.
set -eu
dest=$1 package=$2
mkdir -p "$dest"
dest=$(cd "$dest" && pwd)
# Two build trees configured at once share the folder and its apt state.
exec 9>"$dest/.lock"
flock 9
unpacked_folder() { echo "$dest/$package-$(echo "$1" | tr : _)"; }
apt_dir=$dest/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
cat >"$apt_dir/sources.list" <<EOF
deb-src [signed-by=$keyring] http://deb.debian.org/debian bookworm main
deb-src [signed-by=$keyring] http://deb.debian.org/debian bookworm-updates main
deb-src [signed-by=$keyring] http://deb.debian.org/debian-security bookworm-security main
EOF
apt_options() {
  "$@" -o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts=/nonexistent \
    -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache" \
    -o Debug::NoLocking=1 -o APT::Sandbox::User="$(id -un)"
}
apt_private() { apt_options apt-get -q "$@"; }

kept=
[ -f "$dest/$package.version" ] && kept=$(cat "$dest/$package.version")
[ -n "$kept" ] && [ ! -d "$(unpacked_folder "$kept")" ] && kept=
if ! apt_private update >"$apt_dir/update.log" 2>&1; then
  if [ -n "$kept" ]; then
    echo "fetch-debian-source.sh: the registry cannot be reached; using $package $kept as unpacked before" >&2
    unpacked_folder "$kept"
    exit 0
  fi
  cat "$apt_dir/update.log" >&2
  echo "fetch-debian-source.sh: could not read Debian's source indexes" >&2
  exit 1
fi

# Every version the indexes name, newest first.
newest_first() {
  sorted=
  for v in $(sort -u); do
    placed= rest=
    for s in $sorted; do
      if [ -z "$placed" ] && dpkg --compare-versions "$v" gt "$s"; then rest="$rest $v"; placed=1; fi
      rest="$rest $s"
    done
    [ -n "$placed" ] || rest="$rest $v"
    sorted=$rest
  done
  echo $sorted
}
versions=$(apt_options apt-cache showsrc --only-source "$package" 2>/dev/null | sed -n 's/^Version: //p' | newest_first)
[ -n "$versions" ] || { echo "fetch-debian-source.sh: Debian 12 has no source package $package" >&2; exit 1; }
for version in $versions; do
  if [ "$version" = "$kept" ]; then
    unpacked_folder "$kept"
    exit 0
  fi
  work=$dest/.fetch-$package
  rm -rf "$work"
  mkdir -p "$work"
  if (cd "$work" && apt_private source --download-only "$package=$version" >"$work/fetch.log" 2>&1); then
    dsc=$(ls "$work"/*.dsc)
    dpkg-source -x "$dsc" "$work/unpacked" >"$work/unpack.log" 2>&1 || {
      cat "$work/unpack.log" >&2
      echo "fetch-debian-source.sh: $package $version does not unpack with its patches" >&2
      exit 1
    }
    rm -rf "$(unpacked_folder "$version")"
    mv "$work/unpacked" "$(unpacked_folder "$version")"
    echo "$version" >"$dest/$package.version"
    rm -rf "$work"
    unpacked_folder "$version"
    exit 0
  fi
  echo "fetch-debian-source.sh: the registry does not serve $package $version's source; trying an older one" >&2
done
rm -rf "$work"
echo "fetch-debian-source.sh: the registry serves no source of $package" >&2
exit 1
