#pragma once
// What the core reports instead of showing it: an error or a warning as a code with its data, and
// the one place that turns each code into the Czech text, title and icon the user sees. The front
// ends show them (a message box, a line on stderr, a message on the page); the core shows nothing.

#include "platforma/Zpravy.h"

#include <cstdint>
#include <string>
#include <vector>

class TKraj;

enum class TKodChyby {
    // The computation.
    PoslancuNeniKladne,
    PrilisMnohoPoslancu,      // A: the largest count
    PodilMimoRozsah,          // Kraj, Strana
    SoucetKrajeNad100,        // Kraj, Text: the sum of its entered shares
    NeplatneHlasyKraje,       // Kraj
    ZadniVolici,
    MeneHlasuNezPoslancu,     // A: votes, B: seats
    MaloPoslancuNaMinimum,    // A: the minimum per region, B: regions
    MaloHlasuNaMandat,        // A: seats the regions' whole quotas give, B: seats of parliament
    NevybranePrahy,
    NeplatnePrahy,
    MaloStran,
    NeznamaMetoda,
    NulovaKvotaKraje,         // Kraj; A: 1 when the passing lists have votes, but fewer than seats
    NulovaKvotaDruhehoSkrutinia, // A: the open seats
    KrajBezHlasuPostupujicich, // Kraj
    MandatyNeodpovidajiObvodum, // A: the seats given, B: the sum of the regions' fixed seats
    PostupujiciBezHlasu,
    NikdoNeprosel,            // Kraj: the region, empty for the whole country
    VyrovnaniBezDelitelskeMetody, // levelling seats with a method that is no divisor method
    PrvniDelitelNeniKladny,   // Text: the first divisor as the messages write it
    PrvniDelitelBezDelitelskeMetody,
    NeplatnyPrahVyrovnani,    // Text: the threshold as the messages write it
    NikdoNevyrovnava,         // no list reaches the threshold of the levelling
    ChybaProgramu,            // Text: an internal failure that valid input cannot cause
    // Reading data files.
    SouborOdmitnut,           // Soubor; A: the TStavSouboru
    OpakovanaSekce,           // Soubor, Text: the section
    ChybiStrany,              // Soubor
    PrilisMnohoStran,         // Soubor; a warning, the first ones are kept
    ChybiRozdeleni,
    PrilisMnohoRozdeleni,     // a warning
    ChybiKraje,
    PrilisMnohoKraju,         // a warning
    NeplatneMandatyKraje,     // Soubor, Text: the section, Kraj: the value; A: the most seats
    CastecnePevneMandaty,     // Soubor, Text: a section without the key; A: regions with it, B: all
    PrilisMnohoPevnychMandatu, // Soubor; A: their sum, B: the most seats
    NeplatneVyrovnavaciMandaty, // Soubor, Text: the section, Kraj: the value; A: the most seats
    VyrovnavaciBezPevnychMandatu, // Soubor, Text: the first section with levelling seats
    // A value that is there but cannot be used; a warning, the default holds (Plati tells which).
    NecitelneCeleCislo,       // Soubor, Text: the section, Klic, Hodnota, Plati
    NecitelneCislo,           // the same
    HodnotaMimoRozsah,        // the same; A, B: the range
    DalsiChybneHodnoty,       // Soubor; A: how many more such values a file holds
    // Situation files.
    SituaceNecitelna,         // Soubor; A: the TStavSouboru
    NezmameRozdeleniSituace,
    ChybiStranySituace,
    OpakovanaSekceSituace,    // Soubor, Text: the section; a warning, the first counts
    NeuplnaSituace,           // Soubor, Text: the first section lacking a key, Klic: the key; a warning
    NazevStranNelzeUlozit,    // Soubor: the party list
    SituaciNelzeZapsat,
    // Data entry.
    SpatnyFormatCisla,        // A: the decimal separator
    DivneCislo,
    SoucetNad100,
    // Polls.
    PruzkumBezPodiluStran,
    PodilPruzkumuMimoRozsah,  // Strana
    PruzkumNad100,
    PrazdnyPruzkum,
    ZadneKraje,
    ZadniVoliciPruzkumu,
};

struct TChyba {
    TKodChyby Kod{};
    std::string Kraj{};   // the region as messages name it (OznaceniKraje)
    std::string Strana{}; // a party's short name, UTF-8
    std::string Soubor{}; // a file's name as the user gave it, UTF-8
    std::string Text{};   // a section's name, or the detail of an internal failure
    std::int64_t A = 0;
    std::int64_t B = 0;
    std::string Klic{};    // a key of a data file, and its value as the file holds it, UTF-8
    std::string Hodnota{};
    std::string Plati{};   // a sentence: what holds instead of a value that cannot be used
};

// The questions a front end asks before it calls an operation that does not ask.
enum class TOtazka {
    // Typing a value for the whole country overwrites what was entered in the regions.
    PrepsatKraje,
    // Projecting a poll overwrites what was entered in the regions.
    PromitnoutPruzkum,
    // A command would drop values not saved: save them first (MB_SAVEDISCARDCANCEL)?
    NeulozeneUdaje,
    // Another division drops what was entered or opened.
    ZmenitRozdeleni,
};

// Who reads a message: the browser edition has no Windows settings to point at and nothing to quit,
// and its data files are not the user's to mend.
enum class TCtenar { Okno, Stranka };

TOznameni Oznameni(const TChyba& chyba, TCtenar ctenar = TCtenar::Okno);
TOznameni Oznameni(TOtazka otazka);
// The code's name as front ends outside C++ tell errors apart ("SoucetNad100").
const char* NazevKodu(TKodChyby kod);
const char* NazevOtazky(TOtazka otazka);

// The errors and warnings of one operation, in the order they arose. A front end shows them all.
struct THlaseni {
    std::vector<TChyba> Seznam;

    // Adds `chyba`; returns false, so that an operation can end with `return hlaseni.Pridej(...)`.
    bool Pridej(TChyba chyba) {
        Seznam.push_back(std::move(chyba));
        return false;
    }
    bool Prazdne() const { return Seznam.empty(); }
};

// The boxes of every report, in order.
std::vector<TOznameni> Oznameni(const THlaseni& hlaseni, TCtenar ctenar = TCtenar::Okno);
// The error as one line "<title>: <text>", as tarnik-cli and the records of refused runs give it.
std::string JednimRadkem(const TChyba& chyba);

// A text as a message quotes it: at most its first 40 characters, control characters as "?".
std::string Ukazka(const std::string& utf8);

// The region as messages name it, in UTF-8: its name in quotes, or its number when it has none.
std::string OznaceniKraje(const TKraj& kraj);
