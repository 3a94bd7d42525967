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

namespace {

namespace fs = std::filesystem;

AnsiString A(const char* s) { return AnsiString::Ascii(s); }
AnsiString U(const char* s) { return AnsiString::FromUtf8(s); }

// Three parties, a catalogue of two divisions (two and three regions); the first one loaded.
class Situace : public ::testing::Test {
protected:
    void SetUp() override {
        VytvorKraje();
        ZapisSoubor1250("Strany.ini", "[ANO]\n[ODS]\n[ČSSD]\n");
        ZapisSoubor1250("Jine.ini", "[X]\n[Y]\n");
        ZapisSoubor1250("Rozdel.ini", "[Dva kraje]\nSoubor=.\\Dva.ini\n[Tři kraje]\nSoubor=.\\Tri.ini\n");
        ZapisSoubor1250("Dva.ini", "[a]\nNazev=Sever\n[b]\nNazev=Jih\n");
        ZapisSoubor1250("Tri.ini", "[a]\n[b]\n[c]\n");
        ASSERT_TRUE(NactiStrany(VychoziStrany));
        ASSERT_TRUE(NactiRozdeleni(rozdeleni));
        ASSERT_TRUE(NactiKraje(SouboryRozdeleni[0]));
    }
    void TearDown() override {
        UvolniKraje();
        DecimalSeparator = PuvodniOddelovac = puvodniOddelovac;
    }

    bool Otevri(const char* soubor) {
        return OtevriSituaci(A(soubor), rozdeleni, zmenRozdeleni, nastaveni);
    }

    const char puvodniOddelovac = PuvodniOddelovac;
    DocasnaSlozka slozka;
    TZpravyZeScenare zpravy;
    std::vector<AnsiString> rozdeleni;
    std::vector<int> zmeny;
    std::function<bool(int)> zmenRozdeleni = [this](int i) {
        zmeny.push_back(i);
        return NactiKraje(SouboryRozdeleni[i]);
    };
    TNastaveniSituace nastaveni;
};

void Zadej(int kraj, int strana, double procenta) {
    Kraje[kraj]->Vysledky[strana].ZadanaProcenta = procenta;
    Kraje[kraj]->Vysledky[strana].JeZadana = true;
}

TEST_F(Situace, UlozeniAOtevreniVratiVsechnyHodnoty) {
    Kraje[0]->Ucast = 60.123456789012345;
    Kraje[1]->Ucast = 0;
    Kraje[2]->Ucast = 100;
    Zadej(0, 1, 33.333333333333336);
    Zadej(1, 0, 0);
    Zadej(1, 2, 12.5);
    Zadej(2, 1, 1e-5);
    const TNastaveniSituace ulozene{U("Dva kraje"), A("180"), 4, 6};
    UlozSituaci(A("s.trk"), ulozene);

    KrajeUpraveny = RepublikaUpravena = VysledkyPlatne = true;
    ASSERT_TRUE(Otevri("s.trk"));
    EXPECT_TRUE(zpravy.zobrazene.empty());
    EXPECT_EQ(zmeny, std::vector<int>{0}) << "the division in force is loaded again";
    EXPECT_FALSE(KrajeUpraveny || RepublikaUpravena || VysledkyPlatne);
    EXPECT_EQ(nastaveni.NazevRozdeleni, ulozene.NazevRozdeleni);
    EXPECT_EQ(nastaveni.Poslancu, A("180"));
    EXPECT_EQ(nastaveni.MinStrany, 4);
    EXPECT_EQ(nastaveni.MinKoalice, 6);
    EXPECT_NEAR(Kraje[0]->Ucast, 60.123456789012345, 1e-13);
    EXPECT_EQ(Kraje[1]->Ucast, 0);
    EXPECT_EQ(Kraje[2]->Ucast, 100);
    EXPECT_NEAR(Kraje[0]->Vysledky[1].ZadanaProcenta, 33.333333333333336, 1e-13);
    EXPECT_TRUE(Kraje[1]->Vysledky[0].JeZadana) << "a share of 0 stays entered";
    EXPECT_EQ(Kraje[1]->Vysledky[0].ZadanaProcenta, 0);
    EXPECT_FALSE(Kraje[1]->Vysledky[1].JeZadana);
    EXPECT_EQ(Kraje[1]->Vysledky[2].ZadanaProcenta, 12.5);
    EXPECT_EQ(Kraje[2]->Vysledky[1].ZadanaProcenta, 1e-5);
    int zadanych = 0;
    for (int k = 0; k < PocetKraju; ++k)
        for (int p = 0; p < PocetStran; ++p) zadanych += Kraje[k]->Vysledky[p].JeZadana;
    EXPECT_EQ(zadanych, 4);
}

TEST_F(Situace, NovySouborMaPoradiKlicuACarky) {
    DecimalSeparator = '.';
    Kraje[0]->Ucast = 71.5;
    Zadej(1, 0, 12.5);
    UlozSituaci(A("novy.trk"), {U("Dva kraje"), A("200"), 2, 3});
    EXPECT_EQ(DecimalSeparator, PuvodniOddelovac);
    EXPECT_EQ(PrectiBajty("novy.trk"), U("[Rozdeleni]\r\nNazev=Dva kraje\r\nPoslancu=200\r\nMinStrany=2\r\n"
                                         "MinKoalice=3\r\nStrany=.\\Strany.ini\r\n"
                                         "[0]\r\nUcast=71,5\r\n0=-1\r\n1=-1\r\n2=-1\r\n"
                                         "[1]\r\nUcast=71,5\r\n0=12,5\r\n1=-1\r\n2=-1\r\n"
                                         "[2]\r\nUcast=71,5\r\n0=-1\r\n1=-1\r\n2=-1\r\n")
                                           .Bajty());
}

TEST_F(Situace, OddelovacSeVratiPoUlozeniIOtevreni) {
    for (char oddelovac : {'.', ','}) {
        PuvodniOddelovac = DecimalSeparator = oddelovac;
        Zadej(1, 1, 2.5);
        UlozSituaci(A("o.trk"), {U("Dva kraje"), A("200"), 2, 3});
        EXPECT_EQ(DecimalSeparator, oddelovac);
        EXPECT_NE(PrectiBajty("o.trk").find("1=2,5\r\n"), std::string::npos);
        ASSERT_TRUE(Otevri("o.trk"));
        EXPECT_EQ(DecimalSeparator, oddelovac);
        EXPECT_EQ(Kraje[1]->Vysledky[1].ZadanaProcenta, 2.5);
    }
}

TEST_F(Situace, PrepisZachovaSekceKrajuNavic) {
    ASSERT_TRUE(zmenRozdeleni(1));
    Zadej(3, 0, 40);
    UlozSituaci(A("s.trk"), {U("Tři kraje"), A("200"), 2, 3});
    ASSERT_TRUE(zmenRozdeleni(0));
    UlozSituaci(A("s.trk"), {U("Dva kraje"), A("200"), 2, 3});
    TIniFile ini(A("s.trk"));
    EXPECT_EQ(ini.ReadString(A("3"), A("0"), A("")), A("40")) << "the third region's section stays";
    ASSERT_TRUE(Otevri("s.trk"));
    EXPECT_EQ(PocetKraju, 3);
    EXPECT_FALSE(Kraje[1]->Vysledky[0].JeZadana);
}

TEST_F(Situace, NeznameRozdeleniNicNezmeni) {
    ZapisSoubor1250("nezname.trk", "[Rozdeleni]\nNazev=Pět krajů\n");
    ZapisSoubor1250("bez.trk", "[0]\nUcast=50\n");
    Zadej(1, 0, 30);
    KrajeUpraveny = true;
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
    EXPECT_TRUE(KrajeUpraveny);
    EXPECT_TRUE(Kraje[1]->Vysledky[0].JeZadana);
}

TEST_F(Situace, RozdeleniBezOhleduNaVelikostPismen) {
    ZapisSoubor1250("s.trk", "[Rozdeleni]\nNazev=TŘI KRAJE\n[3]\nUcast=12,5\n");
    ASSERT_TRUE(Otevri("s.trk"));
    EXPECT_EQ(zmeny, std::vector<int>{1});
    EXPECT_EQ(Kraje[3]->Ucast, 12.5);
    EXPECT_EQ(Kraje[1]->Ucast, 71.5) << "a missing section gives the default turnout";
    EXPECT_EQ(nastaveni.Poslancu, A("200"));
    EXPECT_EQ(nastaveni.MinStrany, 2);
    EXPECT_EQ(nastaveni.MinKoalice, 3);
}

TEST_F(Situace, SeznamStranZeSouboru) {
    ZapisSoubor1250("jine.trk", "[Rozdeleni]\nNazev=Dva kraje\nStrany=.\\Jine.ini\n");
    ASSERT_TRUE(Otevri("jine.trk"));
    EXPECT_EQ(PocetStran, 2);
    EXPECT_EQ(SouborStran, A(".\\Jine.ini"));

    ZapisSoubor1250("prazdne.trk", "[Rozdeleni]\nNazev=Dva kraje\nStrany=\n");
    ASSERT_TRUE(Otevri("prazdne.trk"));
    EXPECT_EQ(SouborStran, A(".\\Jine.ini")) << "an empty party list keeps the one in force";

    ZapisSoubor1250("chybi.trk", "[Rozdeleni]\nNazev=Dva kraje\nStrany=.\\Chybi.ini\n[1]\nUcast=50\n");
    EXPECT_FALSE(Otevri("chybi.trk"));
    ASSERT_EQ(zpravy.zobrazene.size(), 2u);
    EXPECT_EQ(zpravy.zobrazene[0].titulek, "Soubor nenalezen");
    EXPECT_EQ(zpravy.zobrazene[1].text, "Nelze otevřít soubor, protože v něm uložený\nzáznam o stranách nejde najít.");
    EXPECT_EQ(zpravy.zobrazene[1].titulek, "Chyba při otevírání");
    EXPECT_EQ(PocetStran, 0);
    EXPECT_EQ(Kraje[1]->Ucast, 71.5) << "no value of the file is read";
}

TEST_F(Situace, SpatneHodnotyDavajiVychozi) {
    ZapisSoubor1250("s.trk", "[Rozdeleni]\nNazev=Dva kraje\nPoslancu=abc\nMinStrany=x\nMinKoalice=9\n"
                             "[1]\nUcast=60.5\n0=12.5\n1=-0,5\n2=150\n");
    ASSERT_TRUE(Otevri("s.trk"));
    EXPECT_EQ(nastaveni.Poslancu, A("abc")) << "the seat text is taken as it stands";
    EXPECT_EQ(nastaveni.MinStrany, 2);
    EXPECT_EQ(nastaveni.MinKoalice, 9) << "taken without a range test";
    EXPECT_EQ(Kraje[1]->Ucast, 71.5);
    EXPECT_FALSE(Kraje[1]->Vysledky[0].JeZadana) << "12.5 with a point is no number";
    EXPECT_FALSE(Kraje[1]->Vysledky[1].JeZadana);
    EXPECT_EQ(Kraje[1]->Vysledky[2].ZadanaProcenta, 150);
}

TEST_F(Situace, OdmitnutyZapisNechaSoubor) {
    UlozSituaci(A("s.trk"), {U("Dva kraje"), A("200"), 2, 3});
    const std::string predtim = PrectiBajty("s.trk");
    fs::permissions("s.trk", fs::perms::owner_read);
    Zadej(1, 0, 50);
    PuvodniOddelovac = DecimalSeparator = '.';
    EXPECT_THROW(UlozSituaci(A("s.trk"), {U("Dva kraje"), A("100"), 2, 3}), Exception);
    EXPECT_EQ(DecimalSeparator, '.');
    EXPECT_EQ(PrectiBajty("s.trk"), predtim);
}

} // namespace
