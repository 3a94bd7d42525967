#include "platforma/DatovaSlozka.h"
#include "platforma/CestaSouboru.h"
#include "podpora/Soubory.h"

#include <gtest/gtest.h>

#include <set>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

// Shipped data in "dodana/" (two files in a subfolder too), a working folder "prace/" without data
// and the user's folder "uzivatel/tarnik", not yet made.
class DatovaSlozka : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories("dodana/mapy");
        fs::create_directory("prace");
        ZapisBajty("dodana/Strany.ini", "[ANO]\r\n");
        ZapisBajty("dodana/Rozdel.ini", "[14 krajů]\r\n");
        ZapisBajty("dodana/readme.txt", "Nápověda");
        ZapisBajty("dodana/mapy/Kraje14.bmp", "BM");
    }

    TDatovaSlozka Vyber() { return VyberDatovouSlozku(pracovni_, dodana_, uzivatelska_); }

    static std::set<std::string> Soubory(const fs::path& slozka) {
        std::set<std::string> soubory;
        for (const auto& polozka : fs::recursive_directory_iterator(slozka))
            if (polozka.is_regular_file())
                soubory.insert(fs::relative(polozka.path(), slozka).generic_string());
        return soubory;
    }

    DocasnaSlozka slozka_;
    const fs::path pracovni_ = slozka_.Cesta() / "prace";
    const fs::path dodana_ = slozka_.Cesta() / "dodana";
    const fs::path uzivatelska_ = slozka_.Cesta() / "uzivatel" / "tarnik";
};

TEST_F(DatovaSlozka, PracovniSlozkaSDatySlouziJakoDosud) {
    // The loaders find the names in any letter case, and so must this choice.
    ZapisBajty("prace/STRANY.INI", "[X]\r\n");
    ZapisBajty("prace/rozdel.ini", "[Y]\r\n");
    const TDatovaSlozka vybrana = Vyber();
    EXPECT_EQ(vybrana.Cesta, pracovni_);
    EXPECT_TRUE(vybrana.Zapisovatelna);
    EXPECT_FALSE(fs::exists(uzivatelska_));
}

TEST_F(DatovaSlozka, JedenZeSouboruNestaci) {
    ZapisBajty("prace/Strany.ini", "[X]\r\n");
    EXPECT_EQ(Vyber().Cesta, uzivatelska_);
}

TEST_F(DatovaSlozka, PrvniStartZkopirujeDodanaData) {
    const TDatovaSlozka vybrana = Vyber();
    EXPECT_EQ(vybrana.Cesta, uzivatelska_);
    EXPECT_TRUE(vybrana.Zapisovatelna);
    EXPECT_EQ(Soubory(uzivatelska_), Soubory(dodana_));
    EXPECT_EQ(PrectiBajty(uzivatelska_ / "Rozdel.ini"), "[14 krajů]\r\n");
}

TEST_F(DatovaSlozka, AktualizaceNeprepiseSouboryUzivatele) {
    Vyber();
    ZapisBajty(uzivatelska_ / "Strany.ini", "[Moje strana]\r\n");
    fs::remove(uzivatelska_ / "readme.txt");
    // The update changes a file the user edited and one the user did not, and brings a new one.
    ZapisBajty("dodana/Strany.ini", "[ANO]\r\n[ODS]\r\n");
    ZapisBajty("dodana/readme.txt", "Nová nápověda");
    ZapisBajty("dodana/Volby2025.trk", "[Rozdeleni]\r\n");

    EXPECT_EQ(Vyber().Cesta, uzivatelska_);
    EXPECT_EQ(PrectiBajty(uzivatelska_ / "Strany.ini"), "[Moje strana]\r\n");
    EXPECT_EQ(PrectiBajty(uzivatelska_ / "readme.txt"), "Nová nápověda");
    EXPECT_EQ(PrectiBajty(uzivatelska_ / "Volby2025.trk"), "[Rozdeleni]\r\n");
    EXPECT_EQ(Soubory(uzivatelska_), Soubory(dodana_)); // no temporary copies left
}

TEST_F(DatovaSlozka, KopieJsouUzivateloveKUprave) {
    fs::permissions("dodana/Strany.ini",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    Vyber();
    EXPECT_NE(fs::status(uzivatelska_ / "Strany.ini").permissions() & fs::perms::owner_write,
              fs::perms::none);
}

TEST_F(DatovaSlozka, BezUzivatelskeSlozkySeCteDodanaData) {
    // The user's folder cannot be made below a file; nor is there any without a home folder.
    ZapisBajty("uzivatel", "soubor, ne složka");
    for (const fs::path& uzivatelska : {uzivatelska_, fs::path()}) {
        const TDatovaSlozka vybrana = VyberDatovouSlozku(pracovni_, dodana_, uzivatelska);
        EXPECT_EQ(vybrana.Cesta, dodana_);
        EXPECT_FALSE(vybrana.Zapisovatelna) << "the shipped data are never written to";
    }
}

// A user's folder that cannot take every shipped file (here a file stands where a shipped folder
// goes; a read-only folder or a full disk do the same): the user's own files are used, the shipped
// ones only for what is missing, and one message says so.
TEST_F(DatovaSlozka, NeuplnaSlozkaPouzijeSouboryUzivatele) {
    Vyber();
    ZapisBajty(uzivatelska_ / "Strany.ini", "[Moje strana]\r\n");
    fs::remove(uzivatelska_ / "readme.txt");
    fs::remove_all(uzivatelska_ / "mapy");
    ZapisBajty(uzivatelska_ / "mapy", "soubor, ne složka");

    const TDatovaSlozka vybrana = Vyber();
    EXPECT_EQ(vybrana.Cesta, uzivatelska_);
    EXPECT_EQ(vybrana.Nahradni, dodana_);
    EXPECT_EQ(PrectiBajty(uzivatelska_ / "readme.txt"), "Nápověda") << "what can be copied is";
    const std::string zprava = ZpravaNeuplneSlozky(vybrana);
    EXPECT_NE(zprava.find(CestaUtf8(uzivatelska_)), std::string::npos) << zprava;
    EXPECT_NE(zprava.find(CestaUtf8(dodana_)), std::string::npos) << zprava;
    EXPECT_EQ(ZpravaNeuplneSlozky(TDatovaSlozka{uzivatelska_, true, {}}), "");

    const fs::path puvodni = fs::current_path();
    fs::current_path(uzivatelska_);
    // A file in neither folder keeps the path asked for, as the platform writes it.
    const auto neni = CestaSouboru(AnsiString::Ascii(".\\neni.ini"));
    NastavNahradniSlozku(vybrana.Nahradni);
    EXPECT_EQ(PrectiBajty(CestaZUtf8(CestaSouboru(AnsiString::Ascii(".\\Strany.ini")))), "[Moje strana]\r\n");
    EXPECT_EQ(PrectiBajty(CestaZUtf8(CestaSouboru(AnsiString::Ascii(".\\mapy\\Kraje14.bmp")))), "BM");
    EXPECT_EQ(CestaSouboru(AnsiString::Ascii(".\\neni.ini")), neni);
    NastavNahradniSlozku({});
    fs::current_path(puvodni);
}

#ifndef _WIN32
// The user's party list linked to a device, or to nothing: the folder lacks no file and can be
// written to, so the message names the file that cannot be read, and nothing else.
TEST_F(DatovaSlozka, NecitelnySouborUzivateleJeJmenovan) {
    const std::pair<const char*, std::string> pripady[] = {
        {"/dev/zero", " nelze načíst: není to obyčejný soubor (je to složka, roura nebo zařízení)."},
        {"nikam", " neexistuje."},
    };
    for (const auto& [cil, duvod] : pripady) {
        Vyber();
        fs::remove(uzivatelska_ / "Strany.ini");
        fs::create_symlink(cil, uzivatelska_ / "Strany.ini");
        const TDatovaSlozka vybrana = Vyber();
        EXPECT_EQ(vybrana.Cesta, uzivatelska_);
        EXPECT_TRUE(vybrana.Zapisovatelna);
        EXPECT_EQ(ZpravaNeuplneSlozky(vybrana),
                  "Soubor " + CestaUtf8(uzivatelska_ / "Strany.ini") + duvod +
                      " Opravte ho, nebo ho ze složky dat smažte: při příštím spuštění ho program nahradí dodaným.")
            << cil;
        fs::remove(uzivatelska_ / "Strany.ini");
    }
}
#endif

// A copy cut short by an earlier version left "X.kopie"; the next start removes it and copies X.
TEST_F(DatovaSlozka, ZbytekPreruseneKopieZmizi) {
    Vyber();
    fs::remove(uzivatelska_ / "readme.txt");
    ZapisBajty(uzivatelska_ / "readme.txt.kopie", "Náp");
    Vyber();
    EXPECT_EQ(PrectiBajty(uzivatelska_ / "readme.txt"), "Nápověda");
    EXPECT_EQ(Soubory(uzivatelska_), Soubory(dodana_));
}

#ifndef _WIN32
// Another start copying at the same moment, killed or not, never writes into this start's copy: the
// copies used to share one temporary name, and a start killed while it wrote there cut the other's
// finished file short for good.
TEST_F(DatovaSlozka, SoubeznyStartNezkrati) {
    fs::create_directories(uzivatelska_);
    const int jiny = ::open(CestaUtf8(uzivatelska_ / "Rozdel.ini.kopie").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(jiny, 0);
    Vyber();
    // The other start, cut short after two bytes.
    EXPECT_EQ(::ftruncate(jiny, 2), 0);
    ::close(jiny);
    EXPECT_EQ(PrectiBajty(uzivatelska_ / "Rozdel.ini"), "[14 krajů]\r\n");
    EXPECT_EQ(Soubory(uzivatelska_), Soubory(dodana_));
}
#endif

TEST_F(DatovaSlozka, BezDodanychDat) {
    const fs::path zadna = slozka_.Cesta() / "nic";
    EXPECT_EQ(VyberDatovouSlozku(pracovni_, zadna, uzivatelska_).Cesta, pracovni_);
    EXPECT_FALSE(fs::exists(uzivatelska_));
    // A user's folder filled at an earlier start still serves.
    Vyber();
    EXPECT_EQ(VyberDatovouSlozku(pracovni_, zadna, uzivatelska_).Cesta, uzivatelska_);
}

#ifndef _WIN32
TEST(UzivatelskaSlozka, PodleXdg) {
    struct Pripad {
        const char* xdgDataHome;
        const char* home;
        fs::path ocekavana;
    } pripady[] = {
        {"/data/jana", "/home/jana", "/data/jana/tarnik"},
        {nullptr, "/home/jana", "/home/jana/.local/share/tarnik"},
        {"", "/home/jana", "/home/jana/.local/share/tarnik"},
        {"relativni/cesta", "/home/jana", "/home/jana/.local/share/tarnik"},
        {"/data/jana", nullptr, "/data/jana/tarnik"},
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(UzivatelskaSlozkaXdg(p.xdgDataHome, p.home), p.ocekavana)
            << (p.xdgDataHome ? p.xdgDataHome : "(unset)") << ", " << (p.home ? p.home : "(unset)");
}
#endif

TEST(UzivatelskaSlozka, ZapisovatelnostSeZkousi) {
    DocasnaSlozka slozka;
    EXPECT_TRUE(JeZapisovatelna(slozka.Cesta()));
    EXPECT_FALSE(JeZapisovatelna(slozka.Cesta() / "neexistuje"));
    EXPECT_EQ(std::distance(fs::directory_iterator(slozka.Cesta()), fs::directory_iterator()), 0)
        << "the probe leaves nothing behind";
}

#ifndef _WIN32
// Links in the folder under the probe's names point at another file: the probe follows none of
// them, and the file keeps its content.
TEST(UzivatelskaSlozka, ZkouskaZapisuNesledujeOdkazy) {
    DocasnaSlozka slozka;
    ZapisBajty("cizi.txt", "obsah, který zůstane");
    fs::create_directory("data");
    const std::string vlastni = ".tarnik-zkouska-zapisu-" + std::to_string(getpid()) + "-0";
    for (const std::string& jmeno : {std::string(".tarnik-zkouska-zapisu"), vlastni})
        fs::create_symlink(slozka.Cesta() / "cizi.txt", fs::path("data") / jmeno);
    EXPECT_TRUE(JeZapisovatelna("data"));
    EXPECT_EQ(PrectiBajty("cizi.txt"), "obsah, který zůstane");
    EXPECT_TRUE(fs::is_symlink("data/.tarnik-zkouska-zapisu"));
    EXPECT_TRUE(fs::is_symlink(fs::path("data") / vlastni));
    EXPECT_EQ(std::distance(fs::directory_iterator("data"), fs::directory_iterator()), 2);
}
#endif

} // namespace
