#!/usr/bin/env bash
# The Windows installer as a teacher's script would use it, in a fresh Wine prefix: a silent
# install for the current user, the installed program answering --version, its Start-menu entry
# and its entry among the installed applications, then a silent uninstall that leaves none of it.
#   test_installer.sh SETUP.exe
set -euo pipefail
source "$(dirname "$0")/../scripts/build-facts"
setup=$(realpath "$1")
version=$CALORIVA_VERSION
fail() { echo "FAIL: $*" >&2; exit 1; }

WINEPREFIX=$(mktemp -d)
export WINEPREFIX
caloriva_wine_environment
trap 'wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
wineboot -i >/dev/null 2>&1
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Caloriva'

wine "$setup" /S
wineserver -w
folder=$(find "$WINEPREFIX/drive_c/users" -path '*/AppData/Local/Programs/Caloriva' -type d)
[ -n "$folder" ] || fail "not installed in the user's programs"
[ "$(wine "$folder/caloriva.exe" --version | tr -d '\r')" = "caloriva $version" ] ||
    fail "the installed program does not answer --version"
shortcut=$(find "$WINEPREFIX/drive_c/users" -path '*/Start Menu/Programs/Caloriva.lnk')
[ -n "$shortcut" ] || fail "no Start-menu entry"
wine reg query "$key" /v UninstallString >/dev/null 2>&1 || fail "not among the installed applications"

wine "$folder/uninstall.exe" /S
# The uninstaller runs from a copy of itself, which outlives the one started here.
wineserver -w
[ ! -e "$folder" ] || fail "the uninstaller leaves $(find "$folder" | head -3)"
[ ! -e "$shortcut" ] || fail "the uninstaller leaves the Start-menu entry"
if wine reg query "$key" >/dev/null 2>&1; then fail "the uninstaller leaves its registry entry"; fi
echo "installer ok"
