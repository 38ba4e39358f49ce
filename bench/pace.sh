#!/usr/bin/env bash
# Runs the paced program (already built) several times and prints the median of every figure it
# reports, so that one slow run on a busy machine does not decide the result.
# Usage: bench/pace.sh [PROGRAM [STEPS]]; PACE_RUNS sets the number of runs (5 by default).
set -euo pipefail

program=${1:-build/bench/caloriva_pace}
steps=${2:-1100}
runs=${PACE_RUNS:-5}

if [[ ! -x $program ]]; then
    echo "no $program: build the target caloriva_pace first" >&2
    exit 1
fi

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$PWD/build-runtime}
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

results=$(mktemp)
messages=$(mktemp)
trap 'rm -f "$results" "$messages"' EXIT
for ((run = 1; run <= runs; ++run)); do
    # Only the figures are kept; the messages are shown when a run fails.
    if ! "$program" "$steps" 2>"$messages" >>"$results"; then
        cat "$messages" >&2
        echo "run $run failed" >&2
        exit 1
    fi
done

echo "median of $runs runs, $steps steps at the 10 ms pace:"
# One "name value" line per figure and run; a figure's median is the middle of its sorted values.
awk '
    { if (!($1 in seen)) { seen[$1] = 1; order[++names] = $1 } values[$1] = values[$1] " " $2 }
    END {
        for (i = 1; i <= names; ++i) {
            n = split(values[order[i]], v, " ")
            for (a = 2; a <= n; ++a) {
                x = v[a]; b = a - 1
                while (b >= 1 && v[b] + 0 > x + 0) { v[b + 1] = v[b]; --b }
                v[b + 1] = x
            }
            median = n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
            printf "  %-22s %s   (all: %s)\n", order[i], median, substr(values[order[i]], 2)
        }
    }' "$results"
