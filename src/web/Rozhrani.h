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

struct TOdpovedZadani {
    bool Ulozeno = false;            // the value is in the situation file
    std::vector<TOznameni> Zpravy;   // the boxes the window shows: why the value was refused
    std::optional<TOznameni> Otazka; // the question the window asks first, answered No
};

// The window's data entry on the situation file `situace` of the working directory, opened as
// tarnik-cli opens it: `text`, typed with a decimal comma, as the share of party `strana` (nullopt:
// the turnout) of record `kraj` (0: the whole country, whose value goes to every region), with the
// window's checks and messages. Both numbers come as JavaScript gives them; one that is no whole
// index of the situation is refused with a message. `krajeUpraveny`: a region was edited since the last value entered
// for the whole country, so that the window asks before overwriting the regions; `souhlas` answers
// that question. A value stored is saved into the file at once.
TOdpovedZadani ZadejDoSituace(const std::string& situace, double kraj, std::optional<double> strana,
                              const std::string& text, bool krajeUpraveny, bool souhlas);

// The window's „Průzkum...“ on the situation file `situace`, as ZadejDoSituace enters a value: the
// poll `pruzkum` (lines "zkratka;procenta", as PrectiPruzkum reads them) projected onto every region
// and saved. `krajeUpraveny`: values were entered in regions, which the projection overwrites after
// the window's question; `souhlas` answers it.
TOdpovedZadani PromitniDoSituace(const std::string& situace, const std::string& pruzkum, bool krajeUpraveny,
                                 bool souhlas);
// The situation file `situace` of the working directory as the core opens it, as JSON for the page
// to show: {otevreno, zpravy [{titulek, text}], and when it opened: rozdeleni, poslancu (the seat
// field's text), min_strany, min_koalice (items of the threshold lists), prah_v_kraji, strany (the
// party list as its name was given), zaznamy [{ucast, procenta [share, or null where none was
// entered]}] of the whole country and then each region}. The page shows exactly what is computed.
std::string PrehledSituace(const std::string& situace);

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
