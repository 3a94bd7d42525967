#include "volby/Hranice.h"

#include "volby/KvotoveMetody.h"
#include "volby/Model.h"
#include "volby/Vypocet.h"
#include "volby/Vysledek.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// The most votes a region can count.
constexpr std::int64_t NejviceHlasuKraje = std::numeric_limits<std::int32_t>::max();

// The smallest share for which a region of `hlasuKraje` votes gives exactly `setin` hundredths.
double ProcentaSetin(std::int32_t hlasuKraje, std::int64_t setin) {
    if (setin == 0) return 0.0;
    double procenta = static_cast<double>(setin) / hlasuKraje;
    while (procenta > 0.0 && SetinyHlasu(hlasuKraje, procenta) >= setin)
        procenta = std::nextafter(procenta, 0.0);
    while (SetinyHlasu(hlasuKraje, procenta) < setin)
        procenta = std::nextafter(procenta, 101.0);
    return procenta;
}

// The trials of one election: a working copy changed in one region at a time, and the result of
// each trial.
class TZkousky {
public:
    TZkousky(const TVolby& volby, const TPravidla& pravidla, const TLosovani& losovani,
             const TVysledek& vysledek)
        : volby_(std::make_unique<TVolby>(volby)), pravidla_(pravidla), losovani_(losovani),
          vysledek_(vysledek), zkouska_(std::make_unique<TVysledek>()) {}

    THranice Hranice(int k, int j) {
        const TKraj puvodni = volby_->Kraje[k];
        THranice h;
        h.Kraj = k;
        h.Strana = j;
        h.Hlasu = SetinyHlasu(vysledek_.Kraje[k].Hlasu, vysledek_.Kraje[k].Procenta[j]) / 100;
        h.Mandatu = vysledek_.Kraje[0].Mandaty[j];
        const int mandatu = h.Mandatu;
        // More seats with `d` more votes; fewer with `d` fewer.
        auto vic = [&](std::int64_t d) { return Mandatu(k, j, d) > mandatu; };
        // A change the computation refuses wins and costs nothing.
        auto min = [&](std::int64_t d) {
            const int m = Mandatu(k, j, -d);
            return m >= 0 && m < mandatu;
        };
        const std::int64_t nejvic = NejviceHlasuKraje - vysledek_.Kraje[k].Hlasu;
        h.Chybi = Hledej(vic, nejvic);
        if (h.Chybi > 0) h.Zisk = Zmena(k, j, h.Chybi);
        if (mandatu > 0) {
            h.Prebyva = Hledej(min, h.Hlasu);
            if (h.Prebyva > 0) h.Ztrata = Zmena(k, j, -h.Prebyva);
        }
        volby_->Kraje[k] = puvodni;
        return h;
    }

private:
    // The smallest d from 1 to `nejvic` for which `plati` holds, -1 when it does not at `nejvic`:
    // doubling up to a count that holds, then halving the span.
    template <class F> static std::int64_t Hledej(F plati, std::int64_t nejvic) {
        if (nejvic < 1) return -1;
        std::int64_t neplati = 0, d = 1;
        while (!plati(d)) {
            if (d == nejvic) return -1;
            neplati = d;
            d = std::min(2 * d, nejvic);
        }
        while (d - neplati > 1) {
            const std::int64_t stred = neplati + (d - neplati) / 2;
            (plati(stred) ? d : neplati) = stred;
        }
        return d;
    }

    // The seats of list j in the whole country with `d` votes more in region k; -1 when the
    // computation refuses the election.
    int Mandatu(int k, int j, std::int64_t d) {
        if (!ZmenHlasy(*volby_, vysledek_, k, j, d)) return -1;
        TLosovani losovani = losovani_;
        if (Spocti(*volby_, pravidla_, losovani, *zkouska_)) return -1;
        return zkouska_->Kraje[0].Mandaty[j];
    }

    // Where the seat goes with `d` votes more for list j in region k.
    TZmenaMandatu Zmena(int k, int j, std::int64_t d) {
        TZmenaMandatu z;
        z.Mandatu = Mandatu(k, j, d);
        const TVysledek& po = *zkouska_;
        const int smer = d > 0 ? 1 : -1;
        // The first region where the list's seats moved the way its votes did.
        for (int r = 1; r < vysledek_.PocetKraju && z.Kraj < 0; ++r)
            if ((po.Kraje[r].Mandaty[j] - vysledek_.Kraje[r].Mandaty[j]) * smer > 0) z.Kraj = r;
        if (z.Kraj < 0) z.Kraj = 0;
        for (int i = 0; i < vysledek_.PocetStran && z.Strana < 0; ++i) {
            if (i == j || (po.Kraje[0].Mandaty[i] - vysledek_.Kraje[0].Mandaty[i]) * smer >= 0) continue;
            z.Strana = i;
            z.KrajStrany = 0;
            for (int r = 1; r < vysledek_.PocetKraju; ++r)
                if ((po.Kraje[r].Mandaty[i] - vysledek_.Kraje[r].Mandaty[i]) * smer < 0) {
                    z.KrajStrany = r;
                    break;
                }
        }
        return z;
    }

    std::unique_ptr<TVolby> volby_;
    const TPravidla& pravidla_;
    TLosovani losovani_;
    const TVysledek& vysledek_;
    std::unique_ptr<TVysledek> zkouska_;
};

} // namespace

bool ZmenHlasy(TVolby& volby, const TVysledek& vysledek, int k, int j, std::int64_t zmena) {
    const TVysledekKraje& puvodni = vysledek.Kraje[k];
    const std::int64_t hlasu = std::int64_t{puvodni.Hlasu} + zmena;
    const std::int64_t setinListiny = SetinyHlasu(puvodni.Hlasu, puvodni.Procenta[j]) + 100 * zmena;
    if (hlasu <= 0 || hlasu > NejviceHlasuKraje || setinListiny < 0) return false;
    const auto hlasuKraje = static_cast<std::int32_t>(hlasu);

    TKraj& kraj = volby.Kraje[k];
    // The turnout that counts exactly the region's new votes from its voters.
    if (kraj.Volicu <= 0) kraj.Volicu = hlasuKraje;
    double ucast = 100.0 * static_cast<double>(hlasuKraje) / static_cast<double>(kraj.Volicu);
    kraj.Ucast = ucast;
    // A turnout past the representable votes counts as too many.
    const auto hlasuPriUcasti = [&]() -> std::int64_t {
        const std::optional<std::int32_t> hlasu = HlasuKraje(kraj);
        return hlasu ? *hlasu : NejviceHlasuKraje + 1;
    };
    while (hlasuPriUcasti() < hlasuKraje)
        kraj.Ucast = ucast = std::nextafter(ucast, 1e300);
    while (hlasuPriUcasti() > hlasuKraje)
        kraj.Ucast = ucast = std::nextafter(ucast, 0.0);

    for (int i = 0; i < volby.PocetStran; ++i) {
        const std::int64_t setin = i == j ? setinListiny : SetinyHlasu(puvodni.Hlasu, puvodni.Procenta[i]);
        kraj.Vysledky[i].ZadanaProcenta = ProcentaSetin(hlasuKraje, setin);
        kraj.Vysledky[i].JeZadana = true;
    }
    return true;
}

std::vector<THranice> SpoctiHranice(const TVolby& volby, const TPravidla& pravidla, const TLosovani& losovani,
                                    const TVysledek& vysledek) {
    TZkousky zkousky(volby, pravidla, losovani, vysledek);
    std::vector<THranice> hranice;
    for (int k = 1; k < vysledek.PocetKraju; ++k)
        for (int j = 0; j < vysledek.PocetStran; ++j)
            hranice.push_back(zkousky.Hranice(k, j));
    return hranice;
}
