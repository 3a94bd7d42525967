// Names of files and the one writer of whole files.

#include "podpora/Soubory.h"
#include "platforma/CestaSouboru.h"
#include "platforma/ZapisSouboru.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

namespace fs = std::filesystem;

std::set<std::string> Polozky(const fs::path& slozka) {
    std::set<std::string> nazvy;
    for (const auto& polozka : fs::directory_iterator(slozka))
        nazvy.insert(polozka.path().filename().string());
    return nazvy;
}

#ifndef _WIN32
// A name that Windows-1250 cannot hold stays as the system gave it, and no other file stands in for
// it: its letters would otherwise become '?', which matched any other such name.
TEST(JmenaSouboru, MimoWindows1250SeNezameni) {
    DocasnaSlozka slozka;
    ZapisBajty("Москва.trk", "M");
    ZapisBajty("Kraje.ini", "K");
    EXPECT_EQ(TJmenoSouboru::ZeSystemu("Выборы.trk").Cesta(), "Выборы.trk");
    EXPECT_EQ(TJmenoSouboru::ZeSystemu("😀.trk").Cesta(), "😀.trk");
    EXPECT_EQ(TJmenoSouboru::ZeSystemu("kraje.ini").Cesta(), "kraje.ini") << "a chosen name is used as it is";
    EXPECT_EQ(CestaSouboru(AnsiString::FromUtf8("Выборы.trk")), "??????.trk");
    EXPECT_EQ(CestaSouboru(AnsiString::Ascii(".\\??????.trk")), "./??????.trk");
    EXPECT_EQ(CestaSouboru(AnsiString::Ascii(".\\KRAJE.INI")), "./Kraje.ini") << "names from the data files";

    EXPECT_EQ(TJmenoSouboru::ZeSystemu("Выборы.trk").Ansi(), std::nullopt);
    EXPECT_EQ(TJmenoSouboru::ZeSystemu("Volby č. 2.trk").Ansi(), AnsiString::FromUtf8("Volby č. 2.trk"));
    EXPECT_EQ(TJmenoSouboru(AnsiString::Ascii(".\\Strany.ini")).Ansi(), AnsiString::Ascii(".\\Strany.ini"));
    EXPECT_EQ(TJmenoSouboru::ZeSystemu("Выборы.trk").Text(), "Выборы.trk");
}
#endif

// One rule for every file written: a read-only file is refused, also for the administrator, and so
// is a target that is no regular file (writing a pipe would block).
TEST(ZapisSouboru, OdmitnutiANovySoubor) {
    DocasnaSlozka slozka;
    ZapisBajty("jen-cteni.csv", "starý");
    fs::permissions("jen-cteni.csv", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
#ifndef _WIN32
    ASSERT_EQ(::mkfifo("roura.csv", 0600), 0);
#endif
    fs::create_directory("slozka.csv");
    struct Pripad {
        const char* cil;
        TChybaZapisu chyba;
    } pripady[] = {
        {"jen-cteni.csv", TChybaZapisu::JenProCteni},
#ifndef _WIN32
        {"roura.csv", TChybaZapisu::NeniSoubor},
#endif
        {"slozka.csv", TChybaZapisu::NeniSoubor},
        {"neni/novy.csv", TChybaZapisu::SlozkaChybi},
        {"novy.csv", TChybaZapisu::Zadna},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(ZapisSoubor(p.cil, "nový"), p.chyba) << p.cil;
    EXPECT_EQ(PrectiBajty("jen-cteni.csv"), "starý");
#ifndef _WIN32
    EXPECT_EQ(fs::status("jen-cteni.csv").permissions(),
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
#endif
    EXPECT_EQ(PrectiBajty("novy.csv"), "nový");
    std::set<std::string> polozky = Polozky(".");
    polozky.erase("roura.csv");
    EXPECT_EQ(polozky, (std::set<std::string>{"jen-cteni.csv", "slozka.csv", "novy.csv"}));
    EXPECT_EQ(ProcNelzeZapsat(TChybaZapisu::JenProCteni), "soubor je jen pro čtení");
}

} // namespace
