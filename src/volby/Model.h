#pragma once
// The election model: the parties, the records of the whole country (record 0) and its regions,
// the divisions of the country, the counting methods and the state flags. One set of global
// tables that the window, the command line and the computation read and write directly.

#include "platforma/AnsiString.h"
#include "platforma/CestaSouboru.h"

#include <cstdint>
#include <limits>

constexpr int MaxStran = 128;
constexpr int MaxKraju = 128; // the whole country and at most 127 regions
constexpr int MaxRozdeleni = 64;
constexpr int PocetMetod = 7;

// The computation relies on the 80-bit extended format with a 64-bit significand.
static_assert(std::numeric_limits<long double>::digits == 64, "long double must have a 64-bit significand");

struct TStrana {
    AnsiString Nazev;
    AnsiString Zkratka;
    bool Koalice = false;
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
    explicit TKraj(int cislo);

    // Resets the record for a new load of its region; Cislo, Nazev and Hlasu stay.
    void Vynuluj();
    // Resets all 128 party entries.
    void VynulujVysledky();
    // Fills Procenta from the entered shares, spreading the rest evenly over the others.
    void SpoctiProcenta();

    std::int32_t Cislo;
    AnsiString Nazev;
    std::int32_t Volicu = 0;
    double Ucast = 0.0;
    std::int32_t Hlasu = 0;
    std::int32_t Mandatu = 0;
    TStranaVKraji Vysledky[MaxStran];
    std::int32_t Barva = 0;
};

// Adds a share to a running sum of shares as the computation does: in extended precision, the
// sum then stored as a double. Data entry checks the sum the same way, so that an accepted share
// never leaves the others a negative rest.
inline double PrictiProcenta(double soucet, double procenta) {
    return static_cast<double>(static_cast<long double>(soucet) + procenta);
}

class TScitaciMetoda;

extern TStrana Strany[MaxStran];
extern TKraj* Kraje[MaxKraju];
extern AnsiString SouboryRozdeleni[MaxRozdeleni];
extern AnsiString MapyRozdeleni[MaxRozdeleni];
extern TScitaciMetoda* Metody[PocetMetod];
extern int PocetStran;
extern int PocetKraju;
extern int PocetRozdeleni;
// The user's decimal separator, saved at program start.
extern char PuvodniOddelovac;
// The party list loaded last with success, as its name was given.
extern TJmenoSouboru SouborStran;

extern bool RepublikaUpravena;
extern bool KrajeUpraveny;
extern bool VysledkyPlatne;
extern bool MapaAktivni;

// Creates the 128 records; the front end does it once at start, before the counting methods.
void VytvorKraje();
// Frees the 128 records.
void UvolniKraje();
