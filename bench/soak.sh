#!/usr/bin/env bash
# A whole lesson in one run: the real program at the 10 ms pace with the graphs and their four
# curves shown, a thousand-step history scrolling on, for STEPS steps (100 000 by default, about
# 17 minutes). Prints the pace and the resident memory every 10 000 steps, then the totals.
# Usage: bench/soak.sh [PROGRAM [STEPS]]. Run it on a sanitizer build too: any leak or fault
# ends it with a report and a failure.
set -euo pipefail

program=${1:-build/bench/caloriva_pace}
steps=${2:-100000}
if [[ ! -x $program ]]; then
    echo "no $program: build the target caloriva_pace first" >&2
    exit 1
fi
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$PWD/build-runtime}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

# The toolkit's notices about the headless platform are not the run's business.
"$program" "$steps" 10000 2> >(grep --line-buffered -v "does not support" >&2)
