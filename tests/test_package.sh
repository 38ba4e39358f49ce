#!/usr/bin/env bash
# Builds the Debian package from a build tree, unpacks it into a scratch root and checks that the
# files are where the desktop looks for them, that the entries are valid, that the package asks
# for runtime libraries, never for development packages, that its documentation agrees with the
# program and its software-centre description, and that Debian's own checker finds nothing wrong.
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

# One version everywhere: the changelog's newest entry, the package, the program.
doc=$root/share/doc/caloriva
version=$(dpkg-deb -f "$deb" Version)
gzip -t "$doc/changelog.gz" || fail "changelog.gz is not gzip"
zcat "$doc/changelog.gz" | head -1 | grep -q "^caloriva ($version) " || fail "the changelog's newest entry is not $version"
[ "$("$root/bin/caloriva" --version)" = "caloriva $version" ] || fail "the program is not version $version"
# No file name and no time in the gzip header (flags and time bytes zero): the same text gives the same bytes.
[ "$(od -An -tx1 -j3 -N5 "$doc/changelog.gz" | tr -d ' ')" = 0000000000 ] || fail "changelog.gz carries a name or a time"

# The copyright file states the licence the software-centre description states.
license=$(sed -n 's:.*<project_license>\(.*\)</project_license>.*:\1:p' "$metainfo")
grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" "$doc/copyright" \
    || fail "the copyright file is not machine-readable"
grep -qx "License: $license" "$doc/copyright" || fail "the copyright file does not state $license"

# The long description is the software-centre description, word for word.
words() { tr -s ' \n' '\n\n' | sed '/^\.$/d;/^$/d'; }
dpkg-deb -f "$deb" Description | tail -n +2 | words >"$scratch/package_words"
sed -n '/<description>/,/<\/description>/p' "$metainfo" | sed 's:</\?[a-z]*>::g' | words >"$scratch/metainfo_words"
diff -q "$scratch/package_words" "$scratch/metainfo_words" >/dev/null \
    || fail "the package's description differs from the software-centre one: $(diff "$scratch/package_words" "$scratch/metainfo_words" | head -4)"

# The manual page lists the options the program answers; the package's program is stripped, the
# build tree's keeps its symbols.
man=$root/share/man/man1/caloriva.1.gz
[ -f "$man" ] || fail "no manual page"
zcat "$man" | grep -q -- '\\-\\-version' || fail "the manual page lacks --version"
zcat "$man" | grep -q '^\.SH ENVIRONMENT' || fail "the manual page lacks its ENVIRONMENT section"
file -b "$root/bin/caloriva" | grep -q ", stripped" || fail "the packaged program is not stripped"
file -b "$build/ui/caloriva" | grep -q "not stripped" || fail "the build tree's program lost its symbols"

# Debian's checker: no error and no warning. Overrides, each with its reason, live in packaging/.
if command -v lintian >/dev/null; then
    lintian --fail-on error,warning "$deb" 2>/dev/null || fail "lintian: $(lintian "$deb" 2>/dev/null)"
fi
echo "package ok: $(basename "$deb")"
