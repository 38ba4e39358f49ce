#!/usr/bin/env bash
# The processor instructions one step of the real program costs at the 10 ms pace, counted by
# callgrind: a figure that stays the same however busy the machine is, where processor time on a
# shared machine varies by half from run to run. A short and a long run are counted, and their
# difference divided by the extra steps, so that start-up cancels out. With --budget, a step that
# costs more fails the run: the one budget a shared machine's load cannot blur, so CI keeps it.
# Usage: bench/pace_instructions.sh [--budget INSTRUCTIONS] [PROGRAM [SHORT LONG]]
#        (200 and 500 steps by default).
set -euo pipefail

budget=""
if [[ ${1:-} == --budget ]]; then
    budget=${2:?--budget needs a number of instructions}
    shift 2
fi
program=${1:-build/bench/caloriva_pace}
short=${2:-200}
long=${3:-500}

if [[ ! -x $program ]]; then
    echo "no $program: build the target caloriva_pace first" >&2
    exit 1
fi
if ! command -v valgrind >/dev/null; then
    echo "no valgrind: run scripts/install-deps --instructions first" >&2
    exit 1
fi
if ((long <= short)); then
    echo "the long run must have more steps than the short one" >&2
    exit 2
fi

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$PWD/build-runtime}
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

counts=$(mktemp -d)
trap 'rm -rf "$counts"' EXIT
total() {
    valgrind --tool=callgrind --callgrind-out-file="$counts/$1" "$program" "$1" \
        >/dev/null 2>"$counts/$1.log" || { cat "$counts/$1.log" >&2; exit 1; }
    awk '/^summary:/ { print $2 }' "$counts/$1"
}
first=$(total "$short")
second=$(total "$long")
per_step=$(((second - first) / (long - short)))
echo "instructions_per_step $per_step"
if [[ -n $budget ]] && ((per_step > budget)); then
    echo "a paced step costs $per_step instructions, over the budget of $budget" >&2
    exit 1
fi
