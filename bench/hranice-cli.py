#!/usr/bin/env python3
"""tarnik-cli end to end with the steps and margins (--postup) beside the computation alone, on the
shipped 2025 election under its law and on two large shapes written into a copy of data/: the 77
districts with the 31 lists of 2017 at 999 seats, and the largest the program allows (127 regions,
128 lists, 999 seats). Prints for each the median real time of N runs (default 5; the largest case
once), the CPU time and the peak memory (/usr/bin/time).

    bench/hranice-cli.py [BUILD_DIR] [N] [--bez-nejvetsiho]
"""
import os, shutil, statistics, subprocess, sys, tempfile

KOREN = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def zapis(cesta, radky):
    with open(cesta, "wb") as f:
        f.write(("\r\n".join(radky) + "\r\n").encode("cp1250"))


def situace(cesta, rozdeleni, strany, kraju, stran):
    # Each list's share falls with its index (a few large lists, a long tail below the thresholds)
    # and varies from region to region, as in the benchmark of the computation.
    radky = ["[Rozdeleni]", "Nazev=" + rozdeleni, "Poslancu=999", "MinStrany=5", "MinKoalice=5",
             "Strany=.\\" + strany]
    for k in range(kraju + 1):
        radky += ["[%d]" % k, "Ucast=%d" % (55 + k % 17)]
        if k == 0:
            continue
        vahy = [(1.0 + 0.05 * ((j + k) % 5)) / (j + 1.5) for j in range(stran)]
        soucet = sum(vahy)
        radky += ["%d=%s" % (j, ("%.6f" % (99 * v / soucet)).replace(".", ",")) for j, v in enumerate(vahy[:-1])]
    zapis(cesta, radky)


def zmer(cli, slozka, argumenty, n):
    casy, cpu, pamet = [], [], []
    for _ in range(n):
        v = subprocess.run(["/usr/bin/time", "-f", "%e %U %S %M", cli, "-C", slozka, "-s", "1"] + argumenty,
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, check=True)
        e, u, s, m = v.stderr.split()[-4:]
        casy.append(float(e))
        cpu.append(float(u) + float(s))
        pamet.append(int(m))
    return statistics.median(casy), statistics.median(cpu), max(pamet)


def priprav(slozka):
    """A copy of data/ in `slozka` with the large shapes' situations."""
    shutil.copytree(os.path.join(KOREN, "data"), slozka)
    with open(os.path.join(slozka, "Rozdel.ini"), "ab") as f:
        f.write("[127 krajů]\r\nSoubor=.\\Kraje127.ini\r\n".encode("cp1250"))
    zapis(os.path.join(slozka, "Kraje127.ini"),
          sum((["[K%d]" % k, "Nazev=Kraj %d" % k,
                "Volicu=%d" % int(8400000 / 127 * (0.6 + 0.8 * (k % 13) / 12))] for k in range(1, 128)), []))
    zapis(os.path.join(slozka, "Strany128.ini"),
          sum((["[S%d]" % j, "Nazev=Strana %d" % j] + (["Koalice=1"] if j % 7 == 3 else [])
               for j in range(128)), []))
    situace(os.path.join(slozka, "Okresy77x31.trk"), "77 okresů", "Strany2017.ini", 77, 31)
    situace(os.path.join(slozka, "Kraje127x128.trk"), "127 krajů", "Strany128.ini", 127, 128)


def main():
    parametry = [p for p in sys.argv[1:] if not p.startswith("--")]
    cli = os.path.join(parametry[0] if parametry else os.path.join(KOREN, "build"), "tarnik-cli")
    n = int(parametry[1]) if len(parametry) > 1 else 5
    with tempfile.TemporaryDirectory() as tmp:
        slozka = os.path.join(tmp, "data")
        priprav(slozka)
        pripady = [("volby 2025, zákon 2021", ["Volby2025.trk", "--pravidla", "2021"], n),
                   ("77 okresů × 31 listin × 999, d'Hondt", ["Okresy77x31.trk", "-m", "dhondt"], n),
                   ("77 okresů × 31 listin × 999, zákon 2021", ["Okresy77x31.trk", "--pravidla", "2021"], n)]
        if "--bez-nejvetsiho" not in sys.argv:
            pripady += [("127 krajů × 128 listin × 999, d'Hondt", ["Kraje127x128.trk", "-m", "dhondt"], 1),
                        ("127 krajů × 128 listin × 999, zákon 2021", ["Kraje127x128.trk", "--pravidla", "2021"], 1)]
        for nazev, argumenty, opakovani in pripady:
            bez = zmer(cli, slozka, argumenty, opakovani)
            s = zmer(cli, slozka, argumenty + ["--postup"], opakovani)
            print("%s: bez postupu %.3f s (CPU %.2f s, %d MB); s postupem a hranicemi %.3f s (CPU %.2f s, %d MB)"
                  % (nazev, bez[0], bez[1], bez[2] // 1024, s[0], s[1], s[2] // 1024), flush=True)


if __name__ == "__main__":
    main()
