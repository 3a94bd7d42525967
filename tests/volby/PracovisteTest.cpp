// The workbench: what a front end does besides showing it, and what it must ask the user first.

#include "VolbyVPameti.h"

#include "podpora/Soubory.h"
#include "volby/Pracoviste.h"
#include "volby/ScitaciMetoda.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

AnsiString A(const char* s) { return AnsiString::Ascii(s); }

// Two parties, a catalogue of two divisions (two and three regions).
class Pracoviste : public ::testing::Test {
protected:
    void SetUp() override {
        ZapisSoubor1250("Strany.ini", "[A]\n[B]\n");
        ZapisSoubor1250("Rozdel.ini", "[Dva kraje]\nSoubor=.\\Dva.ini\n[Tři kraje]\nSoubor=.\\Tri.ini\n");
        ZapisSoubor1250("Dva.ini", "[a]\nVolicu=1000\n[b]\nVolicu=3000\n");
        ZapisSoubor1250("Tri.ini", "[a]\n[b]\n[c]\n");
        THlaseni hlaseni;
        ASSERT_TRUE(p.Nacti(hlaseni));
        ASSERT_TRUE(hlaseni.Prazdne());
        pravidla.Mandatu = 8;
        pravidla.Metoda = IndexMetody("dhondt").value();
    }

    // Types the share of party `strana` in record `kraj`, as the window does after asking.
    void Zadej(int kraj, int strana, double procenta) { p.ZadejUdaj(TUdaj::Procenta, procenta, kraj, strana); }

    DocasnaSlozka slozka;
    TPracoviste p;
    TPravidla pravidla;
};

TEST_F(Pracoviste, VysledekPlatiDoZmenyUdaju) {
    EXPECT_EQ(p.RozdeleniVPlatnosti(), 0);
    EXPECT_EQ(p.Vysledek(), nullptr);
    Zadej(0, 0, 75);
    ASSERT_FALSE(p.Spocti(pravidla));
    ASSERT_NE(p.Vysledek(), nullptr);
    EXPECT_EQ(p.Volby().Kraje[0].Vysledky[0].Mandaty, 6) << "the result is written into the records";
    EXPECT_EQ(p.PravidlaVysledku(), pravidla);

    EXPECT_TRUE(p.ZadejUdaj(TUdaj::Ucast, 50, 1, 0)) << "a result was shown";
    EXPECT_EQ(p.Vysledek(), nullptr);
    EXPECT_FALSE(p.ZadejUdaj(TUdaj::Ucast, 60, 1, 0));

    ASSERT_FALSE(p.Spocti(pravidla));
    const TVysledek* pred = p.Vysledek();
    ASSERT_NE(pred, nullptr);
    const int mandatyPred = pred->Kraje[0].Mandaty[0];
    pravidla.Mandatu = 0;
    const std::optional<TChyba> chyba = p.Spocti(pravidla);
    ASSERT_TRUE(chyba);
    EXPECT_EQ(chyba->Kod, TKodChyby::PoslancuNeniKladne);
    ASSERT_NE(p.Vysledek(), nullptr) << "a refused computation leaves the result shown";
    EXPECT_EQ(p.Vysledek()->Kraje[0].Mandaty[0], mandatyPred);
    EXPECT_EQ(p.PravidlaVysledku().Mandatu, 8);
}

TEST_F(Pracoviste, OtazkyKladeAzPredniStrana) {
    EXPECT_FALSE(p.PrepiseKraje(0));
    EXPECT_FALSE(p.PromitnutiPrepiseKraje());
    EXPECT_FALSE(p.ZmenaRozdeleniZtratiUdaje());
    Zadej(0, 0, 40);
    EXPECT_FALSE(p.PrepiseKraje(0)) << "a national value overwrites only what the regions got from it";
    EXPECT_TRUE(p.ZmenaRozdeleniZtratiUdaje());
    Zadej(1, 1, 30);
    EXPECT_TRUE(p.PrepiseKraje(0));
    EXPECT_FALSE(p.PrepiseKraje(2)) << "a region's value overwrites nothing else";
    EXPECT_TRUE(p.PromitnutiPrepiseKraje());

    // The operation itself does not ask: a national value goes to every region.
    Zadej(0, 1, 20);
    EXPECT_EQ(p.Volby().Kraje[1].Vysledky[1].ZadanaProcenta, 20);
    EXPECT_FALSE(p.PrepiseKraje(0));

    p.NoveVolby();
    EXPECT_FALSE(p.ZmenaRozdeleniZtratiUdaje());
    EXPECT_FALSE(p.Volby().Kraje[1].Vysledky[1].JeZadana);
}

TEST_F(Pracoviste, PorovnaniZeVstupuZobrazenehoVysledku) {
    Zadej(0, 0, 60);
    p.Zamichej(3);
    ASSERT_FALSE(p.Spocti(pravidla));
    const std::vector<TVysledekMetody> pred = p.Porovnej();
    // Typed after the result shown: the comparison still shows the result's inputs.
    p.ZadejUdaj(TUdaj::Procenta, 90, 0, 0);
    ASSERT_EQ(p.Vysledek(), nullptr);
    EXPECT_TRUE(p.Porovnej().empty()) << "no result, nothing to compare";
    Zadej(0, 0, 60);
    p.Zamichej(3);
    ASSERT_FALSE(p.Spocti(pravidla));
    const std::vector<TVysledekMetody> znovu = p.Porovnej();
    ASSERT_EQ(pred.size(), static_cast<std::size_t>(PocetMetod));
    for (int m = 0; m < PocetMetod; ++m) {
        ASSERT_TRUE(pred[m].Spocteno) << pred[m].Zprava;
        EXPECT_EQ(pred[m].Mandaty[0], znovu[m].Mandaty[0]) << Metody[m].Klic;
    }
    EXPECT_EQ(pred[pravidla.Metoda].Mandaty[0], p.Volby().Kraje[0].Vysledky[0].Mandaty);
}

TEST_F(Pracoviste, SituaceAZmenaRozdeleni) {
    Zadej(0, 0, 55);
    // What the rules being edited hold is saved with the division in force.
    THlaseni hlaseni;
    ASSERT_TRUE(p.ZmenRozdeleni(1, hlaseni));
    Zadej(0, 0, 55);
    TNastaveniPravidel nastaveni = p.Nastaveni();
    nastaveni.Poslancu = A("9");
    nastaveni.MinStrany = 1;
    nastaveni.MinKoalice = 2;
    p.Nastav(nastaveni);
    ASSERT_FALSE(p.UlozSituaci(A("s.trk")));
    p.Nastav({});
    ASSERT_TRUE(p.ZmenRozdeleni(0, hlaseni));
    EXPECT_FALSE(p.ZmenaRozdeleniZtratiUdaje()) << "a division loaded anew has nothing entered";

    ASSERT_TRUE(p.OtevriSituaci(A("s.trk"), hlaseni));
    EXPECT_TRUE(hlaseni.Prazdne());
    EXPECT_EQ(p.RozdeleniVPlatnosti(), 1);
    EXPECT_EQ(p.Volby().PocetKraju, 4);
    EXPECT_EQ(p.Nastaveni().Poslancu, A("9"));
    EXPECT_EQ(p.Nastaveni().MinStrany, 1);
    EXPECT_EQ(p.Nastaveni().MinKoalice, 2);
    EXPECT_TRUE(p.ZmenaRozdeleniZtratiUdaje()) << "opened data are asked for like entered ones";

    // A region file that fails keeps the division in force with its data.
    ZapisSoubor1250("Dva.ini", "");
    EXPECT_FALSE(p.ZmenRozdeleni(0, hlaseni));
    ASSERT_EQ(hlaseni.Seznam.size(), 1u);
    EXPECT_EQ(hlaseni.Seznam[0].Kod, TKodChyby::ChybiKraje);
    EXPECT_EQ(p.RozdeleniVPlatnosti(), 1);
    EXPECT_TRUE(p.ZmenaRozdeleniZtratiUdaje());
    EXPECT_EQ(p.Volby().Kraje[2].Vysledky[0].ZadanaProcenta, 55);
}

// What is unsaved and the name the situation goes by follow the user's work in every front end alike:
// entered and projected values are unsaved until saved; opening, saving, a new election and a new
// division leave nothing unsaved; the name is the file's, and a new division or election has none.
TEST_F(Pracoviste, NeulozenaPraceANazevSituace) {
    EXPECT_FALSE(p.NeulozeneUdaje());
    EXPECT_EQ(p.NazevSituace(), "");
    Zadej(1, 0, 40);
    EXPECT_TRUE(p.NeulozeneUdaje());
    EXPECT_FALSE(p.UlozSituaci(A("moje.volby.trk")));
    EXPECT_FALSE(p.NeulozeneUdaje());
    EXPECT_EQ(p.NazevSituace(), "moje.volby");

    ASSERT_FALSE(p.PromitniPruzkum({60, 40}));
    EXPECT_TRUE(p.NeulozeneUdaje());
    p.NoveVolby();
    EXPECT_FALSE(p.NeulozeneUdaje());
    EXPECT_EQ(p.NazevSituace(), "");

    THlaseni hlaseni;
    ASSERT_TRUE(p.OtevriSituaci(A(".\\moje.volby.trk"), hlaseni));
    EXPECT_EQ(p.NazevSituace(), "moje.volby");
    Zadej(0, 1, 30);
    ASSERT_TRUE(p.ZmenRozdeleni(1, hlaseni));
    EXPECT_FALSE(p.NeulozeneUdaje());
    EXPECT_EQ(p.NazevSituace(), "");

    // A save that fails keeps the work unsaved under its old name.
    Zadej(0, 1, 30);
    EXPECT_ANY_THROW(p.UlozSituaci(A("chybi\\slozka\\x.trk"))) << "a failed write, which the front end shows";
    EXPECT_TRUE(p.NeulozeneUdaje());
    EXPECT_EQ(p.NazevSituace(), "");
}

} // namespace
