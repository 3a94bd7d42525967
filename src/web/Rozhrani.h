#pragma once
// The core as the browser edition calls it through WebAssembly: tarnik-cli's commands on the data files
// of the working folder, and a simulation shared out among Web Workers in blocks of runs. Every
// function answers as tarnik-cli would: its exit status, its output and its messages.

#include <cstdint>
#include <string>
#include <vector>

struct TVysledekPrikazu {
    int Kod = 0;
    std::string Vystup; // what tarnik-cli prints on stdout
    std::string Chyby;  // and on stderr
};

// What the lists of the window and tarnik-cli's options offer, as JSON: the methods {klic, nazev} in
// the order of -m 0 … 7, the items of both threshold lists (min_strany, min_koalice) and the laws of
// --pravidla {nazev, prvni_volby, metoda, min_strany, min_koalice}.
std::string Nabidky();

// Whether the computation adds and divides in the x87 extended format as the native tarnik-cli on
// x86-64 does, so that every result is the same to the last bit.
bool AritmetikaX87();

// Exactly what `tarnik-cli <slova>` does in the working directory.
TVysledekPrikazu Cli(const std::vector<std::string>& slova);

// Runs od … po − 1 of the simulation `tarnik-cli <slova>` runs (it needs --simulace and a seed, so
// that every worker runs the same one); Vystup is the block for SouhrnSimulace.
TVysledekPrikazu SimulujBlok(const std::vector<std::string>& slova, std::int64_t od, std::int64_t po);

// What `tarnik-cli <slova>` prints for its simulation, added up from blocks covering all its runs.
TVysledekPrikazu SouhrnSimulace(const std::vector<std::string>& slova, const std::vector<std::string>& bloky);
