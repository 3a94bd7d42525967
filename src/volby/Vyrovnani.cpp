#include "volby/Vyrovnani.h"

#include "platforma/Cisla.h"
#include "volby/Model.h"
#include "volby/Postup.h"
#include "volby/ScitaciMetoda.h"
#include "volby/VyberStrany.h"

#include <algorithm>
#include <cmath>

namespace {

// A quotient kept as the divisor engine keeps its own: divided in extended precision, kept as a double.
double Podil(TRozsirene citatel, double delitel) {
    return static_cast<double>(citatel / delitel);
}

// Apportions `mandatu` seats among the lists of `ucast` by the method's divisors on their national
// shares into `podil`. Equal quotients go to the list that holds more seats, then by lot, as in the
// districts. false when none of the lists has a vote.
bool Rozdel(TVypocet& c, const TDelitelskyMotor& motor, int mandatu, const bool* ucast, int* podil) {
    const double* procenta = c.Vysledek.Kraje[0].Procenta;
    double dalsi[MaxStran];
    for (int j = 0; j < c.Volby.PocetStran; ++j) {
        podil[j] = 0;
        dalsi[j] = Podil(procenta[j], motor.DelitelPodle(c.Pravidla, 0));
    }
    for (int kolo = 0; kolo < mandatu; ++kolo) {
        TVyberStrany<double, int> vyber(TVyberStrany<double, int>::VyhravaVetsi, 0.0, 0);
        for (int j = 0; j < c.Volby.PocetStran; ++j)
            if (ucast[j]) vyber.Zvaz(j, dalsi[j], podil[j]);
        if (!vyber.Nalezena()) return false;
        const int b = vyber.Vitez(c, 0, false, mandatu - kolo, TKrokLosu::MandatVyrovnani);
        ++podil[b];
        dalsi[b] = Podil(procenta[b], motor.DelitelPodle(c.Pravidla, podil[b]));
    }
    return true;
}

// The quotient of list j for a levelling seat of district k: its votes there ÷ (2 × its district seats
// there + 1), over the district's votes per district seat. The district's votes cancel out of the
// shares: share × district seats ÷ (100 × (2 × seats + 1)).
double PodilVyrovnani(const TVypocet& c, int k, int j) {
    const TVysledekKraje& kraj = c.Vysledek.Kraje[k];
    return Podil(static_cast<TRozsirene>(kraj.Procenta[j]) * c.Volby.Kraje[k].PevnychMandatu,
                 100.0 * (2 * kraj.Mandaty[j] + 1));
}

[[gnu::cold]] void ZapisUmisteni(TVypocet& c, const int* dluh, const int* volnych, TPodilVyrovnani vitez,
                                 bool losem) {
    TUmisteniVyrovnavaciho& u = c.Postup->Vyrovnani.Umisteni.emplace_back();
    u.Vitez = vitez;
    u.Losem = losem;
    for (int j = 0; j < c.Volby.PocetStran; ++j)
        for (int k = 1; k < c.Volby.PocetKraju; ++k)
            if (dluh[j] > 0 && volnych[k] > 0 && (j != vitez.Strana || k != vitez.Kraj))
                u.Porovnano.push_back({j, k, PodilVyrovnani(c, k, j)});
    std::stable_sort(u.Porovnano.begin(), u.Porovnano.end(),
                     [](const TPodilVyrovnani& a, const TPodilVyrovnani& b) { return a.Podil > b.Podil; });
}

// Places the levelling seats one by one at the highest quotient of a list still owed one and a district
// with one still free; equal quotients are drawn among.
void UmistiVyrovnavaci(TVypocet& c, int* dluh) {
    TVysledek& v = c.Vysledek;
    const int stran = c.Volby.PocetStran, kraju = c.Volby.PocetKraju;
    int volnych[MaxKraju];
    int zbyva = 0;
    for (int k = 1; k < kraju; ++k)
        zbyva += volnych[k] = c.Volby.Kraje[k].VyrovnavacichMandatu;
    for (; zbyva > 0; --zbyva) {
        double nejvyssi = -1.0;
        int shodnych = 0;
        for (int j = 0; j < stran; ++j)
            for (int k = 1; k < kraju && dluh[j] > 0; ++k) {
                if (volnych[k] == 0) continue;
                const double podil = PodilVyrovnani(c, k, j);
                if (podil > nejvyssi) {
                    nejvyssi = podil;
                    shodnych = 0;
                }
                if (podil == nejvyssi) ++shodnych;
            }
        int poradi = shodnych > 1 ? c.Losovani.Vyber(shodnych) : 0;
        TPodilVyrovnani vitez{-1, -1, nejvyssi};
        int shodni[MaxStran];
        int zapsano = 0;
        for (int j = 0; j < stran; ++j)
            for (int k = 1; k < kraju && dluh[j] > 0; ++k) {
                if (volnych[k] == 0 || PodilVyrovnani(c, k, j) != nejvyssi) continue;
                if (zapsano < MaxStran) shodni[zapsano++] = j;
                if (poradi-- == 0) vitez = {j, k, nejvyssi};
            }
        if (shodnych > 1) {
            v.ZapisLos(vitez.Kraj, vitez.Strana, shodnych, false);
            if (c.Postup) [[unlikely]]
                c.Postup->ZapisLos(TKrokLosu::VyrovnavaciMandat, vitez.Kraj, -1, shodni, zapsano,
                                   vitez.Strana, true);
        }
        if (c.Postup) [[unlikely]]
            ZapisUmisteni(c, dluh, volnych, vitez, shodnych > 1);
        --dluh[vitez.Strana];
        --volnych[vitez.Kraj];
        ++v.Kraje[vitez.Kraj].Vyrovnavacich[vitez.Strana];
    }
}

[[gnu::cold]] void ZapisKolo(TVypocet& c, int mandatu, const bool* ucast, const int* podil) {
    TKoloVyrovnani& kolo = c.Postup->Vyrovnani.Kola.emplace_back();
    kolo.Mandatu = mandatu;
    for (int j = 0; j < c.Volby.PocetStran; ++j)
        if (ucast[j]) {
            kolo.Strany.push_back(j);
            kolo.Podil.push_back(podil[j]);
            if (c.Vysledek.Kraje[0].Mandaty[j] > podil[j]) kolo.Odlozene.push_back(j);
        }
}

} // namespace

std::optional<TChyba> OverVyrovnani(const TVolby& volby, const TPravidla& pravidla) {
    const bool delitelska = std::holds_alternative<TDelitelskyMotor>(Metody[pravidla.Metoda].Motor);
    if (const std::optional<double>& prvni = pravidla.PrvniDelitel) {
        if (!(*prvni > 0.0) || !std::isfinite(*prvni))
            return TChyba{.Kod = TKodChyby::PrvniDelitelNeniKladny, .Text = FloatToStr(*prvni, ',').ToUtf8()};
        if (!delitelska) return TChyba{TKodChyby::PrvniDelitelBezDelitelskeMetody};
    }
    if (SoucetVyrovnavacichMandatu(volby) == 0) return std::nullopt;
    if (!delitelska) return TChyba{TKodChyby::VyrovnaniBezDelitelskeMetody};
    if (const std::optional<double>& prah = pravidla.Vyrovnani.Prah;
        prah && !(*prah >= 0.0 && *prah <= 100.0))
        return TChyba{.Kod = TKodChyby::NeplatnyPrahVyrovnani, .Text = FloatToStr(*prah, ',').ToUtf8()};
    return std::nullopt;
}

// The Storting's levelling seats (§ 11-6 and § 11-7 of the Norwegian Election Act of 2002).
std::optional<TChyba> Vyrovnej(TVypocet& c) {
    const TVolby& volby = c.Volby;
    TVysledek& v = c.Vysledek;
    const int stran = volby.PocetStran;
    const auto& motor = std::get<TDelitelskyMotor>(Metody[c.Pravidla.Metoda].Motor);
    const std::optional<double>& prah = c.Pravidla.Vyrovnani.Prah;
    TVysledekKraje& republika = v.Kraje[0];
    v.Vyrovnani = true;
    // The seats of all districts, less the district seats of the lists that take no part.
    int mandatu = c.Pravidla.Mandatu;
    bool ucast[MaxStran];
    for (int j = 0; j < stran; ++j) {
        v.Vyrovnava[j] = prah ? republika.Procenta[j] >= *prah || volby.Strany[j].BezPrahu : v.Prosla[j];
        v.Odlozena[j] = false;
        ucast[j] = v.Vyrovnava[j];
        if (!ucast[j]) mandatu -= republika.Mandaty[j];
    }
    if (c.Postup) [[unlikely]] {
        TPostupVyrovnani& p = c.Postup->Vyrovnani;
        p.Probehlo = true;
        p.Prah = prah;
        p.Vyrovnava.assign(v.Vyrovnava, v.Vyrovnava + stran);
        p.Obvodnich.assign(republika.Mandaty, republika.Mandaty + stran);
    }
    int podil[MaxStran];
    for (;;) {
        if (!Rozdel(c, motor, mandatu, ucast, podil)) return TChyba{TKodChyby::NikdoNevyrovnava};
        if (c.Postup) [[unlikely]]
            ZapisKolo(c, mandatu, ucast, podil);
        bool odlozeno = false;
        for (int j = 0; j < stran; ++j)
            if (ucast[j] && republika.Mandaty[j] > podil[j]) {
                ucast[j] = false;
                v.Odlozena[j] = true;
                mandatu -= republika.Mandaty[j];
                odlozeno = true;
            }
        if (!odlozeno) break;
    }
    // The shares of the lists left add up to their district seats and all the levelling seats.
    int dluh[MaxStran];
    for (int j = 0; j < stran; ++j)
        republika.Vyrovnavacich[j] = dluh[j] = ucast[j] ? podil[j] - republika.Mandaty[j] : 0;
    if (c.Postup) [[unlikely]]
        c.Postup->Vyrovnani.Vyrovnavacich.assign(republika.Vyrovnavacich, republika.Vyrovnavacich + stran);
    UmistiVyrovnavaci(c, dluh);
    for (int k = 1; k < volby.PocetKraju; ++k) {
        TVysledekKraje& kraj = v.Kraje[k];
        kraj.Mandatu += volby.Kraje[k].VyrovnavacichMandatu;
        kraj.Prideleno = kraj.Mandatu;
        for (int j = 0; j < stran; ++j)
            kraj.Mandaty[j] += kraj.Vyrovnavacich[j];
    }
    for (int j = 0; j < stran; ++j)
        republika.Mandaty[j] += republika.Vyrovnavacich[j];
    return std::nullopt;
}

void PridejKlicVyrovnani(const TVysledek& vysledek, std::vector<std::int32_t>& klic) {
    if (!vysledek.Vyrovnani) return;
    for (int j = 0; j < vysledek.PocetStran; ++j)
        klic.push_back(vysledek.Vyrovnava[j] + 2 * vysledek.Odlozena[j]);
}
