#pragma once
// The election model: the parties, the records of the whole country (record 0) and its regions,
// and the election that holds them with the divisions.

#include "platforma/AnsiString.h"
#include "platforma/CestaSouboru.h"
#include "platforma/Rozsirene.h"

#include <cstdint>

constexpr int MaxStran = 128;
constexpr int MaxKraju = 128; // the whole country and at most 127 regions
constexpr int MaxRozdeleni = 64;

struct TStrana {
    AnsiString Nazev;
    AnsiString Zkratka;
    bool Koalice = false;
    // The member parties of a coalition as the party list gives them (key "Koalice"); where the
    // size decides, a coalition with fewer than two counts as two.
    std::int32_t ClenuKoalice = 0;
    // The list takes part in the division whatever its share (key "BezPrahu" of the party list), as
    // a registered national minority's list does in some laws.
    bool BezPrahu = false;
    bool Prosla = false;
    // The party's colour in charts, a Windows colour 0x00BBGGRR: key "Barva" of the party list,
    // or a colour of the palette by the party's index.
    std::int32_t Barva = 0;
};

struct TStranaVKraji {
    std::int32_t Strana = 0;
    double ZadanaProcenta = 0.0;
    bool JeZadana = false;
    std::int32_t Mandaty = 0;
    double Procenta = 0.0;
};

class TKraj {
public:
    TKraj() = default;
    explicit TKraj(int cislo);

    // Resets the record for a new load of its region; Cislo, Nazev and Hlasu stay.
    void Vynuluj();
    // Resets all 128 party entries.
    void VynulujVysledky();
    // The effective shares of the first `pocetStran` parties: the entered shares, the rest spread
    // evenly over the parties without one.
    void EfektivniProcenta(int pocetStran, double* procenta) const;
    // Fills Procenta of the first `pocetStran` entries with the effective shares.
    void SpoctiProcenta(int pocetStran);
    // The sum of the entered shares of the first `pocetStran` parties, formed as data entry forms it.
    double SoucetZadanych(int pocetStran) const;

    std::int32_t Cislo = 0;
    AnsiString Nazev;
    // The region's section in its region file, by which maps know it; empty for the whole country.
    AnsiString Sekce;
    // A region's voters are a 32-bit number of its region file; the whole country's, their sum,
    // can exceed 32 bits.
    std::int64_t Volicu = 0;
    double Ucast = 0.0;
    std::int32_t Hlasu = 0;
    // The seats elected in the region; in record 0 the seats of the whole parliament.
    std::int32_t Mandatu = 0;
    // The seats allotted to the region by its votes before any scrutiny. A method whose second
    // scrutiny sends seats to the regions can leave a region with more or fewer seats elected;
    // under the other methods the two are equal.
    std::int32_t Prideleno = 0;
    // The region's seats as its region file fixes them (key "Mandatu"), 0 when they follow the votes.
    // A division fixes the seats of all its regions or of none.
    std::int32_t PevnychMandatu = 0;
    // The district's levelling seats as its region file gives them (key "Vyrovnavacich"), besides
    // its fixed district seats.
    std::int32_t VyrovnavacichMandatu = 0;
    TStranaVKraji Vysledky[MaxStran];
    std::int32_t Barva = 0;
};

// Adds a share to a running sum of shares as the computation does: in extended precision, the
// sum then stored as a double. Data entry checks the sum the same way, so that an accepted share
// never leaves the others a negative rest.
inline double PrictiProcenta(double soucet, double procenta) {
    return SoucetVRozsirenem(soucet, procenta);
}

// The whole election: the party list, the records of the whole country and its regions and the
// divisions; the records also show the last result written into them (ZapisVysledek). A copy is a
// complete, independent election. Storage is fixed.
struct TVolby {
    TVolby();

    TStrana Strany[MaxStran];
    TKraj Kraje[MaxKraju];
    AnsiString SouboryRozdeleni[MaxRozdeleni];
    AnsiString MapyRozdeleni[MaxRozdeleni];
    int PocetStran = 0;
    int PocetKraju = 0;
    int PocetRozdeleni = 0;
    // The party list loaded last with success, as its name was given.
    TJmenoSouboru SouborStran;
};

// The seats of parliament when the division in force fixes the seats of its regions: their sum with
// the levelling seats; 0 when the seats follow the votes.
int SoucetPevnychMandatu(const TVolby& volby);
// The levelling seats of all districts of the division in force.
int SoucetVyrovnavacichMandatu(const TVolby& volby);
