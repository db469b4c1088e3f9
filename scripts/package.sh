#!/usr/bin/env bash
# Builds the Debian packages zpk, zpkctl and mrwsimd (installing the packaging tools and the
# missing build dependencies), checks them with lintian and leaves the .deb files in one folder.
# The build runs on a copy of the tree, so that dpkg-buildpackage's files stay out of it.
#
# Usage: scripts/package.sh [OUT_DIR]   (default: build-deb/)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:-$here/build-deb}" && cd "${1:-$here/build-deb}" && pwd)
sudo_cmd=""
[ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"

tools=(dpkg-dev debhelper fakeroot lintian)
missing=()
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ] || ! dpkg-checkbuilddeps "$here/debian/control" 2>/dev/null; then
  $sudo_cmd apt-get update -qq
  [ ${#missing[@]} -eq 0 ] ||
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends \
      "${missing[@]}" >/dev/null
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get build-dep -y -qq "$here" >/dev/null
fi

version=$(dpkg-parsechangelog -l "$here/debian/changelog" -S Version)
work="$out/zpk-$version"
rm -rf "$work"
mkdir -p "$work"
# The checkout (with .git, for the version's git describe) without build trees.
tar -C "$here" --exclude='./build*' --exclude='./obj-*' --exclude='./debian/.debhelper' \
  --exclude='./debian/tmp' -cf - . | tar -C "$work" -xf -

# debhelper gives the build a HOME of its own: point ccache at the user's cache explicitly.
if command -v ccache >/dev/null; then
  CCACHE_DIR=$(ccache -k cache_dir)
  export CCACHE_DIR
  base_dir=$(ccache -k base_dir)
  [ -z "$base_dir" ] || export CCACHE_BASEDIR="$base_dir"
fi
(cd "$work" && DEB_BUILD_OPTIONS="parallel=$(nproc) ${DEB_BUILD_OPTIONS:-}" \
  nice dpkg-buildpackage -b -us -uc)
rm -rf "$work"

changes=$(ls "$out"/zpk_"${version}"_*.changes)
lintian --info --fail-on error "$changes"
echo "Packages in $out:"
ls "$out"/*.deb
