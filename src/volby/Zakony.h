#pragma once
// The election laws as Tarnik reproduces them: the method and the threshold items under which the
// elections held under each law come out as they did, and the shipped situations of those
// elections. The laws of the Czech Chamber of Deputies follow one another; each law of another
// country comes with the one election of it that is shipped.

#include "volby/Pravidla.h"
#include "volby/ScitaciMetoda.h"

#include <string>
#include <string_view>
#include <vector>

// A law: its rules, and the items of the threshold lists that select its thresholds.
struct TZakon {
    const char* Nazev; // the year of the law, as tarnik-cli's --pravidla names it
    int PrvniVolby;    // the year of the first election held under it
    int MinStrany;     // the item of the party threshold list
    int MinKoalice;    // the item of the coalition threshold list
    // The method and thresholds; the seats are those of the election computed.
    TPravidla Pravidla;
    // Another country's law: the item of the menu and the shipped situation of its election.
    const char* Popisek = nullptr;
    const char* Situace = nullptr;

    // A law by the key of its method and the texts of its threshold items; a name that no row or
    // item has stops the compilation.
    consteval TZakon(const char* nazev, int prvniVolby, std::string_view metoda, std::string_view minStrany,
                     std::string_view minKoalice)
        : Nazev(nazev), PrvniVolby(prvniVolby), MinStrany(IndexPolozkyMinima(minStrany, false).value()),
          MinKoalice(IndexPolozkyMinima(minKoalice, true).value()) {
        Pravidla.Metoda = IndexMetody(metoda).value();
        Pravidla.Prahy = PrahyPolozek(MinStrany, MinKoalice).value();
    }
    consteval TZakon(const char* nazev, const char* popisek, const char* situace, int rok,
                     std::string_view metoda, std::string_view minStrany, std::string_view minKoalice,
                     TSnizeniPrahu snizeniPrahu, bool prahVKraji = false)
        : TZakon(nazev, rok, metoda, minStrany, minKoalice) {
        Popisek = popisek;
        Situace = situace;
        Pravidla.SnizeniPrahu = snizeniPrahu;
        Pravidla.PrahVKraji = prahVKraji;
    }
};

// The law of 1995 and its amendments of 2000 and 2021, in order.
inline constexpr TZakon Zakony[] = {
    {"1995", 1996, "droop", "5", "7/9/11"},
    {"2000", 2002, "dhondt", "5", "10/15/20"},
    {"2021", 2021, "imperiali-2021", "5", "8/11"},
};

// Kodeks wyborczy of 2011 (Poland: d'Hondt in 41 districts of fixed seats, 5 % for a party, 8 % for
// a coalition of any size, minority lists exempt) and Lei n.º 14/79 (Portugal: d'Hondt in 22
// districts of fixed seats, no threshold), with the elections shipped. Neither law lowers its
// thresholds when few lists reach them.
inline constexpr TZakon ZakonyJinychZemi[] = {
    {"pl2023", "Polsko 2023", ".\\Polsko2023.trk", 2023, "dhondt", "5", "8", TSnizeniPrahu::Zadne},
    {"pt2024", "Portugalsko 2024", ".\\Portugalsko2024.trk", 2024, "dhondt", "0", "0", TSnizeniPrahu::Zadne},
};

// The law named `nazev` ("1995", "2000", "2021", "pl2023", "pt2024"); nullptr when there is none.
const TZakon* ZakonPodleNazvu(std::string_view nazev);
// The law under which the election of `rok` was held; nullptr before the first.
const TZakon* ZakonVoleb(int rok);

// The situation of the election of `rok` as the data folder ships it: ".\VolbyRRRR.trk".
std::string SouborVoleb(int rok);
// The years of the elections whose situations lie in the working directory (or in the folder that
// stands in for its missing files) and that were held under one of the laws, in order.
std::vector<int> DodaneVolby();
