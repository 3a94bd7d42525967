#include "volby/Pruzkum.h"

#include "volby/Model.h"
#include "volby/Vypocet.h"

#include <algorithm>
#include <cmath>

namespace {

// The weighted columns may miss the poll by this much, in percentage points.
constexpr double Presnost = 1e-11;
constexpr int MaxKroku = 1000;
// A seed whose zeros admit no solution (a party polled higher than the regions where it has votes
// can hold) gets this part of the poll in every region, which makes every column reachable.
constexpr double PrimesPruzkumu = 1e-3;
constexpr double ZaokrouhleniSouctu = 1e-9;
// What adding one share to a sum below 128 can round away: a unit of the last place of 100.
constexpr double ZaokrouhleniScitani = 0x1p-46;

} // namespace

bool PruzkumPresahujeSto(double soucet) {
    return soucet > 100.0 + ZaokrouhleniSouctu;
}

bool PruzkumJePrazdny(const std::vector<double>& pruzkum) {
    return std::none_of(pruzkum.begin(), pruzkum.end(), [](double podil) { return podil > 0.0; });
}

std::optional<TChyba> ZakladProjekce(const TVolby& volby, TZakladProjekce& zaklad) {
    zaklad.Kraju = volby.PocetKraju - 1;
    zaklad.Sloupcu = volby.PocetStran + 1;
    if (zaklad.Kraju < 1) return TChyba{TKodChyby::ZadneKraje};
    const int sloupcu = zaklad.Sloupcu;
    zaklad.Vahy.assign(zaklad.Kraju, 0.0);
    zaklad.Podily.assign(static_cast<std::size_t>(zaklad.Kraju) * sloupcu, 0.0);
    TRozsirene hlasu = 0;
    for (int k = 1; k < volby.PocetKraju; ++k) {
        double* radek = &zaklad.Podily[static_cast<std::size_t>(k - 1) * sloupcu];
        std::int32_t hlasuKraje = 0;
        if (auto chyba = ProcentaAHlasyKraje(volby, k, radek, hlasuKraje)) return chyba;
        TRozsirene soucet = 0;
        for (int j = 0; j < volby.PocetStran; ++j)
            soucet += radek[j];
        // Shares that add up to 100 leave a rest of a few units of the last place, or none, as
        // they happen to round; such a rest is not a vote for anyone.
        const TRozsirene zbytek = TRozsirene(100.0) - soucet;
        radek[sloupcu - 1] =
            zbytek > volby.PocetStran * ZaokrouhleniScitani ? static_cast<double>(zbytek) : 0.0;
        zaklad.Vahy[k - 1] = hlasuKraje;
        hlasu += hlasuKraje;
    }
    if (hlasu <= 0) return TChyba{TKodChyby::ZadniVoliciPruzkumu};
    zaklad.Celostatni.assign(sloupcu, 0.0);
    for (int j = 0; j < sloupcu; ++j) {
        TCelostatniPodil podil;
        for (int k = 0; k < zaklad.Kraju; ++k)
            podil.Pricti(zaklad.Vahy[k], zaklad.Podily[static_cast<std::size_t>(k) * sloupcu + j]);
        zaklad.Celostatni[j] = podil.Podil(static_cast<double>(hlasu));
    }
    return std::nullopt;
}

TProjekce::TProjekce(const TZakladProjekce& zaklad)
    : zaklad_(zaklad), seme_(zaklad.Podily.size()), faktor_(zaklad.Sloupcu), sloupec_(zaklad.Sloupcu) {
    for (double v : zaklad.Vahy)
        soucetVah_ += v;
    aktivni_.reserve(zaklad.Sloupcu);
}

void TProjekce::Promitni(const double* cil, const double* profil, double* vysledek) {
    const int kraju = zaklad_.Kraju, sloupcu = zaklad_.Sloupcu;
    const double* vahy = zaklad_.Vahy.data();
    // Columns that nobody votes in the profile are not scaled: their poll share stands in every region.
    std::fill(sloupec_.begin(), sloupec_.end(), 0.0);
    for (int k = 0; k < kraju; ++k)
        for (int j = 0; j < sloupcu; ++j)
            sloupec_[j] += vahy[k] * profil[static_cast<std::size_t>(k) * sloupcu + j];
    aktivni_.clear();
    double zbyvaRadku = 100.0;
    for (int j = 0; j < sloupcu; ++j) {
        if (cil[j] <= 0.0) continue;
        if (sloupec_[j] > 0.0)
            aktivni_.push_back(j);
        else
            zbyvaRadku -= cil[j];
    }
    std::fill(seme_.begin(), seme_.end(), 0.0);
    for (int k = 0; k < kraju; ++k) {
        double* seme = &seme_[static_cast<std::size_t>(k) * sloupcu];
        const double* radek = &profil[static_cast<std::size_t>(k) * sloupcu];
        double soucet = 0.0;
        for (int j : aktivni_)
            soucet += seme[j] = radek[j];
        if (soucet <= 0.0)
            for (int j : aktivni_)
                seme[j] = cil[j];
    }
    if (!Prizpusob(cil, zbyvaRadku, vysledek)) {
        for (int k = 0; k < kraju; ++k) {
            double* seme = &seme_[static_cast<std::size_t>(k) * sloupcu];
            double soucet = 0.0;
            for (int j : aktivni_)
                soucet += seme[j];
            for (int j : aktivni_)
                seme[j] += PrimesPruzkumu * soucet * cil[j] / 100.0;
        }
        Prizpusob(cil, zbyvaRadku, vysledek);
    }
    for (int j = 0; j < sloupcu; ++j) {
        if (std::find(aktivni_.begin(), aktivni_.end(), j) != aktivni_.end()) continue;
        const double podil = std::max(cil[j], 0.0);
        for (int k = 0; k < kraju; ++k)
            vysledek[static_cast<std::size_t>(k) * sloupcu + j] = podil;
    }
}

bool TProjekce::Prizpusob(const double* cil, double zbyvaRadku, double* vysledek) {
    const int kraju = zaklad_.Kraju, sloupcu = zaklad_.Sloupcu;
    const double* vahy = zaklad_.Vahy.data();
    // The seed and the factors are zero outside the active columns, so the loops run over all
    // columns without looking them up.
    double* faktor = faktor_.data();
    double* sloupec = sloupec_.data();
    // Proportional swing first: each column scaled by its poll share over its share in the seed.
    std::fill(faktor_.begin(), faktor_.end(), 0.0);
    std::fill(sloupec_.begin(), sloupec_.end(), 0.0);
    for (int k = 0; k < kraju; ++k) {
        const double* seme = &seme_[static_cast<std::size_t>(k) * sloupcu];
        for (int j = 0; j < sloupcu; ++j)
            sloupec[j] += vahy[k] * seme[j];
    }
    for (int j : aktivni_)
        faktor[j] = cil[j] * soucetVah_ / sloupec[j];

    // Then the rows normalised and the columns rescaled in turn (iterative proportional fitting):
    // every step keeps the rows exact and brings the columns closer to the poll.
    bool splneno = false;
    for (int krok = 0; krok < MaxKroku && !splneno; ++krok) {
        std::fill(sloupec_.begin(), sloupec_.end(), 0.0);
        for (int k = 0; k < kraju; ++k) {
            const double* seme = &seme_[static_cast<std::size_t>(k) * sloupcu];
            double soucet = 0.0;
            for (int j = 0; j < sloupcu; ++j)
                soucet += seme[j] * faktor[j];
            const double vaha = vahy[k] * (zbyvaRadku / soucet) / soucetVah_;
            for (int j = 0; j < sloupcu; ++j)
                sloupec[j] += vaha * seme[j];
        }
        splneno = std::all_of(aktivni_.begin(), aktivni_.end(),
                              [&](int j) { return std::abs(sloupec[j] * faktor[j] - cil[j]) <= Presnost; });
        if (!splneno)
            for (int j : aktivni_)
                faktor[j] = cil[j] / sloupec[j];
    }
    // The rows normalised with the factors that met the poll.
    for (int k = 0; k < kraju; ++k) {
        const double* seme = &seme_[static_cast<std::size_t>(k) * sloupcu];
        double* radek = &vysledek[static_cast<std::size_t>(k) * sloupcu];
        double soucet = 0.0;
        for (int j = 0; j < sloupcu; ++j)
            soucet += seme[j] * faktor[j];
        const double normal = zbyvaRadku / soucet;
        for (int j : aktivni_)
            radek[j] = seme[j] * faktor[j] * normal;
    }
    return splneno;
}

void ZapisPodilyKraju(TVolby& volby, const double* podily, int sloupcu) {
    const int stran = volby.PocetStran;
    for (int k = 1; k < volby.PocetKraju; ++k) {
        double procenta[MaxStran];
        std::copy_n(&podily[static_cast<std::size_t>(k - 1) * sloupcu], stran, procenta);
        // Summed as data entry sums them (PrictiProcenta one by one).
        double soucet = SoucetPoSobeVRozsirenem(procenta, stran);
        if (soucet > 100.0) {
            // The largest share gives up the excess, a unit of the last place at a time.
            double& nejvetsi = *std::max_element(procenta, procenta + stran);
            while (soucet > 100.0) {
                nejvetsi = std::nextafter(nejvetsi - (soucet - 100.0), 0.0);
                soucet = SoucetPoSobeVRozsirenem(procenta, stran);
            }
        }
        TStranaVKraji* vysledky = volby.Kraje[k].Vysledky;
        for (int j = 0; j < stran; ++j) {
            vysledky[j].ZadanaProcenta = procenta[j];
            vysledky[j].JeZadana = true;
        }
    }
}

std::optional<TChyba> PromitniPruzkum(TVolby& volby, const std::vector<double>& pruzkum) {
    if (static_cast<int>(pruzkum.size()) != volby.PocetStran) return TChyba{TKodChyby::PruzkumBezPodiluStran};
    double soucet = 0.0;
    for (int j = 0; j < volby.PocetStran; ++j) {
        if (!(pruzkum[j] >= 0.0 && pruzkum[j] <= 100.0))
            return TChyba{.Kod = TKodChyby::PodilPruzkumuMimoRozsah,
                          .Strana = volby.Strany[j].Zkratka.ToUtf8()};
        soucet = PrictiProcenta(soucet, pruzkum[j]);
    }
    if (PruzkumPresahujeSto(soucet)) return TChyba{TKodChyby::PruzkumNad100};
    if (PruzkumJePrazdny(pruzkum)) return TChyba{TKodChyby::PrazdnyPruzkum};
    TZakladProjekce zaklad;
    if (auto chyba = ZakladProjekce(volby, zaklad)) return chyba;

    std::vector<double> cil(pruzkum);
    cil.push_back(std::max(0.0, 100.0 - soucet));
    std::vector<double> podily(zaklad.Podily.size());
    TProjekce(zaklad).Promitni(cil.data(), zaklad.Podily.data(), podily.data());
    ZapisPodilyKraju(volby, podily.data(), zaklad.Sloupcu);
    for (int j = 0; j < volby.PocetStran; ++j) {
        volby.Kraje[0].Vysledky[j].ZadanaProcenta = pruzkum[j];
        volby.Kraje[0].Vysledky[j].JeZadana = true;
    }
    return std::nullopt;
}
