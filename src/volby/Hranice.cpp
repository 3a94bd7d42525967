#include "volby/Hranice.h"

#include "volby/KvotoveMetody.h"
#include "volby/MandatyKrajum.h"
#include "volby/Model.h"
#include "volby/ScitaciMetoda.h"
#include "volby/Vypocet.h"
#include "volby/Vyrovnani.h"
#include "volby/Vysledek.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#if TARNIK_VLAKNA
#include <thread>
#endif

namespace {

// The most votes a region can count.
constexpr std::int64_t NejviceHlasuKraje = std::numeric_limits<std::int32_t>::max();

// The most spans of one national quota the search follows the seats of the regions through, in each
// region and direction: a country of few seats and many voters changes its quota every few votes.
constexpr std::int64_t NejviceUseku = 100000;

// The smallest share for which a region of `hlasuKraje` votes gives exactly `setin` hundredths.
double ProcentaSetin(std::int32_t hlasuKraje, std::int64_t setin) {
    if (setin == 0) return 0.0;
    // The quotient is at most a few units of the last place away: step from it in the one direction
    // it is off, checking each share once (the margins' trials spend much of their time here).
    double procenta = static_cast<double>(setin) / hlasuKraje;
    if (SetinyHlasu(hlasuKraje, procenta) < setin) {
        do
            procenta = std::nextafter(procenta, 101.0);
        while (SetinyHlasu(hlasuKraje, procenta) < setin);
        return procenta;
    }
    for (double nizsi = std::nextafter(procenta, 0.0); nizsi > 0.0 && SetinyHlasu(hlasuKraje, nizsi) >= setin;
         nizsi = std::nextafter(nizsi, 0.0))
        procenta = nizsi;
    return procenta;
}

// The first region where list j's seats moved the way `smer` says; 0 where they moved only nationally.
int PrvniKraj(const std::vector<TPresunMandatu>& presuny, int j, int smer) {
    for (const TPresunMandatu& p : presuny)
        if (p.Strana == j && p.Zmena * smer > 0) return p.Kraj;
    return 0;
}

// Whether a trial's list gained (or lost) a seat, and what must stay equal over a piece of counts for
// the list's seats to grow only with its votes there.
struct TZkouska {
    bool Plati = false;
    std::vector<std::int32_t> Klic;
    // The quotas of whole votes of region k's division and of the national one.
    std::int64_t Kvota = 0, KvotaRepubliky = 0;
    // How many votes around the count where the seats grow they can waver, the quotas moving.
    std::int64_t Okoli = 0;
};

// The largest x from `od` to `nejvic` at which the function `f`, monotone there, still has its value
// at `od`: by doubling steps, then halving.
template <class F> std::int64_t KonecStejnych(std::int64_t od, std::int64_t nejvic, F f) {
    const auto hodnota = f(od);
    std::int64_t stejne = od, krok = 1;
    while (stejne + krok <= nejvic && f(stejne + krok) == hodnota) {
        stejne += krok;
        krok *= 2;
    }
    std::int64_t jine = std::min(stejne + krok, nejvic + 1);
    while (jine - stejne > 1) {
        const std::int64_t stred = stejne + (jine - stejne) / 2;
        (f(stred) == hodnota ? stejne : jine) = stred;
    }
    return stejne;
}

// The trials of one election: a working copy changed in one region at a time, and the result of
// each trial.
class TZkousky {
public:
    TZkousky(const TVolby& volby, const TPravidla& pravidla, const TLosovani& losovani,
             const TVysledek& vysledek)
        : volby_(std::make_unique<TVolby>(volby)), pravidla_(pravidla), losovani_(losovani),
          vysledek_(vysledek), zkouska_(std::make_unique<TVysledek>()),
          krajum_(std::make_unique<TVysledek>()) {
        const TScitaciMetoda& metoda = Metody[pravidla.Metoda];
        krajePodleHlasu_ = metoda.Krajum != TMandatyKrajum::Zadne && SoucetPevnychMandatu(volby) == 0;
        od2021_ = metoda.Krajum == TMandatyKrajum::KvotouRepubliky;
        // The seats of a second scrutiny fall as the regions' own seats rise, so those must stay put.
        prvniSkrutinium_ = metoda.Krajum != TMandatyKrajum::Zadne && metoda.Zbyle != TZbyleMandaty::Zadne;
        // Quotas of whole votes move every few votes and turn the remainders back by whole quotas each
        // time, so the seats waver near the count where they grow (a quota of hundredths moves with
        // every vote, and the seats have been found to grow steadily through it).
        kvoty_ = std::holds_alternative<TMotor2021>(metoda.Motor) ||
                 std::holds_alternative<TMotorSR>(metoda.Motor);
        jedenObvod_ = metoda.Krajum == TMandatyKrajum::Zadne;
        // Every share of the copy entered as the computation takes it, so that no trial sums the
        // entered shares of every region again to share out the rest.
        for (int k = 1; k < volby_->PocetKraju; ++k) {
            TKraj& kraj = volby_->Kraje[k];
            double procenta[MaxStran];
            kraj.EfektivniProcenta(volby_->PocetStran, procenta);
            for (int j = 0; j < volby_->PocetStran; ++j)
                kraj.Vysledky[j].ZadanaProcenta = procenta[j];
            for (int j = 0; j < volby_->PocetStran; ++j)
                kraj.Vysledky[j].JeZadana = true;
        }
        hlasu_ = 0;
        for (int k = 1; k < vysledek.PocetKraju; ++k) {
            krajum_->Kraje[k].Hlasu = vysledek.Kraje[k].Hlasu;
            hlasu_ += vysledek.Kraje[k].Hlasu;
        }
        // Each list's threshold in every round of lowering, down to the round that lets every share pass.
        for (int j = 0; j < vysledek.PocetStran; ++j) {
            std::vector<double>& prahy = prahy_.emplace_back();
            TPrahy kolo = pravidla.Prahy;
            for (int i = 0; i <= 101; ++i) {
                prahy.push_back(kolo.Prah(volby.Strany[j]));
                if (prahy.back() <= 0.0) break;
                kolo.Strany -= 1.0;
                for (double& prah : kolo.Koalice)
                    prah -= 1.0;
            }
        }
    }

    THranice Hranice(int k, int j) {
        const TKraj puvodni = volby_->Kraje[k];
        THranice h;
        h.Kraj = k;
        h.Strana = j;
        h.Hlasu = SetinyHlasu(vysledek_.Kraje[k].Hlasu, vysledek_.Kraje[k].Procenta[j]) / 100;
        h.Mandatu = vysledek_.Kraje[0].Mandaty[j];
        const std::int64_t hlasuKraje = vysledek_.Kraje[k].Hlasu;
        h.Nevolicu = std::max<std::int64_t>(0, std::int64_t{puvodni.Volicu} - hlasuKraje);
        h.HledanoDo =
            std::min(NejviceHlasuKraje - hlasuKraje, std::max<std::int64_t>(puvodni.Volicu, hlasuKraje));
        h.Chybi = Hledej(k, j, 1, h.HledanoDo);
        if (h.Chybi > 0) h.Zisk = Zmena(k, j, h.Chybi);
        h.ZtrataHledanaDo = h.Mandatu > 0 ? h.Hlasu : 0;
        if (h.Mandatu > 0) {
            h.Prebyva = Hledej(k, j, -1, h.ZtrataHledanaDo);
            if (h.Prebyva > 0) h.Ztrata = Zmena(k, j, -h.Prebyva);
        }
        volby_->Kraje[k] = puvodni;
        return h;
    }

private:
    // The fewest votes from 1 to `nejvic` that, added to list j in region k (`smer` 1) or taken from it
    // (`smer` -1), win it a seat (or cost it one); -1 when none does. Where the search has to stop
    // early, `nejvic` gets the count it reached.
    std::int64_t Hledej(int k, int j, int smer, std::int64_t& nejvic) {
        for (std::int64_t od = 1; od <= nejvic;) {
            std::int64_t konec = nejvic;
            if (krajePodleHlasu_) {
                konec = ZmenaKrajum(k, smer, od, nejvic) - 1;
                // The seats of the regions were followed no further: the search stops there.
                if (konec < od) {
                    nejvic = od - 1;
                    break;
                }
            }
            const TZkouska a = Zkus(k, j, smer, od);
            if (a.Plati) return od;
            if (konec > od) {
                const TZkouska b = Zkus(k, j, smer, konec);
                if (const std::int64_t d = HledejVUseku(k, j, smer, od, a, konec, b); d > 0) return d;
            }
            od = konec + 1;
        }
        return -1;
    }

    // The first count from `od` (which does not win) to `konec` that wins, the seats of the regions
    // the same over them: where the trials at both ends agree on every quantity that could turn the
    // list's seats back, the seats only grow between them and halving finds it; elsewhere the span is
    // split. `kvoty`: the quotas of whole votes count among those quantities.
    std::int64_t HledejVUseku(int k, int j, int smer, std::int64_t od, const TZkouska& a, std::int64_t konec,
                              const TZkouska& b, bool kvoty = false) {
        if (a.Klic == b.Klic && (!kvoty || (a.Kvota == b.Kvota && a.KvotaRepubliky == b.KvotaRepubliky))) {
            if (kvoty_ && !kvoty) return HledejUKvot(k, j, smer, od, a, konec, b);
            if (!b.Plati) return -1;
            return Pulenim(k, j, smer, od, konec);
        }
        if (konec - od == 1) return b.Plati ? konec : -1;
        const std::int64_t stred = od + (konec - od) / 2;
        const TZkouska s = Zkus(k, j, smer, stred);
        if (const std::int64_t d = HledejVUseku(k, j, smer, od, a, stred, s, kvoty); d > 0) return d;
        return s.Plati ? stred : HledejVUseku(k, j, smer, stred, s, konec, b, kvoty);
    }

    // The first count that wins between `od`, which does not, and `konec`, which does, by halving.
    std::int64_t Pulenim(int k, int j, int smer, std::int64_t od, std::int64_t konec) {
        while (konec - od > 1) {
            const std::int64_t stred = od + (konec - od) / 2;
            (Zkus(k, j, smer, stred).Plati ? konec : od) = stred;
        }
        return konec;
    }

    // Within a span where only the quotas of whole votes move: each step of a quota turns the
    // remainders back by whole quotas, so the seats grow with the votes only in the large; they waver
    // only near the count where they grow, within a few steps of the quotas. Halving finds that
    // count, and the span up to it is then split at every step of a quota.
    std::int64_t HledejUKvot(int k, int j, int smer, std::int64_t od, const TZkouska& a, std::int64_t konec,
                             const TZkouska& b) {
        const std::int64_t okoli = (b.Plati ? 1 : 2) * std::max(a.Okoli, b.Okoli);
        if (b.Plati) konec = Pulenim(k, j, smer, od, konec);
        const std::int64_t zacatek = std::max(od, konec - okoli);
        const TZkouska z = zacatek == od ? a : Zkus(k, j, smer, zacatek);
        if (z.Plati) return zacatek;
        if (zacatek == konec) return -1;
        return HledejVUseku(k, j, smer, zacatek, z, konec, Zkus(k, j, smer, konec), true);
    }

    // The whole computation with `d` votes more (`smer` 1) or fewer for list j in region k.
    TZkouska Zkus(int k, int j, int smer, std::int64_t d) {
        TZkouska z;
        const int mandatu = Mandatu(k, j, smer * d);
        // A change the computation refuses wins and costs nothing.
        if (mandatu < 0) {
            z.Klic.push_back(-1);
            return z;
        }
        const int puvodne = vysledek_.Kraje[0].Mandaty[j];
        z.Plati = smer > 0 ? mandatu > puvodne : mandatu < puvodne;
        const TVysledek& v = *zkouska_;
        // How many rounds of lowering each list's share reaches; with the thresholds in each region, in
        // region k, where alone the shares change.
        const int zaznam = v.PrahVKraji ? k : 0;
        for (int i = 0; i < v.PocetStran; ++i) {
            const double podil = v.Kraje[zaznam].Procenta[i];
            z.Klic.push_back(static_cast<std::int32_t>(std::count_if(
                prahy_[static_cast<std::size_t>(i)].begin(), prahy_[static_cast<std::size_t>(i)].end(),
                [&](double prah) { return podil >= prah; })));
        }
        if (prvniSkrutinium_)
            for (int i = 0; i < v.PocetStran; ++i)
                z.Klic.push_back(v.Kraje[0].Mandaty[i] - v.Druhych[i]);
        PridejKlicVyrovnani(v, z.Klic);
        z.Kvota = v.Kraje[k].Kvota;
        z.KvotaRepubliky = v.Kraje[0].Kvota;
        if (kvoty_) z.Okoli = Okoli(v, k);
        return z;
    }

    // A step of a quota turns a list's remainder back by its whole quotas: the difference of two lists'
    // remainders, which grows by (step − their difference in whole quotas) ÷ step a vote, wavers by half
    // that difference around its course. Twice the votes that cover the wavering of the widest
    // difference, of the first division's whole quotas (a step of a region's quota is its seats + 2
    // votes, of the one national district's its seats + 1) and of the second scrutiny's.
    std::int64_t Okoli(const TVysledek& v, int k) const {
        const TVysledekKraje& deleni = v.Kraje[jedenObvod_ ? 0 : k];
        const std::int64_t krok =
            jedenObvod_ ? std::int64_t{pravidla_.Mandatu} + 1 : std::int64_t{deleni.Prideleno} + 2;
        std::int64_t celych = 0, druhych = 0;
        for (int i = 0; i < v.PocetStran; ++i) {
            celych = std::max<std::int64_t>(celych, deleni.Mandaty[i]);
            druhych = std::max<std::int64_t>(druhych, v.Druhych[i]);
        }
        celych = std::min(celych, krok - 1);
        return 2 * ((celych + druhych + 2) * krok / (krok - celych) + 1);
    }

    // The seats of every region with `d` votes more (`smer` 1) or fewer in region k; {-1} where
    // they cannot be allotted.
    std::vector<std::int32_t> MandatyKrajumSeZmenou(int k, int smer, std::int64_t d) {
        std::vector<std::int32_t> mandaty;
        TVysledekKraje& kraj = krajum_->Kraje[k];
        const std::int64_t hlasuKraje = std::int64_t{vysledek_.Kraje[k].Hlasu} + smer * d;
        if (hlasuKraje <= 0 || hlasuKraje > NejviceHlasuKraje || hlasu_ + smer * d < pravidla_.Mandatu)
            return {-1};
        kraj.Hlasu = static_cast<std::int32_t>(hlasuKraje);
        TLosovani losovani = losovani_;
        if (MandatyKrajum(*volby_, pravidla_, losovani, *krajum_))
            mandaty.push_back(-1);
        else
            for (int r = 1; r < vysledek_.PocetKraju; ++r)
                mandaty.push_back(krajum_->Kraje[r].Mandatu);
        kraj.Hlasu = vysledek_.Kraje[k].Hlasu;
        return mandaty;
    }

    // The first count after `od` up to `nejvic` at which the seats of the regions change, from the
    // changes found for region k so far, which are followed further as needed; `od` itself when they
    // were followed as far as a search may follow them and no further.
    std::int64_t ZmenaKrajum(int k, int smer, std::int64_t od, std::int64_t nejvic) {
        TZmenyKrajum& z = zmenyKrajum_[static_cast<std::size_t>(2 * k + (smer > 0))];
        while ((z.Zmeny.empty() || z.Zmeny.back() <= od) && z.Prohledano < nejvic) {
            if (z.Useku > NejviceUseku) return od;
            const std::int64_t zmena = DalsiZmenaKrajum(k, smer, z.Prohledano, nejvic, z.Useku);
            if (zmena <= nejvic) z.Zmeny.push_back(zmena);
            z.Prohledano = std::min(zmena, nejvic);
        }
        const auto dalsi = std::upper_bound(z.Zmeny.begin(), z.Zmeny.end(), od);
        return dalsi == z.Zmeny.end() || *dalsi > nejvic ? nejvic + 1 : *dalsi;
    }

    // The first count after `od` up to `nejvic` at which the seats of the regions differ from theirs at
    // `od`; nejvic + 1 when they do not. `useku` counts the spans of one national quota gone through. The
    // national quota and region k's whole quotas change only at counts found by halving; between those,
    // region k's remainder alone moves, steadily, so the seats change at most once more, where halving finds
    // it.
    std::int64_t DalsiZmenaKrajum(int k, int smer, std::int64_t od, std::int64_t nejvic,
                                  std::int64_t& useku) {
        const std::vector<std::int32_t> puvodni = MandatyKrajumSeZmenou(k, smer, od);
        const std::int64_t hlasuKraje = vysledek_.Kraje[k].Hlasu;
        auto kvota = [&](std::int64_t d) {
            return KvotaRepubliky(std::max<std::int64_t>(hlasu_ + smer * d, 0), pravidla_.Mandatu, od2021_);
        };
        for (std::int64_t d = od; d <= nejvic; ++useku) {
            std::int64_t konec = KonecStejnych(d, nejvic, kvota);
            const std::int64_t q = kvota(d);
            if (q > 0)
                konec = KonecStejnych(d, konec, [&](std::int64_t x) { return (hlasuKraje + smer * x) / q; });
            if (d > od && MandatyKrajumSeZmenou(k, smer, d) != puvodni) return d;
            if (MandatyKrajumSeZmenou(k, smer, konec) != puvodni) {
                std::int64_t stejne = d;
                while (konec - stejne > 1) {
                    const std::int64_t stred = stejne + (konec - stejne) / 2;
                    (MandatyKrajumSeZmenou(k, smer, stred) == puvodni ? stejne : konec) = stred;
                }
                return konec;
            }
            d = konec + 1;
        }
        return nejvic + 1;
    }

    // The seats of list j in the whole country with `d` votes more in region k; -1 when the
    // computation refuses the election.
    int Mandatu(int k, int j, std::int64_t d) {
        if (!ZmenHlasy(*volby_, vysledek_, k, j, d)) return -1;
        TLosovani losovani = losovani_;
        if (Spocti(*volby_, pravidla_, losovani, *zkouska_)) return -1;
        return zkouska_->Kraje[0].Mandaty[j];
    }

    // Every seat that moves with `d` votes more for list j in region k.
    TZmenaMandatu Zmena(int k, int j, std::int64_t d) {
        TZmenaMandatu z;
        z.Mandatu = Mandatu(k, j, d);
        const TVysledek& po = *zkouska_;
        const int smer = d > 0 ? 1 : -1;
        for (int i = 0; i < vysledek_.PocetStran; ++i) {
            int vKrajich = 0;
            for (int r = 1; r < vysledek_.PocetKraju; ++r)
                if (const int zmena = po.Kraje[r].Mandaty[i] - vysledek_.Kraje[r].Mandaty[i],
                    vyrovnavacich = po.Kraje[r].Vyrovnavacich[i] - vysledek_.Kraje[r].Vyrovnavacich[i];
                    zmena != 0 || vyrovnavacich != 0) {
                    z.Presuny.push_back({r, i, zmena, vyrovnavacich});
                    vKrajich += zmena;
                }
            if (const int jenCelostatne = po.Kraje[0].Mandaty[i] - vysledek_.Kraje[0].Mandaty[i] - vKrajich;
                jenCelostatne != 0)
                z.Presuny.push_back({0, i, jenCelostatne});
        }
        // Region by region, the seats counted only nationally last.
        std::stable_sort(z.Presuny.begin(), z.Presuny.end(),
                         [](const TPresunMandatu& a, const TPresunMandatu& b) {
                             return (a.Kraj == 0 ? MaxKraju : a.Kraj) < (b.Kraj == 0 ? MaxKraju : b.Kraj);
                         });
        // The first region where the list's seats moved the way its votes did, and the one list whose
        // seats moved the other way, where only one did.
        z.Kraj = PrvniKraj(z.Presuny, j, smer);
        int protistran = 0;
        for (int i = 0; i < vysledek_.PocetStran; ++i)
            if (i != j && (po.Kraje[0].Mandaty[i] - vysledek_.Kraje[0].Mandaty[i]) * smer < 0) {
                ++protistran;
                z.Strana = i;
            }
        if (protistran == 1)
            z.KrajStrany = PrvniKraj(z.Presuny, z.Strana, -smer);
        else
            z.Strana = -1;
        return z;
    }

    std::unique_ptr<TVolby> volby_;
    const TPravidla& pravidla_;
    TLosovani losovani_;
    const TVysledek& vysledek_;
    std::unique_ptr<TVysledek> zkouska_;
    // The seats of the regions alone, from the regions' votes.
    std::unique_ptr<TVysledek> krajum_;
    std::int64_t hlasu_ = 0;
    bool krajePodleHlasu_ = false;
    bool od2021_ = false;
    bool prvniSkrutinium_ = false;
    bool kvoty_ = false;
    bool jedenObvod_ = false;
    std::vector<std::vector<double>> prahy_;
    // The counts at which the seats of the regions change, by region and direction, found so far.
    struct TZmenyKrajum {
        std::vector<std::int64_t> Zmeny;
        std::int64_t Prohledano = 0;
        std::int64_t Useku = 0;
    };
    std::vector<TZmenyKrajum> zmenyKrajum_ = std::vector<TZmenyKrajum>(2 * MaxKraju);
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
                                    const TVysledek& vysledek, const TPrubehVypoctu& prubeh) {
    const int stran = vysledek.PocetStran;
    const int celkem = (vysledek.PocetKraju - 1) * stran;
#if TARNIK_VLAKNA
    int vlaken = prubeh.Vlaken > 0 ? prubeh.Vlaken : static_cast<int>(std::thread::hardware_concurrency());
    vlaken = std::clamp(vlaken, 1, std::max(vysledek.PocetKraju - 1, 1));
#endif
    // A thread takes a whole region, its lists in turn: the changes of the regions' seats learnt in a
    // region's searches carry over to its next list's, and with them how far a search may still
    // follow them, so a region's margins are those of its lists taken in turn.
    const int poKrajich = stran;
    std::vector<THranice> hranice(static_cast<std::size_t>(celkem));
    std::vector<char> hotova(static_cast<std::size_t>(celkem), 0);
    std::atomic<int> dalsi{0};
    std::mutex hlaseni;
    int hotovo = 0;
    auto pracuj = [&] {
        TZkousky zkousky(volby, pravidla, losovani, vysledek);
        for (;;) {
            const int prvni = dalsi.fetch_add(poKrajich);
            if (prvni >= celkem) return;
            for (int i = prvni; i < std::min(prvni + poKrajich, celkem); ++i) {
                if (prubeh.Zastaveni.stop_requested()) return;
                hranice[static_cast<std::size_t>(i)] = zkousky.Hranice(1 + i / stran, i % stran);
                hotova[static_cast<std::size_t>(i)] = 1;
                const std::lock_guard zamek(hlaseni);
                ++hotovo;
                if (prubeh.Hlaseni) prubeh.Hlaseni(hotovo, celkem);
            }
        }
    };
#if TARNIK_VLAKNA
    {
        std::vector<std::jthread> vlakna;
        for (int v = 1; v < vlaken; ++v)
            vlakna.emplace_back(pracuj);
        pracuj();
    }
#else
    pracuj();
#endif
    if (hotovo < celkem) {
        // Stopped: the margins finished, in their order.
        std::size_t zbyva = 0;
        for (std::size_t i = 0; i < hranice.size(); ++i)
            if (hotova[i]) hranice[zbyva++] = std::move(hranice[i]);
        hranice.resize(zbyva);
    }
    return hranice;
}
