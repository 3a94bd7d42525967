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
#include <cstring>
#include <memory>
#include <random>
#include <variant>

namespace {

// What every successful computation must leave behind. The divisor methods and the law of 2021
// give every seat in a region; the other quota methods keep their second scrutiny national, and the
// Slovak quota divides all seats nationally. The
// law of 2021 allots the seats to the regions without a minimum, and its second scrutiny moves
// seats between them, so a region may elect more or fewer than it was allotted.
void OverVysledek(const TVolby& volby, int metoda, int poslancu) {
    const TScitaciMetoda& m = Metody[metoda];
    const bool vseVKrajich = m.Zbyle != TZbyleMandaty::JenCelostatne;
    const bool sMinimem = m.Krajum == TMandatyKrajum::ZbytkySMinimem;
    // A method whose whole country is one district gives the regions nothing, unless the division
    // has one region, which is then that district.
    const bool jedenObvod = m.Krajum == TMandatyKrajum::Zadne;
    const int poslancuKraju = jedenObvod && volby.PocetKraju > 2 ? 0 : poslancu;
    int postupujicich = 0;
    int prideleno = 0;
    int mandatuKraju = 0;
    int mandatuRepubliky = 0;
    std::vector<int> zKraju(volby.PocetStran, 0);
    for (int k = 1; k < volby.PocetKraju; ++k) {
        const TKraj& kraj = volby.Kraje[k];
        RC_ASSERT(kraj.Prideleno >= (sMinimem ? 4 : 0));
        if (sMinimem) RC_ASSERT(kraj.Mandatu == kraj.Prideleno);
        prideleno += kraj.Prideleno;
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
        if (vseVKrajich)
            RC_ASSERT(rozdano == kraj.Mandatu);
        else
            RC_ASSERT(rozdano <= kraj.Mandatu);
    }
    RC_ASSERT(prideleno == poslancuKraju);
    RC_ASSERT(mandatuKraju == poslancuKraju);
    for (int j = 0; j < volby.PocetStran; ++j) {
        const int mandaty = volby.Kraje[0].Vysledky[j].Mandaty;
        if (volby.Strany[j].Prosla) ++postupujicich;
        if (!volby.Strany[j].Prosla) RC_ASSERT(mandaty == 0);
        if (vseVKrajich || (jedenObvod && volby.PocetKraju == 2))
            RC_ASSERT(mandaty == zKraju[j]);
        else
            RC_ASSERT(mandaty >= zKraju[j]);
        mandatuRepubliky += mandaty;
    }
    RC_ASSERT(mandatuRepubliky == poslancu);
    RC_ASSERT(volby.Kraje[0].Prideleno == poslancu);
    RC_ASSERT(postupujicich >= 2);
}

TEST(VlastnostiVypoctu, MandatySesectouAOdmitnutiJeOznameno) {
    auto volbyTestu = std::make_unique<TVolby>();
    TVolby& volby = *volbyTestu;
    auto vysledek = std::make_unique<TVysledek>();
    const bool vyhovuje = rc::check([&] {
        const int pocetKraju = *rc::gen::inRange(1, MaxKraju);
        const int pocetStran = *rc::gen::inRange(2, MaxStran + 1);
        int poslancu = *rc::gen::inRange(1, 1000);
        // Half the elections have enough seats for four in every region.
        if (*rc::gen::arbitrary<bool>()) poslancu = std::max(poslancu, std::min(999, 4 * pocetKraju));
        // Every item of the threshold lists, the thresholds by coalition size included.
        const std::optional<TPrahy> prahy = PrahyPolozek(*rc::gen::inRange(0, PocetPolozekMinima),
                                                         *rc::gen::inRange(0, PocetPolozekMinimaKoalice));
        const auto semeno = *rc::gen::arbitrary<std::uint32_t>();
        NahodneVolby(volby, pocetKraju, pocetStran, semeno);

        int uspelo = 0;
        for (int metoda = 0; metoda < PocetMetod; ++metoda) {
            TZpravyZeScenare zpravy;
            TLosovani losovani;
            losovani.Randomize(semeno);
            const bool spocteno = SpoctiVolby(volby, zpravy, IntToStr(poslancu), prahy, metoda, losovani, *vysledek);
            if (!spocteno) {
                RC_ASSERT(zpravy.zobrazene.size() == 1u);
                // Input that data entry can give is refused with its reason, never as a failure
                // of the program.
                RC_ASSERT(zpravy.zobrazene[0].titulek == "Špatný vstup");
                continue;
            }
            RC_ASSERT(zpravy.zobrazene.empty());
            OverVysledek(volby, metoda, poslancu);
            ++uspelo;
            if (Metody[metoda].Krajum == TMandatyKrajum::KvotouRepubliky) {
                bool presunuto = false;
                for (int k = 1; k < volby.PocetKraju; ++k)
                    presunuto = presunuto || volby.Kraje[k].Mandatu != volby.Kraje[k].Prideleno;
                RC_CLASSIFY(presunuto, "zákon 2021 přesunul mandáty mezi kraji");
            }
        }
        RC_CLASSIFY(uspelo == PocetMetod, "všechny metody spočítaly");
        RC_CLASSIFY(uspelo == 0, "výpočet odmítnut");
    });
    EXPECT_TRUE(vyhovuje);
}

// Divisions of fixed seats, thresholds in each region and exempt lists, counted by every method:
// every region divides exactly its fixed seats (none under the Slovak quota, unless it is the only one), a
// list takes seats only in the regions where it passed, an exempt list always passes, and a refusal is a
// wrong input.
TEST(VlastnostiVypoctu, PevneMandatyPrahVKrajiABezPrahu) {
    auto volbyTestu = std::make_unique<TVolby>();
    TVolby& volby = *volbyTestu;
    auto vysledek = std::make_unique<TVysledek>();
    const bool vyhovuje = rc::check([&] {
        const int pocetKraju = *rc::gen::inRange(1, 40);
        const int pocetStran = *rc::gen::inRange(2, 30);
        NahodneVolby(volby, pocetKraju, pocetStran, *rc::gen::arbitrary<std::uint32_t>());
        for (int k = 1; k < volby.PocetKraju; ++k)
            volby.Kraje[k].PevnychMandatu = *rc::gen::inRange(1, 25);
        for (int j = 0; j < pocetStran; ++j)
            volby.Strany[j].BezPrahu = *rc::gen::inRange(0, 8) == 0;
        TPravidla pravidla{.Mandatu = SoucetPevnychMandatu(volby),
                           .Prahy = *PrahyPolozek(*rc::gen::inRange(0, PocetPolozekMinima),
                                                  *rc::gen::inRange(0, PocetPolozekMinimaKoalice)),
                           .PrahVKraji = *rc::gen::arbitrary<bool>()};
        for (int metoda = 0; metoda < PocetMetod; ++metoda) {
            pravidla.Metoda = metoda;
            TLosovani losovani;
            losovani.Randomize(static_cast<std::uint32_t>(metoda));
            if (const std::optional<TChyba> chyba = Spocti(volby, pravidla, losovani, *vysledek)) {
                RC_ASSERT(Oznameni(*chyba).Titulek == "Špatný vstup");
                continue;
            }
            const bool krajeVoli = Metody[metoda].Krajum != TMandatyKrajum::Zadne;
            int celkem = 0;
            for (int j = 0; j < pocetStran; ++j) {
                celkem += vysledek->Kraje[0].Mandaty[j];
                if (volby.Strany[j].BezPrahu) RC_ASSERT(vysledek->Prosla[j]);
            }
            RC_ASSERT(celkem == pravidla.Mandatu);
            for (int k = 1; k < volby.PocetKraju; ++k) {
                RC_ASSERT(vysledek->Kraje[k].Prideleno ==
                          (krajeVoli || volby.PocetKraju == 2 ? volby.Kraje[k].PevnychMandatu : 0));
                for (int j = 0; j < pocetStran; ++j)
                    if (!vysledek->ProslaV(k)[j]) RC_ASSERT(vysledek->Kraje[k].Mandaty[j] == 0);
            }
        }
    });
    EXPECT_TRUE(vyhovuje);
}

// The computation reads the election and changes nothing in it: its bytes are the same before and
// after, whatever the method and whether it succeeds.
TEST(VlastnostiVypoctu, VstupyZustanouBajtProBajt) {
    auto volby = std::make_unique<TVolby>();
    auto pred = std::make_unique<unsigned char[]>(sizeof(TVolby));
    auto vysledek = std::make_unique<TVysledek>();
    std::mt19937 nahoda(17);
    int spocteno = 0;
    for (int i = 0; i < 1000; ++i) {
        NahodneVolby(*volby, std::uniform_int_distribution<int>(1, 20)(nahoda),
                     std::uniform_int_distribution<int>(2, 40)(nahoda), static_cast<std::uint32_t>(i));
        TPravidla pravidla;
        pravidla.Mandatu = std::uniform_int_distribution<int>(1, 999)(nahoda);
        pravidla.Metoda = i % PocetMetod;
        pravidla.Prahy = *PrahyPolozek(i % PocetPolozekMinima, i % PocetPolozekMinimaKoalice);
        TLosovani losovani;
        losovani.Randomize(static_cast<std::uint32_t>(i));
        std::memcpy(pred.get(), static_cast<const void*>(volby.get()), sizeof(TVolby));
        if (!Spocti(*volby, pravidla, losovani, *vysledek)) ++spocteno;
        ASSERT_EQ(std::memcmp(pred.get(), static_cast<const void*>(volby.get()), sizeof(TVolby)), 0) << "volby " << i;
    }
    // Both outcomes occur, so both paths are covered.
    EXPECT_GT(spocteno, 100);
    EXPECT_LT(spocteno, 1000);
}

} // namespace
