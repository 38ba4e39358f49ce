#!/usr/bin/env bash
# Every translation complete: the texts of the sources (the program's and the web page's own)
# gathered afresh into a copy of each .ts file, as `update_translations` would, then built; any text left unfinished, untranslated or
# missing from the .ts fails.
#   test_translations.sh LUPDATE LRELEASE SOURCE_DIR
set -euo pipefail
lupdate=$1 lrelease=$2 root=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$root"/translations/*.ts; do
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    "$lupdate" -silent -no-obsolete -locations none -source-language fr -I "$root" \
        "$root/ui" "$root/packaging/web/page-texts.js" -ts "$copy" >/dev/null
    report=$("$lrelease" "$copy" -qm "$work/out.qm" 2>&1)
    finished=$(sed -n 's/.*(\([0-9]*\) finished and \([0-9]*\) unfinished).*/\1 \2/p' <<<"$report")
    read -r done unfinished <<<"${finished:-0 -1}"
    untranslated=$(sed -n 's/.*Ignored \([0-9]*\) untranslated.*/\1/p' <<<"$report")
    if [ "$unfinished" != 0 ] || [ -n "$untranslated" ] || [ "$done" = 0 ]; then
        echo "FAIL: $(basename "$ts"): $report" >&2
        grep -B3 'type="unfinished"' "$copy" | grep '<source>' >&2 || true
        status=1
    else
        echo "$(basename "$ts"): $done texts, all translated"
    fi
done
exit $status
