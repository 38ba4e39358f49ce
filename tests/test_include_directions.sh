#!/usr/bin/env bash
# Holds the C++ sources to the README's layout table: a source includes from its own folder and
# from the folders its row lists under "may include", so that dependencies point one way (the
# instrument kit never reaches the charting or the room). Within a folder too, no two units (a
# header and its .cpp) include each other. Each include that breaks it is named with its file and
# line.
#   test_include_directions.sh SOURCE_DIR
set -euo pipefail
cd "$1"
fail() { echo "FAIL: $*" >&2; exit 1; }

# The rows of the table, one a line: the folder, then the folders it may include from (no
# trailing slashes), or "*" for any folder.
rows=$(awk -F'|' '
    /^\| `[^`]*\/` \|/ {
        folder = $2; gsub(/[ `]/, "", folder); sub(/\/$/, "", folder)
        cell = $4; allowed = ""
        if (cell ~ /any folder/) allowed = " *"
        while (match(cell, /`[^`]*\/`/)) {
            allowed = allowed " " substr(cell, RSTART + 1, RLENGTH - 3)
            cell = substr(cell, RSTART + RLENGTH)
        }
        print folder allowed
    }' README.md)
[ -n "$rows" ] || fail "no layout table found in the README"
folders=$(cut -d' ' -f1 <<<"$rows")
# shellcheck disable=SC2086  # the folders are words without blanks
sources=$(find $folders \( -name '*.cpp' -o -name '*.h' -o -name '*.inc' \) | sort -u)
[ -n "$sources" ] || fail "no source found in the table's folders"

# shellcheck disable=SC2086
awk -v rows="$rows" '
    BEGIN {
        count = split(rows, lines, "\n")
        for (i = 1; i <= count; ++i) {
            n = split(lines[i], words, " ")
            folders[words[1]] = 1
            for (j = 2; j <= n; ++j) allowed[words[1], words[j]] = 1
        }
    }
    # The folder of the table a path lies in: the longest row that holds it, so that
    # ui/instruments/ answers for its files rather than ui/.
    function owner(path,    folder, best) {
        best = ""
        for (folder in folders) {
            if (index(path, folder "/") == 1 && length(folder) > length(best)) best = folder
        }
        return best
    }
    function listed(folder,    other, names) {
        names = ""
        for (other in folders) if ((folder, other) in allowed) names = names " " other "/"
        return names == "" ? " nothing but itself" : names
    }
    # A header and its .cpp are one unit: the path without its extension.
    function unit(path) {
        sub(/\.[a-z]*$/, "", path)
        return path
    }
    FNR == 1 { ++checked; home = owner(FILENAME) }
    /^[ \t]*#[ \t]*include[ \t]*"/ {
        included = $0
        sub(/^[^"]*"/, "", included)
        sub(/".*/, "", included)
        path = included ~ /\// ? included : FILENAME "/../" included
        sub(/[^\/]*\/\.\.\//, "", path)
        if (unit(path) != unit(FILENAME) && !((unit(FILENAME), unit(path)) in includer)) {
            includer[unit(FILENAME), unit(path)] = FILENAME ":" FNR
        }
        if ((home, "*") in allowed) next
        if (included ~ /\.\.\//) {
            print "FAIL: " FILENAME ":" FNR " includes \"" included "\" by a relative path"
            ++breaks
            next
        }
        if (included !~ /\//) next  # beside the file, in its own folder
        from = owner(included)
        if (from == home || (home, from) in allowed) next
        print "FAIL: " FILENAME ":" FNR " includes \"" included "\": " home "/ may include" \
              listed(home)
        ++breaks
    }
    END {
        for (pair in includer) {
            split(pair, units, SUBSEP)
            if (units[1] < units[2] && (units[2], units[1]) in includer) {
                print "FAIL: " units[1] " and " units[2] " include each other: " includer[pair] \
                      ", " includer[units[2], units[1]]
                ++breaks
            }
        }
        if (breaks) exit 1
        print "ok: " checked " sources include only from their own folder and the ones their" \
              " row lists, and no two units include each other"
    }' $sources
