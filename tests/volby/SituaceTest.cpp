#include "VolbyVPameti.h"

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

#ifndef _WIN32
#include <sys/stat.h>
#endif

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
    UlozSituaci(volby, zpravy, A("s.trk"), ulozene);

    ASSERT_TRUE(Otevri("s.trk"));
    EXPECT_TRUE(zpravy.zobrazene.empty());
    EXPECT_EQ(zmeny, std::vector<int>{0}) << "the division in force is loaded again";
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
    UlozSituaci(volby, zpravy, A("novy.trk"), {U("Dva kraje"), A("200"), 2, 3});
    EXPECT_EQ(PrectiBajty("novy.trk"), U("[Rozdeleni]\r\nNazev=Dva kraje\r\nPoslancu=200\r\nMinStrany=2\r\n"
                                         "MinKoalice=3\r\nStrany=.\\Strany.ini\r\n"
                                         "[0]\r\nUcast=71,5\r\n0=-1\r\n1=-1\r\n2=-1\r\n"
                                         "[1]\r\nUcast=71,5\r\n0=12,5\r\n1=-1\r\n2=-1\r\n"
                                         "[2]\r\nUcast=71,5\r\n0=-1\r\n1=-1\r\n2=-1\r\n")
                                           .Bajty());
}

// The threshold in each region is off in a file without the key, and the key is written only when it
// is on or the file already has it, so that files saved with it off stay as older builds wrote them.
TEST_F(Situace, PrahVKrajiJenKdyzJeZapnutNeboUzVSouboru) {
    struct Pripad {
        const char* predtim; // the [Rozdeleni] lines of the file saved over, nullptr for a new file
        bool zapnuto;
        const char* radek; // the key's line after the save, nullptr for none
    } const pripady[] = {
        {nullptr, false, nullptr},
        {nullptr, true, "PrahVKraji=1"},
        {"Poslancu=200", false, nullptr},
        {"PrahVKraji=1", false, "PrahVKraji=0"},
        {"PrahVKraji=0", true, "PrahVKraji=1"},
        {"PrahVKraji=0", false, "PrahVKraji=0"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.predtim ? p.predtim : "nový soubor");
        fs::remove("p.trk");
        if (p.predtim) ZapisSoubor1250("p.trk", std::string("[Rozdeleni]\n") + p.predtim + "\n");
        TNastaveniSituace ulozene{U("Dva kraje"), A("200"), 2, 3};
        ulozene.PrahVKraji = p.zapnuto;
        ASSERT_TRUE(UlozSituaci(volby, zpravy, A("p.trk"), ulozene));
        const std::string bajty = PrectiBajty("p.trk");
        const std::size_t klic = bajty.find("PrahVKraji");
        if (p.radek) {
            EXPECT_NE(bajty.find(std::string(p.radek) + "\r\n"), std::string::npos) << bajty;
            EXPECT_LT(klic, bajty.find("[0]")) << "in [Rozdeleni]";
        } else {
            EXPECT_EQ(klic, std::string::npos) << bajty;
        }
        nastaveni.PrahVKraji = !p.zapnuto;
        ASSERT_TRUE(Otevri("p.trk"));
        EXPECT_EQ(nastaveni.PrahVKraji, p.zapnuto);
    }
    for (const auto& [radek, zapnuto] : {std::pair{"", false}, std::pair{"PrahVKraji=2", true}}) {
        ZapisSoubor1250("r.trk", std::string("[Rozdeleni]\nNazev=Dva kraje\n") + radek + "\n");
        nastaveni.PrahVKraji = !zapnuto;
        ASSERT_TRUE(Otevri("r.trk")) << radek;
        EXPECT_EQ(nastaveni.PrahVKraji, zapnuto) << radek;
    }
    EXPECT_TRUE(zpravy.zobrazene.empty());
}

// The levelling threshold and the first divisor are written only when set, emptied when a file that had
// them no longer sets them, and read back to the very numbers saved; a file without them sets none.
TEST_F(Situace, PrahVyrovnaniAPrvniDelitelJenKdyzJsouNastaveny) {
    struct Pripad {
        const char* predtim; // the [Rozdeleni] lines of the file saved over, nullptr for a new file
        std::optional<double> prah, delitel;
        const char* radky; // the keys' lines after the save, nullptr for none
    } const pripady[] = {
        {nullptr, std::nullopt, std::nullopt, nullptr},
        {nullptr, 4.0, 1.4, "PrahVyrovnani=4\r\nPrvniDelitel=1,4\r\n"},
        {nullptr, 2.5, std::nullopt, "PrahVyrovnani=2,5\r\n"},
        {"PrahVyrovnani=4\nPrvniDelitel=1,2", std::nullopt, std::nullopt,
         "PrahVyrovnani=\r\nPrvniDelitel=\r\n"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.predtim ? p.predtim : "nový soubor");
        fs::remove("v.trk");
        if (p.predtim) ZapisSoubor1250("v.trk", std::string("[Rozdeleni]\n") + p.predtim + "\n");
        TNastaveniSituace ulozene{U("Dva kraje"), A("200"), 2, 3};
        ulozene.PrahVyrovnani = p.prah;
        ulozene.PrvniDelitel = p.delitel;
        ASSERT_TRUE(UlozSituaci(volby, zpravy, A("v.trk"), ulozene));
        const std::string bajty = PrectiBajty("v.trk");
        if (p.radky)
            EXPECT_NE(bajty.find(p.radky), std::string::npos) << bajty;
        else
            EXPECT_EQ(bajty.find("Vyrovnani"), std::string::npos) << bajty;
        nastaveni.PrahVyrovnani = nastaveni.PrvniDelitel = 99.0;
        ASSERT_TRUE(Otevri("v.trk"));
        EXPECT_EQ(nastaveni.PrahVyrovnani, p.prah);
        EXPECT_EQ(nastaveni.PrvniDelitel, p.delitel);
    }
    EXPECT_TRUE(zpravy.zobrazene.empty());
}

// The file has its own separator, whatever the user's is: no global setting is switched for it.
TEST_F(Situace, SouborMaVzdyDesetinnouCarku) {
    Zadej(volby, 1, 1, 2.5);
    UlozSituaci(volby, zpravy, A("o.trk"), {U("Dva kraje"), A("200"), 2, 3});
    EXPECT_NE(PrectiBajty("o.trk").find("1=2,5\r\n"), std::string::npos);
    ASSERT_TRUE(Otevri("o.trk"));
    EXPECT_EQ(volby.Kraje[1].Vysledky[1].ZadanaProcenta, 2.5);
}

TEST_F(Situace, PrepisZachovaSekceKrajuNavic) {
    ASSERT_TRUE(zmenRozdeleni(1));
    Zadej(volby, 3, 0, 40);
    UlozSituaci(volby, zpravy, A("s.trk"), {U("Tři kraje"), A("200"), 2, 3});
    ASSERT_TRUE(zmenRozdeleni(0));
    UlozSituaci(volby, zpravy, A("s.trk"), {U("Dva kraje"), A("200"), 2, 3});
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
    for (const char* soubor : {"nezname.trk", "bez.trk"}) {
        zpravy.zobrazene.clear();
        EXPECT_FALSE(Otevri(soubor));
        ASSERT_EQ(zpravy.zobrazene.size(), 1u) << soubor;
        EXPECT_EQ(zpravy.zobrazene[0].text, "Nelze otevřít soubor, protože v něm uložené\nrozdělení na kraje není "
                                            "definováno.");
        EXPECT_EQ(zpravy.zobrazene[0].titulek, "Chyba při otevírání");
        EXPECT_EQ(zpravy.zobrazene[0].priznaky, MB_ICONERROR);
    }
    EXPECT_TRUE(zmeny.empty());
    EXPECT_TRUE(volby.Kraje[1].Vysledky[0].JeZadana);
}

// A file that cannot be read says so, instead of blaming the division; a pipe does not block.
TEST_F(Situace, NecitelnySouborSeOhlasi) {
#ifndef _WIN32
    ASSERT_EQ(::mkfifo("roura.trk", 0600), 0);
#endif
    struct Pripad {
        const char* soubor;
        const char* text;
    } pripady[] = {
        {"neexistuje.trk", "Soubor neexistuje.trk neexistuje."},
#ifndef _WIN32
        {"roura.trk",
         "Soubor roura.trk nelze načíst: není to obyčejný soubor (je to složka, roura nebo zařízení)."},
#endif
    };
    for (const auto& p : pripady) {
        zpravy.zobrazene.clear();
        EXPECT_FALSE(Otevri(p.soubor));
        ASSERT_EQ(zpravy.zobrazene.size(), 1u) << p.soubor;
        EXPECT_EQ(zpravy.zobrazene[0].text, p.text);
        EXPECT_EQ(zpravy.zobrazene[0].titulek, "Chyba při otevírání");
    }
    EXPECT_TRUE(zmeny.empty());
}

// A section repeated in a situation: the first counts, as ever, and the user is told.
TEST_F(Situace, OpakovanaSekceSeOhlasiAPlatiPrvni) {
    ZapisSoubor1250("s.trk", "[Rozdeleni]\nNazev=Dva kraje\n[1]\nUcast=50\n[2]\n[1]\nUcast=60\n");
    ASSERT_TRUE(Otevri("s.trk"));
    ASSERT_EQ(zpravy.zobrazene.size(), 1u);
    EXPECT_EQ(zpravy.zobrazene[0].text,
              "V souboru s.trk se opakuje sekce [1] (velikost písmen se nerozlišuje).\n"
              "Platí její první výskyt, další se nečtou.");
    EXPECT_EQ(zpravy.zobrazene[0].titulek, "Opakovaná sekce");
    EXPECT_EQ(zpravy.zobrazene[0].priznaky, MB_ICONWARNING);
    EXPECT_EQ(volby.Kraje[1].Ucast, 50);
}

// What is saved opens to the very same values: a division name in quotes, and numbers whose 15
// digits would read back as another number or as none.
TEST_F(Situace, UlozeneSeOtevreStejne) {
    ZapisSoubor1250("Rozdel.ini", "[\"Q\"]\nSoubor=.\\Dva.ini\n['jiné']\nSoubor=.\\Tri.ini\n");
    ASSERT_TRUE(NactiRozdeleni(volby, zpravy, rozdeleni));
    const double cisla[] = {2.0 / 3, 0.1 + 0.2, 100.0 / 3, 5e-324, 1e-5, 71.5, 99.99999999999999};
    for (std::size_t i = 0; i < rozdeleni.size(); ++i) {
        const AnsiString nazev = rozdeleni[i];
        ASSERT_TRUE(NactiKraje(volby, zpravy, volby.SouboryRozdeleni[i]));
        volby.Kraje[0].Ucast = cisla[0];
        for (int p = 0; p < 3; ++p)
            Zadej(volby, 1, p, cisla[p + 1]);
        volby.Kraje[2].Ucast = cisla[4];
        Zadej(volby, 2, 0, cisla[5]);
        Zadej(volby, 2, 2, cisla[6]);
        ASSERT_TRUE(UlozSituaci(volby, zpravy, A("s.trk"), {nazev, A("200"), 2, 3}));
        ASSERT_TRUE(Otevri("s.trk")) << nazev.ToUtf8();
        EXPECT_EQ(nastaveni.NazevRozdeleni, nazev);
        EXPECT_EQ(volby.Kraje[0].Ucast, cisla[0]);
        for (int p = 0; p < 3; ++p)
            EXPECT_EQ(volby.Kraje[1].Vysledky[p].ZadanaProcenta, cisla[p + 1]) << p;
        EXPECT_EQ(volby.Kraje[2].Ucast, cisla[4]);
        EXPECT_EQ(volby.Kraje[2].Vysledky[0].ZadanaProcenta, cisla[5]);
        EXPECT_EQ(volby.Kraje[2].Vysledky[2].ZadanaProcenta, cisla[6]);
    }
    EXPECT_TRUE(zpravy.zobrazene.empty());
    const std::string soubor = PrectiBajty("s.trk");
    EXPECT_NE(soubor.find(U("Nazev=\"'jiné'\"\r\n").Bajty()), std::string::npos);
    EXPECT_NE(soubor.find("Ucast=0,6666666666666666\r\n"), std::string::npos);
    EXPECT_NE(soubor.find("0=71,5\r\n"), std::string::npos) << "15 digits where they are enough";
}

// Names as bytes, as Linux gives them.
#ifndef _WIN32
// Names of files as the user chose them: letters outside Windows-1250 never turn one file into another.
TEST_F(Situace, JmenaMimoWindows1250) {
    const TJmenoSouboru vybory = TJmenoSouboru::ZeSystemu("Выборы.trk");
    const TJmenoSouboru moskva = TJmenoSouboru::ZeSystemu("Москва.trk");
    Zadej(volby, 1, 0, 10);
    ASSERT_TRUE(UlozSituaci(volby, zpravy, moskva, {U("Dva kraje"), A("100"), 2, 3}));
    const std::string puvodniMoskva = PrectiBajty("Москва.trk");
    Zadej(volby, 1, 0, 20);
    ASSERT_TRUE(UlozSituaci(volby, zpravy, vybory, {U("Dva kraje"), A("200"), 2, 3}));
    ASSERT_TRUE(
        UlozSituaci(volby, zpravy, TJmenoSouboru::ZeSystemu("😀.trk"), {U("Dva kraje"), A("300"), 2, 3}));
    EXPECT_EQ(PrectiBajty("Москва.trk"), puvodniMoskva);
    EXPECT_TRUE(fs::exists("😀.trk"));
    EXPECT_FALSE(fs::exists("?.trk"));
    ASSERT_TRUE(OtevriSituaci(volby, zpravy, vybory, rozdeleni, zmenRozdeleni, nastaveni));
    EXPECT_EQ(nastaveni.Poslancu, A("200"));
    EXPECT_EQ(volby.Kraje[1].Vysledky[0].ZadanaProcenta, 20);
    EXPECT_FALSE(OtevriSituaci(volby, zpravy, TJmenoSouboru::ZeSystemu("Другие.trk"), rozdeleni,
                               zmenRozdeleni, nastaveni));
    EXPECT_EQ(zpravy.zobrazene.back().text, "Soubor Другие.trk neexistuje.");
}

// The situation stores its party list's name as Windows-1250 text. A name that the code page cannot
// hold would open another file, or none: the save is refused with a message and writes nothing.
TEST_F(Situace, SeznamStranSeJmenemMimoWindows1250) {
    ZapisSoubor1250("Страны.ini", "[X]\n[Y]\n[Z]\n");
    ASSERT_TRUE(NactiStrany(volby, zpravy, TJmenoSouboru::ZeSystemu("Страны.ini")));
    EXPECT_FALSE(UlozSituaci(volby, zpravy, A("s.trk"), {U("Dva kraje"), A("200"), 2, 3}));
    EXPECT_FALSE(fs::exists("s.trk"));
    ASSERT_EQ(zpravy.zobrazene.size(), 1u);
    EXPECT_EQ(zpravy.zobrazene[0].titulek, "Chyba při ukládání");
    EXPECT_EQ(
        zpravy.zobrazene[0].text.rfind("Situaci nelze uložit: název souboru se stranami Страны.ini obsahuje "
                                       "znaky, které soubor situace (v kódování Windows-1250) neumí zapsat.",
                                       0),
        0u)
        << zpravy.zobrazene[0].text;

    // A name that the code page holds is stored and opens again.
    ZapisSoubor1250("Strany č. 2.ini", "[X]\n[Y]\n");
    ASSERT_TRUE(NactiStrany(volby, zpravy, TJmenoSouboru::ZeSystemu("Strany č. 2.ini")));
    ASSERT_TRUE(UlozSituaci(volby, zpravy, A("s.trk"), {U("Dva kraje"), A("200"), 2, 3}));
    ASSERT_TRUE(NactiStrany(volby, zpravy, A(VychoziStrany)));
    ASSERT_TRUE(Otevri("s.trk"));
    EXPECT_EQ(volby.PocetStran, 2);
}
#endif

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

// A value that is there but cannot be used is told, with the file, section and key, and the default
// holds; a decimal point reads as the comma; an absent key gives its default silently; a negative
// share is the file's way of saying that none was entered.
TEST_F(Situace, NecitelneHodnotyJsouOznameny) {
    struct Pripad {
        const char* radek; // in section [1]
        double ucast;
        double podil;       // of party 0, -1 when not entered
        const char* zprava; // the warning's text after "klíč ", nullptr for none
    } const pripady[] = {
        {"Ucast=60,5", 60.5, -1, nullptr},
        {"Ucast=60.5", 60.5, -1, nullptr},
        {"0=12.5", 71.5, 12.5, nullptr},
        {"0= 12,5E0 ", 71.5, 12.5, nullptr},
        {"0=-1", 71.5, -1, nullptr},
        {"0=-0,5", 71.5, -1, nullptr},
        {"0=0", 71.5, 0, nullptr},
        {"Ucast=45,5%", 71.5, -1, "Ucast hodnotu „45,5%“, která není číslo.\nÚčast je 71,5 %."},
        {"Ucast=", 71.5, -1, "Ucast hodnotu „“, která není číslo.\nÚčast je 71,5 %."},
        {"Ucast=100,5", 71.5, -1, "Ucast hodnotu 100,5, která není od 0 do 100.\nÚčast je 71,5 %."},
        {"0=abc11,32", 71.5, -1, "0 hodnotu „abc11,32“, která není číslo.\nPodíl strany není zadán."},
        {"0=15011,32", 71.5, -1, "0 hodnotu 15011,32, která není od 0 do 100.\nPodíl strany není zadán."},
        {"0=1,5.2", 71.5, -1, "0 hodnotu „1,5.2“, která není číslo.\nPodíl strany není zadán."},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.radek);
        zpravy.zobrazene.clear();
        ZapisSoubor1250("s.trk", std::string("[Rozdeleni]\nNazev=Dva kraje\n[1]\n") + p.radek + "\n");
        ASSERT_TRUE(Otevri("s.trk"));
        EXPECT_EQ(volby.Kraje[1].Ucast, p.ucast);
        EXPECT_EQ(volby.Kraje[1].Vysledky[0].JeZadana, p.podil >= 0);
        if (p.podil >= 0) {
            EXPECT_EQ(volby.Kraje[1].Vysledky[0].ZadanaProcenta, p.podil);
        }
        if (!p.zprava) {
            EXPECT_TRUE(zpravy.zobrazene.empty());
            continue;
        }
        ASSERT_EQ(zpravy.zobrazene.size(), 1u);
        EXPECT_EQ(zpravy.zobrazene[0].text, std::string("V souboru s.trk má v sekci [1] klíč ") + p.zprava);
        EXPECT_EQ(zpravy.zobrazene[0].titulek, "Chybná hodnota v souboru");
        EXPECT_EQ(zpravy.zobrazene[0].priznaky, MB_ICONWARNING);
    }
}

// The settings: the seat text as the seat field shows it, a threshold index taken without a range
// test (the computation asks for one selected), and an index that is no number told.
TEST_F(Situace, SpatneNastaveniDavaVychozi) {
    ZapisSoubor1250("s.trk", "[Rozdeleni]\nNazev=Dva kraje\nPoslancu=abc\nMinStrany=x\nMinKoalice=9\n"
                             "PrahVKraji=ano\n");
    ASSERT_TRUE(Otevri("s.trk"));
    EXPECT_EQ(nastaveni.Poslancu, A("")) << "no digits";
    EXPECT_EQ(nastaveni.MinStrany, 2);
    EXPECT_EQ(nastaveni.MinKoalice, 9);
    EXPECT_FALSE(nastaveni.PrahVKraji);
    ASSERT_EQ(zpravy.zobrazene.size(), 2u);
    EXPECT_EQ(zpravy.zobrazene[0].text,
              "V souboru s.trk má v sekci [Rozdeleni] klíč MinStrany hodnotu „x“, která "
              "není celé číslo.\nMinimum pro stranu je 5 %.");
    EXPECT_EQ(zpravy.zobrazene[1].text,
              "V souboru s.trk má v sekci [Rozdeleni] klíč PrahVKraji hodnotu „ano“, "
              "která není celé číslo.\nMinima platí celostátně.");
}

// A file cut short ends inside a line and lacks the keys after the cut; a file that merely leaves
// keys out, or lacks a line end after a complete last line, opens silently as it always did.
TEST_F(Situace, UseknutySouborJeOznamen) {
    ASSERT_TRUE(NactiKraje(volby, zpravy, volby.SouboryRozdeleni[0]));
    for (int k = 0; k < volby.PocetKraju; ++k)
        for (int p = 0; p < volby.PocetStran; ++p)
            Zadej(volby, k, p, 10 + p);
    ASSERT_TRUE(UlozSituaci(volby, zpravy, A("cela.trk"), {U("Dva kraje"), A("200"), 2, 3}));
    const std::string cela = PrectiBajty("cela.trk");
    ZapisBajty("bezkonce.trk", cela.substr(0, cela.size() - 2));
    ZapisBajty("tretina.trk", cela.substr(0, cela.size() / 3));
    ZapisBajty("vynechane.trk", "[Rozdeleni]\r\nNazev=Dva kraje\r\n[1]\r\n0=5\r\n");
    for (const char* soubor : {"cela.trk", "bezkonce.trk", "vynechane.trk"}) {
        ASSERT_TRUE(Otevri(soubor));
        EXPECT_TRUE(zpravy.zobrazene.empty()) << soubor;
    }
    ASSERT_TRUE(Otevri("tretina.trk"));
    ASSERT_EQ(zpravy.zobrazene.size(), 1u) << cela.substr(0, cela.size() / 3);
    EXPECT_EQ(zpravy.zobrazene[0].titulek, "Chybná hodnota v souboru");
    EXPECT_EQ(zpravy.zobrazene[0].text.rfind(
                  "Soubor tretina.trk končí uprostřed řádku a chybí v něm údaje, první z "
                  "nich klíč ",
                  0),
              0u)
        << zpravy.zobrazene[0].text;
}

TEST_F(Situace, OdmitnutyZapisNechaSoubor) {
    UlozSituaci(volby, zpravy, A("s.trk"), {U("Dva kraje"), A("200"), 2, 3});
    const std::string predtim = PrectiBajty("s.trk");
    fs::permissions("s.trk", fs::perms::owner_read);
    Zadej(volby, 1, 0, 50);
    try {
        UlozSituaci(volby, zpravy, A("s.trk"), {U("Dva kraje"), A("100"), 2, 3});
        ADD_FAILURE() << "a read-only file was written";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Unable to write to s.trk\nSoubor nelze uložit: soubor je jen pro čtení.");
    }
    EXPECT_EQ(PrectiBajty("s.trk"), predtim);

#ifndef _WIN32
    // A pipe as the file to save: refused at once, as the save must not wait for a reader.
    ASSERT_EQ(::mkfifo("roura.trk", 0600), 0);
    EXPECT_THROW(UlozSituaci(volby, zpravy, A("roura.trk"), {U("Dva kraje"), A("100"), 2, 3}), Exception);
    EXPECT_TRUE(fs::is_fifo("roura.trk"));
#endif
}

} // namespace
