#!/usr/bin/env bash
# The documents are split over the README, docs/ and tests/web/, and link one another's sections:
# every relative link in them must name a file that exists and, after a '#', a heading of that
# file, spelt as the hosting site spells a heading's anchor. A section renamed or moved fails
# here rather than leaving a reader on a dead link.
#   test_doc_links.sh SOURCE_DIR
set -euo pipefail
root=$(cd "$1" && pwd)
# Anchors keep accented letters: classify characters as UTF-8.
export LC_ALL=C.UTF-8
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# A heading's anchor: lower case, punctuation dropped, each space a hyphen.
slug() { sed -E 's/.*/\L&/; s/[^[:alnum:] _-]//g; s/ /-/g'; }
anchors() { sed -n 's/^#\{1,6\} \+//p' "$1" | slug; }

documents=$(cd "$root" && find . \( -name '.git' -o -name 'build' -o -name 'build-*' \) -prune \
                -o -name '*.md' -print | sed 's|^\./||' | sort)
[ -n "$documents" ] || fail "no document found under $root"
links=0
for document in $documents; do
    folder=$(dirname "$document")
    while IFS= read -r target; do
        links=$((links + 1))
        path=${target%%#*}
        anchor=""
        [[ "$target" == *"#"* ]] && anchor=${target#*#}
        file=$document
        if [ -n "$path" ]; then
            file=$folder/$path
            file=${file#./}
        fi
        if [ ! -e "$root/$file" ]; then
            fail "$document: ($target): no file $file"
        elif [ -n "$anchor" ] && ! anchors "$root/$file" | grep -qxF -- "$anchor"; then
            fail "$document: ($target): no heading of $file has the anchor #$anchor"
        fi
    done < <(grep -oE '\]\([^)]+\)' "$root/$document" | sed 's/^](//; s/)$//' |
             grep -vE '^[a-z]+:')
    # A document that opens with a contents line lists every section in it.
    contents=$(sed -n '/^\*\*Contents:\*\*/,/^$/p' "$root/$document")
    [ -z "$contents" ] && continue
    for section in $(sed -n 's/^## \+//p' "$root/$document" | slug); do
        grep -qF "(#$section)" <<<"$contents" ||
            fail "$document: the section #$section is missing from its contents line"
    done
done
[ "$failures" -eq 0 ] || exit 1
echo "ok: $links links in $(echo "$documents" | wc -l) documents"
