// The projection of a poll and the simulation on the shipped elections: data/Volby2017.trk,
// data/Volby2025.trk and the elections abroad, whose districts have fixed seats. A situation the data
// folder does not ship (yet) is skipped, and says so.

#include "DodanaData.h"

#include "platforma/Cisla.h"
#include "volby/CteniPruzkumu.h"
#include "volby/NacitaniDat.h"
#include "volby/Pruzkum.h"
#include "volby/Simulace.h"
#include "volby/Situace.h"
#include "volby/Vypocet.h"
#include "volby/Zakony.h"

#include <map>
#include <random>

namespace {

class PruzkumDodanychVoleb : public DodanaData, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        DodanaData::SetUp();
        if (!std::filesystem::exists(GetParam()))
            GTEST_SKIP() << "data/" << GetParam() << " zatím není dodána";
        std::vector<AnsiString> rozdeleni;
        TNastaveniSituace nastaveni;
        ASSERT_TRUE(NactiStrany(volby, zpravy, AnsiString::Ascii(VychoziStrany)) &&
                    NactiRozdeleni(volby, zpravy, rozdeleni))
            << Zpravy();
        auto zmenRozdeleni = [this](int i) { return NactiKraje(volby, zpravy, volby.SouboryRozdeleni[i]); };
        ASSERT_TRUE(
            OtevriSituaci(volby, zpravy, AnsiString::Ascii(GetParam()), rozdeleni, zmenRozdeleni, nastaveni))
            << Zpravy();
    }

    // Parliament's seats: the sum of the districts' fixed seats, or 200 where the votes allot them.
    int Poslancu() const {
        const int pevnych = SoucetPevnychMandatu(volby);
        return pevnych > 0 ? pevnych : 200;
    }

    // The country's shares as the computation forms them, all parties passing.
    std::vector<double> Celostatni(TVolby& v) {
        EXPECT_TRUE(SpoctiVolby(v, zpravy, AnsiString::Ascii(std::to_string(Poslancu())), TPrahy{0, 0}, 1))
            << Zpravy();
        std::vector<double> podily;
        for (int j = 0; j < v.PocetStran; ++j)
            podily.push_back(v.Kraje[0].Vysledky[j].Procenta);
        return podily;
    }
};

TEST_P(PruzkumDodanychVoleb, ProjekceDaPruzkumAVlastniPodilyVratiKraje) {
    auto zaklad = std::make_unique<TVolby>(volby);
    const std::vector<double> vlastni = Celostatni(*zaklad);

    ASSERT_TRUE(PromitniPruzkum(volby, zpravy, vlastni));
    for (int k = 1; k < volby.PocetKraju; ++k) {
        TKraj kraj = zaklad->Kraje[k];
        kraj.SpoctiProcenta(volby.PocetStran);
        for (int j = 0; j < volby.PocetStran; ++j)
            EXPECT_NEAR(volby.Kraje[k].Vysledky[j].ZadanaProcenta, kraj.Vysledky[j].Procenta, 1e-10);
    }

    // Polls around the election's own shares, some parties left out, summing to 95 to 100.
    std::mt19937 nahoda(2025);
    std::uniform_real_distribution<double> jednotka(0.0, 1.0);
    for (int pokus = 0; pokus < 20; ++pokus) {
        std::vector<double> pruzkum(vlastni.size());
        double soucet = 0;
        for (std::size_t j = 0; j < pruzkum.size(); ++j)
            soucet += pruzkum[j] = jednotka(nahoda) < 0.2 ? 0.0 : vlastni[j] * (0.3 + 1.4 * jednotka(nahoda));
        const double cil = 95 + 5 * jednotka(nahoda);
        for (double& p : pruzkum)
            p *= cil / soucet * (1 - 1e-15);
        auto projekce = std::make_unique<TVolby>(*zaklad);
        ASSERT_TRUE(PromitniPruzkum(*projekce, zpravy, pruzkum));
        const std::vector<double> vysledek = Celostatni(*projekce);
        for (std::size_t j = 0; j < pruzkum.size(); ++j)
            EXPECT_NEAR(vysledek[j], pruzkum[j], 1e-9) << "strana " << j;
    }
}

TEST_P(PruzkumDodanychVoleb, ObrovskyVzorekDaJedinyVypocet) {
    TPravidla pravidla;
    pravidla.Prahy = TPrahy{5, 10};
    pravidla.Metoda = 1;
    pravidla.Mandatu = Poslancu();
    const std::variant<TZadaniSimulace, TChyba> z = ZadaniSimulace(volby, pravidla);
    ASSERT_TRUE(std::holds_alternative<TZadaniSimulace>(z));
    TZadaniSimulace zadani = std::get<TZadaniSimulace>(z);
    zadani.Behu = 200;
    zadani.Respondentu = 1e13;
    auto jednou = std::make_unique<TVolby>(volby);
    ASSERT_TRUE(SpoctiVolby(*jednou, zpravy, AnsiString::Ascii(std::to_string(Poslancu())), zadani.Prahy, 1));
    const TVysledekSimulace v = Simuluj(volby, zadani, 2);
    for (int j = 0; j < volby.PocetStran; ++j)
        EXPECT_EQ(v.Mandaty[j * (Poslancu() + 1) + jednou->Kraje[0].Vysledky[j].Mandaty], zadani.Behu)
            << volby.Strany[j].Zkratka.ToUtf8();
}

// The regions of the shipped elections add up to 100 % with a rounding rest of 0 to a few units of
// the last place. A poll summing to less than 100 leaves its rest to every region alike: the
// region's polled parties add up to the poll's sum, and the seats are those of a uniform swing.
class PruzkumVoleb2025 : public PruzkumDodanychVoleb {};

TEST_P(PruzkumVoleb2025, ZbytekPruzkumuPripadneKazdemuKraji) {
    struct Pripad {
        const char* text;
        double soucet;
    } pripady[] = {
        {"ANO;30\nSPOLU;21\nSTAN;11,5\nPiráti;9\nSPD;8\nMotoristé;6,5\nStačilo!;4,5\nPŘÍSAHA;1,5\nVolt;0,5\n",
         92.5},
        {"ANO;25\nSPOLU;15\nSTAN;10\nPiráti;8\nSPD;7\nMotoristé;5\n", 70.0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.text);
        auto projekce = std::make_unique<TVolby>(volby);
        std::string chyba;
        const auto pruzkum = PrectiPruzkum(*projekce, p.text, chyba);
        ASSERT_TRUE(pruzkum) << chyba;
        ASSERT_TRUE(PromitniPruzkum(*projekce, zpravy, *pruzkum)) << Zpravy();
        for (int k = 1; k < projekce->PocetKraju; ++k) {
            double soucet = 0;
            for (int j = 0; j < projekce->PocetStran; ++j)
                soucet = PrictiProcenta(soucet, projekce->Kraje[k].Vysledky[j].ZadanaProcenta);
            EXPECT_NEAR(soucet, p.soucet, 1e-9) << projekce->Kraje[k].Nazev.ToUtf8();
        }
    }
    // The first poll under the law of 2021: ANO 75, SPOLU 50 (ANO 76, SPOLU 49 when one region's
    // rounding rest took the poll's whole rest).
    auto projekce = std::make_unique<TVolby>(volby);
    std::string chyba;
    ASSERT_TRUE(PromitniPruzkum(*projekce, zpravy, *PrectiPruzkum(*projekce, pripady[0].text, chyba)));
    const TZakon& zakon = *ZakonPodleNazvu("2021");
    ASSERT_TRUE(
        SpoctiVolby(*projekce, zpravy, AnsiString::Ascii("200"), zakon.Pravidla.Prahy, zakon.Pravidla.Metoda))
        << Zpravy();
    std::map<std::string, int> mandaty;
    for (int j = 0; j < projekce->PocetStran; ++j)
        if (projekce->Kraje[0].Vysledky[j].Mandaty > 0)
            mandaty[projekce->Strany[j].Zkratka.ToUtf8()] = projekce->Kraje[0].Vysledky[j].Mandaty;
    EXPECT_EQ(mandaty["ANO"], 75);
    EXPECT_EQ(mandaty["SPOLU"], 50);
}

// A run of the simulation with regional scatter projects as the single projection does: the rows
// never add up to more than 100, so a poll of one party at 100 % is computed in every run.
class PruzkumVoleb2017 : public PruzkumDodanychVoleb {};

TEST_P(PruzkumVoleb2017, RozptylKrajuNezpusobiOdmitnutiBehu) {
    std::vector<double> pruzkum(volby.PocetStran, 0.0);
    for (int j = 0; j < volby.PocetStran; ++j)
        if (volby.Strany[j].Zkratka == AnsiString::Ascii("ANO")) pruzkum[j] = 100;
    ASSERT_TRUE(PromitniPruzkum(volby, zpravy, pruzkum)) << Zpravy();
    TPravidla pravidla;
    pravidla.Prahy = TPrahy{5, 10};
    pravidla.Metoda = 1;
    std::variant<TZadaniSimulace, TChyba> z = ZadaniSimulace(volby, pravidla);
    ASSERT_TRUE(std::holds_alternative<TZadaniSimulace>(z));
    TZadaniSimulace& zadani = std::get<TZadaniSimulace>(z);
    zadani.Behu = 1000;
    zadani.RozptylKraju = 0.05;
    const TVysledekSimulace v = Simuluj(volby, zadani, 1);
    EXPECT_EQ(v.Nespocteno, 0) << v.Zprava;
}

INSTANTIATE_TEST_SUITE_P(, PruzkumDodanychVoleb,
                         ::testing::Values("Volby2017.trk", "Volby2025.trk", "Polsko2023.trk",
                                           "Portugalsko2024.trk"),
                         [](const auto& info) {
                             const std::string s = info.param;
                             return s.substr(0, s.size() - 4);
                         });
INSTANTIATE_TEST_SUITE_P(, PruzkumVoleb2017, ::testing::Values("Volby2017.trk"));
INSTANTIATE_TEST_SUITE_P(, PruzkumVoleb2025, ::testing::Values("Volby2025.trk"));

} // namespace
