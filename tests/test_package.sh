#!/usr/bin/env bash
# Builds the Debian package from a build tree, unpacks it into a scratch root and checks that the
# files are where the desktop looks for them, that the entries are valid, and that the package
# asks for runtime libraries, never for development packages.
#   test_package.sh BUILD_DIR
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -B "$scratch/out" >/dev/null)
deb=$(echo "$scratch"/out/caloriva_*.deb)
[ -f "$deb" ] || fail "no package built"
dpkg -x "$deb" "$scratch/root"
root=$scratch/root/usr
id=org.caloriva.Caloriva

[ -x "$root/bin/caloriva" ] || fail "no executable in /usr/bin"
desktop=$root/share/applications/$id.desktop
metainfo=$root/share/metainfo/$id.metainfo.xml
for f in "$desktop" "$metainfo"; do [ -f "$f" ] || fail "missing ${f#"$scratch/root"}"; done
for size in 32 128; do
    icon=$root/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -f "$icon" ] || fail "missing ${size}-pixel icon"
    file "$icon" | grep -q "PNG image data, $size x $size" || fail "the ${size}-pixel icon is $(file -b "$icon")"
done
grep -qx "Exec=caloriva" "$desktop" || fail "the menu entry does not start the installed program"
grep -qx "Icon=$id" "$desktop" || fail "the menu entry names another icon"

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation2 qt6-translations-l10n; do
    grep -q "$package" <<<"$depends" || fail "Depends lacks $package: $depends"
done
if grep -q -- "-dev" <<<"$depends"; then fail "Depends names a development package: $depends"; fi

if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$desktop"; fi
if command -v appstreamcli >/dev/null; then appstreamcli validate --no-net "$metainfo" >/dev/null; fi

"$root/bin/caloriva" --version | grep -qx "caloriva [0-9.]*" || fail "the installed program does not answer --version"
echo "package ok: $(basename "$deb")"
