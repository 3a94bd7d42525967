#!/usr/bin/env bash
# tarnik-cli end to end (process start to exit) on the Czech shape: the shipped 2017 election,
# 14 regions, 31 lists, 200 seats. Prints the median of N runs (default 21) in milliseconds.
#   bench/cli-cesky-tvar.sh [BUILD_DIR] [N]
set -euo pipefail
KOREN="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
CLI="${1:-$KOREN/build}/tarnik-cli"
N="${2:-21}"
casy=()
for ((i = 0; i < N; i++)); do
    zacatek=$(date +%s%N)
    "$CLI" -C "$KOREN/data" -m dhondt -s 1 -f json Volby2017.trk >/dev/null
    konec=$(date +%s%N)
    casy+=($(((konec - zacatek) / 1000)))
done
median=$(printf '%s\n' "${casy[@]}" | sort -n | sed -n "$(((N + 1) / 2))p")
printf 'tarnik-cli, Czech shape, median of %d runs: %d.%03d ms\n' "$N" $((median / 1000)) $((median % 1000))
