// Many elections computed at once, each on its own copy, give exactly what each gives alone.

#include "VolbyVPameti.h"

#include "platforma/Cisla.h"
#include "platforma/Zpravy.h"
#include "volby/Hranice.h"
#include "volby/ScitaciMetoda.h"
#include "volby/Vypocet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

namespace {

struct TZadani {
    int kraju;
    int stran;
    int poslancu;
    int metoda;
    TPrahy prahy;
    std::uint32_t seminko;
};

// Everything a computation decides: the seats of every record, who passed and what lot decided.
struct TVysledek {
    bool spocteno = false;
    std::string zprava;
    std::vector<int> mandaty;
    std::vector<bool> prosla;
    std::vector<int> losy;

    bool operator==(const TVysledek&) const = default;
};

TVysledek Spocti(const TZadani& z) {
    auto volby = std::make_unique<TVolby>();
    NahodneVolby(*volby, z.kraju, z.stran, z.seminko);
    TLosovani losovani;
    losovani.Randomize(z.seminko);
    auto vysledek = std::make_unique<::TVysledek>();
    TZpravyDoPameti zpravy;
    TVysledek v;
    v.spocteno = SpoctiVolby(*volby, zpravy, IntToStr(z.poslancu), z.prahy, z.metoda, losovani, *vysledek);
    v.zprava = zpravy.Posledni;
    for (int k = 0; k < volby->PocetKraju; ++k)
        for (int j = 0; j < volby->PocetStran; ++j) v.mandaty.push_back(volby->Kraje[k].Vysledky[j].Mandaty);
    for (int j = 0; j < volby->PocetStran; ++j) v.prosla.push_back(volby->Strany[j].Prosla);
    for (int i = 0; v.spocteno && i < vysledek->PocetLosu; ++i) {
        const TLosovanyMandat& los = vysledek->Losy[i];
        v.losy.insert(v.losy.end(), {los.Zaznam, los.Strana, los.Kandidatu, los.Vracen});
    }
    return v;
}

TEST(SoubezneVypocty, KazdeVolbySpoctouStejneJakoSamotne) {
    // Different shapes, shares, seeds, methods and thresholds; small seat counts and equal seeds
    // bring ties, so that draws are compared too.
    std::vector<TZadani> zadani;
    for (int i = 0; i < 400; ++i) {
        const int kraju = 1 + (i * 7) % 30;
        zadani.push_back({kraju, 2 + (i * 11) % 40, std::min(999, 4 * kraju + (i * 37) % 300), i % PocetMetod,
                          TPrahy{PolozkyMinima[i % PocetPolozekMinima].Procenta,
                                 PolozkyMinima[(i / 7) % PocetPolozekMinima].Procenta},
                          static_cast<std::uint32_t>(i / 3)});
    }
    std::vector<TVysledek> samotne;
    for (const TZadani& z : zadani) samotne.push_back(Spocti(z));

    // Each thread writes only its own slots of `soubezne`, sized before the threads start.
    std::vector<TVysledek> soubezne(zadani.size());
    const unsigned vlaken = std::max(2u, std::thread::hardware_concurrency());
    {
        std::vector<std::jthread> vlakna;
        for (unsigned v = 0; v < vlaken; ++v)
            vlakna.emplace_back([&, v] {
                for (std::size_t i = v; i < zadani.size(); i += vlaken) soubezne[i] = Spocti(zadani[i]);
            });
    }

    int spoctenych = 0, losovanych = 0;
    for (std::size_t i = 0; i < zadani.size(); ++i) {
        EXPECT_EQ(soubezne[i], samotne[i]) << "volby " << i;
        spoctenych += samotne[i].spocteno;
        losovanych += !samotne[i].losy.empty();
    }
    // The set must exercise what it claims to: computed results, refusals and draws.
    EXPECT_GT(spoctenych, 300);
    EXPECT_LT(spoctenych, 400);
    EXPECT_GT(losovanych, 0);
}

} // namespace

// The margins shared among threads are those found on one: every margin and every seat it moves,
// in the same order, over random elections of every method (ThreadSanitizer runs this too).
TEST(SoubezneVypocty, HraniceNaVlaknechJakoNaJednom) {
    auto volby = std::make_unique<TVolby>();
    auto vysledek = std::make_unique<::TVysledek>();
    auto popis = [](const std::vector<THranice>& hranice) {
        std::vector<std::int64_t> cisla;
        for (const THranice& h : hranice) {
            cisla.insert(cisla.end(), {h.Kraj, h.Strana, h.Chybi, h.HledanoDo, h.Prebyva, h.ZtrataHledanaDo,
                                       h.Zisk.Mandatu, h.Ztrata.Mandatu});
            for (const TZmenaMandatu* z : {&h.Zisk, &h.Ztrata})
                for (const TPresunMandatu& p : z->Presuny)
                    cisla.insert(cisla.end(), {p.Kraj, p.Strana, p.Zmena});
        }
        return cisla;
    };
    auto porovnej = [&](const TPravidla& pravidla, const TLosovani& losovani) {
        auto naVlaknech = [&](int vlaken) {
            TPrubehVypoctu prubeh;
            prubeh.Vlaken = vlaken;
            return popis(SpoctiHranice(*volby, pravidla, losovani, *vysledek, prubeh));
        };
        EXPECT_EQ(naVlaknech(3), naVlaknech(1));
    };
    // One region of four seats and eight million voters, where the searches follow the seats of the
    // regions as far as they may: how far is learnt list by list, so one thread must take them in turn.
    {
        SCOPED_TRACE("jeden kraj");
        NastavStrany(*volby, 7, {1});
        NastavKraje(*volby, {{8359511, 52.0, {0.3, 21.82, 6.51, 0.0, 54.0, 10.690787}}});
        volby->Kraje[1].Vysledky[3].JeZadana = false;
        TPravidla pravidla;
        pravidla.Mandatu = 4;
        pravidla.Metoda = *IndexMetody("droop");
        pravidla.Prahy = TPrahy{6, 2};
        TLosovani losovani;
        losovani.Randomize(2068686822);
        TLosovani l = losovani;
        ASSERT_FALSE(Spocti(*volby, pravidla, l, *vysledek));
        porovnej(pravidla, losovani);
    }
    int porovnano = 0;
    for (std::uint32_t semeno = 0; semeno < PocetMetod; ++semeno) {
        // Enough regions in some elections to share them whole, one region in others.
        const int kraju = semeno % 3 == 0 ? 1 : 6;
        NahodneVolby(*volby, kraju, 2 + static_cast<int>(semeno % 3), semeno);
        TPravidla pravidla;
        pravidla.Mandatu = 4 * kraju + static_cast<int>(semeno % 30);
        pravidla.Metoda = static_cast<int>(semeno % PocetMetod);
        TLosovani losovani;
        losovani.Randomize(semeno);
        TLosovani l = losovani;
        if (Spocti(*volby, pravidla, l, *vysledek)) continue;
        SCOPED_TRACE("semeno " + std::to_string(semeno));
        porovnej(pravidla, losovani);
        ++porovnano;
    }
    EXPECT_GT(porovnano, PocetMetod / 2);
}
