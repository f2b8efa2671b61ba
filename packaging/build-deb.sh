#!/bin/sh
# Builds the Debian package tarsolan_<version>_<arch>.deb into a built build dir (the
# `deb` target runs it): the build's own install into /usr, moved to the places Debian
# gives a game (the program in /usr/games, its data in /usr/share/games/tarsolan), with
# the manual page compressed, the copyright and the changelog in /usr/share/doc/tarsolan,
# and a control file whose Depends: dpkg-shlibdeps works out from the program's shared
# libraries. Prints the package's path last.
#   build-deb.sh PACKAGING_DIR BUILD_DIR VERSION RELEASE_DATE MAINTAINER
set -eu
packaging="$1"
build="$2"
version="$3"
release_date="$4"
maintainer="$5"

for tool in dpkg-deb dpkg-shlibdeps; do
    if ! command -v "$tool" >/dev/null; then
        echo "build-deb: no $tool (scripts/install-deps.sh deb installs it)" >&2
        exit 1
    fi
done

# Laid out as a source tree's debian/ folder is, which dpkg-shlibdeps expects.
work="$build/deb"
root="$work/debian/tarsolan"
rm -rf "$work"
mkdir -p "$root"

DESTDIR="$root" cmake --install "$build" --prefix /usr >"$work/install.log"

# Debian's places for a game (the program finds its data beside /usr/games by itself).
mkdir -p "$root/usr/games" "$root/usr/share/games"
mv "$root/usr/bin/tarsolan" "$root/usr/games/tarsolan"
rmdir "$root/usr/bin"
mv "$root/usr/share/tarsolan" "$root/usr/share/games/tarsolan"
gzip -9n "$root/usr/share/man/man6/tarsolan.6"

substitute() {
    sed -e "s|@VERSION@|$version|g" -e "s|@MAINTAINER@|$maintainer|g" \
        -e "s|@DATE@|$(date -u -R -d "$release_date")|g" \
        -e "s|@ARCHITECTURE@|${architecture:-}|g" -e "s|@DEPENDS@|${depends:-}|g" \
        -e "s|@INSTALLED_SIZE@|${installed_size:-}|g" "$1"
}

doc="$root/usr/share/doc/tarsolan"
mkdir -p "$doc"
cp "$packaging/debian/copyright" "$doc/copyright"
substitute "$packaging/debian/changelog.in" | gzip -9n >"$doc/changelog.gz"

# Every folder and file as a package has them, whatever the umask of the build.
find "$root" -type d -exec chmod 0755 {} +
find "$root" -type f -exec chmod 0644 {} +
chmod 0755 "$root/usr/games/tarsolan"

# dpkg-shlibdeps reads the package's names from the source tree's debian/control, and
# finds the package's root by its DEBIAN/.
mkdir -p "$root/DEBIAN"
printf 'Source: tarsolan\n\nPackage: tarsolan\nArchitecture: any\n' >"$work/debian/control"
depends=$(cd "$work" && dpkg-shlibdeps -O debian/tarsolan/usr/games/tarsolan |
          sed -n 's/^shlibs:Depends=//p')
[ -n "$depends" ] || { echo "build-deb: dpkg-shlibdeps found no libraries" >&2; exit 1; }
architecture=$(dpkg --print-architecture)
installed_size=$(du -sk --apparent-size "$root" | cut -f1)

substitute "$packaging/debian/control.in" >"$root/DEBIAN/control"
(cd "$root" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum) >"$root/DEBIAN/md5sums"
chmod 0644 "$root/DEBIAN/control" "$root/DEBIAN/md5sums"

package="$build/tarsolan_${version}_${architecture}.deb"
rm -f "$package"
dpkg-deb --root-owner-group -Zxz --build "$root" "$package" >/dev/null
echo "$package"
