#pragma once
// The core as the browser edition calls it through WebAssembly: tarnik-cli's commands on the data files
// of the working folder, and a simulation shared out among Web Workers in blocks of runs. Every
// function answers as tarnik-cli would: its exit status, its output and its messages.

#include "platforma/Zpravy.h"
#include "volby/Hranice.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TVysledekPrikazu {
    int Kod = 0;
    std::string Vystup; // what tarnik-cli prints on stdout
    std::string Chyby;  // and on stderr
};

// What the lists of the window and tarnik-cli's options offer, as JSON: the methods {klic, nazev} in
// the order of -m, the items of both threshold lists (min_strany, min_koalice) and the laws of
// --pravidla {nazev, prvni_volby, metoda, min_strany, min_koalice}, and the about box's text
// shared with the window (o_programu).
std::string Nabidky();

// Exactly what `tarnik-cli <slova>` does in the working directory; `prubehHranic` is told how many
// of the margins of --postup are done, so that a page can show how far the steps got.
TVysledekPrikazu Cli(const std::vector<std::string>& slova, const TPrubehVypoctu& prubehHranic = {});

// Runs od … po − 1 of the simulation `tarnik-cli <slova>` runs (it needs --simulace and a seed, so
// that every worker runs the same one); Vystup is the block for SouhrnSimulace. `verzeSouboru`, the
// caller's count of changes to the working folder: a block with the words and the count of the block
// before runs on the simulation that block set up, without opening the situation again.
TVysledekPrikazu SimulujBlok(const std::vector<std::string>& slova, std::int64_t od, std::int64_t po,
                             std::optional<std::uint64_t> verzeSouboru = std::nullopt);

// What `tarnik-cli <slova>` prints for its simulation, added up from blocks covering all its runs.
TVysledekPrikazu SouhrnSimulace(const std::vector<std::string>& slova, const std::vector<std::string>& bloky);

// The coalition the user ticked: the share of the runs of the simulation `tarnik-cli <slova>`, added
// up from `bloky`, in which the parties `strany` (indexes of the list) together held a majority. Vystup
// is JSON {spocteny, vetsina_pst, zprava}; spocteny is false, with the message why, when the
// simulation could not count coalitions.
TVysledekPrikazu VetsinaKoalice(const std::vector<std::string>& slova, const std::vector<std::string>& bloky,
                                const std::vector<int>& strany);
