#pragma once
// The steps and margins of a result as a document in Czech: sections of sentences and tables, which
// tarnik-cli prints as text and the window shows (and exports) as HTML.

#include "volby/Hranice.h"
#include "volby/Postup.h"
#include "volby/Pravidla.h"

#include <string>
#include <variant>
#include <vector>

struct TVolby;

struct TTabulkaPopisu {
    std::vector<std::string> Hlavicka;
    std::vector<std::vector<std::string>> Radky;
    // Cells to highlight: the seats won and lost at the margin.
    std::vector<std::vector<bool>> Zvyraznit;
};

struct TOddilPopisu {
    std::string Nadpis;
    // The anchor the window opens the document at: "kraj-K" for region K, "hranice-K-J" for list J's
    // margins there, "prahy" for the thresholds.
    std::string Kotva;
    std::vector<std::variant<std::string, TTabulkaPopisu>> Obsah;
    std::vector<std::string> KotvyRadku; // anchors of the margins' table rows, in order
};

// `volby` gives the names and the entered voters and turnouts. `ceskaCisla`: numbers in Czech ("636 042",
// "69,37"); otherwise as tarnik-cli's tables write them ("636042", "69.37"), for one format in one output.
std::vector<TOddilPopisu> PopisPostupu(const TVolby& volby, const TPravidla& pravidla, const TPostup& postup,
                                       const std::vector<THranice>& hranice, bool ceskaCisla = true);

std::string PopisTextem(const std::vector<TOddilPopisu>& popis);
// One self-contained HTML page.
std::string PopisHtml(const std::vector<TOddilPopisu>& popis);

// A whole number with spaces between the thousands ("712 345").
std::string CeleCislo(std::int64_t n);
// With `mist` decimals after a comma ("27 398,46").
std::string DesetinneCislo(double x, int mist);
