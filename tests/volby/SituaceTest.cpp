#include "platforma/Cisla.h"
#include "platforma/Exception.h"
#include "platforma/TIniFile.h"
#include "platforma/ZpravyZeScenare.h"
#include "podpora/Soubory.h"
#include "volby/Model.h"
#include "volby/NacitaniDat.h"
#include "volby/Situace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

namespace fs = std::filesystem;

AnsiString A(const char* s) { return AnsiString::Ascii(s); }
AnsiString U(const char* s) { return AnsiString::FromUtf8(s); }

// Three parties, a catalogue of two divisions (two and three regions); the first one loaded.
class Situace : public ::testing::Test {
protected:
    void SetUp() override {
        ZapisSoubor1250("Strany.ini", "[ANO]\n[ODS]\n[ČSSD]\n");
        ZapisSoubor1250("Jine.ini", "[X]\n[Y]\n");
        ZapisSoubor1250("Rozdel.ini", "[Dva kraje]\nSoubor=.\\Dva.ini\n[Tři kraje]\nSoubor=.\\Tri.ini\n");
        ZapisSoubor1250("Dva.ini", "[a]\nNazev=Sever\n[b]\nNazev=Jih\n");
        ZapisSoubor1250("Tri.ini", "[a]\n[b]\n[c]\n");
        ASSERT_TRUE(NactiStrany(volby, zpravy, A(VychoziStrany)));
        ASSERT_TRUE(NactiRozdeleni(volby, zpravy, rozdeleni));
        ASSERT_TRUE(NactiKraje(volby, zpravy, volby.SouboryRozdeleni[0]));
    }

    bool Otevri(const char* soubor) {
        return OtevriSituaci(volby, zpravy, A(soubor), rozdeleni, zmenRozdeleni, nastaveni);
    }

    std::unique_ptr<TVolby> volbyTestu = std::make_unique<TVolby>();
    TVolby& volby = *volbyTestu;
    DocasnaSlozka slozka;
    TZpravyZeScenare zpravy;
    std::vector<AnsiString> rozdeleni;
    std::vector<int> zmeny;
    std::function<bool(int)> zmenRozdeleni = [this](int i) {
        zmeny.push_back(i);
        return NactiKraje(volby, zpravy, volby.SouboryRozdeleni[i]);
    };
    TNastaveniSituace nastaveni;
};

void Zadej(TVolby& volby, int kraj, int strana, double procenta) {
    volby.Kraje[kraj].Vysledky[strana].ZadanaProcenta = procenta;
    volby.Kraje[kraj].Vysledky[strana].JeZadana = true;
}

TEST_F(Situace, UlozeniAOtevreniVratiVsechnyHodnoty) {
    volby.Kraje[0].Ucast = 60.123456789012345;
    volby.Kraje[1].Ucast = 0;
    volby.Kraje[2].Ucast = 100;
    Zadej(volby, 0, 1, 33.333333333333336);
    Zadej(volby, 1, 0, 0);
    Zadej(volby, 1, 2, 12.5);
    Zadej(volby, 2, 1, 1e-5);
    const TNastaveniSituace ulozene{U("Dva kraje"), A("180"), 4, 6};
    UlozSituaci(volby, A("s.trk"), ulozene);

    volby.KrajeUpraveny = volby.RepublikaUpravena = volby.VysledkyPlatne = true;
    ASSERT_TRUE(Otevri("s.trk"));
    EXPECT_TRUE(zpravy.zobrazene.empty());
    EXPECT_EQ(zmeny, std::vector<int>{0}) << "the division in force is loaded again";
    EXPECT_FALSE(volby.KrajeUpraveny || volby.RepublikaUpravena || volby.VysledkyPlatne);
    EXPECT_EQ(nastaveni.NazevRozdeleni, ulozene.NazevRozdeleni);
    EXPECT_EQ(nastaveni.Poslancu, A("180"));
    EXPECT_EQ(nastaveni.MinStrany, 4);
    EXPECT_EQ(nastaveni.MinKoalice, 6);
    EXPECT_NEAR(volby.Kraje[0].Ucast, 60.123456789012345, 1e-13);
    EXPECT_EQ(volby.Kraje[1].Ucast, 0);
    EXPECT_EQ(volby.Kraje[2].Ucast, 100);
    EXPECT_NEAR(volby.Kraje[0].Vysledky[1].ZadanaProcenta, 33.333333333333336, 1e-13);
    EXPECT_TRUE(volby.Kraje[1].Vysledky[0].JeZadana) << "a share of 0 stays entered";
    EXPECT_EQ(volby.Kraje[1].Vysledky[0].ZadanaProcenta, 0);
    EXPECT_FALSE(volby.Kraje[1].Vysledky[1].JeZadana);
    EXPECT_EQ(volby.Kraje[1].Vysledky[2].ZadanaProcenta, 12.5);
    EXPECT_EQ(volby.Kraje[2].Vysledky[1].ZadanaProcenta, 1e-5);
    int zadanych = 0;
    for (int k = 0; k < volby.PocetKraju; ++k)
        for (int p = 0; p < volby.PocetStran; ++p) zadanych += volby.Kraje[k].Vysledky[p].JeZadana;
    EXPECT_EQ(zadanych, 4);
}

TEST_F(Situace, NovySouborMaPoradiKlicuACarky) {
    volby.Kraje[0].Ucast = 71.5;
    Zadej(volby, 1, 0, 12.5);
    UlozSituaci(volby, A("novy.trk"), {U("Dva kraje"), A("200"), 2, 3});
    EXPECT_EQ(PrectiBajty("novy.trk"), U("[Rozdeleni]\r\nNazev=Dva kraje\r\nPoslancu=200\r\nMinStrany=2\r\n"
                                         "MinKoalice=3\r\nStrany=.\\Strany.ini\r\n"
                                         "[0]\r\nUcast=71,5\r\n0=-1\r\n1=-1\r\n2=-1\r\n"
                                         "[1]\r\nUcast=71,5\r\n0=12,5\r\n1=-1\r\n2=-1\r\n"
                                         "[2]\r\nUcast=71,5\r\n0=-1\r\n1=-1\r\n2=-1\r\n")
                                           .Bajty());
}

// The file has its own separator, whatever the user's is: no global setting is switched for it.
TEST_F(Situace, SouborMaVzdyDesetinnouCarku) {
    Zadej(volby, 1, 1, 2.5);
    UlozSituaci(volby, A("o.trk"), {U("Dva kraje"), A("200"), 2, 3});
    EXPECT_NE(PrectiBajty("o.trk").find("1=2,5\r\n"), std::string::npos);
    ASSERT_TRUE(Otevri("o.trk"));
    EXPECT_EQ(volby.Kraje[1].Vysledky[1].ZadanaProcenta, 2.5);
}

TEST_F(Situace, PrepisZachovaSekceKrajuNavic) {
    ASSERT_TRUE(zmenRozdeleni(1));
    Zadej(volby, 3, 0, 40);
    UlozSituaci(volby, A("s.trk"), {U("Tři kraje"), A("200"), 2, 3});
    ASSERT_TRUE(zmenRozdeleni(0));
    UlozSituaci(volby, A("s.trk"), {U("Dva kraje"), A("200"), 2, 3});
    TIniFile ini(A("s.trk"));
    EXPECT_EQ(ini.ReadString(A("3"), A("0"), A("")), A("40")) << "the third region's section stays";
    ASSERT_TRUE(Otevri("s.trk"));
    EXPECT_EQ(volby.PocetKraju, 3);
    EXPECT_FALSE(volby.Kraje[1].Vysledky[0].JeZadana);
}

TEST_F(Situace, NeznameRozdeleniNicNezmeni) {
    ZapisSoubor1250("nezname.trk", "[Rozdeleni]\nNazev=Pět krajů\n");
    ZapisSoubor1250("bez.trk", "[0]\nUcast=50\n");
    Zadej(volby, 1, 0, 30);
    volby.KrajeUpraveny = true;
    for (const char* soubor : {"nezname.trk", "bez.trk", "neexistuje.trk"}) {
        zpravy.zobrazene.clear();
        EXPECT_FALSE(Otevri(soubor));
        ASSERT_EQ(zpravy.zobrazene.size(), 1u) << soubor;
        EXPECT_EQ(zpravy.zobrazene[0].text, "Nelze otevřít soubor, protože v něm uložené\nrozdělení na kraje není "
                                            "definováno.");
        EXPECT_EQ(zpravy.zobrazene[0].titulek, "Chyba při otevírání");
        EXPECT_EQ(zpravy.zobrazene[0].priznaky, MB_ICONERROR);
    }
    EXPECT_TRUE(zmeny.empty());
    EXPECT_TRUE(volby.KrajeUpraveny);
    EXPECT_TRUE(volby.Kraje[1].Vysledky[0].JeZadana);
}

TEST_F(Situace, RozdeleniBezOhleduNaVelikostPismen) {
    ZapisSoubor1250("s.trk", "[Rozdeleni]\nNazev=TŘI KRAJE\n[3]\nUcast=12,5\n");
    ASSERT_TRUE(Otevri("s.trk"));
    EXPECT_EQ(zmeny, std::vector<int>{1});
    EXPECT_EQ(volby.Kraje[3].Ucast, 12.5);
    EXPECT_EQ(volby.Kraje[1].Ucast, 71.5) << "a missing section gives the default turnout";
    EXPECT_EQ(nastaveni.Poslancu, A("200"));
    EXPECT_EQ(nastaveni.MinStrany, 2);
    EXPECT_EQ(nastaveni.MinKoalice, 3);
}

TEST_F(Situace, SeznamStranZeSouboru) {
    ZapisSoubor1250("jine.trk", "[Rozdeleni]\nNazev=Dva kraje\nStrany=.\\Jine.ini\n");
    ASSERT_TRUE(Otevri("jine.trk"));
    EXPECT_EQ(volby.PocetStran, 2);
    EXPECT_EQ(volby.SouborStran, A(".\\Jine.ini"));

    ZapisSoubor1250("prazdne.trk", "[Rozdeleni]\nNazev=Dva kraje\nStrany=\n");
    ASSERT_TRUE(Otevri("prazdne.trk"));
    EXPECT_EQ(volby.SouborStran, A(".\\Jine.ini")) << "an empty party list keeps the one in force";

    ZapisSoubor1250("chybi.trk", "[Rozdeleni]\nNazev=Dva kraje\nStrany=.\\Chybi.ini\n[1]\nUcast=50\n");
    EXPECT_FALSE(Otevri("chybi.trk"));
    ASSERT_EQ(zpravy.zobrazene.size(), 2u);
    EXPECT_EQ(zpravy.zobrazene[0].titulek, "Soubor nenalezen");
    EXPECT_EQ(zpravy.zobrazene[1].text, "Nelze otevřít soubor, protože v něm uložený\nzáznam o stranách nejde najít.");
    EXPECT_EQ(zpravy.zobrazene[1].titulek, "Chyba při otevírání");
    EXPECT_EQ(volby.PocetStran, 0);
    EXPECT_EQ(volby.Kraje[1].Ucast, 71.5) << "no value of the file is read";
}

// The seat field takes at most three digits and skips all else; tarnik-cli reads a situation the same way.
TEST(PoslancuJakoVPoli, TriCisliceAOstatniPreskoci) {
    const std::pair<const char*, const char*> pripady[] = {
        {"200", "200"}, {"2100000000", "210"}, {"1a2", "12"}, {" 12", "12"}, {"-5", "5"}, {"007", "007"},
        {"abc", ""},    {"", ""},             {"1,5", "15"}, {"0x10", "010"}, {"9999", "999"},
    };
    for (const auto& [text, pole] : pripady) EXPECT_EQ(PoslancuJakoVPoli(A(text)), A(pole)) << text;
}

TEST_F(Situace, SpatneHodnotyDavajiVychozi) {
    ZapisSoubor1250("s.trk", "[Rozdeleni]\nNazev=Dva kraje\nPoslancu=abc\nMinStrany=x\nMinKoalice=9\n"
                             "[1]\nUcast=60.5\n0=12.5\n1=-0,5\n2=150\n");
    ASSERT_TRUE(Otevri("s.trk"));
    EXPECT_EQ(nastaveni.Poslancu, A("")) << "the seat text as the seat field shows it: no digits";
    EXPECT_EQ(nastaveni.MinStrany, 2);
    EXPECT_EQ(nastaveni.MinKoalice, 9) << "taken without a range test";
    EXPECT_EQ(volby.Kraje[1].Ucast, 71.5);
    EXPECT_FALSE(volby.Kraje[1].Vysledky[0].JeZadana) << "12.5 with a point is no number";
    EXPECT_FALSE(volby.Kraje[1].Vysledky[1].JeZadana);
    EXPECT_EQ(volby.Kraje[1].Vysledky[2].ZadanaProcenta, 150);
}

TEST_F(Situace, OdmitnutyZapisNechaSoubor) {
    UlozSituaci(volby, A("s.trk"), {U("Dva kraje"), A("200"), 2, 3});
    const std::string predtim = PrectiBajty("s.trk");
    fs::permissions("s.trk", fs::perms::owner_read);
    Zadej(volby, 1, 0, 50);
    EXPECT_THROW(UlozSituaci(volby, A("s.trk"), {U("Dva kraje"), A("100"), 2, 3}), Exception);
    EXPECT_EQ(PrectiBajty("s.trk"), predtim);
}

} // namespace
