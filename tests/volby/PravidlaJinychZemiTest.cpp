// The rules that other countries' laws need: regions with fixed seats, the thresholds in each region,
// lists exempt from the thresholds, the Slovak quota over the whole country and votes for no list.
// Every expected count is worked out by hand in the case's description.

#include "VolbyVPameti.h"

#include "platforma/Cisla.h"
#include "volby/ScitaciMetoda.h"
#include "volby/Vypocet.h"

#include <numeric>

namespace {

const int DHondt = *IndexMetody("dhondt");
const int HagenbachBischoff = *IndexMetody("hagenbach-bischoff");

class PravidlaJinychZemi : public VolbyVPameti {
protected:
    // The regions of `kraje` with their fixed seats `pevnych` (none when empty).
    void Priprav(int stran, const std::vector<TZadanyKraj>& kraje, const std::vector<int>& pevnych = {}) {
        VynulujKraje(volby);
        for (TStrana& strana : volby.Strany)
            strana = TStrana{};
        NastavStrany(volby, stran);
        NastavKraje(volby, kraje);
        for (std::size_t k = 0; k < pevnych.size(); ++k)
            volby.Kraje[k + 1].PevnychMandatu = pevnych[k];
    }

    std::optional<TChyba> Spocti(const TPravidla& pravidla) {
        return ::Spocti(volby, pravidla, losovani, vysledek);
    }

    std::vector<int> MandatyKraje(int k) const {
        return std::vector<int>(vysledek.Kraje[k].Mandaty, vysledek.Kraje[k].Mandaty + volby.PocetStran);
    }
    std::vector<int> PridelenoKrajum() const {
        std::vector<int> prideleno;
        for (int k = 1; k < volby.PocetKraju; ++k)
            prideleno.push_back(vysledek.Kraje[k].Prideleno);
        return prideleno;
    }
    std::vector<bool> Prosla(const bool* prosla) const {
        return std::vector<bool>(prosla, prosla + volby.PocetStran);
    }
};

// The regions get the seats their file fixes, whatever their votes, under every method that divides
// seats in the regions; the four-seat minimum does not apply.
TEST_F(PravidlaJinychZemi, KrajeMajiPevneMandatyKazdouMetodou) {
    struct Pripad {
        const char* popis;
        std::vector<TZadanyKraj> kraje;
        std::vector<int> pevnych;
    };
    const Pripad pripady[] = {
        {"nejlidnatější kraj má nejméně mandátů",
         {{1000, 60, {50, 30}}, {9000, 60, {40, 40}}, {3000, 60, {30, 50}}},
         {7, 2, 3}},
        {"jeden kraj", {{5000, 70, {55, 25}}}, {9}},
        {"tři kraje po jednom mandátu, méně než minimum čtyř",
         {{1000, 50, {50, 30}}, {2000, 50, {40, 40}}, {3000, 50, {30, 50}}},
         {1, 1, 1}},
    };
    for (const Pripad& p : pripady) {
        const int mandatu = std::accumulate(p.pevnych.begin(), p.pevnych.end(), 0);
        for (int m = 0; m < PocetMetod; ++m) {
            if (Metody[m].Krajum == TMandatyKrajum::Zadne) continue;
            SCOPED_TRACE(std::string(p.popis) + ", " + Metody[m].Klic);
            Priprav(3, p.kraje, p.pevnych);
            ASSERT_EQ(Spocti({.Mandatu = mandatu, .Prahy{0, 0}, .Metoda = m}), std::nullopt);
            EXPECT_EQ(PridelenoKrajum(), p.pevnych);
            const std::vector<int> celkem = MandatyKraje(0);
            EXPECT_EQ(std::accumulate(celkem.begin(), celkem.end(), 0), mandatu);
            if (Metody[m].Zbyle != TZbyleMandaty::Zadne) continue;
            for (int k = 1; k < volby.PocetKraju; ++k) {
                const std::vector<int> vKraji = MandatyKraje(k);
                EXPECT_EQ(std::accumulate(vKraji.begin(), vKraji.end(), 0), p.pevnych[k - 1]) << k;
            }
        }
    }
}

// Parliament's seats must be the regions' sum; the message names the sum.
TEST_F(PravidlaJinychZemi, JinyPocetPoslancuNezSoucetPevnychJeOdmitnut) {
    Priprav(2, {{1000, 60, {50}}, {2000, 60, {50}}}, {4, 6});
    for (const int mandatu : {9, 11, 200}) {
        SCOPED_TRACE(mandatu);
        const std::optional<TChyba> chyba = Spocti({.Mandatu = mandatu, .Metoda = DHondt});
        ASSERT_TRUE(chyba);
        EXPECT_EQ(chyba->Kod, TKodChyby::MandatyNeodpovidajiObvodum);
        EXPECT_EQ(Oznameni(*chyba).Text,
                  "Kraje tohoto rozdělení mají pevný počet mandátů, dohromady 10. Počet "
                  "poslanců proto musí být 10, ne " +
                      std::to_string(mandatu) + ".");
    }
    EXPECT_EQ(Spocti({.Mandatu = 10, .Metoda = DHondt}), std::nullopt);
    EXPECT_EQ(PridelenoKrajum(), (std::vector<int>{4, 6}));
}

// The thresholds in each region: a list just above them in one region and just below in another
// takes part only where it reached them; nationally the same votes keep it out everywhere.
TEST_F(PravidlaJinychZemi, PrahVKrajiRozhodujeOUcastiVKazdemKraji) {
    // Region 1 (10 seats): quotients S0 50, 25, 16.7, 12.5, 10 | S1 39, 19.5, 13, 9.75 | S2 11: 5, 4, 1.
    // Region 2 (30 seats): S2 has 4.9 %, above the 30th quotient of S0 and S1 (about 3.2), below 5 %.
    // Nationally S2 has (1000 × 11 + 100000 × 4.9) ÷ 101000 = 4.96 %.
    const std::vector<TZadanyKraj> kraje = {{1000, 100, {50, 39, 11}}, {100000, 100, {50, 45.1, 4.9}}};
    // Without S2, region 1's tenth seat is S0's 8.3. Taking part in region 2, S2 would win its 20th
    // seat: 19 quotients of S0 and S1 exceed 4.9.
    struct Pripad {
        const char* popis;
        double prah;
        bool prahVKraji;
        std::vector<bool> prosla1, prosla2, prosla;
        std::vector<int> mandatyKraje1;
        int mandatuS2Kraj2;
    };
    const Pripad pripady[] = {
        {"v krajích", 5, true, {true, true, true}, {true, true, false}, {true, true, true}, {5, 4, 1}, 0},
        {"celostátně", 5, false, {true, true, false}, {true, true, false}, {true, true, false}, {6, 4, 0}, 0},
        {"bez prahu", 0, true, {true, true, true}, {true, true, true}, {true, true, true}, {5, 4, 1}, 1},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        Priprav(3, kraje, {10, 30});
        const TPravidla pravidla{
            .Mandatu = 40, .Prahy{p.prah, p.prah}, .Metoda = DHondt, .PrahVKraji = p.prahVKraji};
        ASSERT_EQ(Spocti(pravidla), std::nullopt);
        EXPECT_EQ(Prosla(vysledek.ProslaV(1)), p.prosla1);
        EXPECT_EQ(Prosla(vysledek.ProslaV(2)), p.prosla2);
        EXPECT_EQ(Prosla(vysledek.Prosla), p.prosla);
        EXPECT_EQ(MandatyKraje(1), p.mandatyKraje1);
        EXPECT_EQ(vysledek.Kraje[2].Mandaty[2], p.mandatuS2Kraj2);
    }
}

// Where fewer than two lists reach the thresholds in a region, they go down there alone; under every
// method the lists that did not take part in a region win nothing there.
TEST_F(PravidlaJinychZemi, PrahySeSnizujiVKazdemKrajiZvlast) {
    // Region 1: only S0 reaches 5 %; at 2 % S1 and S2 (2 % each) reach it, S3 (0) does not.
    // Region 2: S0, S1 and S2 pass at 5 %; S3 with 4 % does not.
    const std::vector<TZadanyKraj> kraje = {{10000, 100, {96, 2, 2, 0}}, {10000, 100, {40, 30, 26, 4}}};
    for (int m = 0; m < PocetMetod; ++m) {
        SCOPED_TRACE(Metody[m].Klic);
        Priprav(4, kraje);
        ASSERT_EQ(Spocti({.Mandatu = 20, .Prahy{5, 7}, .Metoda = m, .PrahVKraji = true}), std::nullopt);
        EXPECT_EQ(Prosla(vysledek.ProslaV(1)), (std::vector<bool>{true, true, true, false}));
        EXPECT_EQ(Prosla(vysledek.ProslaV(2)), (std::vector<bool>{true, true, true, false}));
        EXPECT_EQ(vysledek.Kraje[0].Mandaty[3], 0);
    }
    // Nationally S3 has 2 %, below 5 %, and S1 16 %: the national thresholds do not go down.
    Priprav(4, kraje);
    ASSERT_EQ(Spocti({.Mandatu = 20, .Prahy{5, 7}, .Metoda = DHondt}), std::nullopt);
    EXPECT_EQ(vysledek.Snizeni, 0);
}

// A list exempt from the thresholds takes part whatever its share, and the lowering counts only the
// lists that reached the thresholds.
TEST_F(PravidlaJinychZemi, ListinaBezPrahuSeUcastniDeleni) {
    struct Pripad {
        const char* popis;
        std::vector<double> procenta;
        bool bezPrahu;
        bool prahVKraji;
        std::vector<bool> prosla;
        int snizeni;
        int mandatuS2;
    };
    // 200 seats by d'Hondt: the 200th quotient lies near 100 ÷ 201 = 0.4975 %, so 0.6 % wins a seat.
    const Pripad pripady[] = {
        {"osvobozená s 0,6 %", {60, 39.4, 0.6}, true, false, {true, true, true}, 0, 1},
        {"osvobozená s 0,6 %, práh v kraji", {60, 39.4, 0.6}, true, true, {true, true, true}, 0, 1},
        {"bez osvobození", {60, 39.4, 0.6}, false, false, {true, true, false}, 0, 0},
        {"osvobozená se nepočítá mezi dvě, které prošly: práh klesne na 2 %",
         {97.4, 2, 0.6},
         true,
         false,
         {true, true, true},
         3,
         1},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        Priprav(3, {{100000, 100, p.procenta}}, {200});
        volby.Strany[2].BezPrahu = p.bezPrahu;
        ASSERT_EQ(Spocti({.Mandatu = 200, .Prahy{5, 7}, .Metoda = DHondt, .PrahVKraji = p.prahVKraji}),
                  std::nullopt);
        EXPECT_EQ(Prosla(vysledek.Prosla), p.prosla);
        EXPECT_EQ(p.prahVKraji ? 0 : vysledek.Snizeni, p.snizeni);
        EXPECT_EQ(vysledek.Kraje[0].Mandaty[2], p.mandatuS2);
    }
}

// The shares of a region may sum to less than 100: the rest are votes for no list (blank votes in
// some laws), which count in the valid votes that the thresholds measure but win nothing.
TEST_F(PravidlaJinychZemi, ZbytekDoStaJsouHlasyProZadnouListinu) {
    // S2 has 4.8 % of the valid votes (5.06 % of the lists' 94.8 %): below 5 %.
    Priprav(3, {{100000, 100, {50, 40, 4.8}}}, {10});
    ASSERT_EQ(Spocti({.Mandatu = 10, .Prahy{5, 7}, .Metoda = DHondt}), std::nullopt);
    EXPECT_EQ(Prosla(vysledek.Prosla), (std::vector<bool>{true, true, false}));
    EXPECT_DOUBLE_EQ(vysledek.Kraje[0].Procenta[2], 4.8);
    // Quotients S0 50, 25, 16.7, 12.5, 10, 8.3 | S1 40, 20, 13.3, 10, 8: 10 seats are 6 + 4; the blank
    // 5.2 % takes none.
    EXPECT_EQ(MandatyKraje(0), (std::vector<int>{6, 4, 0}));

    // The Slovak quota is formed from the passing lists' votes alone: 90000 ÷ 11 rounded up = 8182;
    // S0 50000 = 6 quotas + 908, S1 40000 = 4 quotas + 7272: 10 seats, none left.
    ASSERT_EQ(Spocti({.Mandatu = 10, .Prahy{5, 7}, .Metoda = HagenbachBischoff}), std::nullopt);
    EXPECT_EQ(MandatyKraje(0), (std::vector<int>{6, 4, 0}));
}

// The Slovak quota over the whole country with its coalition thresholds 7 / 7 / 10: the regions
// elect nobody, not even when their seats are fixed, and the four-seat minimum does not apply.
TEST_F(PravidlaJinychZemi, HagenbachBischoffSPrahy7710) {
    const TPrahy prahy = *PrahyPolozek(*IndexPolozkyMinima("5", false), *IndexPolozkyMinima("7/7/10", true));
    EXPECT_EQ(prahy, (TPrahy{5, 7, 7, 10}));
    // Nationally: S0 55 %, S1 (coalition of 3) 8 %, S2 (coalition of 4) 9.5 %, S3 27.5 %.
    // Passing: S0, S1, S3 with 90.5 % of 3000 votes = 2715 (1650 + 240 + 825); quota 2715 ÷ 6 up = 453:
    // S0 3 + 291, S1 0 + 240, S3 1 + 372: 4 whole quotas, the fifth seat to S3's remainder 372.
    for (const bool pevne : {false, true}) {
        SCOPED_TRACE(pevne ? "pevné mandáty krajů" : "mandáty podle hlasů");
        Priprav(4, {{1000, 100, {55, 8, 9.5, 27.5}}, {2000, 100, {55, 8, 9.5, 27.5}}},
                pevne ? std::vector<int>{2, 3} : std::vector<int>{});
        volby.Strany[1].Koalice = volby.Strany[2].Koalice = true;
        volby.Strany[1].ClenuKoalice = 3;
        volby.Strany[2].ClenuKoalice = 4;
        ASSERT_EQ(Spocti({.Mandatu = 5, .Prahy = prahy, .Metoda = HagenbachBischoff}), std::nullopt);
        EXPECT_EQ(Prosla(vysledek.Prosla), (std::vector<bool>{true, true, false, true}));
        EXPECT_EQ(MandatyKraje(0), (std::vector<int>{3, 0, 0, 2}));
        EXPECT_EQ(MandatyKraje(1), (std::vector<int>{0, 0, 0, 0}));
        EXPECT_EQ(PridelenoKrajum(), (std::vector<int>{0, 0}));
    }
}

} // namespace
