#!/usr/bin/env python3
"""Instructions per computation of the Czech shape, per method, of two builds, counted by callgrind:

    bench/instrukce-vypoctu.py OLD_BENCH OLD_FUNCTION NEW_BENCH NEW_FUNCTION [SHAPE]

OLD_BENCH and NEW_BENCH are builds of bench_vypocet; OLD_FUNCTION and NEW_FUNCTION the names of the
function each one's loop calls, as callgrind shows them without their parameters (for example
"SpoctiVolby" and "Spocti"). Every call of that function is summed with everything it calls and
divided by the number of calls, so the benchmark's own loop and its start-up do not count. SHAPE is
the benchmark's first argument (0: 14 regions, 20 parties, 200 seats, as in the Czech Republic).
Instruction counts do not depend on what else the machine does, so two builds can be compared on a
shared machine to a fraction of a per cent.
"""
import os, re, subprocess, sys, tempfile


def pocet_metod(bench):
    seznam = subprocess.run([bench, "--benchmark_list_tests"], capture_output=True, text=True, check=True).stdout
    return len({radek.split("/")[2] for radek in seznam.split() if radek.startswith("SpoctiVolbyBench/")})


def instrukce_na_vypocet(bench, funkce, tvar, metoda):
    with tempfile.TemporaryDirectory() as adresar:
        soubor = os.path.join(adresar, "callgrind.out")
        subprocess.run(["valgrind", "--tool=callgrind", "--compress-strings=no", "--compress-pos=no",
                        f"--callgrind-out-file={soubor}", bench,
                        f"--benchmark_filter=^SpoctiVolbyBench/{tvar}/{metoda}$", "--benchmark_min_time=0.01"],
                       capture_output=True, check=True)
        volani = instrukci = 0
        cil = re.compile(r"^cfn=" + re.escape(funkce) + r"\(")
        radky = open(soubor).read().splitlines()
        for i, radek in enumerate(radky):
            # "cfn=" names the callee, "calls=" counts the calls, and the next line is their inclusive cost.
            if cil.match(radek) and i + 2 < len(radky) and radky[i + 1].startswith("calls="):
                volani += int(radky[i + 1].split("=")[1].split()[0])
                instrukci += int(radky[i + 2].split()[1])
        if volani == 0:
            sys.exit(f"{bench}: callgrind saw no call of {funkce}")
        return instrukci / volani


def main():
    if len(sys.argv) not in (5, 6):
        sys.exit(__doc__)
    stary, stara_funkce, novy, nova_funkce = sys.argv[1:5]
    tvar = sys.argv[5] if len(sys.argv) == 6 else "0"
    print(f"{'metoda':>6} {'před':>10} {'po':>10} {'změna':>8}")
    for metoda in range(min(pocet_metod(stary), pocet_metod(novy))):
        pred = instrukce_na_vypocet(stary, stara_funkce, tvar, metoda)
        po = instrukce_na_vypocet(novy, nova_funkce, tvar, metoda)
        print(f"{metoda:>6} {pred:>10.0f} {po:>10.0f} {100 * (po - pred) / pred:>+7.2f} %")


if __name__ == "__main__":
    main()
