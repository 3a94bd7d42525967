#include "platforma/Cisla.h"
#include "platforma/Exception.h"
#include "platforma/TIniFile.h"
#include "podpora/Soubory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

AnsiString A(const char* s) { return AnsiString::Ascii(s); }
AnsiString U(const char* utf8) { return AnsiString::FromUtf8(utf8); }

std::vector<std::string> Nazvy(const TIniFile& ini) {
    std::vector<std::string> nazvy;
    for (const AnsiString& s : ini.ReadSections()) nazvy.push_back(s.ToUtf8());
    return nazvy;
}

TEST(CteniIni, ZvyklostiNazvuAHodnot) {
    DocasnaSlozka slozka;
    ZapisSoubor1250("a.ini", "uvod=bez sekce\n"
                             "[Strana]\n"
                             "Nazev =  Občanská demokratická strana  \n"
                             "Uvozovky=\"  v uvozovkách \"\n"
                             "Apostrofy='jedny'\n"
                             "Dvoje=\"\"dvoje\"\"\n"
                             "Nesparovane=\"jen zacatek\n"
                             "Prazdna=\n"
                             "bez rovnitka\n"
                             "Koalice=1\n"
                             "KOALICE=2\n"
                             "  [ Další ]  \n"
                             "klic=x=y\n"
                             "[Čísla]\n"
                             "Desetinne=12,5\n");
    TIniFile ini(A("a.ini"));
    EXPECT_EQ(Nazvy(ini), (std::vector<std::string>{"Strana", "Další", "Čísla"}));

    struct Pripad {
        const char* sekce;
        const char* klic;
        const char* ocekavane;
    } pripady[] = {
        {"strana", "nazev", "Občanská demokratická strana"},
        {"STRANA", "Uvozovky", "  v uvozovkách "},
        {"Strana", "Apostrofy", "jedny"},
        {"Strana", "Dvoje", "\"dvoje\""},
        {"Strana", "Nesparovane", "\"jen zacatek"},
        {"Strana", "Prazdna", ""},
        {"Strana", "Koalice", "1"}, // the first of two keys that differ in case only
        {"Strana", "Chybi", "výchozí"},
        {"Chybí", "Nazev", "výchozí"},
        {"DALŠÍ", "klic", "x=y"},
        {"další", "KLIC", "x=y"},
        {"čísla", "desetinne", "12,5"},
        {"", "uvod", "výchozí"}, // lines before the first section belong to none
    };
    for (const auto& p : pripady)
        EXPECT_EQ(ini.ReadString(U(p.sekce), U(p.klic), U("výchozí")).ToUtf8(), p.ocekavane)
            << p.sekce << '/' << p.klic;

    EXPECT_EQ(ini.ReadInteger(A("Strana"), A("Koalice"), 7), 1);
    EXPECT_EQ(ini.ReadInteger(A("Strana"), A("Prazdna"), 7), 7);
    EXPECT_EQ(ini.ReadInteger(A("Strana"), A("Nazev"), 7), 7);
    EXPECT_EQ(ini.ReadFloat(U("Čísla"), A("Desetinne"), -1, ','), 12.5);
    EXPECT_EQ(ini.ReadFloat(U("Čísla"), A("Desetinne"), -1, '.'), -1);
}

TEST(CteniIni, HodnotaSeUrizneNa2047Znaku) {
    DocasnaSlozka slozka;
    ZapisBajty("dlouhy.ini", "[S]\r\nk=" + std::string(5000, 'x') + "\r\n");
    TIniFile ini(A("dlouhy.ini"));
    EXPECT_EQ(ini.ReadString(A("S"), A("k"), A("")).Length(), 2047);
}

TEST(CteniIni, SpatneSouboryNicNerozbiji) {
    DocasnaSlozka slozka;
    std::string binarni;
    for (int i = 0; i < 4096; ++i) binarni += static_cast<char>((i * 7919) & 0xFF);
    ZapisBajty("binarni.ini", binarni);
    ZapisBajty("prazdny.ini", "");
    ZapisBajty("bezsekci.ini", "a=1\r\nb=2\r\n");
    ZapisBajty("obri.ini", "[S]\nk=" + std::string(10 * 1024 * 1024, 'y') + "\n");
    // 0x81, 0x83, 0x88, 0x90 and 0x98 have no character in Windows-1250
    ZapisBajty("nedefinovane.ini", "[\x81\x83]\r\nk=\x88\x90\x98\r\n");

    EXPECT_TRUE(TIniFile(A("neexistuje.ini")).ReadSections().empty());
    EXPECT_TRUE(TIniFile(A("prazdny.ini")).ReadSections().empty());
    EXPECT_TRUE(TIniFile(A("bezsekci.ini")).ReadSections().empty());
    EXPECT_EQ(TIniFile(A("bezsekci.ini")).ReadString(A(""), A("a"), A("v")).Bajty(), "v");
    TIniFile(A("binarni.ini")).ReadSections();
    EXPECT_EQ(TIniFile(A("obri.ini")).ReadString(A("S"), A("k"), A("")).Length(), 2047);
    TIniFile nedefinovane(A("nedefinovane.ini"));
    ASSERT_EQ(nedefinovane.ReadSections().size(), 1u);
    EXPECT_EQ(nedefinovane.ReadSections()[0].ToUtf8(), "\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(nedefinovane.ReadString(A("\x81\x83"), A("k"), A("")).Bajty(), "\x88\x90\x98");
    // A folder is no file.
    fs::create_directory("slozka.ini");
    EXPECT_TRUE(TIniFile(A("slozka.ini")).ReadSections().empty());
}

TEST(CteniIni, CestySeZpetnymiLomitkyABezOhleduNaVelikost) {
    DocasnaSlozka slozka;
    fs::create_directory("Data");
    ZapisSoubor1250("Data/Kraje.ini", "[Praha]\n");
    for (const char* jmeno : {".\\Data\\Kraje.ini", ".\\data\\KRAJE.INI", "Data/kraje.ini", "data\\kraje.ini"})
        EXPECT_EQ(TIniFile(A(jmeno)).ReadSections().size(), 1u) << jmeno;
}

TEST(ZapisIni, MeniHodnotuNaMisteAOstatniNechavaBajtProBajt) {
    DocasnaSlozka slozka;
    const std::string puvodni = "; poznámka\r\n[Rozdeleni]\r\nNazev=14 krajů\r\n  Poslancu = 200 \r\n\r\n"
                                "[0]\r\nUcast=60\r\n\r\n[Cizí]\r\nklic=hodnota\r\n";
    ZapisSoubor1250("s.trk", puvodni, false);
    TIniFile ini(A("s.trk"));
    ini.WriteString(A("ROZDELENI"), A("poslancu"), A("180"));
    ini.WriteString(A("Rozdeleni"), A("Strany"), A(".\\Strany.ini"));
    ini.WriteInteger(A("0"), A("1"), -1);
    ini.WriteString(A("Nova"), A("k"), A("v"));
    ini.UpdateFile();
    EXPECT_EQ(PrectiBajty("s.trk"),
              AnsiString::FromUtf8("; poznámka\r\n[Rozdeleni]\r\nNazev=14 krajů\r\nPoslancu=180\r\n"
                                   "Strany=.\\Strany.ini\r\n\r\n[0]\r\nUcast=60\r\n1=-1\r\n\r\n[Cizí]\r\n"
                                   "klic=hodnota\r\n[Nova]\r\nk=v\r\n")
                  .Bajty());
}

TEST(ZapisIni, ZachovaKonceRadkuSouboru) {
    DocasnaSlozka slozka;
    ZapisBajty("lf.ini", "[A]\nx=1");
    TIniFile lf(A("lf.ini"));
    lf.WriteString(A("A"), A("y"), A("2"));
    lf.WriteString(A("B"), A("z"), A("3"));
    lf.UpdateFile();
    EXPECT_EQ(PrectiBajty("lf.ini"), "[A]\nx=1\ny=2\n[B]\nz=3\n");

    TIniFile novy(A("novy.ini"));
    novy.WriteString(A("A"), A("x"), A("1"));
    novy.WriteFloat(A("A"), A("y"), 71.5, ',');
    novy.UpdateFile();
    EXPECT_EQ(PrectiBajty("novy.ini").substr(0, 9), "[A]\r\nx=1\r");
}

TEST(ZapisIni, ZapsaneSeHnedCte) {
    DocasnaSlozka slozka;
    TIniFile ini(A("x.ini"));
    ini.WriteString(U("Sekce"), U("Klíč"), U("Hodnota"));
    EXPECT_EQ(ini.ReadString(U("SEKCE"), U("KLÍČ"), A("")).ToUtf8(), "Hodnota");
    ASSERT_EQ(ini.ReadSections().size(), 1u);
    EXPECT_FALSE(fs::exists("x.ini")) << "nothing reaches the disk before UpdateFile";
    ini.UpdateFile();
    EXPECT_EQ(TIniFile(A("x.ini")).ReadString(A("sekce"), U("klíč"), A("")).ToUtf8(), "Hodnota");
}

TEST(ZapisIni, OdmitnutyZapisNechaSouborJakByl) {
    DocasnaSlozka slozka;
    const std::string obsah = "[A]\r\nx=1\r\n";
    ZapisBajty("jen-cteni.ini", obsah);
    fs::permissions("jen-cteni.ini", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    TIniFile ini(A("jen-cteni.ini"));
    ini.WriteString(A("A"), A("x"), A("2"));
    try {
        ini.UpdateFile();
        FAIL() << "a read-only file was written";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Unable to write to jen-cteni.ini");
    }
    EXPECT_EQ(PrectiBajty("jen-cteni.ini"), obsah);

    TIniFile bezSlozky(A(".\\neni\\s.trk"));
    bezSlozky.WriteString(A("A"), A("x"), A("1"));
    EXPECT_THROW(bezSlozky.UpdateFile(), Exception);
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1) << "no temporary left";
}

// Windows keeps no permission bits beside its read-only flag.
#ifndef _WIN32
TEST(ZapisIni, PrepisZachovaPravaSouboru) {
    DocasnaSlozka slozka;
    ZapisBajty("p.ini", "[A]\r\n");
    fs::permissions("p.ini", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    TIniFile ini(A("p.ini"));
    ini.WriteString(A("A"), A("x"), A("1"));
    ini.UpdateFile();
    EXPECT_EQ(fs::status("p.ini").permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}
#endif

TEST(Text1250, CeskeNazvyTamAZpet) {
    const char* nazvy[] = {"Příliš žluťoučký kůň úpěl ďábelské ódy", "ČSSD", "KDU-ČSL", "Středočeský kraj",
                           "8 krajů (1996–1998)", "d´Hondt (od r.2002)", "Sainte-Laguë", "„uvozovky“"};
    for (const char* n : nazvy) {
        AnsiString a = AnsiString::FromUtf8(n);
        EXPECT_EQ(a.ToUtf8(), n);
        EXPECT_EQ(a.Length(), static_cast<int>(a.Bajty().size()));
    }
    EXPECT_EQ(AnsiString::FromUtf8("Č").Bajty(), "\xC8");
    EXPECT_EQ(AnsiString::FromUtf8("´").Bajty(), "\xB4");
    EXPECT_EQ(AnsiString::FromUtf8("–").Bajty(), "\x96");
    // Characters outside the code page, and broken UTF-8, become '?'.
    EXPECT_EQ(AnsiString::FromUtf8("a€b").Bajty(), "a\x80" "b");
    EXPECT_EQ(AnsiString::FromUtf8("日本").Bajty(), "??");
    EXPECT_EQ(AnsiString::FromUtf8("x\xFFy").Bajty(), "x?y");
}

TEST(Text1250, VelikostPismenBezOhledu) {
    EXPECT_TRUE(U("ČESKÁ ŘEŠENÍ").StejneBezVelikosti(U("česká řešení")));
    EXPECT_TRUE(U("14 KRAJŮ").StejneBezVelikosti(U("14 krajů")));
    EXPECT_FALSE(U("kraj").StejneBezVelikosti(U("kraje")));
    EXPECT_FALSE(U("Čr").StejneBezVelikosti(U("Cr")));
    EXPECT_EQ(U("ŽLUŤOUČKÝ").LowerCase().ToUtf8(), "žluťoučký");
}

} // namespace
