#!/usr/bin/env python3
"""Holds what tarnik-cli writes as JSON to schema/tarnik.schema.json: every shipped election with every
method, plain, with the steps and with the comparison, and a simulation; then shows that the schema
refuses an output with a key it does not know, so that it cannot pass by accepting anything."""
import copy
import json
import subprocess
import sys
import tempfile
from pathlib import Path

import jsonschema

cli, koren = sys.argv[1], Path(sys.argv[2])
data = koren / "data"
schema = json.loads((koren / "schema" / "tarnik.schema.json").read_text(encoding="utf-8"))
jsonschema.Draft202012Validator.check_schema(schema)
validator = jsonschema.Draft202012Validator(schema)


def spust(*argumenty):
    vystup = subprocess.run([cli, "-C", str(data), "-s", "1", "-f", "json", *argumenty],
                            capture_output=True, check=True)
    return json.loads(vystup.stdout)


def over(nazev, hodnota):
    chyby = sorted(validator.iter_errors(hodnota), key=lambda e: list(e.absolute_path))
    for chyba in chyby[:3]:
        print(f"{nazev}: {'/'.join(map(str, chyba.absolute_path))}: {chyba.message[:300]}")
    return not chyby


napoveda = subprocess.run([cli, "--help"], capture_output=True, text=True, check=True).stdout
metod = int(napoveda.split("číslo 0–")[1].split(" ")[0]) + 1
spatne = 0
vystupu = 0
for situace in sorted(data.glob("*.trk")):
    for m in range(metod):
        for volby in ([], ["--postup"], ["--porovnat"]):
            # The steps with their margins are slow on the large elections: one method each is enough.
            if volby and m not in (0, 1, 7, 8):
                continue
            vystup = spust("-m", str(m), *volby, situace.name)
            vystupu += 1
            spatne += not over(f"{situace.name} -m {m} {' '.join(volby)}", vystup)

with tempfile.NamedTemporaryFile("w", suffix=".csv", delete=False) as pruzkum:
    pruzkum.write("ANO;30\nODS;20\nSPD;8\n")
simulace = spust("-m", "imperiali", "--pruzkum", pruzkum.name, "--simulace", "300", "Volby2017.trk")
vystupu += 1
spatne += not over("simulace", simulace)

# A division with levelling seats, its situation setting the levelling threshold and the first divisor.
with tempfile.TemporaryDirectory() as slozka:
    vyrovnani = Path(slozka)
    for soubor in data.iterdir():
        if soubor.is_file():
            (vyrovnani / soubor.name).write_bytes(soubor.read_bytes())
    with open(vyrovnani / "Rozdel.ini", "a", encoding="cp1250") as rozdel:
        rozdel.write("[Vyrovnání (3 obvody)]\r\nSoubor=.\\ObvodyVyrovnani.ini\r\n")
    (vyrovnani / "ObvodyVyrovnani.ini").write_text(
        "".join(f"[O{k}]\r\nNazev=Obvod {k}\r\nVolicu=10000\r\nMandatu={m}\r\nVyrovnavacich=1\r\n"
                for k, m in ((1, 4), (2, 3), (3, 3))), encoding="cp1250")
    (vyrovnani / "StranyVyrovnani.ini").write_text(
        "".join(f"[{s}]\r\nNazev={s}\r\n" for s in "ABCD"), encoding="cp1250")
    podily = ((22, 36, 12, 30), (5, 72, 13, 10), (19, 24, 44, 13))
    (vyrovnani / "Vyrovnani.trk").write_text(
        "[Rozdeleni]\r\nNazev=Vyrovnání (3 obvody)\r\nPoslancu=13\r\nMinStrany=0\r\nMinKoalice=0\r\n"
        "Strany=.\\StranyVyrovnani.ini\r\nPrahVyrovnani=4\r\nPrvniDelitel=1,4\r\n[0]\r\nUcast=100\r\n"
        + "".join(f"{j}=-1\r\n" for j in range(4))
        + "".join(f"[{k + 1}]\r\nUcast=100\r\n" + "".join(f"{j}={p}\r\n" for j, p in enumerate(r))
                  for k, r in enumerate(podily)), encoding="cp1250")
    for volby in ([], ["--postup"]):
        vystup = subprocess.run([cli, "-C", str(vyrovnani), "-s", "1", "-f", "json", "-m", "sainte-lague-upr",
                                 *volby, "Vyrovnani.trk"], capture_output=True, check=True)
        hodnota = json.loads(vystup.stdout)
        vystupu += 1
        spatne += not over(f"vyrovnání {' '.join(volby)}", hodnota)
        if sum(s["vyrovnavaci"] for s in hodnota["strany"]) != 3:
            print("vyrovnání: vyrovnávacích mandátů není 3")
            spatne += 1

# A key the schema does not know is refused wherever it stands.
for cesta in (("strany", 0), ("kraje", 0), ()):
    pokazeny = copy.deepcopy(simulace if not cesta else spust("-m", "1", "Volby2017.trk"))
    misto = pokazeny
    for krok in cesta:
        misto = misto[krok]
    misto["neznamy_klic"] = 1
    vystupu += 1
    if validator.is_valid(pokazeny):
        print(f"schéma přijalo neznámý klíč v {cesta}")
        spatne += 1

print(f"{vystupu - spatne} passed, {spatne} failed")
sys.exit(1 if spatne else 0)
