// The simulation of a poll's uncertainty: the drawn shares, the counts against cases worked out on
// paper, and the same result on any number of threads and after a stop. Fixed seeds throughout;
// each tolerance is derived from the number of runs where it is used.

#include "VolbyVPameti.h"

#include "platforma/Cisla.h"
#include "volby/ExportSimulace.h"
#include "volby/Nahoda.h"
#include "volby/ScitaciMetoda.h"
#include "volby/Simulace.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>
#include <thread>

namespace {

constexpr int DHondt = 1;

// Standard deviation of a share estimated from `behu` runs.
double Odchylka(double p, std::int64_t behu) {
    return std::sqrt(p * (1 - p) / static_cast<double>(behu));
}

class Simulace : public VolbyVPameti {
protected:
    TZadaniSimulace Zadani(std::int64_t behu, int mandatu, int metoda, TPrahy prahy) {
        TZadaniSimulace z;
        z.Behu = behu;
        z.Mandatu = mandatu;
        z.Metoda = metoda;
        z.Prahy = prahy;
        z.Seminko = 2024;
        return z;
    }
};

TEST(TahaniPodilu, PrumerARozptylDirichletovaRozdeleni) {
    // Dirichlet(n·p): each share has mean p and variance p(1 − p)/(n + 1). From N draws the mean is
    // off by at most 5 standard errors sqrt(var/N), the sample variance by at most 5 of its own
    // standard errors, about var·sqrt(2/(N − 1)) for so nearly normal shares.
    const std::vector<double> pruzkum = {40, 25, 15, 10, 6, 4};
    constexpr double n = 1000;
    constexpr int N = 20000;
    std::vector<double> soucet(pruzkum.size()), ctvercu(pruzkum.size());
    std::vector<double> cil(pruzkum.size());
    for (int beh = 0; beh < N; ++beh) {
        TNahodnyProud proud(7, beh);
        TahniPodily(proud, pruzkum, n, cil.data());
        double celkem = 0;
        for (std::size_t j = 0; j < cil.size(); ++j) {
            soucet[j] += cil[j] / 100;
            ctvercu[j] += cil[j] / 100 * cil[j] / 100;
            celkem += cil[j];
        }
        ASSERT_NEAR(celkem, 100.0, 1e-9);
    }
    for (std::size_t j = 0; j < pruzkum.size(); ++j) {
        const double p = pruzkum[j] / 100, rozptyl = p * (1 - p) / (n + 1);
        const double prumer = soucet[j] / N, vyberovy = (ctvercu[j] - N * prumer * prumer) / (N - 1);
        EXPECT_NEAR(prumer, p, 5 * std::sqrt(rozptyl / N)) << "strana " << j;
        EXPECT_NEAR(vyberovy, rozptyl, 5 * rozptyl * std::sqrt(2.0 / (N - 1))) << "strana " << j;
    }
}

TEST(TahaniPodilu, NulovyPodilZustaneNulovy) {
    std::vector<double> cil(3);
    for (int beh = 0; beh < 100; ++beh) {
        TNahodnyProud proud(1, beh);
        TahniPodily(proud, {70, 0, 30}, 1000, cil.data());
        EXPECT_EQ(cil[1], 0.0);
    }
}

TEST_F(Simulace, ObrovskyVzorekDaKazdyBehJakoJedinyVypocet) {
    // With 10^13 respondents the shares move by about 1e-7 points: no seat changes.
    for (int metoda = 0; metoda < PocetMetod; ++metoda) {
        SCOPED_TRACE(Metody[metoda].Klic);
        NahodneVolby(volby, 14, 20, 40 + metoda);
        // Every share entered and slightly uneven: equal shares (the parties left out share the
        // rest equally, and shares in hundredths meet often) tie exactly, and the least move of a
        // run breaks such a tie one way or the other. Apart by 1e-4 of a share, no quotient comes
        // within the runs' scatter of 1e-7 of another.
        for (int k = 1; k <= 14; ++k) {
            TKraj& kraj = volby.Kraje[k];
            kraj.Volicu = 100000 + 5000 * k, kraj.Ucast = 60;
            kraj.SpoctiProcenta(volby.PocetStran);
            for (int j = 0; j < volby.PocetStran; ++j) {
                const double nerovnost = std::fmod(std::sqrt(2.0) * (j + 1) + std::sqrt(3.0) * k, 1.0);
                kraj.Vysledky[j].ZadanaProcenta = kraj.Vysledky[j].Procenta * (1 - 1e-4 * nerovnost);
                kraj.Vysledky[j].JeZadana = true;
            }
        }
        TZadaniSimulace z = Zadani(500, 200, metoda, {5, 7});
        z.Respondentu = 1e13;
        auto jednou = std::make_unique<TVolby>(volby);
        ASSERT_TRUE(SpoctiVolby(*jednou, zpravy, IntToStr(200), z.Prahy, metoda));
        const TVysledekSimulace v = Simuluj(volby, z, 2);
        ASSERT_EQ(v.Behu, 500);
        ASSERT_EQ(v.Nespocteno, 0) << v.Zprava;
        for (int j = 0; j < volby.PocetStran; ++j) {
            EXPECT_EQ(v.Mandaty[j * 201 + jednou->Kraje[0].Vysledky[j].Mandaty], 500) << "strana " << j;
            EXPECT_EQ(v.Prosla[j], jednou->Strany[j].Prosla ? 500 : 0) << "strana " << j;
        }
    }
}

TEST_F(Simulace, StranaPresneNaPrahuProjdeZhrubaPolovinu) {
    // C's drawn share is Beta(50, 950), and P(Beta(a, b) ≥ x) = P(Bin(a + b − 1, x) ≤ a − 1), so C
    // passes 5 % with probability P(Bin(999, 0.05) ≤ 49) = 0.4826: a little under half, as the Beta
    // leans right of its median. 20,000 runs: standard error 0.0035, tolerance 4 of them.
    NastavStrany(volby, 3);
    NastavKraje(volby, {{100000, 100, {60, 35, 5}}});
    const TVysledekSimulace v = Simuluj(volby, Zadani(20000, 10, DHondt, {5, 7}), 2);
    ASSERT_EQ(v.Spoctenych(), 20000);
    EXPECT_NEAR(v.Prosla[2] / 20000.0, 0.4826, 4 * Odchylka(0.4826, 20000));
    EXPECT_EQ(v.Prosla[0], 20000);
    EXPECT_EQ(v.Prosla[1], 20000);
}

// Regions with fixed seats keep them in every run: region 1 votes only for A and has 1 seat, region 2
// only for B and has 9, so that every run gives A 1 and B 9 whatever the shares drawn (by their
// votes the two equal regions would have 5 seats each), and with the thresholds in each region too.
TEST_F(Simulace, BehyDeliPevneMandatyKraju) {
    constexpr std::int64_t N = 2000;
    for (const bool prahVKraji : {false, true}) {
        SCOPED_TRACE(prahVKraji);
        NastavStrany(volby, 2);
        NastavKraje(volby, {{100000, 100, {100, 0}}, {100000, 100, {0, 100}}});
        volby.Kraje[1].PevnychMandatu = 1;
        volby.Kraje[2].PevnychMandatu = 9;
        TZadaniSimulace z = Zadani(N, 10, DHondt, {5, 7});
        z.PrahVKraji = prahVKraji;
        const TVysledekSimulace v = Simuluj(volby, z, 2);
        ASSERT_EQ(v.Nespocteno, 0) << v.Zprava;
        EXPECT_EQ(v.Mandaty[0 * 11 + 1], N);
        EXPECT_EQ(v.Mandaty[1 * 11 + 9], N);
    }
}

// Two regions of 100,000 voters, all voting, with the same shares: A 48, B 47, C 4 and 1 % for
// parties off the list; 10 seats, so 5 in each region, d'Hondt, thresholds 5 and 7, n = 1000.
// On paper:
// - Both regions always get the national shares drawn, so A and B always pass, and in each region
//   the fifth seat goes to the larger of A/3 and B/3 (C's about 5 is below both, about 16):
//   A wins 6 seats and the majority exactly when A's share exceeds B's.
// - A/(A + B) is Beta(480, 470), so P(A > B) = P(Bin(949, 1/2) ≤ 479) = 0.62725.
// - C passes when its Beta(40, 960) share reaches 5 %: P(Bin(999, 0.05) ≤ 39) = 0.06065.
// - Majorities: A alone 0.62725, B alone 0.37275, A with B always; A with C no more often than A
//   alone, as C never wins a seat. The minimal winning coalitions are A alone and B alone: A with B
//   always has a majority, but never needs both.
class RucniPripad : public Simulace {
protected:
    void SetUp() override {
        NastavStrany(volby, 3);
        NastavKraje(volby, {{100000, 100, {48, 47, 4}}, {100000, 100, {48, 47, 4}}});
    }
};

TEST_F(RucniPripad, PravdepodobnostiJakoNaPapire) {
    constexpr std::int64_t N = 20000;
    TZadaniSimulace z = Zadani(N, 10, DHondt, {5, 7});
    z.SledovanaKoalice = {0, 2};
    const TVysledekSimulace v = Simuluj(volby, z, 2);
    ASSERT_EQ(v.Spoctenych(), N);
    // 4 standard errors of N runs.
    const double pA = 0.62725, pC = 0.06065;
    EXPECT_NEAR(v.Prosla[2] / double(N), pC, 4 * Odchylka(pC, N));
    EXPECT_NEAR(PstVetsiny(v, {0}), pA, 4 * Odchylka(pA, N));
    EXPECT_DOUBLE_EQ(PstVetsiny(v, {0}) + PstVetsiny(v, {1}), 1.0);
    EXPECT_DOUBLE_EQ(PstVetsiny(v, {0, 1}), 1.0);
    EXPECT_DOUBLE_EQ(PstVetsiny(v, {0, 2}), PstVetsiny(v, {0}));
    EXPECT_EQ(v.Nejvetsi[0] + v.Nejvetsi[1], N);
    EXPECT_EQ(v.Nejvetsi[0], static_cast<std::int64_t>(std::llround(PstVetsiny(v, {0}) * N)));
    // A wins 6 or 4 seats, with C's none.
    EXPECT_EQ(v.MandatyKoalice[6], v.Nejvetsi[0]);
    EXPECT_EQ(v.MandatyKoalice[4], v.Nejvetsi[1]);
    EXPECT_EQ(v.Mandaty[2 * 11 + 0], N);

    const TSeznamKoalic koalice = Koalice(v);
    ASSERT_EQ(koalice.Vypsane.size(), 2u);
    EXPECT_EQ(koalice.Celkem, 2);
    EXPECT_EQ(koalice.Vypsane[0].Strany, (std::vector<int>{0}));
    EXPECT_EQ(koalice.Vypsane[1].Strany, (std::vector<int>{1}));
    EXPECT_DOUBLE_EQ(koalice.Vypsane[0].Vetsina, PstVetsiny(v, {0}));
    EXPECT_DOUBLE_EQ(koalice.Vypsane[0].Minimalni, PstVetsiny(v, {0}));

    const TSouhrnRozdeleni a = SouhrnStrany(v, 0);
    EXPECT_EQ(a.Median, 6);
    EXPECT_EQ(a.Od, 4);
    EXPECT_EQ(a.Do, 6);
    EXPECT_NEAR(a.Prumer, 4 + 2 * PstVetsiny(v, {0}), 1e-12);
}

// The summary for a spreadsheet has the dialog's Czech headers and percent, as the results export;
// for programs the keys and fractions of tarnik-cli's JSON.
TEST_F(RucniPripad, SouhrnProTabulkuAProProgramy) {
    TZadaniSimulace z = Zadani(200, 10, DHondt, {5, 7});
    const TVysledekSimulace v = Simuluj(volby, z, 1);
    const double prosla = static_cast<double>(v.Prosla[0]) / 200;
    ASSERT_GT(prosla, 0.0);
    const std::string tabulka = CsvSimulace(v, "d´Hondt", CsvProTabulku);
    EXPECT_EQ(
        tabulka.rfind("\xEF\xBB\xBF"
                      "Běhů;Respondentů;Semínko;Metoda;Min. pro stranu %;Min. pro koalici %;Mandátů;"
                      "Rozptyl krajů %;Nespočteno;Minimálních koalic;Vypsáno koalic\r\n"
                      "200;1000;2024;d´Hondt;5;7;10;0;0;2;2\r\n\r\n"
                      "Strana;Podíl %;Průměr;Medián;90% interval od;90% interval do;Projde %;Největší %\r\n",
                      0),
        0u)
        << tabulka;
    // The dialog's decimals: shares and probabilities two, the mean seats one.
    const TSouhrnRozdeleni a = SouhrnStrany(v, 0);
    EXPECT_NE(tabulka.find("\r\nS0;48,00;" + FloatToStrF(a.Prumer, ffFixed, 5, 1, ',').ToUtf8() + ";"),
              std::string::npos)
        << tabulka;
    EXPECT_NE(tabulka.find(";" + FloatToStrF(100 * prosla, ffFixed, 5, 2, ',').ToUtf8() + ";"),
              std::string::npos)
        << tabulka;
    EXPECT_NE(tabulka.find("\r\nKoalice;Většina %;Minimální %\r\nS0;"), std::string::npos) << tabulka;
    const std::string programy = CsvSimulace(v, "dhondt", CsvProProgramy);
    EXPECT_EQ(
        programy.rfind("behu,respondentu,seminko,metoda,min_strany,min_koalice,mandatu,rozptyl_kraju,"
                       "nespocteno,koalic,vypsano_koalic\n200,1000,2024,dhondt,5,7,10,0,0,2,2\n\n"
                       "zkratka,pruzkum,prumer,median,interval90_od,interval90_do,prosla_pst,nejvetsi_pst\n",
                       0),
        0u)
        << programy;
    EXPECT_NE(programy.find("," + FloatToStr(prosla, '.').ToUtf8() + ","), std::string::npos) << programy;
    EXPECT_NE(programy.find("\nkoalice,vetsina_pst,minimalni_pst\nS0,"), std::string::npos) << programy;
}

TEST_F(Simulace, StejneSeminkoStejnyVysledekNaJednomIDvouVlaknech) {
    NahodneVolby(volby, 14, 26, 5);
    for (int k = 1; k <= 14; ++k)
        volby.Kraje[k].Volicu = 200000 + 10000 * k, volby.Kraje[k].Ucast = 55;
    TZadaniSimulace z = Zadani(3000, 200, 6, {5, 7});
    z.RozptylKraju = 0.2;
    z.SledovanaKoalice = {0, 1, 2};
    const TVysledekSimulace jedno = Simuluj(volby, z, 1);
    const TVysledekSimulace dve = Simuluj(volby, z, 2);
    const TVysledekSimulace tri = Simuluj(volby, z, 3);
    ASSERT_EQ(jedno.Behu, 3000);
    EXPECT_TRUE(jedno == dve);
    EXPECT_TRUE(jedno == tri);
    EXPECT_TRUE(jedno.Vetsiny.Spocteny);
    EXPECT_FALSE(jedno.Vetsiny.Strany.empty());
    z.Seminko += 1;
    EXPECT_FALSE(Simuluj(volby, z, 2).Mandaty == jedno.Mandaty);
}

TEST_F(Simulace, BlokyBehuDajiDohromadyCelouSimulaci) {
    // Blocks of unequal lengths, one empty, written as text and put together in scrambled order.
    // Under Hare's quota with thresholds of 0 too many parties win seats for the coalitions to be
    // counted: both ways the sum must be Simuluj's result to the last count.
    NahodneVolby(volby, 14, 26, 11);
    for (int k = 1; k <= 14; ++k)
        volby.Kraje[k].Volicu = 200000 + 10000 * k, volby.Kraje[k].Ucast = 55;
    const std::vector<std::pair<std::int64_t, std::int64_t>> rozsahy = {
        {700, 1000}, {0, 1}, {1, 333}, {333, 333}, {333, 700}};
    for (const bool koaliceSpocteny : {true, false}) {
        SCOPED_TRACE(koaliceSpocteny ? "prahy 5 a 7 %" : "prahy 0 %");
        TZadaniSimulace z = koaliceSpocteny ? Zadani(1000, 200, 6, {5, 7}) : Zadani(1000, 200, 5, {0, 0});
        z.RozptylKraju = 0.2;
        z.SledovanaKoalice = {0, 1, 2};
        const TVysledekSimulace cela = Simuluj(volby, z, 2);
        ASSERT_EQ(cela.Vetsiny.Spocteny, koaliceSpocteny);
        std::vector<std::string> bloky;
        for (const auto& [od, po] : rozsahy) {
            const TVysledekSimulace blok = SimulujBehy(volby, z, od, po);
            ASSERT_EQ(blok.Behu, po - od);
            bloky.push_back(ZapisBlok(blok, od));
        }
        std::string chyba;
        const std::optional<TVysledekSimulace> slozena = SlozBloky(volby, z, bloky, chyba);
        ASSERT_TRUE(slozena) << chyba;
        EXPECT_TRUE(*slozena == cela);
    }
}

TEST_F(Simulace, BlokyJineSimulaceNeboNeuplneOdmitne) {
    NahodneVolby(volby, 14, 20, 12);
    for (int k = 1; k <= 14; ++k)
        volby.Kraje[k].Volicu = 300000, volby.Kraje[k].Ucast = 60;
    const TZadaniSimulace z = Zadani(100, 200, DHondt, {5, 7});
    TZadaniSimulace jineSeminko = z;
    jineSeminko.Seminko += 1;
    auto blok = [&](std::int64_t od, std::int64_t po, const TZadaniSimulace& zadani) {
        return ZapisBlok(SimulujBehy(volby, zadani, od, po), od);
    };
    const std::string pokryti = "Bloky nepokrývají běhy 0 až 99 právě jednou.";
    struct TPripad {
        const char* nazev;
        std::vector<std::string> bloky;
        std::string chyba;
    };
    const std::vector<TPripad> pripady = {
        {"chybí konec", {blok(0, 60, z)}, pokryti},
        {"mezera", {blok(0, 40, z), blok(60, 100, z)}, pokryti},
        {"překryv", {blok(0, 60, z), blok(40, 100, z)}, pokryti},
        {"blok dvakrát", {blok(0, 50, z), blok(50, 100, z), blok(50, 100, z)}, pokryti},
        {"jiné semínko",
         {blok(0, 50, z), blok(50, 100, jineSeminko)},
         "Blok 2 není výsledkem této simulace."},
        {"poškozený text", {blok(0, 100, z).substr(0, 40)}, "Blok 1 není výsledkem této simulace."},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        std::string chyba;
        EXPECT_FALSE(SlozBloky(volby, z, p.bloky, chyba));
        EXPECT_EQ(chyba, p.chyba);
    }
}

TEST_F(Simulace, ZastaveniNechaUcelenyCastecnyVysledek) {
    NahodneVolby(volby, 14, 20, 9);
    for (int k = 1; k <= 14; ++k)
        volby.Kraje[k].Volicu = 300000, volby.Kraje[k].Ucast = 60;
    TZadaniSimulace z = Zadani(MaxBehu, 200, DHondt, {5, 7});
    std::atomic<std::int64_t> hotovo{0};
    std::stop_source zastav;
    TVysledekSimulace castecny;
    {
        std::jthread vlakno([&] { castecny = Simuluj(volby, z, 2, zastav.get_token(), &hotovo); });
        while (hotovo.load() < 1000)
            std::this_thread::yield();
        zastav.request_stop();
    }
    ASSERT_GE(castecny.Behu, 1000);
    ASSERT_LT(castecny.Behu, MaxBehu);
    EXPECT_EQ(castecny.Behu, hotovo.load());
    for (int j = 0; j < volby.PocetStran; ++j) {
        std::int64_t soucet = 0;
        for (int m = 0; m <= 200; ++m)
            soucet += castecny.Mandaty[j * 201 + m];
        EXPECT_EQ(soucet, castecny.Spoctenych());
    }
    // The runs counted are runs 0 … Behu − 1: a simulation of that many gives the same.
    z.Behu = castecny.Behu;
    TVysledekSimulace cely = Simuluj(volby, z, 1);
    cely.Zadani.Behu = MaxBehu;
    EXPECT_TRUE(cely == castecny);
}

// The counts of coalitions against counting every run by hand: random runs of 2 to 16 seat holders
// among 20 parties, a cache small enough to go into the tables again and again, and the runs split
// between two counters that meet the parties in other orders, as threads do.
TEST(PocitadloKoalic, PocitaJakoKazdyBehZvlast) {
    std::mt19937 nahoda(31);
    for (int pripad = 0; pripad < 6; ++pripad) {
        SCOPED_TRACE("případ " + std::to_string(pripad));
        const int mandatu = 10 + pripad * 37;
        std::vector<std::vector<int>> behy;
        TPocitadloKoalic prvni(mandatu, 64), druhe(mandatu, 64);
        for (int beh = 0; beh < 400; ++beh) {
            std::vector<int> mandaty(24, 0);
            const int drzitelu = 2 + static_cast<int>(nahoda() % 15);
            int zbyva = mandatu;
            for (int i = 0; i < drzitelu && zbyva > 0; ++i) {
                // Parties 0 … 19 only: sets with the others hold what they hold without them.
                const int strana = static_cast<int>(nahoda() % 20);
                const int m = 1 + static_cast<int>(nahoda() % std::max(1, zbyva / 2));
                if (mandaty[strana] > 0) continue;
                mandaty[strana] = m;
                zbyva -= m;
            }
            (beh < 150 ? prvni : druhe).Zapocti(mandaty.data(), 24);
            behy.push_back(mandaty);
        }
        TVysledekSimulace v;
        v.Behu = static_cast<std::int64_t>(behy.size());
        v.Vetsiny.Pricti(druhe.Vysledek());
        v.Vetsiny.Pricti(prvni.Vysledek());
        ASSERT_TRUE(v.Vetsiny.Spocteny);
        const auto vetsin = [&](std::uint32_t mnozina, bool minimalni) {
            std::int64_t pocet = 0;
            for (const std::vector<int>& mandaty : behy) {
                int soucet = 0, nejmene = mandatu;
                bool vsichniMaji = true;
                for (int j = 0; j < 24; ++j)
                    if ((mnozina >> j) & 1u) {
                        soucet += mandaty[j];
                        nejmene = std::min(nejmene, mandaty[j]);
                        vsichniMaji = vsichniMaji && mandaty[j] > 0;
                    }
                const bool vetsina = 2 * soucet > mandatu;
                pocet += minimalni ? vetsina && vsichniMaji && 2 * (soucet - nejmene) <= mandatu : vetsina;
            }
            return pocet;
        };
        const auto strany = [](std::uint32_t mnozina) {
            std::vector<int> s;
            for (int j = 0; j < 24; ++j)
                if ((mnozina >> j) & 1u) s.push_back(j);
            return s;
        };
        for (int pokus = 0; pokus < 300; ++pokus) {
            const std::uint32_t mnozina = nahoda() & 0xFFFFFFu;
            ASSERT_EQ(v.Vetsiny.Vetsin(strany(mnozina)), vetsin(mnozina, false)) << mnozina;
        }
        const TSeznamKoalic koalice = Koalice(v, 0.0);
        std::int64_t minimalnich = 0;
        for (const TKoalice& k : koalice.Vypsane) {
            std::uint32_t mnozina = 0;
            for (int j : k.Strany)
                mnozina |= 1u << j;
            EXPECT_EQ(std::llround(k.Minimalni * v.Behu), vetsin(mnozina, true));
            EXPECT_EQ(std::llround(k.Vetsina * v.Behu), vetsin(mnozina, false));
            minimalnich += vetsin(mnozina, true);
        }
        // Each run has its minimal winning coalitions, all of them listed when there are few enough.
        std::int64_t vBezich = 0;
        for (const std::vector<int>& mandaty : behy) {
            std::uint32_t drzitele = 0;
            for (int j = 0; j < 24; ++j)
                if (mandaty[j] > 0) drzitele |= 1u << j;
            for (std::uint32_t t = drzitele; t != 0; t = (t - 1) & drzitele) {
                int soucet = 0, nejmene = mandatu;
                for (int j = 0; j < 24; ++j)
                    if ((t >> j) & 1u) soucet += mandaty[j], nejmene = std::min(nejmene, mandaty[j]);
                vBezich += 2 * soucet > mandatu && 2 * (soucet - nejmene) <= mandatu;
            }
        }
        if (koalice.Celkem <= MaxVypsanychKoalic) {
            EXPECT_EQ(minimalnich, vBezich);
        }
    }
}

// Many lists sharing few seats: every run gives seats to another set of parties. The memory of the
// counts stays within its bound whatever the number of runs; more seat holders than counted turn
// the counting off and give the memory back.
TEST(PocitadloKoalic, PametNerosteSPoctemBehu) {
    // The tables of 2^20 sets and the cache of 2^17 entries, with room for the cache's bookkeeping.
    constexpr std::size_t Mez = (std::size_t{1} << 20) * 12 + (std::size_t{1} << 17) * 8 + (8u << 20);
    std::mt19937 nahoda(5);
    TPocitadloKoalic pocitadlo(16);
    std::size_t poTisici = 0;
    for (int beh = 1; beh <= 20000; ++beh) {
        std::vector<int> mandaty(20, 0);
        for (int sedadlo = 0; sedadlo < 16; ++sedadlo)
            ++mandaty[nahoda() % 20];
        pocitadlo.Zapocti(mandaty.data(), 20);
        if (beh == 1000) poTisici = pocitadlo.Pamet();
        ASSERT_LE(pocitadlo.Pamet(), Mez) << "běh " << beh;
    }
    EXPECT_LE(pocitadlo.Pamet(), poTisici + (std::size_t{1} << 20));
    EXPECT_TRUE(pocitadlo.Vysledek().Spocteny);
    // A twenty-first party with seats ends the counting.
    std::vector<int> mandaty(21, 0);
    mandaty[20] = 16;
    pocitadlo.Zapocti(mandaty.data(), 21);
    EXPECT_FALSE(pocitadlo.Vysledek().Spocteny);
    EXPECT_LE(pocitadlo.Pamet(), std::size_t{1} << 16);
}

// Twenty lists at 5 % each and a threshold of 7 %, which lets through about half of them in a run:
// the minimal winning coalitions are listed, the most probable first, at most MaxVypsanychKoalic of
// them and the rest counted; the probability of any set stays exact.
TEST_F(Simulace, MinimalniKoaliceSeVypisujiSeStropem) {
    NastavStrany(volby, 20);
    NastavKraje(volby,
                {{500000, 60, std::vector<double>(20, 5.0)}, {500000, 60, std::vector<double>(20, 5.0)}});
    const TVysledekSimulace v = Simuluj(volby, Zadani(2000, 200, DHondt, {7, 7}), 2);
    ASSERT_EQ(v.Spoctenych(), 2000) << v.Zprava;
    ASSERT_TRUE(v.Vetsiny.Spocteny);
    const TSeznamKoalic koalice = Koalice(v);
    ASSERT_FALSE(koalice.Vypsane.empty());
    EXPECT_LE(std::ssize(koalice.Vypsane), MaxVypsanychKoalic);
    for (std::size_t i = 0; i < koalice.Vypsane.size(); ++i) {
        const TKoalice& k = koalice.Vypsane[i];
        EXPECT_GE(k.Minimalni, 0.01);
        EXPECT_GE(k.Vetsina, k.Minimalni);
        EXPECT_DOUBLE_EQ(k.Vetsina, PstVetsiny(v, k.Strany));
        if (i > 0) {
            EXPECT_LE(k.Minimalni, koalice.Vypsane[i - 1].Minimalni);
        }
    }
    const TSeznamKoalic vsechny = Koalice(v, 0.0);
    EXPECT_EQ(std::ssize(vsechny.Vypsane), MaxVypsanychKoalic);
    EXPECT_GT(vsechny.Celkem, MaxVypsanychKoalic);
    EXPECT_EQ(vsechny.Vypsane.front().Strany, koalice.Vypsane.front().Strany);
}

} // namespace
