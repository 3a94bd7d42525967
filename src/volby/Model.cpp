/*
 * Resets region records and derives party shares and seat totals from them. SpoctiProcenta turns
 * the entered shares into Procenta, so it must run again after an entry changes.
 */
#include "volby/Model.h"

TVolby::TVolby() {
    // Default-constructed records all have Cislo 0; this numbers each by its index.
    for (int i = 0; i < MaxKraju; ++i)
        Kraje[i] = TKraj(i);
}

TKraj::TKraj(int cislo) : Cislo(cislo) {
    Vynuluj();
}

void TKraj::Vynuluj() {
    Mandatu = 0;
    Prideleno = 0;
    PevnychMandatu = 0;
    VyrovnavacichMandatu = 0;
    Volicu = 0;
    Ucast = 71.5;
    Barva = 123456;
    VynulujVysledky();
}

void TKraj::VynulujVysledky() {
    for (int j = 0; j < MaxStran; ++j)
        Vysledky[j] = TStranaVKraji{j, 0.0, false, 0, 0.0};
}

void TKraj::EfektivniProcenta(int pocetStran, double* procenta) const {
    int zbyva = 0;
    for (int j = 0; j < pocetStran; ++j) {
        procenta[j] = Vysledky[j].ZadanaProcenta;
        if (!Vysledky[j].JeZadana) ++zbyva;
    }
    // Also keeps the division below from a zero divisor.
    if (zbyva == 0) return;
    // The lists without a share split what the others leave.
    const double zbytek = static_cast<double>((TRozsirene(100.0) - SoucetZadanych(pocetStran)) / zbyva);
    // Shares of 30 and 20 entered among four lists leave 25 for each of the other two.
    for (int j = 0; j < pocetStran; ++j)
        if (!Vysledky[j].JeZadana) procenta[j] = zbytek;
}

double TKraj::SoucetZadanych(int pocetStran) const {
    double soucet = 0.0;
    for (int j = 0; j < pocetStran; ++j)
        if (Vysledky[j].JeZadana) soucet = PrictiProcenta(soucet, Vysledky[j].ZadanaProcenta);
    return soucet;
}

void TKraj::SpoctiProcenta(int pocetStran) {
    // The buffer limits pocetStran to MaxStran.
    double procenta[MaxStran];
    EfektivniProcenta(pocetStran, procenta);
    for (int j = 0; j < pocetStran; ++j)
        Vysledky[j].Procenta = procenta[j];
}

int SoucetPevnychMandatu(const TVolby& volby) {
    int soucet = 0;
    // A region with 5 fixed and 2 levelling seats adds 7.
    for (int k = 1; k < volby.PocetKraju; ++k)
        soucet += volby.Kraje[k].PevnychMandatu + volby.Kraje[k].VyrovnavacichMandatu;
    return soucet;
}

int SoucetVyrovnavacichMandatu(const TVolby& volby) {
    int soucet = 0;
    for (int k = 1; k < volby.PocetKraju; ++k)
        soucet += volby.Kraje[k].VyrovnavacichMandatu;
    return soucet;
}
