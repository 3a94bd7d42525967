#!/usr/bin/env bash
# Runs one benchmark of two builds side by side, alternating, and prints the CPU time of each run:
#   bench/porovnej-benchmarky.sh OLD_BENCH NEW_BENCH FILTER [ROUNDS]
# e.g. the simulation's runs on one thread, old build against new:
#   bench/porovnej-benchmarky.sh stary/bench_simulace build/bench/bench_simulace 'BM_Simulace/behu:100000/vlaken:1/sledovano:0'
# Alternating the builds spreads whatever else the machine does over both.
set -euo pipefail
stary="$1" novy="$2" filtr="$3" kol="${4:-5}"
for ((i = 1; i <= kol; ++i)); do
    for b in "$stary" "$novy"; do
        cas=$("$b" --benchmark_filter="$filtr" --benchmark_format=json 2>/dev/null |
              python3 -c 'import json,sys; d=json.load(sys.stdin)["benchmarks"][0]; print(d["cpu_time"], d["time_unit"])')
        echo "$i $b $cas"
    done
done
