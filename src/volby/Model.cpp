#include "volby/Model.h"

TVolby::TVolby() {
    for (int i = 0; i < MaxKraju; ++i) Kraje[i] = TKraj(i);
}

TKraj::TKraj(int cislo) : Cislo(cislo) { Vynuluj(); }

void TKraj::Vynuluj() {
    Mandatu = 0;
    Prideleno = 0;
    PevnychMandatu = 0;
    Volicu = 0;
    Ucast = 71.5;
    Barva = 123456;
    VynulujVysledky();
}

void TKraj::VynulujVysledky() {
    for (int j = 0; j < MaxStran; ++j) Vysledky[j] = TStranaVKraji{j, 0.0, false, 0, 0.0};
}

void TKraj::EfektivniProcenta(int pocetStran, double* procenta) const {
    double soucet = 0.0;
    int zadanych = 0;
    for (int j = 0; j < pocetStran; ++j) {
        if (!Vysledky[j].JeZadana) continue;
        soucet = PrictiProcenta(soucet, Vysledky[j].ZadanaProcenta);
        ++zadanych;
    }
    const int zbyva = pocetStran - zadanych;
    const double zbytek = zbyva > 0 ? static_cast<double>((TRozsirene(100.0) - soucet) / zbyva) : 0.0;
    for (int j = 0; j < pocetStran; ++j)
        procenta[j] = Vysledky[j].JeZadana ? Vysledky[j].ZadanaProcenta : zbytek;
}

void TKraj::SpoctiProcenta(int pocetStran) {
    double procenta[MaxStran];
    EfektivniProcenta(pocetStran, procenta);
    for (int j = 0; j < pocetStran; ++j)
        Vysledky[j].Procenta = procenta[j];
}

int SoucetPevnychMandatu(const TVolby& volby) {
    int soucet = 0;
    for (int k = 1; k < volby.PocetKraju; ++k)
        soucet += volby.Kraje[k].PevnychMandatu;
    return soucet;
}
