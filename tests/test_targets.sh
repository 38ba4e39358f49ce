#!/usr/bin/env bash
# `make help` prints the table of targets in docs/hacking.md, so the two cannot disagree on a text;
# this test holds that table to the Makefile's targets, both ways, so that a target added to one is
# added to the other.
#   test_targets.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

# The Makefile's targets are its .PHONY list (every target a person runs is phony).
make_targets=$(sed -n '/^\.PHONY:/,/[^\\]$/p' "$source_dir/Makefile" | tr -d '\\' |
               sed 's/^\.PHONY://' | tr -s ' \t' '\n' | sed '/^$/d' | sort)
table_targets=$(sed -n 's/^| `make \([a-z0-9-]*\)` |.*/\1/p' "$source_dir/docs/hacking.md" | sort)
help_targets=$(make -s -C "$source_dir" help | sed -n 's/^  make \([a-z0-9-]*\) .*/\1/p' | sort)

[ -n "$make_targets" ] || fail "no .PHONY list found in the Makefile"
missing=$(comm -23 <(echo "$make_targets") <(echo "$table_targets"))
[ -z "$missing" ] || fail "targets without a row in docs/hacking.md's table: $missing"
extra=$(comm -13 <(echo "$make_targets") <(echo "$table_targets"))
[ -z "$extra" ] || fail "rows of docs/hacking.md's table that are no target: $extra"
[ "$help_targets" = "$table_targets" ] || fail "make help does not list docs/hacking.md's table"
echo "ok: $(echo "$make_targets" | wc -l) targets, each in docs/hacking.md's table and in make help"
