// The shipped situation Volby2017.trk gives the official result of the 2017 Chamber election.

#include "DodanaData.h"

#include "platforma/Cisla.h"
#include "tools/VerejnaData.h"
#include "tools/Volby2017.h"
#include "volby/NacitaniDat.h"
#include "volby/ScitaciMetoda.h"
#include "volby/Situace.h"
#include "volby/Vypocet.h"

#include <map>
#include <vector>

namespace {

class Volby2017 : public DodanaData {
protected:
    void SetUp() override {
        DodanaData::SetUp();
        ASSERT_TRUE(NactiRozdeleni(volby, zpravy, rozdeleni)) << Zpravy();
        auto zmenRozdeleni = [this](int i) { return NactiKraje(volby, zpravy, volby.SouboryRozdeleni[i]); };
        ASSERT_TRUE(OtevriSituaci(volby, zpravy, AnsiString::Ascii(".\\Volby2017.trk"), rozdeleni, zmenRozdeleni, nastaveni))
            << Zpravy();
        // The file's thresholds are the items "5" and "10" of the threshold lists.
        ASSERT_EQ(nastaveni.MinStrany, 2);
        ASSERT_EQ(nastaveni.MinKoalice, 4);
        ASSERT_TRUE(SpoctiVolby(volby, zpravy, nastaveni.Poslancu, TPrahy{5, 10}, 1))
            << Zpravy();
        EXPECT_TRUE(zpravy.zobrazene.empty()) << Zpravy();
    }
    std::vector<AnsiString> rozdeleni;
    TNastaveniSituace nastaveni;
};

TEST_F(Volby2017, DHondtDavaUredniVysledekRepubliky) {
    EXPECT_EQ(nastaveni.NazevRozdeleni, rozdeleni[0]);
    EXPECT_EQ(nastaveni.Poslancu, AnsiString::Ascii("200"));
    ASSERT_EQ(volby.PocetStran, 31);
    // Published by the Statistical Office.
    const std::map<std::string, int> mandaty = {{"ANO", 78},     {"ODS", 25},   {"Piráti", 22},
                                                {"SPD", 22},     {"KSČM", 15},  {"ČSSD", 15},
                                                {"KDU-ČSL", 10}, {"TOP 09", 7}, {"STAN", 6}};
    for (int p = 0; p < volby.PocetStran; ++p) {
        const auto it = mandaty.find(volby.Strany[p].Zkratka.ToUtf8());
        EXPECT_EQ(volby.Kraje[0].Vysledky[p].Mandaty, it == mandaty.end() ? 0 : it->second)
            << volby.Strany[p].Zkratka.ToUtf8();
        EXPECT_EQ(volby.Strany[p].Prosla, it != mandaty.end()) << volby.Strany[p].Zkratka.ToUtf8();
    }
}

TEST_F(Volby2017, KazdyKrajMaSvePlatneHlasyAUredniMandaty) {
    PRESKOC_BEZ_VEREJNYCH_DAT();
    const TVolby2017 verejne = NactiVolby2017(VerejnaData);
    ASSERT_EQ(volby.PocetKraju, 15);
    for (int k = 1; k < volby.PocetKraju; ++k) {
        SCOPED_TRACE(volby.Kraje[k].Nazev.ToUtf8());
        const TVolbyVKraji& kraj = verejne.VKraji(volby.Kraje[k].Nazev.ToUtf8());
        EXPECT_EQ(volby.Kraje[k].Hlasu, kraj.PlatnychHlasu);
        int mandatu = 0;
        for (int p = 0; p < volby.PocetStran; ++p) {
            EXPECT_EQ(volby.Kraje[k].Vysledky[p].Mandaty, kraj.Mandatu[p]) << volby.Strany[p].Zkratka.ToUtf8();
            mandatu += kraj.Mandatu[p];
        }
        EXPECT_EQ(volby.Kraje[k].Mandatu, mandatu);
    }
}

// Every record's shares add up to 100 or less in the order the window adds them, so that the user
// can type any of them again without "Velké číslo".
TEST_F(Volby2017, ProcentaZaznamuDavajiNejvyseSto) {
    for (int k = 0; k < volby.PocetKraju; ++k) {
        double soucet = 0.0;
        for (int p = 0; p < volby.PocetStran; ++p) {
            ASSERT_TRUE(volby.Kraje[k].Vysledky[p].JeZadana);
            soucet = PrictiProcenta(soucet, volby.Kraje[k].Vysledky[p].ZadanaProcenta);
        }
        EXPECT_LE(soucet, 100.0) << k;
        EXPECT_NEAR(soucet, 100.0, 1e-9) << k;
    }
}

// The turnout search: the vote count of the computation must come out exact, also where the
// plain quotient falls a hair short (60 % of a million gives 599,999 votes), and the turnout must
// survive the situation file's 15 digits.
TEST(UcastProHlasy, DavaPresnePlatneHlasyAPrezijeZapis) {
    const std::vector<std::pair<std::int32_t, std::int32_t>> pripady = {{600000, 1000000},
                                                                        {700000, 1000000},
                                                                        {50000, 1000000},
                                                                        {1000000, 1000000},
                                                                        {59, 100},
                                                                        {1, 3},
                                                                        {2, 3},
                                                                        {0, 1000},
                                                                        {611450, 916940},
                                                                        {660619, 1032863},
                                                                        {122142, 236250},
                                                                        {547789, 987233},
                                                                        {5091065, 8359511}};
    for (const auto& [hlasu, volicu] : pripady) {
        SCOPED_TRACE(std::to_string(hlasu) + " z " + std::to_string(volicu));
        const double ucast = UcastProHlasy(hlasu, volicu);
        EXPECT_EQ(HlasuPriUcasti(ucast, volicu), hlasu);
        EXPECT_EQ(CtiCislo(FloatToStr(ucast, ','), ','), ucast);
        EXPECT_NEAR(ucast, 100.0 * hlasu / volicu, 1e-9);
    }
    EXPECT_EQ(HlasuPriUcasti(60, 1000000), 599999); // why a search is needed
}

} // namespace
