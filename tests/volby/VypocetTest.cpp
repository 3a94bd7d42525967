/*
 * Checks how turnout, region seats, party shares and thresholds turn into a result, and how bad
 * input is refused. A test fills the fixture's volby through NastavStrany and NastavKraje, runs
 * the computation and reads the outcome back from the same volby, where Kraje[0] holds the
 * country's totals and the regions start at index 1. Refusals are checked by the message that
 * reaches zpravy and by the old result staying in place. Tables of cases share one volby, so their
 * loops set it up again before each computation.
 */
#include "VolbyVPameti.h"

#include "platforma/Cisla.h"
#include "volby/ScitaciMetoda.h"
#include "volby/Vypocet.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace {

AnsiString A(const char* text) {
    return AnsiString::Ascii(text);
}

// An index into Metody, the same numbering the loops over PocetMetod use.
constexpr int DHondt = 1;

class Vypocet : public VolbyVPameti {
protected:
    // The number of seats goes in as text, so parsing it is part of what the tests exercise. The
    // thresholds are 5 % for a party and 7 % for a coalition; tests that need others call
    // SpoctiVolby directly.
    bool Spocti(TVolby& v, TZpravy& z, const char* mandatu, int metoda = DHondt) {
        return SpoctiVolby(v, z, A(mandatu), TPrahy{5, 7}, metoda);
    }
};

// The product is cut to a whole number, not rounded: 1000000 voters at 5 % give a hair under
// 50000, hence 49999, while at 70 % the product comes out as exactly 700000. Dividing by 100
// instead would give 50000 and fail here.
TEST_F(Vypocet, HlasyKrajeZUcastiAVolicu) {
    // The extended 0.01 lies below 0.01, so most turnouts lose one vote.
    struct Pripad {
        int volicu;
        double ucast;
        int hlasu;
    };
    const Pripad pripady[] = {
        {1000000, 5, 49999},   {1000000, 10, 99999},    {1000000, 20, 199999}, {1000000, 60, 599999},
        {1000000, 70, 700000}, {1000000, 100, 1000000}, {100, 60, 59},         {100, 5, 4},
    };
    NastavStrany(volby, 2);
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.volicu << " voličů, účast " << p.ucast);
        NastavKraje(volby, {{p.volicu, p.ucast, {}}});
        ASSERT_TRUE(Spocti(volby, zpravy, "4"));
        EXPECT_EQ(volby.Kraje[1].Hlasu, p.hlasu);
    }
}

// Each region's votes cover 14 whole quotas, 196 seats together. The remainders are equal, so the
// four seats left go to the first four regions in their order.
TEST_F(Vypocet, CtrnactStejnychKrajuDostanouZbyleMandatyPodlePoradi) {
    NastavStrany(volby, 3);
    NastavKraje(volby, std::vector<TZadanyKraj>(14, {1000000, 60, {50, 30}}));
    ASSERT_TRUE(Spocti(volby, zpravy, "200"));

    for (int k = 1; k <= 14; ++k)
        EXPECT_EQ(volby.Kraje[k].Hlasu, 599999);
    EXPECT_EQ(MandatuKraju(volby), (std::vector<int>{15, 15, 15, 15, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14}));
    EXPECT_EQ(volby.Kraje[0].Mandatu, 200);
    // 599999 votes of 1000000 voters in each region. The stored turnout keeps the lost vote; only
    // the text with two decimals below rounds it to 60,00.
    EXPECT_NEAR(volby.Kraje[0].Ucast, 59.9999, 1e-12);
    EXPECT_EQ(FloatToStrF(volby.Kraje[0].Ucast, ffFixed, 5, 2, ','), A("60,00"));
}

TEST_F(Vypocet, MaleKrajeBerouMandatyOdKrajuSNejmensimZbytkem) {
    NastavStrany(volby, 2);
    // 800000 votes for 40 seats make a quota of 20000, with remainders 10000, 15000, 15000 and 0.
    // Giving a seat away raises a region's remainder by a quota, so region 2 goes from -5000 to
    // 15000 and the next seat comes from region 4.
    NastavKraje(volby, {{310000, 100, {}}, {255000, 100, {}}, {15000, 100, {}}, {220000, 100, {}}});

    ASSERT_TRUE(Spocti(volby, zpravy, "40"));

    // Quotients 15, 12, 0, 11; the 39th and 40th seats go to regions 2 and 3, then region 3 takes
    // one seat each from regions 2 (remainder -5000), 4 (0) and 1 (10000).
    EXPECT_EQ(MandatuKraju(volby), (std::vector<int>{14, 12, 4, 10}));
}

TEST_F(Vypocet, MinimumCtyrMandatuNaKraj) {
    NastavStrany(volby, 2);
    // A quota of 10000 gives 10, 1 and 1 seats. Both small regions then take three from the first,
    // which leaves it with exactly four, the tightest division that still works.
    NastavKraje(volby, {{100000, 100, {}}, {10000, 100, {}}, {10000, 100, {}}});

    ASSERT_TRUE(Spocti(volby, zpravy, "12"));
    EXPECT_EQ(MandatuKraju(volby), (std::vector<int>{4, 4, 4}));

    // 11 seats cannot give three regions four each: the user is told how many this division needs,
    // and the result shown stays.
    EXPECT_FALSE(Spocti(volby, zpravy, "11"));
    OcekavejZpravu("Každý kraj dostává nejméně 4 mandáty, proto toto rozdělení (krajů: 3) potřebuje alespoň "
                   "12 poslanců. Zvyšte počet poslanců, nebo zvolte rozdělení s menším počtem krajů.",
                   "Špatný vstup", MB_ICONERROR);
    EXPECT_EQ(MandatuKraju(volby), (std::vector<int>{4, 4, 4}));
    EXPECT_EQ(volby.Kraje[0].Mandatu, 12);
}

TEST_F(Vypocet, ProcentaNezadanychStranDeliZbytek) {
    struct Pripad {
        // Shares entered for the leading parties; the parties after them count as not entered and
        // split what is left to 100 equally. With {40, 30, 10} the other two get 20 / 2 = 10 each.
        // When all five are entered, a sum of 90 stays as it is and is not scaled up.
        std::vector<double> zadana;
        std::vector<double> procenta;
    };
    const Pripad pripady[] = {
        {{40, 30, 10}, {40, 30, 10, 10, 10}},
        {{60, 40}, {60, 40, 0, 0, 0}},
        {{20, 20, 20, 20, 10}, {20, 20, 20, 20, 10}},
        {{}, {20, 20, 20, 20, 20}},
        // 64 + 2^-47 + 2^-58 rounds to 64 in extended precision and stays 64 as a double, while a
        // plain double sum rounds it up to 64 + 2^-46; the other three then share 36 - 2^-46.
        {{64, std::ldexp(1.0, -47) + std::ldexp(1.0, -58)},
         {64, std::ldexp(1.0, -47) + std::ldexp(1.0, -58), 12, 12, 12}},
    };
    NastavStrany(volby, 5);
    for (const Pripad& p : pripady) {
        NastavKraje(volby, {{1000, 50, p.zadana}});
        volby.Kraje[1].SpoctiProcenta(volby.PocetStran);
        std::vector<double> procenta;
        for (int j = 0; j < 5; ++j)
            procenta.push_back(volby.Kraje[1].Vysledky[j].Procenta);
        // Exact equality is intended: the last case differs from a plain double sum only in the
        // lowest bits, which a tolerance would hide.
        EXPECT_EQ(procenta, p.procenta);
        VynulujKraje(volby);
    }
}

// Both thresholds drop by one point a round until two parties pass. With 86, 4.5, 6.5 and 3, where
// the third is a coalition, only the first passes at 5 and 7; at 4 and 6 the second and third pass
// too. With 100 and 0 it takes five reductions, to a threshold of 0, which a share of 0 meets.
TEST_F(Vypocet, PrahySeSnizujiDokudNeprojdouDveStrany) {
    struct Pripad {
        const char* popis;
        std::vector<double> procenta;
        // Zero-based indexes of the parties that are coalitions: {2} marks the third one.
        std::vector<int> koalice;
        std::vector<bool> prosla;
    };
    const Pripad pripady[] = {
        {"druhé kolo s prahy 4 a 6", {86, 4.5, 6.5, 3}, {2}, {true, true, true, false}},
        {"podíl rovný prahu projde, koalice se měří svým prahem", {89, 5, 6}, {2}, {true, true, false}},
        {"šesté kolo s prahem 0", {100, 0}, {}, {true, true}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        // Resets every slot, not just those the next case uses, so no coalition mark or Prosla is
        // left from the case before.
        for (TStrana& strana : volby.Strany)
            strana = TStrana{};
        NastavStrany(volby, static_cast<int>(p.procenta.size()), p.koalice);
        // With a single region, its shares are also the country's, which the thresholds are
        // compared with.
        NastavKraje(volby, {{1000, 100, p.procenta}});
        ASSERT_TRUE(Spocti(volby, zpravy, "10"));
        std::vector<bool> prosla;
        for (int j = 0; j < volby.PocetStran; ++j)
            prosla.push_back(volby.Strany[j].Prosla);
        EXPECT_EQ(prosla, p.prosla);
        VynulujKraje(volby);
    }
}

// Refused computations: each shows one box, and the election keeps the result it showed before.
TEST_F(Vypocet, OdmitnutyVypocetOznamiDuvodAVolbyNezmeni) {
    struct Pripad {
        const char* popis;
        // Runs after the valid base election is set up and spoils one thing in it; beze serves the
        // cases whose fault lies in the arguments.
        std::function<void()> uprava;
        const char* mandatu;
        std::optional<TPrahy> prahy;
        int metoda;
        std::string text;
        std::string titulek;
        int priznaky;
    };
    const auto beze = [] {};
    const std::string spatnyVstup = "Špatný vstup";
    const std::string mandatyNejsouCislo = "Počet poslanců musí být kladné číslo";
    const std::string vyberPrahy = "Vyberte minimální podíl hlasů pro strany i pro koalice.";
    const std::string prahNeniCislo = "Minimální podíl hlasů musí být číslo od 0 do 100.";
    const Pripad pripady[] = {
        {"nula poslanců", beze, "0", TPrahy{5, 7}, 1, mandatyNejsouCislo, spatnyVstup, MB_ICONERROR},
        {"prázdný počet", beze, "", TPrahy{5, 7}, 1, mandatyNejsouCislo, spatnyVstup, MB_ICONERROR},
        {"záporný počet", beze, "-3", TPrahy{5, 7}, 1, mandatyNejsouCislo, spatnyVstup, MB_ICONERROR},
        {"víc poslanců, než pole pojme", beze, "1000", TPrahy{5, 7}, 1, "Počet poslanců může být nejvýše 999.",
         spatnyVstup, MB_ICONERROR},
        {"text místo počtu", beze, "abc", TPrahy{5, 7}, 1, mandatyNejsouCislo, spatnyVstup, MB_ICONERROR},
        {"podíly přes 100",
         [&] {
             // 80 and 40 leave -20 for the third party, S2, and that is the share reported. The
             // name is cleared so that the message has to fall back on the region's number.
             NastavKraje(volby, {{1000, 50, {}}, {1000, 50, {80, 40}}});
             volby.Kraje[2].Nazev = AnsiString();
         },
         "10", TPrahy{5, 7}, 1,
         "V kraji č. 2 vychází podíl strany S2 mimo rozsah 0 až 100 %. Opravte zadaná procenta.", spatnyVstup,
         MB_ICONERROR},
        {"záporná účast",
         [&] {
             NastavKraje(volby, {{1000, 50, {}}, {1000, -5, {}}});
         },
         "10", TPrahy{5, 7}, 1, "Z účasti a počtu voličů kraje „Jižní“ nevychází platný počet hlasů.",
         spatnyVstup, MB_ICONERROR},
        {"účast nad rozsah hlasů",
         [&] {
             // 120 % of 2000000000 voters is 2.4 billion votes, above the 2147483647 that a 32-bit
             // int can hold.
             NastavKraje(volby, {{1000, 50, {}}, {2000000000, 120, {}}});
         },
         "10", TPrahy{5, 7}, 1, "Z účasti a počtu voličů kraje „Jižní“ nevychází platný počet hlasů.",
         spatnyVstup, MB_ICONERROR},
        {"bez voličů",
         [&] {
             NastavKraje(volby, {{0, 50, {}}, {0, 50, {}}});
         },
         "10", TPrahy{5, 7}, 1, "Kraje nemají žádné voliče, volby nelze spočítat.", spatnyVstup,
         MB_ICONERROR},
        {"méně hlasů než poslanců",
         [&] {
             NastavKraje(volby, {{1000, 0, {}}, {10, 50, {}}});
         },
         "10", TPrahy{5, 7}, 1, "Odevzdaných hlasů (5) je méně než poslanců (10), mandáty nelze rozdělit.",
         spatnyVstup, MB_ICONERROR},
        {"příliš málo hlasů na mandát",
         [&] {
             // 100 votes for 40 seats make 2.5 votes a seat, used as the whole number 2, and 100 /
             // 2 = 50 seats is more than there are to give.
             NastavKraje(volby, {{100, 100, {}}});
         },
         "40", TPrahy{5, 7}, 1,
         "Na jeden mandát připadá příliš málo hlasů: kraje by dostaly 50 mandátů, ale poslanců je jen 40. "
         "Snižte "
         "počet poslanců, nebo zvyšte účast či počet voličů.",
         spatnyVstup, MB_ICONERROR},
        {"nevybraný práh stran", beze, "10", PrahyPolozek(-1, 3), 1, vyberPrahy, spatnyVstup, MB_ICONERROR},
        {"nevybraný práh koalic", beze, "10", PrahyPolozek(2, -1), 1, vyberPrahy, spatnyVstup, MB_ICONERROR},
        {"práh není číslo", beze, "10", TPrahy{std::nan(""), 7}, 1, prahNeniCislo, spatnyVstup, MB_ICONERROR},
        {"práh nad 100", beze, "10", TPrahy{5, 150}, 1, prahNeniCislo, spatnyVstup, MB_ICONERROR},
        {"jediná strana", [&] { volby.PocetStran = 1; }, "10", TPrahy{5, 7}, 1,
         "Seznam stran musí obsahovat alespoň dvě strany.", spatnyVstup, MB_ICONERROR},
        {"žádná strana", [&] { volby.PocetStran = 0; }, "10", TPrahy{5, 7}, 1,
         "Seznam stran musí obsahovat alespoň dvě strany.", spatnyVstup, MB_ICONERROR},
        {"neznámá metoda", beze, "10", TPrahy{5, 7}, PocetMetod, "Neznámá metoda výpočtu.",
         "Chyba programu", MB_OK},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        NastavStrany(volby, 3);
        NastavKraje(volby, {{1000, 50, {}}, {1000, 50, {}}});
        // Set before uprava, which may clear it. Cases that call NastavKraje again rely on the
        // name surviving that call, since their messages quote it.
        volby.Kraje[2].Nazev = AnsiString::FromUtf8("Jižní");
        p.uprava();
        // An earlier result shown.
        volby.Kraje[0].Mandatu = 77;
        // These values must be written after uprava, which may rebuild the regions. They are ones
        // the computation would not produce here, such as -1 votes, so any write by a refused run
        // shows.
        volby.Kraje[0].Ucast = 33.0;
        volby.Kraje[1].Hlasu = -1;
        volby.Kraje[1].Vysledky[0].Mandaty = 5;
        volby.Kraje[0].Vysledky[0].Mandaty = 6;

        EXPECT_FALSE(SpoctiVolby(volby, zpravy, A(p.mandatu), p.prahy, p.metoda));

        OcekavejZpravu(p.text, p.titulek, p.priznaky);
        EXPECT_EQ(volby.Kraje[0].Mandatu, 77);
        EXPECT_EQ(volby.Kraje[0].Ucast, 33.0);
        EXPECT_EQ(volby.Kraje[1].Hlasu, -1);
        EXPECT_EQ(volby.Kraje[1].Vysledky[0].Mandaty, 5);
        EXPECT_EQ(volby.Kraje[0].Vysledky[0].Mandaty, 6);
        VynulujKraje(volby);
    }
}

TEST_F(Vypocet, KrajBezHlasuPostupujicichJeSpatnyVstup) {
    // Region 2 has seats but only the party that fails the threshold has votes there: no division
    // of its seats exists.
    NastavStrany(volby, 3);
    // The third party wins all of region 2 but has 1000 of 101000 votes in the country, about 1 %,
    // so it fails the 5 % threshold.
    NastavKraje(volby, {{100000, 100, {50, 50, 0}}, {1000, 100, {0, 0, 100}}});

    EXPECT_FALSE(Spocti(volby, zpravy, "10"));

    OcekavejZpravu("Postupující strany nemají v kraji č. 2 žádné hlasy, jeho mandáty proto nelze rozdělit.",
                   "Špatný vstup", MB_ICONERROR);
}

// Beyond 21,474,836 votes the country's 100 × votes and a region's hundredths of votes no longer
// fit in 32 bits.
// Five billion voters in three regions: the country's turnout is that of its regions.
TEST_F(Vypocet, VoliciRepublikyNad32Bitu) {
    NastavStrany(volby, 2);
    // Each region's voters still fit in a signed 32-bit int; only their sum does not.
    NastavKraje(volby, {{2000000000, 100, {60, 40}}, {2000000000, 100, {60, 40}}, {1000000000, 100, {60, 40}}});
    ASSERT_TRUE(Spocti(volby, zpravy, "200"));
    EXPECT_EQ(volby.Kraje[0].Volicu, 5000000000LL);
    // Each region loses a vote to the extended 0.01, so the turnout is a hair below 100.
    EXPECT_LE(volby.Kraje[0].Ucast, 100.0);
    EXPECT_GT(volby.Kraje[0].Ucast, 99.9999);
}

TEST_F(Vypocet, VelkeVolicstvoSePocitaSpravne) {
    NastavStrany(volby, 3);
    // 28 million votes in all, with a quota of 140000: 14 seats a region and four left over.
    NastavKraje(volby, std::vector<TZadanyKraj>(14, {2000000, 100, {50, 30, 20}}));
    for (int metoda = 0; metoda < PocetMetod; ++metoda) {
        SCOPED_TRACE(Metody[metoda].Nazev);
        ASSERT_TRUE(Spocti(volby, zpravy, "200", metoda));
        EXPECT_EQ(volby.Kraje[0].Ucast, 100.0);
        std::vector<int> mandatuKraju = MandatuKraju(volby);
        // The law of 2021 draws the four seats of the equal remainders among the regions.
        if (Metody[metoda].Krajum == TMandatyKrajum::KvotouRepubliky)
            std::sort(mandatuKraju.rbegin(), mandatuKraju.rend());
        // Methods that give regions no seats of their own leave these at 0, yet the parties'
        // national seats below must still add up to 200.
        if (Metody[metoda].Krajum == TMandatyKrajum::Zadne)
            EXPECT_EQ(mandatuKraju, std::vector<int>(14, 0));
        else
            EXPECT_EQ(mandatuKraju,
                      (std::vector<int>{15, 15, 15, 15, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14}));
        int celkem = 0;
        for (int mandaty : Mandaty(volby, 0))
            celkem += mandaty;
        EXPECT_EQ(celkem, 200);
    }

    // 40 million votes in one region: 2.8 and 1.2 billion hundredths.
    NastavStrany(volby, 2);
    NastavKraje(volby, {{40000000, 100, {70, 30}}});
    for (int metoda = 0; metoda < PocetMetod; ++metoda) {
        SCOPED_TRACE(Metody[metoda].Nazev);
        ASSERT_TRUE(Spocti(volby, zpravy, "10", metoda));
        EXPECT_EQ(volby.Kraje[1].Hlasu, 40000000);
        EXPECT_EQ(volby.Kraje[0].Ucast, 100.0);
        EXPECT_EQ(Mandaty(volby, 0), (std::vector<int>{7, 3}));
    }

    // A quota of 26.25 million votes: the large region gives the small one four seats, its
    // remainder growing by a quota with each, past 16,777,215.
    NastavKraje(volby, {{200000000, 100, {70, 30}}, {10000000, 100, {70, 30}}});
    // Region 1 holds seven quotas and 16.25 million votes over, so it also gets the eighth seat
    // and its remainder falls to -10 million. Four seats given away raise that to 95 million.
    ASSERT_TRUE(Spocti(volby, zpravy, "8", 1));
    EXPECT_EQ(MandatuKraju(volby), (std::vector<int>{4, 4}));
}

} // namespace
