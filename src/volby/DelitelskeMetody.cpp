#include "volby/DelitelskeMetody.h"

#include "volby/VyberStrany.h"

#include <algorithm>

namespace {
// The quotient of a share and a divisor as the engine keeps it.
double Podil(double procenta, double delitel) {
    return static_cast<double>(static_cast<TRozsirene>(procenta) / delitel);
}
} // namespace

std::optional<TChyba> TDelitelskyMotor::Spocti(TVypocet& c) const {
    TVysledekKraje* kraje = c.Vysledek.Kraje;
    for (int k = 1; k < c.Volby.PocetKraju; ++k) {
        if (auto chyba = SpoctiKraj(c, k)) return chyba;
        for (int j = 0; j < c.Volby.PocetStran; ++j)
            kraje[0].Mandaty[j] += kraje[k].Mandaty[j];
    }
    return std::nullopt;
}

// From 2002 to 2017 the regions' seats went by d'Hondt (§ 50 of Act No. 247/1995 Coll. as amended in
// 2000); the other divisor series are the program's own comparisons.
std::optional<TChyba> TDelitelskyMotor::SpoctiKraj(TVypocet& c, int k) const {
    TVysledekKraje& kraj = c.Vysledek.Kraje[k];
    const int stran = c.Volby.PocetStran;
    const bool* prosla = c.Vysledek.ProslaV(k);
    // The quotients are divided in extended precision and kept as doubles; the winner is chosen by
    // exact comparison of the kept values.
    double podil[MaxStran];
    for (int j = 0; j < stran; ++j)
        podil[j] = Podil(kraj.Procenta[j], DelitelPodle(c.Pravidla, 0));
    if (c.Postup) [[unlikely]]
        c.Postup->NovyKraj(k, kraj.Mandatu, kraj.Hlasu);
    for (int kolo = 0; kolo < kraj.Mandatu; ++kolo) {
        // On equal quotients the party that already holds more seats here wins.
        TVyberStrany<double, int> vyber(TVyberStrany<double, int>::VyhravaVetsi, 0.0, 0);
        for (int j = 0; j < stran; ++j)
            if (prosla[j]) vyber.Zvaz(j, podil[j], kraj.Mandaty[j]);
        // Only when no passing list has a vote here: no division of the region's seats exists.
        if (!vyber.Nalezena())
            return TChyba{.Kod = TKodChyby::KrajBezHlasuPostupujicich,
                          .Kraj = OznaceniKraje(c.Volby.Kraje[k])};
        const int b = vyber.Vitez(c, k, false, kraj.Mandatu - kolo);
        if (c.Postup) [[unlikely]]
            Zapis(c.Postup->Kraje.back().Poradi, TMandatPodilem{b, podil[b]});
        ++kraj.Mandaty[b];
        podil[b] = Podil(kraj.Procenta[b], Delitel(kraj.Mandaty[b]));
    }
    if (c.Postup) [[unlikely]]
        ZapisPodily(c, kraj, podil, c.Postup->Kraje.back());
    return std::nullopt;
}

void TDelitelskyMotor::ZapisPodily(const TVypocet& c, const TVysledekKraje& kraj, const double* podil,
                                   TPostupKraje& postup) const {
    // Every divisor up to the one after the most seats a list won, so that the first quotient that
    // won nothing is in the table too.
    const bool* prosla = c.Vysledek.ProslaV(postup.Kraj);
    int nejvic = 0;
    for (int j = 0; j < c.Volby.PocetStran; ++j)
        if (prosla[j]) nejvic = std::max(nejvic, kraj.Mandaty[j]);
    for (int i = 0; i <= nejvic; ++i)
        postup.Delitele.push_back(DelitelPodle(c.Pravidla, i));
    for (int j = 0; j < c.Volby.PocetStran; ++j) {
        if (!prosla[j]) continue;
        postup.Strany.push_back(j);
        std::vector<double>& radek = postup.Podily.emplace_back();
        for (const double delitel : postup.Delitele)
            radek.push_back(Podil(kraj.Procenta[j], delitel));
        if (postup.PrvniNevitezny.Strana < 0 || podil[j] > postup.PrvniNevitezny.Podil)
            postup.PrvniNevitezny = {j, podil[j]};
    }
}
