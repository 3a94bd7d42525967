/*
 * Checks how TIniFile reads and rewrites INI files, down to the exact bytes on disk, and how
 * AnsiString keeps Windows-1250 text. Tests that touch the disk first make a DocasnaSlozka and
 * then use bare relative names, so that object has to stand before the first file and live to the
 * end of the test. Input goes in as raw bytes or is converted from the UTF-8 literals; results
 * come back through a TIniFile or as bytes from PrectiBajty. Written values gather in the object
 * until UpdateFile, so checks of the disk follow that call and often use a second TIniFile.
 */
#include "platforma/TIniFile.h"
#include "platforma/Cisla.h"
#include "platforma/CteniSouboru.h"
#include "platforma/Exception.h"
#include "podpora/Soubory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>

#ifndef _WIN32
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

// Literals in this source are UTF-8, so names and values with Czech letters have to go through U
// to become Windows-1250. A is for plain ASCII, and for raw bytes such as "\x81\x83" that stand
// for no character.
AnsiString A(const char* s) { return AnsiString::Ascii(s); }
AnsiString U(const char* utf8) { return AnsiString::FromUtf8(utf8); }

// Keeps the order and the repeats of ReadSections, so comparing the vectors checks both, not just
// which names occur.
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
    // The blanks around and inside "  [ Další ]  " are dropped from the name, and neither the line
    // before the first section nor the one without '=' adds anything to the list.
    EXPECT_EQ(Nazvy(ini), (std::vector<std::string>{"Strana", "Další", "Čísla"}));

    // Blanks go first, then one pair of quotes: ""dvoje"" keeps its inner pair, and blanks inside
    // the quotes survive. A quote without its partner stays. The first '=' splits the line, so
    // klic=x=y gives x=y. An empty value is still a value; the default comes back just for a
    // missing key or section.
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
    // A number falls back to its default also when the key exists but its text is empty or no
    // number, unlike ReadString, which returns the empty text.
    EXPECT_EQ(ini.ReadInteger(A("Strana"), A("Prazdna"), 7), 7);
    EXPECT_EQ(ini.ReadInteger(A("Strana"), A("Nazev"), 7), 7);
    EXPECT_EQ(ini.ReadFloat(U("Čísla"), A("Desetinne"), -1, ','), 12.5);
    // The separator comes from the caller. With '.' the text "12,5" is refused as a whole and
    // gives the default -1, not the 12 before the comma.
    EXPECT_EQ(ini.ReadFloat(U("Čísla"), A("Desetinne"), -1, '.'), -1);
}

TEST(CteniIni, HodnotaSeUrizneNa2047Znaku) {
    DocasnaSlozka slozka;
    ZapisBajty("dlouhy.ini", "[S]\r\nk=" + std::string(5000, 'x') + "\r\n");
    TIniFile ini(A("dlouhy.ini"));
    // The cut happens in reading: the file holds 5000 characters and 2047 come back.
    EXPECT_EQ(ini.ReadString(A("S"), A("k"), A("")).Length(), 2047);
}

TEST(CteniIni, SpatneSouboryNicNerozbiji) {
    DocasnaSlozka slozka;
    std::string binarni;
    // 7919 is odd, so its multiples modulo 256 run through all 256 byte values before repeating:
    // 0x00, 0xEF, 0xDE and so on. The 4096 bytes thus hold each value 16 times, among them NUL,
    // CR, LF and the brackets.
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
    // An empty section name does not reach the keys that stand before the first section; the
    // default "v" comes back.
    EXPECT_EQ(TIniFile(A("bezsekci.ini")).ReadString(A(""), A("a"), A("v")).Bajty(), "v");
    // The names found in such noise mean nothing, so they are not compared; the call just has to
    // return.
    TIniFile(A("binarni.ini")).ReadSections();
    EXPECT_EQ(TIniFile(A("obri.ini")).ReadString(A("S"), A("k"), A("")).Length(), 2047);
    TIniFile nedefinovane(A("nedefinovane.ini"));
    ASSERT_EQ(nedefinovane.ReadSections().size(), 1u);
    // In UTF-8 each undefined byte turns into U+FFFD, three bytes long, so two bytes give six.
    // Bajty keeps the original bytes, and a lookup by them still finds the section.
    EXPECT_EQ(nedefinovane.ReadSections()[0].ToUtf8(), "\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(nedefinovane.ReadString(A("\x81\x83"), A("k"), A("")).Bajty(), "\x88\x90\x98");
    // A folder is no file.
    fs::create_directory("slozka.ini");
    EXPECT_TRUE(TIniFile(A("slozka.ini")).ReadSections().empty());
}

// Files saved by other editors: a UTF-8 byte order mark, lines ending in CR only, mixed line ends.
TEST(CteniIni, KonceRadkuAZnackaPoradiBajtu) {
    DocasnaSlozka slozka;
    struct Pripad {
        const char* nazev;
        std::string bajty;
    } pripady[] = {
        {"BOM, CR LF", "\xEF\xBB\xBF[A]\r\nx=1\r\n[B]\r\ny=2\r\n"},
        {"jen CR", "[A]\rx=1\r[B]\ry=2\r"},
        {"LF, poslední bez konce", "[A]\nx=1\n[B]\ny=2"},
        {"BOM, smíšené, CR na konci", "\xEF\xBB\xBF[A]\rx=1\r\n[B]\ny=2\r"},
        {"CR CR LF", "[A]\r\r\nx=1\r\r\n[B]\r\r\ny=2\r\r\n"},
    };
    for (const auto& p : pripady) {
        ZapisBajty("k.ini", p.bajty);
        TIniFile ini(A("k.ini"));
        // Exactly two names also means that CR CR LF or a byte order mark adds no section and does
        // not spoil the name of the first one.
        EXPECT_EQ(Nazvy(ini), (std::vector<std::string>{"A", "B"})) << p.nazev;
        EXPECT_EQ(ini.ReadString(A("A"), A("x"), A("")), A("1")) << p.nazev;
        EXPECT_EQ(ini.ReadString(A("B"), A("y"), A("")), A("2")) << p.nazev;
        // A rewrite changes the value alone; the mark and every line end stay.
        ini.WriteString(A("a"), A("X"), A("3"));
        ini.UpdateFile();
        std::string ocekavane = p.bajty;
        // The value was written under "a" and "X", yet the line is expected as x=3: a key that is
        // found keeps the spelling of the file.
        ocekavane.replace(ocekavane.find("x=1"), 3, "x=3");
        EXPECT_EQ(PrectiBajty("k.ini"), ocekavane) << p.nazev;
    }
}

// Names compared as ReadSections compares them: without regard to case, Czech letters too, and
// "[]" and "[ ]" both name the empty section.
TEST(CteniIni, OpakovaneSekce) {
    DocasnaSlozka slozka;
    ZapisSoubor1250("o.ini",
                    "[ANO]\nNazev=první\n[ODS]\n[ano]\nNazev=druhá\n[SPOLU]\n[]\n[ ]\n[Čr]\n[čR]\n[ANO]\n");
    TIniFile ini(A("o.ini"));
    EXPECT_EQ(Nazvy(ini), (std::vector<std::string>{"ANO", "ODS", "SPOLU", "", "Čr"}));
    std::vector<std::string> opakovane;
    for (const AnsiString& s : ini.OpakovaneSekce())
        opakovane.push_back(s.ToUtf8());
    // ANO stands there three times but is listed once, in its first spelling; ODS and SPOLU occur
    // once and are left out.
    EXPECT_EQ(opakovane, (std::vector<std::string>{"ANO", "", "Čr"}));
    EXPECT_EQ(ini.ReadString(A("Ano"), A("Nazev"), A("")).ToUtf8(), "první") << "the first section counts";
    // Whole names are compared, so "ANO 2011" does not repeat "ANO".
    ZapisSoubor1250("bez.ini", "[ANO]\n[ODS]\n[ANO 2011]\n");
    EXPECT_TRUE(TIniFile(A("bez.ini")).OpakovaneSekce().empty());
}

// Only regular files of at most 64 MB are read; what could not be read is not written over, as its
// content would be lost.
TEST(CteniIni, JenObycejneSouboryDoVelikostiLimitu) {
    DocasnaSlozka slozka;
    fs::create_directory("slozka.ini");
    ZapisBajty("mez.ini", "[A]\nx=1\n");
    // resize_file fills the rest with zero bytes, which must not add a section. The limit itself
    // is still allowed: a file of exactly MaxVelikostSouboru is read, one byte more is refused.
    fs::resize_file("mez.ini", MaxVelikostSouboru);
    ZapisBajty("velky.ini", "[A]\nx=1\n");
    fs::resize_file("velky.ini", MaxVelikostSouboru + 1);
    struct Pripad {
        const char* soubor;
        TStavSouboru stav;
        std::size_t sekci;
    } pripady[] = {
        {"slozka.ini", TStavSouboru::NeniSoubor, 0},
        {"velky.ini", TStavSouboru::PrilisVelky, 0},
        {"mez.ini", TStavSouboru::Precten, 1},
        {"chybi.ini", TStavSouboru::Chybi, 0},
    };
    for (const auto& p : pripady) {
        TIniFile ini(A(p.soubor));
        EXPECT_EQ(ini.Stav(), p.stav) << p.soubor;
        EXPECT_EQ(ini.ReadSections().size(), p.sekci) << p.soubor;
    }
    EXPECT_EQ(ProcNelzePrecist(TStavSouboru::PrilisVelky, "velky.ini"),
              "Soubor velky.ini nelze načíst: má víc než 64 MB, a tak velký datový soubor to být nemůže.");
    TIniFile velky(A("velky.ini"));
    velky.WriteString(A("A"), A("x"), A("2"));
    // WriteString only changes the object, so the refusal has to come here. Otherwise the few
    // bytes held in memory would replace the whole file, which the size below would show.
    EXPECT_THROW(velky.UpdateFile(), Exception);
    EXPECT_EQ(fs::file_size("velky.ini"), MaxVelikostSouboru + 1);
}

#ifndef _WIN32
// A pipe or a device would block the program or feed it without end; writing a pipe would block too.
TEST(CteniIni, RouraAZarizeniSeNectou) {
    DocasnaSlozka slozka;
    // Opening a pipe for reading waits for a writer, so a reader that opened it in the ordinary
    // way would hang this test instead of failing it. The kind of file has to be known before
    // that.
    ASSERT_EQ(::mkfifo("roura.ini", 0600), 0);
    for (const char* soubor : {"roura.ini", "/dev/zero", "/dev/null"}) {
        TIniFile ini(A(soubor));
        EXPECT_EQ(ini.Stav(), TStavSouboru::NeniSoubor) << soubor;
        EXPECT_TRUE(ini.ReadSections().empty()) << soubor;
    }
    TIniFile roura(A("roura.ini"));
    roura.WriteString(A("A"), A("x"), A("2"));
    EXPECT_THROW(roura.UpdateFile(), Exception);
    // A save that renamed a new file over the name would leave a regular file here in place of the
    // pipe.
    EXPECT_TRUE(fs::is_fifo("roura.ini"));
}
#endif

TEST(CteniIni, CestySeZpetnymiLomitkyABezOhleduNaVelikost) {
    DocasnaSlozka slozka;
    fs::create_directory("Data");
    ZapisSoubor1250("Data/Kraje.ini", "[Praha]\n");
    // Where the disk tells case apart, "data\KRAJE.INI" is found only if the folder and the file
    // name are both matched without regard to case.
    for (const char* jmeno : {".\\Data\\Kraje.ini", ".\\data\\KRAJE.INI", "Data/kraje.ini", "data\\kraje.ini"})
        EXPECT_EQ(TIniFile(A(jmeno)).ReadSections().size(), 1u) << jmeno;
}

TEST(ZapisIni, MeniHodnotuNaMisteAOstatniNechavaBajtProBajt) {
    DocasnaSlozka slozka;
    const std::string puvodni = "; poznámka\r\n[Rozdeleni]\r\nNazev=14 krajů\r\n  Poslancu = 200 \r\n\r\n"
                                "[0]\r\nUcast=60\r\n\r\n[Cizí]\r\nklic=hodnota\r\n";
    ZapisSoubor1250("s.trk", puvodni, false);
    TIniFile ini(A("s.trk"));
    // The changed line is written anew: "  Poslancu = 200 " becomes "Poslancu=180", without its
    // blanks but with the key as the file spells it.
    ini.WriteString(A("ROZDELENI"), A("poslancu"), A("180"));
    // A new key goes after the last key of its section, before the blank line that separates it
    // from the next one.
    ini.WriteString(A("Rozdeleni"), A("Strany"), A(".\\Strany.ini"));
    ini.WriteInteger(A("0"), A("1"), -1);
    // A section that does not exist yet is added at the end of the file, with no blank line before
    // it.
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
    // New lines end as the first line of the file does.
    for (const std::string k : {"\n", "\r"}) {
        ZapisBajty("k.ini", "[A]" + k + "x=1");
        TIniFile ini(A("k.ini"));
        ini.WriteString(A("A"), A("y"), A("2"));
        ini.WriteString(A("B"), A("z"), A("3"));
        ini.UpdateFile();
        // The last line x=1 had no end, so it has to get one before y=2 follows; otherwise the two
        // would join into one line.
        EXPECT_EQ(PrectiBajty("k.ini"), "[A]" + k + "x=1" + k + "y=2" + k + "[B]" + k + "z=3" + k);
    }

    TIniFile novy(A("novy.ini"));
    novy.WriteString(A("A"), A("x"), A("1"));
    novy.WriteFloat(A("A"), A("y"), 71.5, ',');
    novy.UpdateFile();
    // A new file has no first line to follow and gets CR LF.
    EXPECT_EQ(PrectiBajty("novy.ini").substr(0, 9), "[A]\r\nx=1\r");
}

// Reading drops blanks and one pair of quotes around a value; a value written is read back as it was.
TEST(ZapisIni, HodnotaSeCteZpetJakBylaZapsana) {
    DocasnaSlozka slozka;
    // The index is the key in the file, and the searches below rely on it: "Q" has to stay at 0
    // and obyčejná at 10.
    const char* hodnoty[] = {"\"Q\"", "'a'", "  mezery  ", "\"\"", "\"",      "a\"b\"",
                             "'",     "\t",  "",           "\"x'", "obyčejná"};
    {
        TIniFile ini(A("h.ini"));
        for (std::size_t i = 0; i < std::size(hodnoty); ++i)
            ini.WriteString(A("S"), IntToStr(i), U(hodnoty[i]));
        ini.UpdateFile();
    }
    // A second object, so that the values come from the disk and not from the memory of the one
    // that wrote them.
    TIniFile ini(A("h.ini"));
    for (std::size_t i = 0; i < std::size(hodnoty); ++i)
        EXPECT_EQ(ini.ReadString(A("S"), IntToStr(i), A("chybí")).ToUtf8(), hodnoty[i]) << i;
    // Only values that reading would change get the quotes.
    EXPECT_NE(PrectiBajty("h.ini").find("\r\n0=\"\"Q\"\"\r\n"), std::string::npos);
    EXPECT_NE(PrectiBajty("h.ini").find("\r\n10=" + U("obyčejná").Bajty() + "\r\n"), std::string::npos);
    EXPECT_TRUE(TIniFile::CteSeZpet(A("\"Q\"")));
    // Quotes save blanks and outer quotes, but a line break would end the value early, and 2048
    // characters are one more than reading returns.
    EXPECT_FALSE(TIniFile::CteSeZpet(A("dva\nřádky")));
    EXPECT_FALSE(TIniFile::CteSeZpet(AnsiString(std::string(2048, 'x'))));
}

TEST(ZapisIni, ZapsaneSeHnedCte) {
    DocasnaSlozka slozka;
    TIniFile ini(A("x.ini"));
    ini.WriteString(U("Sekce"), U("Klíč"), U("Hodnota"));
    // The object answers from its own memory here, with the same disregard for case as for a file
    // that was read.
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
    // Caught by hand because the text matters too: the name of the file, then the reason in the
    // words that ProcNelzeZapsat has for JenProCteni.
    try {
        ini.UpdateFile();
        FAIL() << "a read-only file was written";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  "Unable to write to jen-cteni.ini\nSoubor nelze uložit: soubor je jen pro čtení.");
    }
    EXPECT_EQ(PrectiBajty("jen-cteni.ini"), obsah);

    TIniFile bezSlozky(A(".\\neni\\s.trk"));
    bezSlozky.WriteString(A("A"), A("x"), A("1"));
    EXPECT_THROW(bezSlozky.UpdateFile(), Exception);
    // The one entry is jen-cteni.ini, so the missing folder "neni" was not created either.
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1) << "no temporary left";
}

// Windows keeps no permission bits beside its read-only flag.
#ifndef _WIN32
TEST(ZapisIni, PrepisZachovaPravaSouboru) {
    DocasnaSlozka slozka;
    ZapisBajty("p.ini", "[A]\r\n");
    // These are the rights 0640. A new file under the common umask 022 would get 0644, so a save
    // that puts a new file in place has to carry the old rights over.
    fs::permissions("p.ini", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    TIniFile ini(A("p.ini"));
    ini.WriteString(A("A"), A("x"), A("1"));
    ini.UpdateFile();
    EXPECT_EQ(fs::status("p.ini").permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}
#endif

// Links, signals and processes as Linux has them.
#ifndef _WIN32
// Through a symbolic link the file it names is written, and the link stays; a broken link gets the
// file it names created, never a file in the working folder.
TEST(ZapisIni, ZapisPresSymbolickyOdkaz) {
    DocasnaSlozka slozka;
    fs::create_directory("data");
    ZapisBajty("data/s.ini", "[A]\r\nx=1\r\n");
    fs::create_symlink("data/s.ini", "odkaz.ini");
    fs::create_symlink("data/novy.ini", "zlomeny.ini");
    // The folder of this target does not exist. The save has to fail and must not create the
    // folder, so this link is tested apart from the other two.
    fs::create_symlink("neni/novy.ini", "do-nicoty.ini");
    for (const char* odkaz : {"odkaz.ini", "zlomeny.ini"}) {
        TIniFile ini(A(odkaz));
        ini.WriteString(A("A"), A("x"), A("2"));
        ini.UpdateFile();
        EXPECT_TRUE(fs::is_symlink(odkaz)) << odkaz;
    }
    EXPECT_EQ(PrectiBajty("data/s.ini"), "[A]\r\nx=2\r\n");
    EXPECT_EQ(PrectiBajty("data/novy.ini"), "[A]\r\nx=2\r\n");
    TIniFile doNicoty(A("do-nicoty.ini"));
    doNicoty.WriteString(A("A"), A("x"), A("2"));
    EXPECT_THROW(doNicoty.UpdateFile(), Exception);

    std::set<std::string> pracovni, data;
    for (const auto& polozka : fs::directory_iterator("."))
        pracovni.insert(polozka.path().filename().string());
    for (const auto& polozka : fs::directory_iterator("data"))
        data.insert(polozka.path().filename().string());
    // Neither s.ini nor novy.ini may appear beside the links, and no temporary file may stay in
    // either folder.
    EXPECT_EQ(pracovni, (std::set<std::string>{"data", "odkaz.ini", "zlomeny.ini", "do-nicoty.ini"}));
    EXPECT_EQ(data, (std::set<std::string>{"s.ini", "novy.ini"}));
}

// Saves killed at random moments (300 kills; the seed is fixed, so are the moments): the file is
// always whole, with the old or the new content, and nothing else stays in its folder, except the
// new file's name of the instant of the rename, which the next save removes.
TEST(ZapisIni, UlozeniZabiteUprostredZapisu) {
    DocasnaSlozka slozka;
    // Values this long make a save take time, so a kill can fall inside it. Both contents are
    // 300009 bytes long and differ in every character of the value, so a cut or mixed file equals
    // neither. The limit of 2047 concerns reading; the file gets the value in full.
    const AnsiString hodnotaA(std::string(300000, 'a')), hodnotaB(std::string(300000, 'b'));
    const std::string obsahA = "[S]\r\nk=" + hodnotaA.Bajty() + "\r\n";
    const std::string obsahB = "[S]\r\nk=" + hodnotaB.Bajty() + "\r\n";
    ZapisBajty("s.ini", obsahA);
    auto ostatni = [] {
        int pocet = 0;
        for (const auto& polozka : fs::directory_iterator("."))
            pocet += polozka.path().filename() != "s.ini";
        return pocet;
    };
    // The loop has no end of its own. It alternates the two values, so each save after the first
    // changes the content.
    auto ukladej = [&] {
        for (int i = 0;; ++i) {
            TIniFile ini(A("s.ini"));
            ini.WriteString(A("S"), A("k"), i % 2 ? hodnotaA : hodnotaB);
            ini.UpdateFile();
        }
    };
    std::mt19937 los(20240611);
    for (int pokus = 0; pokus < 300; ++pokus) {
        // The child is ended by SIGKILL, which runs no destructors, so its copy of slozka does not
        // touch the folder that the parent still uses.
        const pid_t dite = ::fork();
        ASSERT_GE(dite, 0);
        if (dite == 0) {
            ukladej();
            ::_exit(0);
        }
        ::usleep(los() % 4000);
        ::kill(dite, SIGKILL);
        // kill only sends the signal. Waiting for the child makes sure that it is gone and writes
        // no more before the file is read and the folder counted.
        int stav = 0;
        ::waitpid(dite, &stav, 0);
        const std::string obsah = PrectiBajty("s.ini");
        ASSERT_TRUE(obsah == obsahA || obsah == obsahB)
            << "kill " << pokus << ": " << obsah.size() << " bytes";
        // The limit stays at one through all the rounds, so leftovers of earlier kills must not
        // pile up.
        ASSERT_LE(ostatni(), 1) << "kill " << pokus;
    }
    // One save that nobody interrupts has to remove what the last kill may have left.
    TIniFile ini(A("s.ini"));
    ini.WriteString(A("S"), A("k"), hodnotaA);
    ini.UpdateFile();
    EXPECT_EQ(ostatni(), 0);
}
#endif

TEST(Text1250, CeskeNazvyTamAZpet) {
    const char* nazvy[] = {"Příliš žluťoučký kůň úpěl ďábelské ódy", "ČSSD", "KDU-ČSL", "Středočeský kraj",
                           "8 krajů (1996–1998)", "d´Hondt (od r.2002)", "Sainte-Laguë", "„uvozovky“"};
    for (const char* n : nazvy) {
        AnsiString a = AnsiString::FromUtf8(n);
        EXPECT_EQ(a.ToUtf8(), n);
        // Windows-1250 has one byte for each character, so the length counts characters: ČSSD
        // takes 5 bytes in UTF-8 but has length 4 here.
        EXPECT_EQ(a.Length(), static_cast<int>(a.Bajty().size()));
    }
    EXPECT_EQ(AnsiString::FromUtf8("Č").Bajty(), "\xC8");
    EXPECT_EQ(AnsiString::FromUtf8("´").Bajty(), "\xB4");
    EXPECT_EQ(AnsiString::FromUtf8("–").Bajty(), "\x96");
    // Characters outside the code page, and broken UTF-8, become '?'.
    EXPECT_EQ(AnsiString::FromUtf8("a€b").Bajty(), "a\x80" "b");
    // One '?' stands for each character, not for each of its UTF-8 bytes: two characters of three
    // bytes give two marks.
    EXPECT_EQ(AnsiString::FromUtf8("日本").Bajty(), "??");
    EXPECT_EQ(AnsiString::FromUtf8("x\xFFy").Bajty(), "x?y");
}

TEST(Text1250, VelikostPismenBezOhledu) {
    // Changing the case of ASCII letters alone would not be enough here; Č, Á, Ř, Š and Í have to
    // match their small forms too.
    EXPECT_TRUE(U("ČESKÁ ŘEŠENÍ").StejneBezVelikosti(U("česká řešení")));
    EXPECT_TRUE(U("14 KRAJŮ").StejneBezVelikosti(U("14 krajů")));
    EXPECT_FALSE(U("kraj").StejneBezVelikosti(U("kraje")));
    // Only case is ignored; a letter with a háček stays different from the plain one.
    EXPECT_FALSE(U("Čr").StejneBezVelikosti(U("Cr")));
    EXPECT_EQ(U("ŽLUŤOUČKÝ").LowerCase().ToUtf8(), "žluťoučký");
}

} // namespace
