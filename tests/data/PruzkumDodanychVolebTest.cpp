// The projection of a poll and the simulation on the shipped elections: data/Volby2017.trk and
// data/Volby2025.trk. A situation the data folder does not ship (yet) is skipped, and says so.

#include "DodanaData.h"

#include "platforma/Cisla.h"
#include "volby/NacitaniDat.h"
#include "volby/Pruzkum.h"
#include "volby/Simulace.h"
#include "volby/Situace.h"
#include "volby/Vypocet.h"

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

    // The country's shares as the computation forms them, all parties passing.
    std::vector<double> Celostatni(TVolby& v) {
        EXPECT_TRUE(SpoctiVolby(v, zpravy, AnsiString::Ascii("200"), TPrahy{0, 0}, 1)) << Zpravy();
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
    const std::variant<TZadaniSimulace, TChyba> z = ZadaniSimulace(volby, pravidla);
    ASSERT_TRUE(std::holds_alternative<TZadaniSimulace>(z));
    TZadaniSimulace zadani = std::get<TZadaniSimulace>(z);
    zadani.Behu = 200;
    zadani.Respondentu = 1e13;
    auto jednou = std::make_unique<TVolby>(volby);
    ASSERT_TRUE(SpoctiVolby(*jednou, zpravy, AnsiString::Ascii("200"), zadani.Prahy, 1));
    const TVysledekSimulace v = Simuluj(volby, zadani, 2);
    for (int j = 0; j < volby.PocetStran; ++j)
        EXPECT_EQ(v.Mandaty[j * 201 + jednou->Kraje[0].Vysledky[j].Mandaty], 200)
            << volby.Strany[j].Zkratka.ToUtf8();
}

INSTANTIATE_TEST_SUITE_P(, PruzkumDodanychVoleb, ::testing::Values("Volby2017.trk", "Volby2025.trk"),
                         [](const auto& info) { return std::string(info.param).substr(0, 9); });

} // namespace
