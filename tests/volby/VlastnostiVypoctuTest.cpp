// Random elections of every size the program allows, counted by every method: whatever the
// outcome, the seats must add up, and a refusal must have told the user.

#include "VolbyVPameti.h"

#include "platforma/Cisla.h"
#include "platforma/ZpravyZeScenare.h"
#include "volby/Model.h"
#include "volby/ScitaciMetoda.h"
#include "volby/Vypocet.h"

#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>

namespace {

constexpr bool JeDelitelska(int metoda) {
    return metoda >= 1 && metoda <= 4;
}

// What every successful computation must leave behind.
void OverVysledek(const TVolby& volby, int metoda, int poslancu) {
    int postupujicich = 0;
    int mandatuKraju = 0;
    int mandatuRepubliky = 0;
    std::vector<int> zKraju(volby.PocetStran, 0);
    for (int k = 1; k < volby.PocetKraju; ++k) {
        const TKraj& kraj = volby.Kraje[k];
        RC_ASSERT(kraj.Mandatu >= 4);
        mandatuKraju += kraj.Mandatu;
        int rozdano = 0;
        for (int j = 0; j < volby.PocetStran; ++j) {
            const int mandaty = kraj.Vysledky[j].Mandaty;
            RC_ASSERT(mandaty >= 0);
            if (!volby.Strany[j].Prosla) RC_ASSERT(mandaty == 0);
            rozdano += mandaty;
            zKraju[j] += mandaty;
        }
        // The quota methods leave the seats they do not fill to the second scrutiny.
        if (JeDelitelska(metoda))
            RC_ASSERT(rozdano == kraj.Mandatu);
        else
            RC_ASSERT(rozdano <= kraj.Mandatu);
    }
    RC_ASSERT(mandatuKraju == poslancu);
    for (int j = 0; j < volby.PocetStran; ++j) {
        const int mandaty = volby.Kraje[0].Vysledky[j].Mandaty;
        if (volby.Strany[j].Prosla) ++postupujicich;
        if (!volby.Strany[j].Prosla) RC_ASSERT(mandaty == 0);
        if (JeDelitelska(metoda))
            RC_ASSERT(mandaty == zKraju[j]);
        else
            RC_ASSERT(mandaty >= zKraju[j]);
        mandatuRepubliky += mandaty;
    }
    RC_ASSERT(mandatuRepubliky == poslancu);
    RC_ASSERT(postupujicich >= 2);
}

TEST(VlastnostiVypoctu, MandatySesectouAOdmitnutiJeOznameno) {
    auto volbyTestu = std::make_unique<TVolby>();
    TVolby& volby = *volbyTestu;
    const std::vector<double> prahy = {0, 3, 5, 7, 10, 12, 15};
    const bool vyhovuje = rc::check([&] {
        const int pocetKraju = *rc::gen::inRange(1, MaxKraju);
        const int pocetStran = *rc::gen::inRange(2, MaxStran + 1);
        int poslancu = *rc::gen::inRange(1, 1000);
        // Half the elections have enough seats for four in every region.
        if (*rc::gen::arbitrary<bool>()) poslancu = std::max(poslancu, std::min(999, 4 * pocetKraju));
        const double prahStrany = *rc::gen::elementOf(prahy);
        const double prahKoalice = *rc::gen::elementOf(prahy);
        const auto semeno = *rc::gen::arbitrary<std::uint32_t>();
        NahodneVolby(volby, pocetKraju, pocetStran, semeno);

        int uspelo = 0;
        for (int metoda = 0; metoda < PocetMetod; ++metoda) {
            TZpravyZeScenare zpravy;
            volby.VysledkyPlatne = false;
            volby.Losovani.Randomize(semeno);
            const bool spocteno = SpoctiVolby(volby, zpravy, IntToStr(poslancu), TPrahy{prahStrany, prahKoalice}, metoda);
            RC_ASSERT(volby.VysledkyPlatne == spocteno);
            if (!spocteno) {
                RC_ASSERT(zpravy.zobrazene.size() == 1u);
                continue;
            }
            RC_ASSERT(zpravy.zobrazene.empty());
            OverVysledek(volby, metoda, poslancu);
            ++uspelo;
        }
        RC_CLASSIFY(uspelo == PocetMetod, "všechny metody spočítaly");
        RC_CLASSIFY(uspelo == 0, "výpočet odmítnut");
    });
    EXPECT_TRUE(vyhovuje);
}

} // namespace
