#include "volby/Model.h"

#include "platforma/Cisla.h"

TStrana Strany[MaxStran];
TKraj* Kraje[MaxKraju] = {};
AnsiString SouboryRozdeleni[MaxRozdeleni];
AnsiString MapyRozdeleni[MaxRozdeleni];
TScitaciMetoda* Metody[PocetMetod] = {};
int PocetStran = 0;
int PocetKraju = 0;
int PocetRozdeleni = 0;
char PuvodniOddelovac = OddelovacZLocale("");
TJmenoSouboru SouborStran;

bool RepublikaUpravena = false;
bool KrajeUpraveny = false;
bool VysledkyPlatne = false;
bool MapaAktivni = false;

TKraj::TKraj(int cislo) : Cislo(cislo) { Vynuluj(); }

void TKraj::Vynuluj() {
    Mandatu = 0;
    Volicu = 0;
    Ucast = 71.5;
    Barva = 123456;
    VynulujVysledky();
}

void TKraj::VynulujVysledky() {
    for (int j = 0; j < MaxStran; ++j) Vysledky[j] = TStranaVKraji{j, 0.0, false, 0, 0.0};
}

void TKraj::SpoctiProcenta() {
    double soucet = 0.0;
    int zadanych = 0;
    for (int j = 0; j < PocetStran; ++j) {
        if (!Vysledky[j].JeZadana) continue;
        soucet = PrictiProcenta(soucet, Vysledky[j].ZadanaProcenta);
        ++zadanych;
    }
    const int zbyva = PocetStran - zadanych;
    const double zbytek = zbyva > 0 ? static_cast<double>((100.0L - soucet) / zbyva) : 0.0;
    for (int j = 0; j < PocetStran; ++j)
        Vysledky[j].Procenta = Vysledky[j].JeZadana ? Vysledky[j].ZadanaProcenta : zbytek;
}

void VytvorKraje() {
    for (int i = 0; i < MaxKraju; ++i) Kraje[i] = new TKraj(i);
}

void UvolniKraje() {
    for (TKraj*& kraj : Kraje) {
        delete kraj;
        kraj = nullptr;
    }
}
