#!/usr/bin/env bash
# The program's answers on the terminal: --help and --version without a display, and one clear
# line with a failure status, rather than the toolkit's abort, when no display can be reached.
#   test_command_line.sh PROGRAM
set -euo pipefail
program=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

"$program" --help | grep -q -- "--version" || fail "--help does not list the options"
[ "$("$program" --version)" = "caloriva $("$program" -v | cut -d' ' -f2)" ] || fail "--version and -v differ"
"$program" --version | grep -qx "caloriva [0-9][0-9.]*" || fail "--version gives: $("$program" --version)"

for display in "" ":97"; do
    status=0
    errors=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$program" 2>&1 >/dev/null) || status=$?
    [ "$status" -ne 0 ] || fail "started without a display (DISPLAY='$display')"
    [ "$status" -lt 128 ] || fail "died of a signal ($status) without a display"
    [ "$(wc -l <<<"$errors")" -eq 1 ] || fail "more than one line without a display: $errors"
    grep -q "affichage" <<<"$errors" || fail "the line does not say what is wrong: $errors"
done
echo "command line ok"
