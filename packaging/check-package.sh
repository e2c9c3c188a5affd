#!/bin/sh
# Checks a built Debian package: lintian (an error fails the check), its control fields, then
# unpacks it into a scratch root and runs the installed command-line companion on a worked example.
# Usage: packaging/check-package.sh path/to/tarabead_1.20-1_amd64.deb
set -eu
deb="$1"
here="$(cd "$(dirname "$0")" && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# lintian prints every finding (warnings and notes included, with the accepted ones shown as
# overridden) and fails the check on an error.
if command -v lintian >/dev/null; then
    echo "lintian $(basename "$deb"):"
    lintian --fail-on error --display-info --show-overrides "$deb" ||
        { echo "lintian reports errors in $(basename "$deb")"; exit 1; }
else
    echo "lintian is not installed (apt-get install lintian)"; exit 1
fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tarabead ] || { echo "wrong package name: $(field Package)"; exit 1; }
[ -n "$(field Maintainer)" ] || { echo "no maintainer"; exit 1; }
depends="$(field Depends)"
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 libc6 libstdc++6; do
    case "$depends" in
        *"$lib"*) ;;
        *) echo "Depends lacks $lib: $depends"; exit 1 ;;
    esac
done
case "$(field Recommends)" in
    *xdg-utils*) ;;
    *) echo "Recommends lacks xdg-utils: $(field Recommends)"; exit 1 ;;
esac

dpkg -x "$deb" "$scratch"
# The package's version is the one of the newest entry of the changelog it carries.
changelog_version="$(gzip -dc "$scratch/usr/share/doc/tarabead/changelog.Debian.gz" |
                     dpkg-parsechangelog -l - -S Version)"
[ "$(field Version)" = "$changelog_version" ] ||
    { echo "version $(field Version), but the changelog is at $changelog_version"; exit 1; }
for f in usr/bin/tarabead usr/bin/tarabead-cli \
         usr/share/applications/org.tarabead.Tarabead.desktop \
         usr/share/metainfo/org.tarabead.Tarabead.metainfo.xml \
         usr/share/mime/packages/org.tarabead.Tarabead.xml \
         usr/share/icons/hicolor/scalable/apps/tarabead.svg \
         usr/share/icons/hicolor/scalable/mimetypes/application-x-tarabead-reading.svg \
         usr/share/man/man1/tarabead.1.gz usr/share/man/man1/tarabead-cli.1.gz \
         usr/share/doc/tarabead/copyright; do
    [ -e "$scratch/$f" ] || { echo "missing from the package: $f"; exit 1; }
done
name="$("$scratch/usr/bin/tarabead-cli" nakshatra --date 1947-08-15 --time 0:00 --zone 34 --longitude 77:13E)"
[ "$name" = Pushya ] || { echo "installed tarabead-cli printed '$name', expected Pushya"; exit 1; }
# The installed type and desktop entry make a .tbx file a reading that Tarabead opens.
mkdir -p "$scratch/check"
cp "$scratch/usr/share/mime/packages/org.tarabead.Tarabead.xml" \
   "$scratch/usr/share/applications/org.tarabead.Tarabead.desktop" "$scratch/check/"
mime="$(sh "$here/check-mime-type.sh" "$scratch/check" "$scratch/mime" 2>&1)" ||
    { echo "$mime"; echo "the installed type or desktop entry does not make .tbx files readings"; exit 1; }
echo "package ok: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB," \
     "installed $(field Installed-Size) KiB, Depends: $depends"
