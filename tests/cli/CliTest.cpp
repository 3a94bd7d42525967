// Runs the built tarnik-cli on small data folders and checks what it prints and returns.

#include "podpora/Proces.h"
#include "podpora/Soubory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>

namespace {

using Beh = TBehProgramu;

// Without -C, tarnik-cli may take the user's data folder: each run gets one of its own below the
// working folder, "xdg/tarnik", which holds nothing unless a test puts data there.
Beh Spust(const std::string& argumenty) {
    return SpustProgram("XDG_DATA_HOME='" + (std::filesystem::current_path() / "xdg").string() + "' " +
                            TARNIK_CLI,
                        argumenty);
}

// One region of 1000 voters, all of whom vote, with 4 seats and the shares 60 and 40: the example
// with which the quota methods are explained (Droop 3/1, Hare 2/2, Imperiali 3/1); and a tie of two
// equal parties for five seats, whose odd seats d'Hondt draws by lot.
class Cli : public ::testing::Test {
protected:
    void SetUp() override {
        ZapisSoubor1250("Strany.ini", "[Velká]\nNazev=Velká strana\n[Malá]\nNazev=Malá strana\nKoalice=1\n");
        ZapisSoubor1250("Rozdel.ini", "[Jeden kraj]\nSoubor=.\\Kraj.ini\n[Dva kraje]\nSoubor=.\\Dva.ini\n");
        ZapisSoubor1250("Kraj.ini", "[1]\nNazev=Střed\nVolicu=1000\n");
        ZapisSoubor1250("Dva.ini", "[1]\n[2]\n");
        ZapisSoubor1250("6040.trk", "[Rozdeleni]\nNazev=Jeden kraj\nPoslancu=4\nMinStrany=2\nMinKoalice=3\n"
                                    "[1]\nUcast=100\n0=60\n1=40\n");
        ZapisSoubor1250("remiza.trk",
                        "[Rozdeleni]\nNazev=Jeden kraj\nPoslancu=5\n[1]\nUcast=100\n0=50\n1=50\n");
        ZapisSoubor1250("cizi.trk", "[Rozdeleni]\nNazev=Jinde\n");
    }

    DocasnaSlozka slozka;
};

TEST_F(Cli, JsonMaTvarAHodnoty) {
    const Beh beh = Spust("-f json -s 1 6040.trk");
    ASSERT_EQ(beh.kod, 0) << beh.chyby;
    EXPECT_EQ(beh.chyby, "");
    const auto j = nlohmann::json::parse(beh.vystup);
    EXPECT_EQ(j["metoda"], "Droop (před r.2002)");
    EXPECT_EQ(j["rozdeleni"], "Jeden kraj");
    EXPECT_EQ(j["mandatu"], 4);
    EXPECT_EQ(j["ucast"], 100.0);
    ASSERT_EQ(j["strany"].size(), 2u);
    EXPECT_EQ(j["strany"][0], (nlohmann::json{{"index", 0},
                                              {"zkratka", "Velká"},
                                              {"nazev", "Velká strana"},
                                              {"koalice", false},
                                              {"prosla", true},
                                              {"procenta", 60.0},
                                              {"mandaty", 3}}));
    EXPECT_EQ(j["strany"][1]["koalice"], true);
    EXPECT_EQ(j["strany"][1]["mandaty"], 1);
    ASSERT_EQ(j["kraje"].size(), 1u);
    const auto& kraj = j["kraje"][0];
    EXPECT_EQ(kraj["index"], 1);
    EXPECT_EQ(kraj["nazev"], "Střed");
    EXPECT_EQ(kraj["volicu"], 1000);
    EXPECT_EQ(kraj["ucast"], 100.0);
    EXPECT_EQ(kraj["hlasu"], 1000);
    EXPECT_EQ(kraj["mandatu"], 4);
    EXPECT_EQ(kraj["prideleno"], 4);
    EXPECT_EQ(kraj["strany"][1], (nlohmann::json{{"index", 1}, {"procenta", 40.0}, {"mandaty", 1}}));
    EXPECT_FALSE(j.contains("metody"));
    // 60/40 against 75/25 of the seats: both differ by 15 points.
    EXPECT_DOUBLE_EQ(j["indexy"]["gallagher"].get<double>(), 15.0);
    EXPECT_DOUBLE_EQ(j["indexy"]["loosemore_hanby"].get<double>(), 15.0);
    EXPECT_DOUBLE_EQ(j["indexy"]["bonus_nejvetsi"].get<double>(), 15.0);
    EXPECT_EQ(j["los"], nlohmann::json::array());
}

TEST_F(Cli, LosovaneMandaty) {
    const Beh beh = Spust("-f json -m dhondt -s 4 remiza.trk");
    ASSERT_EQ(beh.kod, 0) << beh.chyby;
    const auto j = nlohmann::json::parse(beh.vystup);
    ASSERT_EQ(j["los"].size(), 1u) << "of seats 1, 3 and 5 drawn, only the fifth decides who gets it";
    for (const auto& los : j["los"]) {
        EXPECT_EQ(los["kraj"], 1);
        EXPECT_EQ(los["kandidatu"], 2);
        EXPECT_EQ(los["vracen"], false);
    }
    const Beh text = Spust("-m dhondt -s 4 remiza.trk");
    EXPECT_NE(text.vystup.find("Losem přidělen mandát: Střed, "), std::string::npos) << text.vystup;
}

// The steps tell where the thresholds of a region went down and who passed there, and name the draws of
// the Slovak quota's one district by what they decided.
TEST_F(Cli, PostupPrahuVKrajichALosuCelostatnihoDeleni) {
    ZapisSoubor1250("Abc.ini", "[A]\n[B]\n[C]\n");
    ZapisSoubor1250("Dva.ini", "[1]\nNazev=Sever\nVolicu=1000\n[2]\nNazev=Jih\nVolicu=1000\n");
    // Sever: only A reaches 5 %, at 2 % B and C too; Jih: all three at 5 %.
    ZapisSoubor1250("kraje.trk", "[Rozdeleni]\nNazev=Dva kraje\nPoslancu=10\nStrany=.\\Abc.ini\n"
                                 "[1]\nUcast=100\n0=96\n1=2\n2=2\n[2]\nUcast=100\n0=40\n1=30\n2=30\n");
    const std::string prahy = "-m dhondt --min-strany 5 --min-koalice 7 --prah-v-kraji --postup kraje.trk";
    const Beh json = Spust("-f json " + prahy);
    ASSERT_EQ(json.kod, 0) << json.chyby;
    const auto vKrajich = nlohmann::json::parse(json.vystup)["postup"]["prahy"]["v_krajich"];
    ASSERT_EQ(vKrajich.size(), 2u);
    EXPECT_EQ(vKrajich[0]["kraj"], 1);
    ASSERT_EQ(vKrajich[0]["kola"].size(), 4u);
    EXPECT_EQ(vKrajich[0]["kola"][3]["strany"], 2.0);
    EXPECT_EQ(vKrajich[0]["prah"], (nlohmann::json{2.0, 2.0, 2.0}));
    EXPECT_EQ(vKrajich[0]["prosla"], (nlohmann::json{true, true, true}));
    EXPECT_EQ(vKrajich[1]["kola"].size(), 1u);
    const Beh text = Spust(prahy);
    ASSERT_EQ(text.kod, 0) << text.chyby;
    // The numbers as the tables above write them.
    EXPECT_NE(text.vystup.find("Sever: prahu dosáhla méně než dvě strany; prahy se tam snížily o 1 "
                               "bod: strany 2 %, koalice 4 %.\nSever: prošly A (96.00 %), B (2.00 %), "
                               "C (2.00 %)."),
              std::string::npos)
        << text.vystup;
    EXPECT_EQ(text.vystup.find("Jih: prošly"), std::string::npos);

    // The quota 167: 2 seats each and remainders of 166, the fifth seat by lot.
    const Beh slovensko = Spust("-m hagenbach-bischoff -s 4 --postup remiza.trk");
    ASSERT_EQ(slovensko.kod, 0) << slovensko.chyby;
    EXPECT_NE(slovensko.vystup.find("Losem přidělen mandát: celostátní dělení (největší zbytek), "),
              std::string::npos)
        << slovensko.vystup;
    EXPECT_EQ(slovensko.vystup.find("skrutini"), std::string::npos) << slovensko.vystup;
    const Beh losy = Spust("-f json -m hagenbach-bischoff -s 4 --postup remiza.trk");
    ASSERT_EQ(losy.kod, 0) << losy.chyby;
    const auto postup = nlohmann::json::parse(losy.vystup)["postup"];
    // The one national district under keys of its own, not those of a second scrutiny.
    EXPECT_TRUE(postup["druhe_skrutinium"].is_null());
    EXPECT_EQ(postup["celostatni_deleni"]["kvota"], 167);
    EXPECT_EQ(postup["celostatni_deleni"]["zbyle_mandaty"].size(), 1u);
    const auto los = postup["losy"];
    ASSERT_EQ(los.size(), 1u);
    EXPECT_EQ(los[0]["krok"], "zbyly_mandat_celostatne");
    // Under the quotas of the Czech law the same tie is a seat of the second scrutiny.
    const Beh hare = Spust("-m hare -s 4 remiza.trk");
    EXPECT_NE(hare.vystup.find("Losem přidělen mandát: 2. skrutinium, "), std::string::npos) << hare.vystup;
}

// The margins' progress goes to standard error only when that is a terminal (here the pseudo-terminal
// of util-linux's script): one line rewritten in place, wiped when all margins are done; the output is
// the same either way, and a redirected standard error stays empty.
TEST_F(Cli, PrubehHranicJenNaTerminal) {
    const Beh bezTerminalu = Spust("-s 1 --postup 6040.trk");
    ASSERT_EQ(bezTerminalu.kod, 0) << bezTerminalu.chyby;
    EXPECT_EQ(bezTerminalu.chyby, "");
    const Beh terminal =
        SpustProgram("XDG_DATA_HOME='" + (std::filesystem::current_path() / "xdg").string() + "' script",
                     std::string("-qec '") + TARNIK_CLI + " -s 1 --postup 6040.trk >vystup.txt' /dev/null");
    ASSERT_EQ(terminal.kod, 0) << terminal.chyby;
    EXPECT_EQ(PrectiBajty("vystup.txt"), bezTerminalu.vystup);
    const std::string radek = "Hranice mandátů: 1 z 2";
    const std::size_t konec = terminal.vystup.rfind(radek);
    ASSERT_NE(konec, std::string::npos) << terminal.vystup;
    EXPECT_EQ(terminal.vystup.rfind("\rHranice mandátů: ", konec), konec - 1);
    // Wiped: spaces over the whole line, back at its start.
    EXPECT_EQ(terminal.vystup.substr(konec + radek.size()), "\r" + std::string(radek.size(), ' ') + "\r");
}

// The steps as HTML are the text's document: a heading for each section, a table row for each row of
// its tables and the same cells highlighted, every text escaped.
TEST_F(Cli, PostupJakoStrankaHtml) {
    ZapisSoubor1250("Strany.ini", "[Velká]\n[M&M]\nKoalice=1\n");
    ZapisSoubor1250("Kraj.ini", "[1]\nNazev=Střed <i>\nVolicu=1000\n");
    const Beh text = Spust("-s 1 --postup 6040.trk");
    const Beh html = Spust("-s 1 -f html --postup 6040.trk");
    ASSERT_EQ(html.kod, 0) << html.chyby;
    EXPECT_EQ(html.vystup.rfind("<!DOCTYPE html>", 0), 0u);
    const std::string postup = text.vystup.substr(text.vystup.find("\n== ") + 1);
    auto pocet = [](const std::string& v, const std::string& co) {
        std::size_t n = 0;
        for (std::size_t i = v.find(co); i != std::string::npos; i = v.find(co, i + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(pocet(html.vystup, "<h2>"), pocet(postup, "== "));
    EXPECT_EQ(pocet(html.vystup, "class=\"hranice\""), pocet(postup, " *"));
    std::size_t radku = 0;
    for (std::size_t i = 0; i < postup.size(); i = postup.find('\n', i) + 1)
        radku += postup.substr(i, postup.find('\n', i) - i).find(" | ") != std::string::npos;
    EXPECT_GT(radku, 2u);
    EXPECT_EQ(pocet(html.vystup, "<tr>"), radku);
    EXPECT_NE(html.vystup.find("M&amp;M"), std::string::npos);
    EXPECT_EQ(html.vystup.find("M&M"), std::string::npos);
    EXPECT_NE(html.vystup.find("Střed &lt;i&gt;"), std::string::npos);
    EXPECT_EQ(html.vystup.find("<i>"), std::string::npos);
}

TEST_F(Cli, MetodyPodleCislaIKlice) {
    struct Pripad {
        const char* metoda;
        int velka, mala;
    } pripady[] = {
        {"hare", 2, 2},           {"5", 2, 2}, {"imperiali", 3, 1}, {"dhondt", 3, 1}, {"sainte-lague", 2, 2},
        {"imperiali-2021", 3, 1}, {"7", 3, 1}};
    for (const auto& p : pripady) {
        const Beh beh = Spust(std::string("-f json -s 1 -m ") + p.metoda + " 6040.trk");
        ASSERT_EQ(beh.kod, 0) << p.metoda << beh.chyby;
        const auto j = nlohmann::json::parse(beh.vystup);
        EXPECT_EQ(j["strany"][0]["mandaty"], p.velka) << p.metoda;
        EXPECT_EQ(j["strany"][1]["mandaty"], p.mala) << p.metoda;
    }
}

// A country of one district, as Slovakia is: its one region elects every seat of parliament, under
// the Slovak quota as under a divisor method.
TEST_F(Cli, JedinyObvodVoliVsechnyMandaty) {
    ZapisSoubor1250("Rozdel.ini", "[Slovensko]\nSoubor=.\\Sr.ini\n");
    ZapisSoubor1250("Sr.ini", "[SR]\nNazev=Slovensko\nVolicu=1000000\nMandatu=150\n");
    ZapisSoubor1250("sr.trk", "[Rozdeleni]\nNazev=Slovensko\nPoslancu=150\n[1]\nUcast=100\n0=60\n1=40\n");
    for (const char* metoda : {"hagenbach-bischoff", "dhondt"}) {
        const Beh beh = Spust(std::string("-f json -s 1 -m ") + metoda + " sr.trk");
        ASSERT_EQ(beh.kod, 0) << metoda << beh.chyby;
        const auto j = nlohmann::json::parse(beh.vystup);
        ASSERT_EQ(j["kraje"].size(), 1u);
        const auto& kraj = j["kraje"][0];
        EXPECT_EQ(kraj["mandatu"], 150) << metoda;
        EXPECT_EQ(kraj["prideleno"], 150) << metoda;
        for (int strana = 0; strana < 2; ++strana)
            EXPECT_EQ(kraj["strany"][strana]["mandaty"], j["strany"][strana]["mandaty"]) << metoda << strana;
        EXPECT_EQ(j["strany"][0]["mandaty"], 90) << metoda;
    }
    const Beh text = Spust("-s 1 -m hagenbach-bischoff sr.trk");
    EXPECT_NE(
        text.vystup.find(
            "hlasů 1000000, mandátů 150)\nStrana               %  Mandátů\nVelká            60.00       90"),
        std::string::npos)
        << text.vystup;
}

// A saved situation whose region holds shares that add up to more than 100 % is refused, as data
// entry refuses to type them, naming the region and the sum; 100 % exactly computes.
TEST_F(Cli, KrajSeSouctemNad100JeOdmitnut) {
    ZapisSoubor1250("Tri.ini", "[A]\n[B]\n[C]\n");
    const struct {
        const char* procenta;
        int kod;
        const char* chyby;
    } pripady[] = {
        {"0=100\n1=70\n", 1,
         "Špatný vstup: V kraji „Střed“ dávají zadaná procenta stran dohromady 170 %, víc než 100 %. Opravte "
         "zadaná procenta.\n"},
        // The example with which data entry explains its exact sum: 0.2 + 83.9 + 15.9 rounds past 100.
        {"0=0,2\n1=83,9\n2=15,9\n", 1,
         "Špatný vstup: V kraji „Střed“ dávají zadaná procenta stran dohromady 100,00000000000001 %, víc než "
         "100 %. Opravte zadaná procenta.\n"},
        {"0=50\n1=30\n2=20\n", 0, ""},
    };
    for (const auto& p : pripady) {
        ZapisSoubor1250("soucet.trk",
                        std::string("[Rozdeleni]\nNazev=Jeden kraj\nPoslancu=4\nStrany=.\\Tri.ini\n"
                                    "[1]\nUcast=100\n") +
                            p.procenta);
        for (const char* volby : {"", "--simulace 10 "}) {
            const Beh beh = Spust(std::string("-s 1 ") + volby + "soucet.trk");
            EXPECT_EQ(beh.kod, p.kod) << volby << p.procenta;
            EXPECT_EQ(beh.chyby, p.chyby) << volby << p.procenta;
        }
    }
}

// Numbers of the data files that cannot be read are told on stderr, file, section and key, and the
// computation goes on with the defaults; a decimal point reads as the comma.
TEST_F(Cli, NecitelneHodnotySouboruJsouOznameny) {
    ZapisSoubor1250("Kraj.ini", "[1]\nNazev=Střed\nVolicu=99999999999\n");
    ZapisSoubor1250("tecka.trk",
                    "[Rozdeleni]\nNazev=Jeden kraj\nPoslancu=4\n[1]\nUcast=45.5\n0=60.5\n1=39,5\n");
    const Beh beh = Spust("-f json -s 1 tecka.trk");
    ASSERT_EQ(beh.kod, 0) << beh.chyby;
    EXPECT_EQ(beh.chyby, "Chybná hodnota v souboru: V souboru .\\Kraj.ini má v sekci [1] klíč Volicu hodnotu "
                         "„99999999999“, která není celé číslo. Kraj má 1000000 voličů.\n");
    const auto kraj = nlohmann::json::parse(beh.vystup)["kraje"][0];
    EXPECT_EQ(kraj["volicu"], 1000000);
    EXPECT_EQ(kraj["ucast"], 45.5);
    EXPECT_EQ(kraj["strany"][0]["procenta"], 60.5);
}

TEST_F(Cli, StejneSeminkoStejnyLos) {
    std::set<int> vitezove;
    for (int seed = 0; seed < 12; ++seed) {
        const std::string argumenty = "-f json -m dhondt -s " + std::to_string(seed) + " remiza.trk";
        const Beh prvni = Spust(argumenty);
        const Beh druhy = Spust(argumenty);
        ASSERT_EQ(prvni.kod, 0) << prvni.chyby;
        EXPECT_EQ(prvni.vystup, druhy.vystup) << "seed " << seed;
        vitezove.insert(nlohmann::json::parse(prvni.vystup)["strany"][1]["mandaty"].get<int>());
    }
    EXPECT_EQ(vitezove, (std::set<int>{2, 3})) << "the draw decides the fifth seat either way";
}

TEST_F(Cli, NavratoveKody) {
    struct Pripad {
        const char* argumenty;
        int kod;
        const char* chyba; // the start of what stderr holds
    } pripady[] = {
        {"--mandaty 0 6040.trk", 2, "tarnik-cli: Počet poslanců musí být celé číslo od 1 do 999."},
        {"--mandaty abc 6040.trk", 2, "tarnik-cli: Počet poslanců musí být celé číslo od 1 do 999."},
        {"--mandaty 1000 6040.trk", 2, "tarnik-cli: Počet poslanců musí být celé číslo od 1 do 999."},
        {"--mandaty 2100000000 6040.trk", 2, "tarnik-cli: Počet poslanců musí být celé číslo od 1 do 999."},
        {"neni.trk", 2, "Chyba při otevírání: Soubor neni.trk neexistuje."},
        {".", 2, "Chyba při otevírání: Soubor . nelze načíst: není to obyčejný soubor"},
        {"cizi.trk", 1,
         "Chyba při otevírání: Nelze otevřít soubor, protože v něm uložené rozdělení na kraje"},
        {"--min-strany 4", 2, "tarnik-cli: Minimum 4 není v nabídce"},
        {"--min-strany 8/11", 2, "tarnik-cli: Minimum 8/11 není v nabídce 0, 3, 5, 7, 10, 12, 15."},
        {"--min-koalice 8/12", 2,
         "tarnik-cli: Minimum 8/12 není v nabídce 0, 3, 5, 7, 10, 12, 15, 7/9/11, 10/15/20, 8/11, 7/7/10, "
         "8."},
        {"--pravidla 2017", 2, "tarnik-cli: Neznámá pravidla 2017 (1995, 2000, 2021, pl2023, pt2024)."},
        {"-m osm", 2, "tarnik-cli: Neznámá metoda osm."},
        {"-m 9", 2, "tarnik-cli: Neznámá metoda 9."},
        {"-f xml", 2, "tarnik-cli: Neznámý formát xml"},
        {"-f html 6040.trk", 2, "tarnik-cli: Formát html je jen pro postup výpočtu"},
        {"-f html --postup --porovnat 6040.trk", 2, "tarnik-cli: Formát html je jen pro postup výpočtu"},
        {"-f html --postup --simulace 10 6040.trk", 2, "tarnik-cli: Formát html je jen pro postup výpočtu"},
        {"--bez-smyslu", 2, "tarnik-cli: Neznámá volba --bez-smyslu."},
        {"-s", 2, "tarnik-cli: Volbě -s chybí hodnota."},
        {"-C neexistuje", 2, "tarnik-cli: Nelze přejít do složky neexistuje: neexistuje."},
    };
    for (const auto& p : pripady) {
        const Beh beh = Spust(p.argumenty);
        EXPECT_EQ(beh.kod, p.kod) << p.argumenty;
        EXPECT_EQ(beh.chyby.rfind(p.chyba, 0), 0u) << p.argumenty << ": " << beh.chyby;
    }
    std::filesystem::remove("Strany.ini");
    const Beh bezStran = Spust("6040.trk");
    EXPECT_EQ(bezStran.kod, 2);
    EXPECT_EQ(bezStran.chyby.rfind("Soubor nenalezen: Nejde najít soubor se stranami .\\Strany.ini", 0), 0u);
}

// Names as bytes, as Linux gives them.
#ifndef _WIN32
// A name that the system cannot look up (a loop of links, a name longer than a folder entry can
// be) is a situation that cannot be read, with the message of any such file.
TEST_F(Cli, NecitelneJmenoSituace) {
    std::filesystem::create_symlink("smycka.trk", "smycka.trk");
    const std::string dlouhe = std::string(300, 'a') + ".trk";
    for (const std::string& jmeno : {std::string("smycka.trk"), dlouhe}) {
        const Beh beh = Spust(jmeno);
        EXPECT_EQ(beh.kod, 2) << jmeno;
        EXPECT_EQ(beh.chyby,
                  "Chyba při otevírání: Soubor " + jmeno + " nelze načíst: systém jeho čtení odmítl.\n");
        EXPECT_EQ(beh.vystup, "");
    }
}

// The name given on the command line is the file opened: a letter that Windows-1250 lacks never
// makes it another file of the folder.
TEST_F(Cli, JmenoSituaceJakJeZadano) {
    std::filesystem::copy_file("remiza.trk", "Москва.trk");
    const Beh chybi = Spust("-f json Выборы.trk");
    EXPECT_EQ(chybi.kod, 2);
    EXPECT_EQ(chybi.chyby, "Chyba při otevírání: Soubor Выборы.trk neexistuje.\n");
    std::filesystem::copy_file("6040.trk", "Выборы.trk");
    const Beh beh = Spust("-f json -s 1 Выборы.trk");
    ASSERT_EQ(beh.kod, 0) << beh.chyby;
    EXPECT_EQ(nlohmann::json::parse(beh.vystup)["mandatu"], 4);
}
#endif

// A coalition of two at 7.5 % beside two parties that pass in any case: the law of 1995 lets it
// through (7 %), those of 2000 (10 %) and 2021 (8 %) do not. Explicit options win over the law's,
// wherever they stand.
TEST_F(Cli, PravidlaZakonuAMinimaPodleVelikosti) {
    ZapisSoubor1250("Tri.ini", "[Velká]\n[Střední]\n[Malá]\nKoalice=2\n");
    ZapisSoubor1250("koalice.trk", "[Rozdeleni]\nNazev=Jeden kraj\nPoslancu=10\nStrany=.\\Tri.ini\n"
                                   "[1]\nUcast=100\n0=60\n1=32,5\n2=7,5\n");
    struct {
        const char* argumenty;
        const char* metoda;
        bool prosla;
    } const pripady[] = {
        {"--pravidla 1995", "Droop (před r.2002)", true},
        {"--pravidla 2000", "d\u00B4Hondt (od r.2002)", false},
        {"--pravidla 2021", "Imperiali (od r.2021)", false},
        {"--pravidla 2021 --min-koalice 7", "Imperiali (od r.2021)", true},
        {"--min-koalice 7 --pravidla 2021", "Imperiali (od r.2021)", true},
        {"-m dhondt --pravidla 1995", "d\u00B4Hondt (od r.2002)", true},
        {"--min-koalice 7/9/11", "Droop (před r.2002)", true},
        {"--min-koalice 8/11", "Droop (před r.2002)", false},
    };
    for (const auto& p : pripady) {
        const Beh beh = Spust(std::string("-f json -s 1 ") + p.argumenty + " koalice.trk");
        ASSERT_EQ(beh.kod, 0) << p.argumenty << beh.chyby;
        const auto j = nlohmann::json::parse(beh.vystup);
        EXPECT_EQ(j["metoda"], p.metoda) << p.argumenty;
        EXPECT_EQ(j["strany"][2]["prosla"], p.prosla) << p.argumenty;
        EXPECT_TRUE(j["strany"][1]["prosla"]) << p.argumenty;
    }
}

TEST_F(Cli, BezSlozkyPracujeVeSlozceDatUzivatele) {
    // The data move to the user's folder; the working folder keeps only a situation of its own.
    namespace fs = std::filesystem;
    fs::create_directories("xdg/tarnik");
    for (const char* soubor : {"Strany.ini", "Rozdel.ini", "Kraj.ini", "Dva.ini", "6040.trk", "remiza.trk"})
        fs::rename(soubor, fs::path("xdg/tarnik") / soubor);
    ZapisSoubor1250("moje.trk", "[Rozdeleni]\nNazev=Jeden kraj\nPoslancu=10\n[1]\nUcast=100\n0=70\n1=30\n");

    const Beh zeSlozkyDat = Spust("-f json -s 1 6040.trk");
    ASSERT_EQ(zeSlozkyDat.kod, 0) << zeSlozkyDat.chyby;
    EXPECT_EQ(nlohmann::json::parse(zeSlozkyDat.vystup)["mandatu"], 4);
    const Beh zPracovniSlozky = Spust("-f json -s 1 moje.trk");
    ASSERT_EQ(zPracovniSlozky.kod, 0) << zPracovniSlozky.chyby;
    EXPECT_EQ(nlohmann::json::parse(zPracovniSlozky.vystup)["mandatu"], 10);

    // A working folder with data is used as it is, even when the user's folder has data too.
    ZapisSoubor1250("Strany.ini", "[První]\n[Druhá]\n[Třetí]\n");
    fs::copy_file("xdg/tarnik/Rozdel.ini", "Rozdel.ini");
    fs::copy_file("xdg/tarnik/Kraj.ini", "Kraj.ini");
    const Beh vPracovni = Spust("-f json -s 1 moje.trk");
    ASSERT_EQ(vPracovni.kod, 0) << vPracovni.chyby;
    EXPECT_EQ(nlohmann::json::parse(vPracovni.vystup)["strany"].size(), 3u);
}

TEST_F(Cli, PorovnaniVsechMetod) {
    const Beh beh = Spust("-f json -s 3 --porovnat 6040.trk");
    ASSERT_EQ(beh.kod, 0) << beh.chyby;
    const auto j = nlohmann::json::parse(beh.vystup);
    EXPECT_FALSE(j.contains("kraje"));
    // The law of 2021: quota R(1000 / 6) = 167 gives 3 and 2 seats, the smaller remainder (66
    // against 99) gives one back. The Slovak quota 1000 / 5 = 200 gives 3 and 2 with no remainders:
    // the list with fewer votes gives one back.
    const int velka[] = {3, 3, 3, 2, 2, 2, 3, 3, 3};
    ASSERT_EQ(j["metody"].size(), std::size(velka));
    for (std::size_t m = 0; m < std::size(velka); ++m) {
        EXPECT_EQ(j["metody"][m]["mandaty"].size(), 2u);
        EXPECT_EQ(j["metody"][m]["mandaty"][0], velka[m]) << j["metody"][m]["metoda"];
        EXPECT_EQ(j["metody"][m]["mandaty"][0].get<int>() + j["metody"][m]["mandaty"][1].get<int>(), 4);
    }
    EXPECT_EQ(j["metody"][5]["metoda"], "Hare");
}

TEST_F(Cli, TextACsv) {
    const Beh text = Spust("-s 1 --min-koalice 0 6040.trk");
    ASSERT_EQ(text.kod, 0) << text.chyby;
    EXPECT_NE(text.vystup.find("Metoda: Droop (před r.2002)"), std::string::npos) << text.vystup;
    EXPECT_NE(text.vystup.find("Střed"), std::string::npos);

    const Beh csv = Spust("-f csv -s 1 6040.trk");
    ASSERT_EQ(csv.kod, 0) << csv.chyby;
    EXPECT_EQ(csv.vystup, "kraj,nazev_kraje,strana,zkratka,procenta,mandaty\n"
                          "0,Celá republika,0,Velká,60,3\n"
                          "0,Celá republika,1,Malá,40,1\n"
                          "1,Střed,0,Velká,60,3\n"
                          "1,Střed,1,Malá,40,1\n");
}

// A poll projected onto two regions of unequal size whose profiles differ: the country gets the
// poll exactly, each region keeps its lean.
TEST_F(Cli, PruzkumSeSpocteJednou) {
    ZapisSoubor1250("Rozdel.ini",
                    "[Jeden kraj]\nSoubor=.\\Kraj.ini\n[Sever a jih]\nSoubor=.\\SeverJih.ini\n");
    ZapisSoubor1250("SeverJih.ini", "[1]\nNazev=Sever\nVolicu=1000\n[2]\nNazev=Jih\nVolicu=3000\n");
    ZapisSoubor1250("sj.trk", "[Rozdeleni]\nNazev=Sever a jih\nPoslancu=10\n[1]\nUcast=100\n0=70\n1=30\n"
                              "[2]\nUcast=100\n0=50\n1=50\n");
    ZapisSoubor1250("pruzkum.csv", "zkratka;procenta\nVelká;40,5\nMalá;59.5\n", false);
    const Beh beh = Spust("-f json -s 1 --min-strany 0 --min-koalice 0 --pruzkum pruzkum.csv sj.trk");
    ASSERT_EQ(beh.kod, 0) << beh.chyby;
    const auto j = nlohmann::json::parse(beh.vystup);
    EXPECT_NEAR(j["strany"][0]["procenta"].get<double>(), 40.5, 1e-9);
    EXPECT_NEAR(j["strany"][1]["procenta"].get<double>(), 59.5, 1e-9);
    const double sever = j["kraje"][0]["strany"][0]["procenta"].get<double>();
    const double jih = j["kraje"][1]["strany"][0]["procenta"].get<double>();
    EXPECT_GT(sever, jih + 10) << "Sever stays the stronger region of Velká";
    EXPECT_NEAR((1000 * sever + 3000 * jih) / 4000, 40.5, 1e-9);
}

TEST_F(Cli, SimulaceJsonMaKliceAVysledekNezavisiNaVlaknech) {
    const std::string argumenty = "-f json -s 5 --simulace 3000 --respondentu 500 6040.trk";
    const Beh beh = Spust(argumenty + " --vlaken 1");
    ASSERT_EQ(beh.kod, 0) << beh.chyby;
    EXPECT_EQ(Spust(argumenty + " --vlaken 2").vystup, beh.vystup);
    const auto j = nlohmann::json::parse(beh.vystup);
    EXPECT_EQ(j["simulace"]["behu"], 3000);
    EXPECT_EQ(j["simulace"]["respondentu"], 500);
    EXPECT_EQ(j["simulace"]["seminko"], 5);
    EXPECT_EQ(j["simulace"]["metoda"], "Droop (před r.2002)");
    ASSERT_EQ(j["strany"].size(), 2u);
    double prumeru = 0;
    for (const auto& strana : j["strany"]) {
        for (const char* klic : {"zkratka", "prumer", "median", "interval90", "prosla_pst", "nejvetsi_pst"})
            EXPECT_TRUE(strana.contains(klic)) << klic;
        ASSERT_EQ(strana["interval90"].size(), 2u);
        EXPECT_LE(strana["interval90"][0].get<int>(), strana["median"].get<int>());
        EXPECT_LE(strana["median"].get<int>(), strana["interval90"][1].get<int>());
        for (const char* pst : {"prosla_pst", "nejvetsi_pst"}) {
            EXPECT_GE(strana[pst].get<double>(), 0.0);
            EXPECT_LE(strana[pst].get<double>(), 1.0);
        }
        prumeru += strana["prumer"].get<double>();
    }
    EXPECT_EQ(j["strany"][0]["zkratka"], "Velká");
    EXPECT_NEAR(prumeru, 4.0, 1e-12) << "every run gives out the four seats";
    // The minimal winning coalitions, the most probable first: Velká alone whenever it holds 3 of the
    // 4 seats, Velká with Malá when they have 2 each.
    ASSERT_GE(j["koalice"].size(), 1u);
    EXPECT_EQ(j["simulace"]["koalic"], j["koalice"].size());
    EXPECT_EQ(j["simulace"]["vypsano_koalic"], j["koalice"].size());
    double predchozi = 1.0;
    for (const auto& k : j["koalice"]) {
        EXPECT_TRUE(k["strany"].is_array());
        EXPECT_GE(k["minimalni_pst"].get<double>(), 0.01);
        EXPECT_LE(k["minimalni_pst"].get<double>(), k["vetsina_pst"].get<double>());
        EXPECT_LE(k["minimalni_pst"].get<double>(), predchozi);
        predchozi = k["minimalni_pst"].get<double>();
    }
    EXPECT_EQ(j["koalice"][0]["strany"], nlohmann::json::array({"Velká"}));
    EXPECT_EQ(j["koalice"][0]["vetsina_pst"], j["koalice"][0]["minimalni_pst"]);

    const Beh csv = Spust("-f csv -s 5 --simulace 100 6040.trk");
    ASSERT_EQ(csv.kod, 0) << csv.chyby;
    EXPECT_EQ(
        csv.vystup.rfind("behu,respondentu,seminko,metoda,min_strany,min_koalice,mandatu,rozptyl_kraju,"
                         "nespocteno,koalic,vypsano_koalic\n100,1000,5,Droop (před r.2002),5,7,4,0,0,2,2\n\n"
                         "zkratka,pruzkum,prumer,median,interval90_od,interval90_do,prosla_pst,nejvetsi_pst\n"
                         "Velká,60,",
                         0),
        0u)
        << csv.vystup;
    const Beh text = Spust("-s 5 --simulace 100 6040.trk");
    EXPECT_NE(text.vystup.find("Simulace: 100 běhů, 1000 respondentů, semínko 5"), std::string::npos)
        << text.vystup;
}

// The summary of a simulation names the coalition thresholds of the rules it ran with: in JSON
// those of coalitions of 2, 3, 4 and more parties, in CSV and text one number or one per size.
TEST_F(Cli, SimulaceSPrahyPodleVelikostiKoalic) {
    const Beh json = Spust("-f json -s 5 --simulace 10 --pravidla 2021 6040.trk");
    ASSERT_EQ(json.kod, 0) << json.chyby;
    const auto j = nlohmann::json::parse(json.vystup);
    EXPECT_EQ(j["simulace"]["metoda"], "Imperiali (od r.2021)");
    EXPECT_EQ(j["simulace"]["min_koalice"], nlohmann::json::array({8, 11, 11}));
    const Beh csv = Spust("-f csv -s 5 --simulace 10 --min-koalice 7/9/11 6040.trk");
    EXPECT_NE(csv.vystup.find("\n10,1000,5,Droop (před r.2002),5,7/9/11,4,0,0,"), std::string::npos)
        << csv.vystup;
    const Beh text = Spust("-s 5 --simulace 10 --min-koalice 8/11 6040.trk");
    EXPECT_NE(text.vystup.find(", pro koalici 8/11 %"), std::string::npos) << text.vystup;
}

TEST_F(Cli, SpatnySouborPruzkumu) {
    struct Pripad {
        const char* obsah;
        const char* chyba;
    } pripady[] = {
        {"Velká;50\nStřední;20\n",
         "tarnik-cli: pruzkum.csv: Řádek 2: strana „Střední“ není v seznamu stran.\n"},
        {"Velká;padesát\n", "tarnik-cli: pruzkum.csv: Řádek 1: „padesát“ není číslo.\n"},
        {"Velká;60\nMalá;40,5\n",
         "tarnik-cli: pruzkum.csv: Řádek 2: podíly stran dávají dohromady víc než 100 %.\n"},
    };
    for (const auto& p : pripady) {
        ZapisSoubor1250("pruzkum.csv", p.obsah);
        for (const char* simulace : {"", " --simulace 10"}) {
            const Beh beh = Spust(std::string("--pruzkum pruzkum.csv") + simulace + " 6040.trk");
            EXPECT_EQ(beh.kod, 2) << p.obsah;
            EXPECT_EQ(beh.chyby, p.chyba);
            EXPECT_EQ(beh.vystup, "");
        }
    }
}

// The poll file is read as every other file: only a regular file up to the limit, or a message that
// names it. An empty poll, or one that gives no party a share, is refused as it is read.
TEST_F(Cli, SouborPruzkumuCteJenObycejnySNecimVNem) {
    std::filesystem::create_directory("slozka");
    ZapisBajty("prazdny.csv", "");
    ZapisBajty("nuly.csv", "zkratka;procenta\nVelká;0\nMalá;0,0\n");
    ASSERT_EQ(system("mkfifo roura.csv"), 0);
    const std::string neniSoubor =
        "nelze načíst: není to obyčejný soubor (je to složka, roura nebo zařízení).\n";
    const std::pair<const char*, std::string> pripady[] = {
        {"neni.csv", "tarnik-cli: Soubor průzkumu neni.csv neexistuje.\n"},
        {"/dev/zero", "tarnik-cli: Soubor průzkumu /dev/zero " + neniSoubor},
        {"roura.csv", "tarnik-cli: Soubor průzkumu roura.csv " + neniSoubor},
        {"slozka", "tarnik-cli: Soubor průzkumu slozka " + neniSoubor},
        {"prazdny.csv", "tarnik-cli: prazdny.csv: V průzkumu nemá žádná strana kladný podíl.\n"},
        {"nuly.csv", "tarnik-cli: nuly.csv: V průzkumu nemá žádná strana kladný podíl.\n"},
    };
    for (const auto& [soubor, chyba] : pripady) {
        const Beh beh = Spust(std::string("--pruzkum ") + soubor + " 6040.trk");
        EXPECT_EQ(beh.kod, 2) << soubor;
        EXPECT_EQ(beh.chyby, chyba);
        EXPECT_EQ(beh.vystup, "");
    }
}

// Lines of a poll may end in CR alone; a message quotes a short, printable part of a long line.
TEST_F(Cli, RadkyPruzkumuACitaceChyby) {
    ZapisBajty("pruzkum.csv", "zkratka;procenta\rvelká;55\rMALÁ;45\r");
    const Beh beh = Spust("-f json -s 1 --pruzkum pruzkum.csv 6040.trk");
    ASSERT_EQ(beh.kod, 0) << beh.chyby;
    EXPECT_EQ(nlohmann::json::parse(beh.vystup)["strany"][1]["procenta"], 45.0);
    ZapisBajty("pruzkum.csv", "Velká;" + std::string(1 << 20, '5') + std::string("\0\n", 2));
    const Beh dlouhy = Spust("--pruzkum pruzkum.csv 6040.trk");
    EXPECT_EQ(dlouhy.kod, 2);
    EXPECT_EQ(dlouhy.chyby,
              "tarnik-cli: pruzkum.csv: Řádek 1: „" + std::string(40, '5') + "…“ není číslo.\n");
}

// A name on the command line is relative to the folder where tarnik-cli was started, as every
// program's is: the poll in the working folder, the data in the folder of -C.
TEST_F(Cli, CestyOdSlozkySpusteni) {
    std::filesystem::create_directory("data");
    for (const char* soubor : {"Strany.ini", "Rozdel.ini", "Kraj.ini", "Dva.ini", "6040.trk"})
        std::filesystem::rename(soubor, std::filesystem::path("data") / soubor);
    ZapisSoubor1250("pruzkum.csv", "Velká;70\nMalá;30\n");
    ZapisSoubor1250("vlastni.trk",
                    "[Rozdeleni]\nNazev=Jeden kraj\nPoslancu=10\n[1]\nUcast=100\n0=90\n1=10\n");
    const Beh beh = Spust("-f json -C data --pruzkum pruzkum.csv 6040.trk");
    ASSERT_EQ(beh.kod, 0) << beh.chyby;
    EXPECT_EQ(nlohmann::json::parse(beh.vystup)["strany"][0]["procenta"], 70.0);
    // A situation is looked for where tarnik-cli was started, then in the data folder.
    const Beh vlastni = Spust("-f json -C data vlastni.trk");
    ASSERT_EQ(vlastni.kod, 0) << vlastni.chyby;
    EXPECT_EQ(nlohmann::json::parse(vlastni.vystup)["mandatu"], 10);
    EXPECT_NE(Spust("--help").vystup.find("od adresáře, ve kterém byl spuštěn"), std::string::npos);

    ZapisBajty("soubor", "");
    const std::pair<const char*, const char*> slozky[] = {
        {"-C neni 6040.trk", "tarnik-cli: Nelze přejít do složky neni: neexistuje.\n"},
        {"-C soubor 6040.trk", "tarnik-cli: Nelze přejít do složky soubor: není to složka.\n"},
    };
    for (const auto& [argumenty, chyba] : slozky) {
        const Beh spatna = Spust(argumenty);
        EXPECT_EQ(spatna.kod, 2) << argumenty;
        EXPECT_EQ(spatna.chyby, chyba);
    }
}

TEST_F(Cli, SpatnePouzitiSimulace) {
    const std::pair<const char*, const char*> pripady[] = {
        {"--simulace 0", "tarnik-cli: Počet běhů simulace musí být celé číslo od 1 do 1000000."},
        {"--simulace 1000001", "tarnik-cli: Počet běhů simulace musí být celé číslo od 1 do 1000000."},
        {"--simulace 10 --respondentu 0",
         "tarnik-cli: Počet respondentů musí být celé číslo od 1 do 1000000000."},
        {"--simulace 10 --respondentu 1000000001",
         "tarnik-cli: Počet respondentů musí být celé číslo od 1 do 1000000000."},
        {"--simulace 10 --respondentu 9223372036854775807",
         "tarnik-cli: Počet respondentů musí být celé číslo od 1 do 1000000000."},
        {"--respondentu 100",
         "tarnik-cli: Volby --respondentu, --rozptyl-kraju a --vlaken patří k --simulace."},
        {"--simulace 10 --porovnat", "tarnik-cli: Volbu --porovnat nelze spojit se --simulace."},
    };
    for (const auto& [argumenty, chyba] : pripady) {
        const Beh beh = Spust(argumenty);
        EXPECT_EQ(beh.kod, 2) << argumenty;
        EXPECT_EQ(beh.chyby.rfind(chyba, 0), 0u) << argumenty << ": " << beh.chyby;
    }
    const Beh nejvic = Spust("-f json -s 1 --simulace 10 --respondentu 1000000000 6040.trk");
    ASSERT_EQ(nejvic.kod, 0) << nejvic.chyby;
    EXPECT_EQ(nlohmann::json::parse(nejvic.vystup)["simulace"]["respondentu"], 1000000000);
}

} // namespace
