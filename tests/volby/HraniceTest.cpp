// The margins of the seats: adding the votes a list lacked wins it a seat and one vote fewer does not;
// taking away the votes it had to spare costs it one and one vote fewer does not. Each check is a
// whole computation of its own.

#include "VolbyVPameti.h"

#include "volby/Hranice.h"
#include "volby/PopisPostupu.h"
#include "volby/Postup.h"
#include "volby/Pracoviste.h"
#include "volby/ScitaciMetoda.h"
#include "volby/Vypocet.h"
#include "volby/Zakony.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <stop_token>

namespace {

// The seats of list j in the whole country with `zmena` votes more in region k; -1 when refused.
int MandatuSeZmenou(const TVolby& volby, const TPravidla& pravidla, const TLosovani& losovani,
                    const TVysledek& vysledek, int k, int j, std::int64_t zmena) {
    auto zmenene = std::make_unique<TVolby>(volby);
    if (!ZmenHlasy(*zmenene, vysledek, k, j, zmena)) return -1;
    TLosovani l = losovani;
    auto v = std::make_unique<TVysledek>();
    if (Spocti(*zmenene, pravidla, l, *v)) return -1;
    return v->Kraje[0].Mandaty[j];
}

// Checks every margin of `hranice` whose index `vyber` takes; returns how many were checked.
int OverHranice(const TVolby& volby, const TPravidla& pravidla, const TLosovani& losovani,
                const TVysledek& vysledek, const std::vector<THranice>& hranice, int krok) {
    int overeno = 0;
    for (std::size_t i = 0; i < hranice.size(); i += static_cast<std::size_t>(krok)) {
        const THranice& h = hranice[i];
        SCOPED_TRACE("kraj " + std::to_string(h.Kraj) + ", strana " + std::to_string(h.Strana));
        auto mandatu = [&](std::int64_t zmena) {
            return MandatuSeZmenou(volby, pravidla, losovani, vysledek, h.Kraj, h.Strana, zmena);
        };
        EXPECT_EQ(h.Mandatu, vysledek.Kraje[0].Mandaty[h.Strana]);
        if (h.Chybi > 0) {
            EXPECT_GT(mandatu(h.Chybi), h.Mandatu);
            EXPECT_EQ(mandatu(h.Chybi), h.Zisk.Mandatu);
            EXPECT_LE(mandatu(h.Chybi - 1), h.Mandatu);
            ++overeno;
        }
        if (h.Prebyva > 0) {
            EXPECT_LT(mandatu(-h.Prebyva), h.Mandatu);
            EXPECT_GE(mandatu(-h.Prebyva), 0) << "computed, not refused";
            EXPECT_EQ(mandatu(-h.Prebyva), h.Ztrata.Mandatu);
            EXPECT_GE(mandatu(-(h.Prebyva - 1)), h.Mandatu);
            ++overeno;
        } else if (h.Mandatu > 0 && h.ZtrataHledanaDo == h.Hlasu) {
            // Not even all its votes there cost it a seat (or the election without them is refused).
            const int bezHlasu = mandatu(-h.Hlasu);
            EXPECT_TRUE(bezHlasu < 0 || bezHlasu >= h.Mandatu) << bezHlasu;
        }
    }
    return overeno;
}

class HraniceDodanychVoleb : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::current_path(TARNIK_DATA_DIR);
        ASSERT_TRUE(p.Nacti(hlaseni));
        pred.Randomize(1);
    }
    void TearDown() override { std::filesystem::current_path(puvodni_); }

    // Opens the shipped election of `rok` and computes it under its law as `zmen` changes it, with the
    // generator in the state `pred`; the rules computed, nullopt when the election did not open.
    std::optional<TPravidla> Spocti(int rok, const std::function<void(TPravidla&)>& zmen = {}) {
        const TZakon* zakon = p.OtevriVolby(rok, hlaseni);
        if (!zakon) return std::nullopt;
        TPravidla pravidla = zakon->Pravidla;
        if (zmen) zmen(pravidla);
        p.Zamichej(1);
        if (p.Spocti(pravidla)) return std::nullopt;
        return pravidla;
    }

    TPracoviste p;
    THlaseni hlaseni;
    // The generator's state before the computation, as the workbench keeps it.
    TLosovani pred;

private:
    std::filesystem::path puvodni_ = std::filesystem::current_path();
};

TEST_F(HraniceDodanychVoleb, PridaneHlasyZiskajiMandatAOJedenMeneNe) {
    // Each law once, and d'Hondt on the election of 2025.
    const struct {
        int rok;
        const char* metoda;
    } pripady[] = {{1996, nullptr}, {2017, nullptr}, {2025, nullptr}, {2025, "dhondt"}};
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.rok);
        const std::optional<TPravidla> pravidla = Spocti(pripad.rok, [&](TPravidla& r) {
            if (pripad.metoda) r.Metoda = IndexMetody(pripad.metoda).value();
        });
        ASSERT_TRUE(pravidla);
        const std::vector<THranice> hranice = p.HraniceVysledku();
        ASSERT_EQ(hranice.size(),
                  static_cast<std::size_t>((p.Volby().PocetKraju - 1) * p.Volby().PocetStran));
        // Some lists win a seat, and some pass no threshold: both have a margin to gain.
        EXPECT_GT(OverHranice(p.Volby(), *pravidla, pred, *p.Vysledek(), hranice, 7), 10);
    }
}

// The margins that the search by doubling and halving overstated, where seats do not grow steadily
// with votes: each is at most the count known to win (or cost) the seat, wins at the reported count and
// not one vote fewer, each check a computation of its own.
TEST_F(HraniceDodanychVoleb, NejmensiPocetIKdeMandatyNerostouSHlasy) {
    const struct {
        int rok;
        bool prahVKraji;
        const char* kraj;
        const char* strana;
        bool zisk;
        std::int64_t nejvyse;
    } pripady[] = {
        {2025, false, "Kraj Vysočina", "Motoristé", true, 9212},
        {2017, false, "Olomoucký kraj", "TOP 09", true, 9492},
        {2025, false, "Liberecký kraj", "ANO", false, 21450},
        {2013, true, "Olomoucký kraj", "ODS", true, 22343},
    };
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(std::to_string(pripad.rok) + " " + pripad.strana + " " + pripad.kraj);
        const std::optional<TPravidla> pravidla =
            Spocti(pripad.rok, [&](TPravidla& r) { r.PrahVKraji = pripad.prahVKraji; });
        ASSERT_TRUE(pravidla);
        const TVolby& volby = p.Volby();
        int k = 1, j = 0;
        while (k < volby.PocetKraju && volby.Kraje[k].Nazev.ToUtf8() != pripad.kraj)
            ++k;
        while (j < volby.PocetStran && volby.Strany[j].Zkratka.ToUtf8() != pripad.strana)
            ++j;
        ASSERT_LT(k, volby.PocetKraju);
        ASSERT_LT(j, volby.PocetStran);
        const std::vector<THranice> hranice = p.HraniceVysledku();
        const THranice& h = hranice[static_cast<std::size_t>((k - 1) * volby.PocetStran + j)];
        ASSERT_EQ(h.Kraj, k);
        ASSERT_EQ(h.Strana, j);
        const std::int64_t pocet = pripad.zisk ? h.Chybi : h.Prebyva;
        EXPECT_GT(pocet, 0);
        EXPECT_LE(pocet, pripad.nejvyse);
        const int smer = pripad.zisk ? 1 : -1;
        auto mandatu = [&](std::int64_t d) {
            return MandatuSeZmenou(volby, *pravidla, pred, *p.Vysledek(), k, j, smer * d);
        };
        const int po = mandatu(pocet);
        EXPECT_TRUE(pripad.zisk ? po > h.Mandatu : po >= 0 && po < h.Mandatu) << po;
        EXPECT_EQ(mandatu(pocet - 1), h.Mandatu);
    }
}

// The row of the margins of list j in region k in the steps document.
const std::vector<std::string>& RadekHranic(const std::vector<TOddilPopisu>& popis, int k, int j) {
    const std::string kotva = "hranice-" + std::to_string(k) + "-" + std::to_string(j);
    for (const TOddilPopisu& o : popis) {
        const auto radek = std::find(o.KotvyRadku.begin(), o.KotvyRadku.end(), kotva);
        if (radek == o.KotvyRadku.end()) continue;
        return std::get<TTabulkaPopisu>(o.Obsah.back())
            .Radky[static_cast<std::size_t>(radek - o.KotvyRadku.begin())];
    }
    static const std::vector<std::string> zadny;
    ADD_FAILURE() << kotva;
    return zadny;
}

// Every gain of 2025: the seats that move are exactly those that a computation with the votes added
// moves, every list that loses one is named in the document, the one list instead only where just one
// loses; a gain beyond the region's non-voters is marked unreachable, in the document too.
TEST_F(HraniceDodanychVoleb, KazdyPresunutyMandatANedosazitelneZisky) {
    const std::optional<TPravidla> pravidla = Spocti(2025);
    ASSERT_TRUE(pravidla);
    const TVysledek& vysledek = *p.Vysledek();
    TPostup postup;
    ASSERT_TRUE(p.PostupVysledku(postup));
    const std::vector<THranice> hranice = p.HraniceVysledku();
    const std::vector<TOddilPopisu> popis = PopisPostupu(p.Volby(), *pravidla, postup, hranice);
    auto volby = std::make_unique<TVolby>();
    auto po = std::make_unique<TVysledek>();
    int viceStran = 0, nedosazitelnych = 0;
    for (const THranice& h : hranice) {
        if (h.Chybi <= 0) continue;
        SCOPED_TRACE("kraj " + std::to_string(h.Kraj) + ", strana " + std::to_string(h.Strana));
        *volby = p.Volby();
        ASSERT_TRUE(ZmenHlasy(*volby, vysledek, h.Kraj, h.Strana, h.Chybi));
        TLosovani l = pred;
        ASSERT_FALSE(::Spocti(*volby, *pravidla, l, *po));
        std::vector<TPresunMandatu> ocekavane;
        std::set<int> ztratily;
        for (int i = 0; i < vysledek.PocetStran; ++i) {
            for (int r = 1; r < vysledek.PocetKraju; ++r)
                if (po->Kraje[r].Mandaty[i] != vysledek.Kraje[r].Mandaty[i])
                    ocekavane.push_back({r, i, po->Kraje[r].Mandaty[i] - vysledek.Kraje[r].Mandaty[i]});
            if (po->Kraje[0].Mandaty[i] < vysledek.Kraje[0].Mandaty[i]) ztratily.insert(i);
        }
        ASSERT_EQ(h.Zisk.Presuny.size(), ocekavane.size());
        for (const TPresunMandatu& presun : ocekavane)
            EXPECT_NE(std::find_if(h.Zisk.Presuny.begin(), h.Zisk.Presuny.end(),
                                   [&](const TPresunMandatu& z) {
                                       return z.Kraj == presun.Kraj && z.Strana == presun.Strana &&
                                              z.Zmena == presun.Zmena;
                                   }),
                      h.Zisk.Presuny.end());
        EXPECT_EQ(h.Zisk.Strana, ztratily.size() == 1 ? *ztratily.begin() : -1);
        const std::vector<std::string>& radek = RadekHranic(popis, h.Kraj, h.Strana);
        ASSERT_EQ(radek.size(), 7u);
        for (const int i : ztratily)
            EXPECT_NE(radek[4].find(p.Volby().Strany[i].Zkratka.ToUtf8() + " −"), std::string::npos)
                << radek[4];
        viceStran += ztratily.size() > 1;

        const bool nedosazitelny = h.Chybi > p.Volby().Kraje[h.Kraj].Volicu - vysledek.Kraje[h.Kraj].Hlasu;
        EXPECT_EQ(h.Nedosazitelny(), nedosazitelny);
        EXPECT_EQ(radek[3].find("nedosažitelné") != std::string::npos, nedosazitelny) << radek[3];
        nedosazitelnych += nedosazitelny;
    }
    EXPECT_GT(viceStran, 10);
    EXPECT_GT(nedosazitelnych, 10);
}

// No name doubled by the words around it („Kraj Kraj Vysočina“, „v kraji Ústecký kraj“) in the
// documents of the shipped elections, and the districts of other countries never called regions.
TEST_F(HraniceDodanychVoleb, DokumentBezZdvojenychJmen) {
    for (const int rok : {1996, 1998, 2002, 2006, 2010, 2013, 2017, 2021, 2025, 2023, 2024}) {
        SCOPED_TRACE(rok);
        const TZakon* zakon = rok == 2023   ? &ZakonyJinychZemi[0]
                              : rok == 2024 ? &ZakonyJinychZemi[1]
                                            : p.OtevriVolby(rok, hlaseni);
        if (rok == 2023 || rok == 2024) {
            ASSERT_TRUE(p.OtevriVolby(*zakon, hlaseni));
        }
        ASSERT_NE(zakon, nullptr);
        TPravidla pravidla = zakon->Pravidla;
        if (zakon->Situace) pravidla.Mandatu = SoucetPevnychMandatu(p.Volby());
        p.Zamichej(1);
        ASSERT_FALSE(p.Spocti(pravidla));
        TPostup postup;
        ASSERT_TRUE(p.PostupVysledku(postup));
        const std::string text = PopisTextem(PopisPostupu(p.Volby(), pravidla, postup, p.HraniceVysledku()));
        EXPECT_EQ(text.find("Kraj Kraj"), std::string::npos);
        for (int k = 1; k < p.Volby().PocetKraju; ++k) {
            const std::string nazev = p.Volby().Kraje[k].Nazev.ToUtf8();
            for (const char* slovo : {"Kraj ", "kraj ", "kraji ", "kraje ", "Obvod ", "obvod ", "obvodu "})
                EXPECT_EQ(text.find(slovo + nazev), std::string::npos) << slovo << nazev;
        }
        if (zakon->Situace) {
            EXPECT_EQ(text.find("kraj"), std::string::npos);
            EXPECT_EQ(text.find("Kraj"), std::string::npos);
        }
    }
}

TEST(HraniceNahodnychVoleb, PridaneHlasyZiskajiMandatAOJedenMeneNe) {
    auto volby = std::make_unique<TVolby>();
    auto vysledek = std::make_unique<TVysledek>();
    int overeno = 0;
    for (std::uint32_t semeno = 0; semeno < 24; ++semeno) {
        NahodneVolby(*volby, 1 + semeno % 5, 2 + semeno % 6, semeno);
        TPravidla pravidla;
        pravidla.Mandatu = 10 + static_cast<int>(semeno % 40);
        pravidla.Metoda = static_cast<int>(semeno % PocetMetod);
        pravidla.MinimumKraje = 1;
        TLosovani losovani;
        losovani.Randomize(semeno);
        TLosovani l = losovani;
        if (Spocti(*volby, pravidla, l, *vysledek)) continue;
        SCOPED_TRACE("semeno " + std::to_string(semeno));
        overeno += OverHranice(*volby, pravidla, losovani, *vysledek,
                               SpoctiHranice(*volby, pravidla, losovani, *vysledek), 1);
    }
    EXPECT_GT(overeno, 100);
}

// The fewest votes from 1 to `nejvic` for which `plati` holds, found by trying every count in turn; -1
// when none does.
template <class F> std::int64_t PrvniPocet(std::int64_t nejvic, F plati) {
    for (std::int64_t d = 1; d <= nejvic; ++d)
        if (plati(d)) return d;
    return -1;
}

// Computes the election with the generator seeded `semeno` into `vysledek` and checks every margin of
// the result against trying every count in turn; counts the gains and losses found. An election the
// computation refuses has no margins.
void OverKazdyPocet(const TVolby& volby, const TPravidla& pravidla, std::uint32_t semeno, TVysledek& vysledek,
                    int& zisku, int& ztrat) {
    TLosovani losovani;
    losovani.Randomize(semeno);
    TLosovani l = losovani;
    if (Spocti(volby, pravidla, l, vysledek)) return;
    SCOPED_TRACE("semeno " + std::to_string(semeno));
    // One working copy for all the counts: only the region changed is entered anew.
    auto zmenene = std::make_unique<TVolby>(volby);
    auto po = std::make_unique<TVysledek>();
    for (const THranice& h : SpoctiHranice(volby, pravidla, losovani, vysledek)) {
        SCOPED_TRACE("kraj " + std::to_string(h.Kraj) + ", strana " + std::to_string(h.Strana));
        auto mandatu = [&](std::int64_t zmena) {
            TLosovani l = losovani;
            const bool spocteno =
                ZmenHlasy(*zmenene, vysledek, h.Kraj, h.Strana, zmena) && !Spocti(*zmenene, pravidla, l, *po);
            zmenene->Kraje[h.Kraj] = volby.Kraje[h.Kraj];
            return spocteno ? po->Kraje[0].Mandaty[h.Strana] : -1;
        };
        ASSERT_EQ(h.HledanoDo,
                  std::max<std::int64_t>(volby.Kraje[h.Kraj].Volicu, vysledek.Kraje[h.Kraj].Hlasu));
        EXPECT_EQ(h.Chybi, PrvniPocet(h.HledanoDo, [&](std::int64_t d) { return mandatu(d) > h.Mandatu; }));
        ASSERT_EQ(h.ZtrataHledanaDo, h.Mandatu > 0 ? h.Hlasu : 0);
        EXPECT_EQ(h.Prebyva, PrvniPocet(h.ZtrataHledanaDo, [&](std::int64_t d) {
                      const int m = mandatu(-d);
                      return m >= 0 && m < h.Mandatu;
                  }));
        zisku += h.Chybi > 0;
        ztrat += h.Prebyva > 0;
    }
}

// `kraju` regions of 1000 to `nejviceVolicu` voters with random turnouts and shares of `stran` lists.
template <class Cislo>
std::vector<TZadanyKraj> NahodneKraje(Cislo& cislo, int kraju, int stran, int nejviceVolicu) {
    std::vector<TZadanyKraj> kraje;
    for (int k = kraju; k > 0; --k) {
        TZadanyKraj kraj{cislo(1000, nejviceVolicu), cislo(3000, 9000) / 100.0, {}};
        double zbyva = 100.0;
        for (int j = 0; j + 1 < stran; ++j) {
            const double procenta = std::min(zbyva, cislo(1, 4500) / 100.0);
            kraj.procenta.push_back(procenta);
            zbyva -= procenta;
        }
        kraje.push_back(kraj);
    }
    return kraje;
}

// Small elections, where every count can be tried: up to 3 regions and 5 lists, a few thousand voters
// in each region, every method, with coalitions, an exempt list and the thresholds in each region in
// some of them. Every reported margin must equal the fewest votes that trying every count finds.
TEST(HraniceMalychVoleb, KazdaHraniceJeNejmensiPocetHlasu) {
    auto volby = std::make_unique<TVolby>();
    auto vysledek = std::make_unique<TVysledek>();
    int zisku = 0, ztrat = 0;
    for (std::uint32_t semeno = 0; semeno < 10 * static_cast<std::uint32_t>(PocetMetod); ++semeno) {
        std::mt19937 nahoda(semeno);
        auto cislo = [&](int od, int po) { return std::uniform_int_distribution<int>(od, po)(nahoda); };
        *volby = TVolby();
        const int stran = cislo(2, 5);
        NastavStrany(*volby, stran);
        for (int j = 0; j < stran; ++j) {
            volby->Strany[j].Koalice = cislo(0, 4) == 0;
            volby->Strany[j].ClenuKoalice = volby->Strany[j].Koalice ? cislo(2, 4) : 0;
        }
        volby->Strany[stran - 1].BezPrahu = semeno % 5 == 4;
        const std::vector<TZadanyKraj> kraje = NahodneKraje(cislo, cislo(1, 3), stran, 10000);
        NastavKraje(*volby, kraje);
        TPravidla pravidla;
        pravidla.Metoda = static_cast<int>(semeno) % PocetMetod;
        pravidla.Mandatu = cislo(static_cast<int>(kraje.size()), 25);
        pravidla.MinimumKraje = 1;
        pravidla.PrahVKraji = semeno % 4 == 3;
        OverKazdyPocet(*volby, pravidla, semeno, *vysledek, zisku, ztrat);
    }
    // Most lists can win a seat and most that hold one can lose it: the comparison is not empty.
    EXPECT_GT(zisku, 40);
    EXPECT_GT(ztrat, 40);
}

// Small elections with levelling seats, where a vote in one district can move a levelling seat in
// another and a list can cross the levelling threshold or be set aside: 2 or 3 districts of 1 to 5
// district seats and 1 or 2 levelling seats, 2 to 5 lists, the first divisor 1.4.
TEST(HraniceMalychVoleb, KazdaHraniceSVyrovnavacimiMandaty) {
    auto volby = std::make_unique<TVolby>();
    auto vysledek = std::make_unique<TVysledek>();
    int zisku = 0, ztrat = 0;
    for (std::uint32_t semeno = 0; semeno < 40; ++semeno) {
        std::mt19937 nahoda(semeno);
        auto cislo = [&](int od, int po) { return std::uniform_int_distribution<int>(od, po)(nahoda); };
        *volby = TVolby();
        const int stran = cislo(2, 5);
        NastavStrany(*volby, stran);
        NastavKraje(*volby, NahodneKraje(cislo, cislo(2, 3), stran, 4000));
        for (int k = 1; k < volby->PocetKraju; ++k) {
            volby->Kraje[k].PevnychMandatu = cislo(1, 5);
            volby->Kraje[k].VyrovnavacichMandatu = cislo(1, 2);
        }
        TPravidla pravidla;
        pravidla.Metoda = *IndexMetody("sainte-lague-upr");
        pravidla.Mandatu = SoucetPevnychMandatu(*volby);
        pravidla.Prahy = TPrahy{0, 0};
        pravidla.PrvniDelitel = 1.4;
        pravidla.Vyrovnani.Prah = cislo(0, 12);
        OverKazdyPocet(*volby, pravidla, semeno, *vysledek, zisku, ztrat);
    }
    EXPECT_GT(zisku, 40);
    EXPECT_GT(ztrat, 40);
}

} // namespace

// A front end follows the margins on another thread: each finished margin is reported with the count
// of all, one report at a time and the count growing by one, a stop ends the work after the margins
// under way (one on each thread), and the work on the workbench's copy gives what the workbench
// gives, on any number of threads.
TEST_F(HraniceDodanychVoleb, PrubehAZastaveni) {
    ASSERT_TRUE(Spocti(2025));
    const std::optional<TUlohaPostupu> uloha = p.UlohaPostupu();
    ASSERT_TRUE(uloha);
    const int celkem = (p.Vysledek()->PocetKraju - 1) * p.Vysledek()->PocetStran;
    const std::vector<THranice> vse = p.HraniceVysledku();
    ASSERT_EQ(static_cast<int>(vse.size()), celkem);
    for (const int vlaken : {1, 2, 3}) {
        SCOPED_TRACE(std::to_string(vlaken) + " vláken");
        std::stop_source zastaveni;
        std::vector<int> hlaseni;
        TPrubehVypoctu prubeh{[&](int hotovo, int vsech) {
                                  EXPECT_EQ(vsech, celkem);
                                  hlaseni.push_back(hotovo);
                                  if (hotovo == 3) zastaveni.request_stop();
                              },
                              zastaveni.get_token(), vlaken};
        const std::vector<THranice> cast = uloha->Hranice(prubeh);
        ASSERT_GE(hlaseni.size(), 3u);
        ASSERT_LE(static_cast<int>(hlaseni.size()), 2 + vlaken);
        for (std::size_t i = 0; i < hlaseni.size(); ++i)
            EXPECT_EQ(hlaseni[i], static_cast<int>(i) + 1);
        ASSERT_EQ(cast.size(), hlaseni.size());
        // In the order of regions and lists, each as the whole computation has it.
        std::size_t i = 0;
        for (const THranice& h : cast) {
            while (i < vse.size() && (vse[i].Kraj != h.Kraj || vse[i].Strana != h.Strana))
                ++i;
            ASSERT_LT(i, vse.size()) << "kraj " << h.Kraj << ", strana " << h.Strana;
            EXPECT_EQ(h.Chybi, vse[i].Chybi);
            EXPECT_EQ(h.Prebyva, vse[i].Prebyva);
        }
    }
    p.NoveVolby();
    EXPECT_FALSE(p.UlohaPostupu());
}
