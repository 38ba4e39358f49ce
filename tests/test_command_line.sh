#!/usr/bin/env bash
# The program's answers on the terminal: --help and --version without a display, and one clear
# line with a failure status, rather than the toolkit's abort, when no display can be reached;
# the language they are in, chosen from the desktop's settings or --lang.
#   test_command_line.sh [RUNNER...] PROGRAM
# With CALORIVA_WINDOWS set, PROGRAM is the Windows build, run by RUNNER (Wine): Windows has no
# display to miss, and its language comes from the Windows settings Wine derives from LANG.
set -euo pipefail
program=("$@")
fail() { echo "FAIL: $*" >&2; exit 1; }
# Windows ends its lines with CR LF. Outputs are read whole before they are searched: a search
# that stops at its first match would cut the program off mid-write.
run() { "${program[@]}" "$@" | tr -d '\r'; }

grep -q -- "--version" <<<"$(run --help)" || fail "--help does not list the options"
[ "$(run --version)" = "caloriva $(run -v | cut -d' ' -f2)" ] || fail "--version and -v differ"
grep -qx "caloriva [0-9][0-9.]*" <<<"$(run --version)" || fail "--version gives: $(run --version)"

status=0
errors=$("${program[@]}" --lang xx 2>&1 >/dev/null) || status=$?
[ "$status" -eq 2 ] || fail "an unknown language does not end with status 2 ($status)"
grep -q "xx" <<<"$errors" || fail "an unknown language is not named: $errors"
french="Simulateur de la temp"
english="Simulator of a heated room"
if [ -n "${CALORIVA_WINDOWS:-}" ]; then
    grep -q "$french" <<<"$(LC_ALL=fr_FR.UTF-8 run --help)" || fail "not French in a French Windows"
    grep -q "$english" <<<"$(LC_ALL=en_US.UTF-8 run --help)" || fail "not English in an English Windows"
    grep -q "$french" <<<"$(LC_ALL=en_US.UTF-8 run --help --lang fr)" || fail "--lang fr not French"
    echo "command line ok"
    exit 0
fi

for display in "" ":97"; do
    status=0
    errors=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "${program[@]}" 2>&1 >/dev/null) || status=$?
    [ "$status" -ne 0 ] || fail "started without a display (DISPLAY='$display')"
    [ "$status" -lt 128 ] || fail "died of a signal ($status) without a display"
    [ "$(wc -l <<<"$errors")" -eq 1 ] || fail "more than one line without a display: $errors"
    grep -q "affichage" <<<"$errors" || fail "the line does not say what is wrong: $errors"
done
# The language: the desktop's settings (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG), French when
# they name no language the program speaks, --lang above them all.
while IFS='|' read -r name settings options expected; do
    # shellcheck disable=SC2086
    help=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG $settings "${program[@]}" --help $options)
    grep -q "${!expected}" <<<"$help" || fail "language, $name: expected $expected, got: $help"
done <<'CASES'
nothing set|||french
C locale|LC_ALL=C||french
French|LANG=fr_FR.UTF-8||french
English|LANG=en_US.UTF-8||english
German falls back to French|LANG=de_DE.UTF-8||french
messages above the language|LANG=fr_FR.UTF-8 LC_MESSAGES=en_GB.UTF-8||english
LC_ALL above everything|LANG=en_US.UTF-8 LC_ALL=fr_FR.UTF-8||french
LANGUAGE list, first spoken|LANG=de_DE.UTF-8 LANGUAGE=de:en||english
--lang en over French|LANG=fr_FR.UTF-8|--lang en|english
--lang fr over English|LANG=en_US.UTF-8|--lang fr|french
--lang en in the C locale|LC_ALL=C|--lang en|english
CASES
errors=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY= LC_ALL=C "${program[@]}" --lang en 2>&1 >/dev/null) || true
grep -q "no display" <<<"$errors" || fail "no English line without a display: $errors"
echo "command line ok"
