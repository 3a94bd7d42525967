// The functions the WebAssembly module exports, run natively on a small data folder: they answer
// exactly as the tarnik-cli program, and a simulation added up from blocks prints what the whole one
// prints.

#include "web/Rozhrani.h"
#include "podpora/Proces.h"
#include "podpora/Soubory.h"
#include "volby/ScitaciMetoda.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <optional>

namespace {

std::string Spojene(const std::vector<std::string>& slova) {
    std::string text;
    for (const std::string& s : slova)
        text += (text.empty() ? "" : " ") + s;
    return text;
}

class Rozhrani : public ::testing::Test {
protected:
    void SetUp() override {
        ZapisSoubor1250("Strany.ini", "[A]\n[B]\n[C]\nKoalice=2\n[D]\n");
        ZapisSoubor1250("Rozdel.ini", "[Dva kraje]\nSoubor=.\\Kraje.ini\n");
        ZapisSoubor1250("Kraje.ini", "[1]\nNazev=Sever\nVolicu=40000\n[2]\nNazev=Jih\nVolicu=60000\n");
        ZapisSoubor1250("sit.trk",
                        "[Rozdeleni]\nNazev=Dva kraje\nPoslancu=20\n"
                        "[1]\nUcast=60\n0=40\n1=30\n2=8\n3=6\n[2]\nUcast=55\n0=30\n1=35\n2=11\n3=5\n");
    }

    // The program as a user starts it, with a user's data folder of its own that holds nothing.
    TBehProgramu Program(const std::vector<std::string>& slova) {
        return SpustProgram("XDG_DATA_HOME='" + (slozka.Cesta() / "xdg").string() + "' LC_ALL=C " +
                                TARNIK_CLI,
                            Spojene(slova));
    }

    DocasnaSlozka slozka;
};

TEST_F(Rozhrani, CliOdpovidaJakoProgram) {
    const std::vector<std::vector<std::string>> prikazy = {
        {"-m", "hare", "-s", "1", "-f", "json", "sit.trk"},
        {"--porovnat", "-s", "1", "sit.trk"},
        {"--mandaty", "7", "sit.trk"},
        {"--simulace", "50", "-s", "2", "-f", "csv", "sit.trk"},
        {"neni.trk"},
        {"-m"},
        {"--help"},
    };
    for (const auto& slova : prikazy) {
        SCOPED_TRACE(Spojene(slova));
        const TVysledekPrikazu v = Cli(slova);
        const TBehProgramu beh = Program(slova);
        EXPECT_EQ(v.Kod, beh.kod);
        EXPECT_EQ(v.Vystup, beh.vystup);
        EXPECT_EQ(v.Chyby, beh.chyby);
    }
}

// A page shows how far the steps got: every list's margins in every region reported once, in order,
// and the output as without the reports.
TEST_F(Rozhrani, PostupHlasiHraniceKazdeStranyVKazdemKraji) {
    const std::vector<std::string> slova = {"--postup", "-s", "1", "-f", "json", "sit.trk"};
    std::vector<std::pair<int, int>> hlaseni;
    const TVysledekPrikazu v =
        Cli(slova, {.Hlaseni = [&](int hotovo, int celkem) { hlaseni.emplace_back(hotovo, celkem); },
                    .Zastaveni = {}});
    EXPECT_EQ(v.Vystup, Cli(slova).Vystup);
    std::vector<std::pair<int, int>> vsechny; // two regions × four lists
    for (int i = 1; i <= 8; ++i)
        vsechny.emplace_back(i, 8);
    EXPECT_EQ(hlaseni, vsechny);
}

TEST_F(Rozhrani, BlokySimulaceDajiSouhrnCeleSimulace) {
    for (const char* format : {"json", "text"}) {
        SCOPED_TRACE(format);
        const std::vector<std::string> slova = {"--simulace", "300", "--seminko", "5",      "--rozptyl-kraju",
                                                "10",         "-f",  format,      "sit.trk"};
        std::vector<std::string> bloky;
        for (const auto& [od, po] : {std::pair{100, 300}, std::pair{0, 100}}) {
            const TVysledekPrikazu blok = SimulujBlok(slova, od, po);
            ASSERT_EQ(blok.Kod, 0) << blok.Chyby;
            EXPECT_EQ(blok.Chyby, "");
            bloky.push_back(blok.Vystup);
        }
        const TVysledekPrikazu souhrn = SouhrnSimulace(slova, bloky);
        const TVysledekPrikazu cela = Cli(slova);
        ASSERT_EQ(cela.Kod, 0) << cela.Chyby;
        EXPECT_EQ(souhrn.Kod, cela.Kod);
        EXPECT_EQ(souhrn.Vystup, cela.Vystup);
        EXPECT_EQ(souhrn.Chyby, cela.Chyby);
    }
}

TEST_F(Rozhrani, BlokySeStejnouVerziSouboruOtevrouSituaciJednou) {
    const std::vector<std::string> slova = {"--simulace", "300", "--seminko", "5", "-f", "json", "sit.trk"};
    auto blok = [](const std::vector<std::string>& s, std::int64_t od, std::int64_t po,
                   std::optional<std::uint64_t> verze = std::nullopt) {
        const TVysledekPrikazu v = SimulujBlok(s, od, po, verze);
        EXPECT_EQ(v.Kod, 0) << v.Chyby;
        return v.Vystup;
    };
    const std::string puvodni = blok(slova, 0, 100);
    EXPECT_EQ(blok(slova, 0, 100, 1), puvodni);
    EXPECT_EQ(blok(slova, 100, 300, 1), blok(slova, 100, 300));
    // Other words with the same version are another simulation.
    std::vector<std::string> jineSeminko = slova;
    jineSeminko[3] = "6";
    EXPECT_EQ(blok(jineSeminko, 0, 100, 1), blok(jineSeminko, 0, 100));
    EXPECT_NE(blok(jineSeminko, 0, 100), puvodni);
    EXPECT_EQ(SimulujBlok(slova, 0, 301, 1).Kod, 2);

    EXPECT_EQ(blok(slova, 0, 100, 1), puvodni);
    ZapisSoubor1250("sit.trk", "[Rozdeleni]\nNazev=Dva kraje\nPoslancu=20\n"
                               "[1]\nUcast=60\n0=10\n1=30\n2=38\n3=6\n[2]\nUcast=55\n0=30\n1=5\n2=41\n3=5\n");
    // The version the caller gives says whether the folder changed: the same one reuses the
    // situation opened before, a new one opens the file again.
    EXPECT_EQ(blok(slova, 0, 100, 1), puvodni);
    const std::string zmeneny = blok(slova, 0, 100, 2);
    EXPECT_NE(zmeneny, puvodni);
    EXPECT_EQ(zmeneny, blok(slova, 0, 100));
}

TEST_F(Rozhrani, BlokBezSimulaceSeSeminkemNeboMimoBehyOdmitne) {
    struct TPripad {
        std::vector<std::string> slova;
        std::int64_t od, po;
        std::string chyby;
    };
    const std::string bezSeminka =
        "tarnik-cli: Simulace po blocích potřebuje volby --simulace a --seminko.\n";
    const std::vector<TPripad> pripady = {
        {{"--simulace", "100", "sit.trk"}, 0, 10, bezSeminka},
        {{"-s", "1", "sit.trk"}, 0, 10, bezSeminka},
        {{"--simulace", "100", "-s", "1", "sit.trk"},
         90,
         101,
         "tarnik-cli: Běhy od 90 do 101 nejsou v simulaci 100 běhů.\n"},
        {{"--simulace", "100", "-s", "1", "sit.trk"},
         10,
         5,
         "tarnik-cli: Běhy od 10 do 5 nejsou v simulaci 100 běhů.\n"},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(Spojene(p.slova));
        const TVysledekPrikazu v = SimulujBlok(p.slova, p.od, p.po);
        EXPECT_EQ(v.Kod, 2);
        EXPECT_EQ(v.Vystup, "");
        EXPECT_EQ(v.Chyby, p.chyby);
    }
}

TEST_F(Rozhrani, ZadaniJakoVOkneUlozeneDoSituace) {
    // Region 1 has 40, 30, 8 and 6 % entered; a value stored is in the file at once.
    struct TPripad {
        const char* nazev;
        int kraj;
        std::optional<int> strana;
        const char* text;
        bool krajeUpraveny, souhlas;
        bool ulozeno;
        std::vector<std::string> titulky; // of the boxes shown
        const char* otazka;               // the title of the question asked and answered No
        const char* vSouboru;             // a line the file holds afterwards
    };
    const std::vector<TPripad> pripady = {
        {"písmena", 0, 0, "abc", false, false, false, {"Špatný formát"}, nullptr, nullptr},
        {"desetinná tečka", 1, 0, "12.5", false, false, false, {"Špatný formát"}, nullptr, nullptr},
        {"přes 100", 1, 0, "150", false, false, false, {"Špatné číslo"}, nullptr, nullptr},
        {"součet přes 100", 1, 0, "70", false, false, false, {"Velké číslo"}, nullptr, nullptr},
        {"podíl v kraji", 1, 0, "45,5", false, false, true, {}, nullptr, "0=45,5"},
        {"účast republiky bez souhlasu",
         0,
         std::nullopt,
         "50",
         true,
         false,
         false,
         {},
         "Nebezpečí!",
         nullptr},
        {"účast republiky se souhlasem", 0, std::nullopt, "50", true, true, true, {}, nullptr, "Ucast=50"},
        {"republika, kraje neupraveny", 0, 3, "2", false, false, true, {}, nullptr, "3=2"},
        {"kraj mimo rozdělení", 3, 0, "5", false, false, false, {"Špatný vstup"}, nullptr, nullptr},
    };
    const std::string puvodni = PrectiBajty("sit.trk");
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        ZapisBajty("sit.trk", puvodni);
        const TOdpovedZadani v =
            ZadejDoSituace("sit.trk", p.kraj, p.strana, p.text, p.krajeUpraveny, p.souhlas);
        EXPECT_EQ(v.Ulozeno, p.ulozeno);
        std::vector<std::string> titulky;
        for (const TOznameni& z : v.Zpravy)
            titulky.push_back(z.Titulek);
        EXPECT_EQ(titulky, p.titulky);
        EXPECT_EQ(v.Otazka ? v.Otazka->Titulek : "", p.otazka ? p.otazka : "");
        const std::string soubor = PrectiBajty("sit.trk");
        if (p.vSouboru)
            EXPECT_NE(soubor.find(std::string(p.vSouboru) + "\r\n"), std::string::npos) << soubor;
        else
            EXPECT_EQ(soubor, puvodni);
    }
    // The national turnout went into both regions.
    ZapisBajty("sit.trk", puvodni);
    ASSERT_TRUE(ZadejDoSituace("sit.trk", 0, std::nullopt, "50", true, true).Ulozeno);
    const std::string soubor = PrectiBajty("sit.trk");
    EXPECT_NE(soubor.find("[1]\r\nUcast=50\r\n"), std::string::npos) << soubor;
    EXPECT_NE(soubor.find("[2]\r\nUcast=50\r\n"), std::string::npos) << soubor;
}

// Indices come as JavaScript numbers: one that is no whole index of the situation is refused as it
// came, and the file stays as it was.
TEST_F(Rozhrani, ZadaniOdmitneKrajAStranuMimoRozsah) {
    const double nan = std::nan("");
    const struct {
        double kraj;
        std::optional<double> strana;
        const char* text;
    } pripady[] = {
        {4294967297.0, 0, "V situaci není kraj 4294967297 nebo strana 0."},
        {1, 4294967296.0, "V situaci není kraj 1 nebo strana 4294967296."},
        {-4294967295.0, std::nullopt, "V situaci není kraj -4294967295."},
        {1.5, 0, "V situaci není kraj 1,5 nebo strana 0."},
        {1, 0.5, "V situaci není kraj 1 nebo strana 0,5."},
        {1e300, 0, "V situaci není kraj 1E300 nebo strana 0."},
        {nan, std::nullopt, "V situaci není kraj NAN."},
        {1, 4, "V situaci není kraj 1 nebo strana 4."},
    };
    const std::string puvodni = PrectiBajty("sit.trk");
    for (const auto& p : pripady) {
        const TOdpovedZadani v = ZadejDoSituace("sit.trk", p.kraj, p.strana, "5", false, true);
        EXPECT_FALSE(v.Ulozeno) << p.text;
        ASSERT_EQ(v.Zpravy.size(), 1u) << p.text;
        EXPECT_EQ(v.Zpravy[0].Text, p.text);
        EXPECT_EQ(v.Zpravy[0].Titulek, "Špatný vstup");
        EXPECT_EQ(PrectiBajty("sit.trk"), puvodni) << p.text;
    }
    EXPECT_TRUE(ZadejDoSituace("sit.trk", 2.0, 3.0, "5", false, true).Ulozeno);
}

TEST_F(Rozhrani, ZadaniHlasiOknemZpravyJakoOkno) {
    const TOdpovedZadani pismena = ZadejDoSituace("sit.trk", 1, 0, "abc", false, false);
    ASSERT_EQ(pismena.Zpravy.size(), 1u);
    EXPECT_EQ(pismena.Zpravy[0].Titulek, "Špatný formát");
    EXPECT_EQ(pismena.Zpravy[0].Text,
              "Nezadal jsi spravné reálné číslo.\nDesetinná čárka se zadává jako znak, "
              "který je zvolen\nv nastaveni Windows. Právě teď to je znak <,>.");
    const TOdpovedZadani neni = ZadejDoSituace("neni.trk", 1, 0, "5", false, false);
    EXPECT_FALSE(neni.Ulozeno);
    ASSERT_EQ(neni.Zpravy.size(), 1u);
    EXPECT_EQ(neni.Zpravy[0].Titulek, "Chyba při otevírání");
}

} // namespace

namespace {

// The page names a national draw by what its method does there: only a method whose whole country is
// one district has no second scrutiny.
TEST(NabidkyStranky, MetodyRikajiKdeJeCelaZemeJedenObvod) {
    const auto nabidky = nlohmann::json::parse(Nabidky());
    ASSERT_EQ(nabidky["metody"].size(), static_cast<std::size_t>(PocetMetod));
    for (int m = 0; m < PocetMetod; ++m)
        EXPECT_EQ(nabidky["metody"][m]["jeden_obvod"], std::string(Metody[m].Klic) == "hagenbach-bischoff")
            << Metody[m].Klic;
}

} // namespace

// What the page shows of a situation is what the core computes with: the same text read by the
// overview and by tarnik-cli gives the same turnouts and shares, a byte-order mark or not, numbers
// with a point or a comma.
TEST_F(Rozhrani, PrehledSituaceCteJakoVypocet) {
    using Json = nlohmann::json;
    const std::vector<std::pair<const char*, std::string>> pripady = {
        {"čárka", "[Rozdeleni]\nNazev=Dva kraje\nPoslancu=20\nMinStrany=4\n"
                  "[1]\nUcast=45,5\n0=40,25\n1=30\n2=8\n3=6\n[2]\nUcast=55\n0=30\n1=35\n2=11\n3=5\n"},
        {"tečka", "[Rozdeleni]\nNazev=Dva kraje\nPoslancu=20\nMinStrany=4,5\n"
                  "[1]\nUcast=45.5\n0=40.25\n1=30\n2=8\n3=6\n[2]\nUcast=55\n0=30\n1=35\n2=11\n3=5\n"},
        {"BOM", "\xEF\xBB\xBF[Rozdeleni]\nNazev=Dva kraje\nPoslancu=1000\n"
                "[1]\nUcast=60\n0=40\n1=30\n2=8\n3=6\n[2]\nUcast=55\n0=30\n1=35\n2=11\n3=5\n"},
    };
    for (const auto& [nazev, text] : pripady) {
        SCOPED_TRACE(nazev);
        ZapisBajty("p.trk", text); // ASCII but for the byte-order mark
        const Json prehled = Json::parse(PrehledSituace("p.trk"));
        ASSERT_TRUE(prehled["otevreno"].get<bool>()) << prehled.dump();
        const TVysledekPrikazu cli = Cli({"-f", "json", "-s", "1", "p.trk"});
        ASSERT_EQ(cli.Kod, 0) << cli.Chyby;
        const Json vysledek = Json::parse(cli.Vystup);
        EXPECT_EQ(prehled["rozdeleni"], "Dva kraje");
        EXPECT_EQ(prehled["poslancu"].get<std::string>(), std::to_string(vysledek["mandatu"].get<int>()));
        ASSERT_EQ(prehled["zaznamy"].size(), 3u);
        for (int kraj = 1; kraj <= 2; ++kraj) {
            const Json& zaznam = prehled["zaznamy"][kraj];
            const Json& vypocet = vysledek["kraje"][kraj - 1];
            EXPECT_DOUBLE_EQ(zaznam["ucast"].get<double>(), vypocet["ucast"].get<double>()) << kraj;
            // Every share entered is the share computed with (the four shares leave none to spread).
            for (int p = 0; p < 4; ++p) {
                const Json& zadany = zaznam["procenta"][p];
                if (zadany.is_null())
                    EXPECT_NE(vypocet["strany"][p]["procenta"].get<double>(), 40.25);
                else
                    EXPECT_DOUBLE_EQ(zadany.get<double>(), vypocet["strany"][p]["procenta"].get<double>());
            }
        }
        // The seats and threshold item shown compute as the file's own texts.
        ZapisBajty("q.trk",
                   "[Rozdeleni]\nNazev=Dva kraje\nPoslancu=" + prehled["poslancu"].get<std::string>() +
                       "\nMinStrany=" + std::to_string(prehled["min_strany"].get<int>()) +
                       text.substr(text.find("\n[1]")));
        const TVysledekPrikazu jakoPrehled = Cli({"-f", "json", "-s", "1", "q.trk"});
        EXPECT_EQ(Json::parse(jakoPrehled.Vystup)["strany"], vysledek["strany"]);
    }
    const Json chybna = Json::parse(PrehledSituace("neni.trk"));
    EXPECT_FALSE(chybna["otevreno"].get<bool>());
    EXPECT_FALSE(chybna["zpravy"].empty());
    // A value that cannot be read opens with the core's warning, which the page shows.
    ZapisBajty("v.trk", "[Rozdeleni]\nNazev=Dva kraje\n[1]\n0=abc11,32\n");
    const Json varovani = Json::parse(PrehledSituace("v.trk"));
    ASSERT_TRUE(varovani["otevreno"].get<bool>());
    ASSERT_EQ(varovani["zpravy"].size(), 1u);
    EXPECT_EQ(varovani["zpravy"][0]["titulek"], "Chybná hodnota v souboru");
    EXPECT_TRUE(varovani["zaznamy"][1]["procenta"][0].is_null());
}

TEST_F(Rozhrani, VetsinaZaskrtnuteKoalice) {
    using Json = nlohmann::json;
    const std::vector<std::string> slova = {"--simulace", "200", "--seminko", "3", "-f", "json", "sit.trk"};
    std::vector<std::string> bloky;
    for (const auto& [od, po] : {std::pair{0, 120}, std::pair{120, 200}})
        bloky.push_back(SimulujBlok(slova, od, po).Vystup);
    auto vetsina = [&](const std::vector<int>& strany) {
        const TVysledekPrikazu v = VetsinaKoalice(slova, bloky, strany);
        EXPECT_EQ(v.Kod, 0) << v.Chyby;
        const Json j = Json::parse(v.Vystup);
        EXPECT_TRUE(j["spocteny"].get<bool>());
        return j["vetsina_pst"].get<double>();
    };
    // The minimal winning coalitions of the summary have the majority it gives them.
    const Json souhrn = Json::parse(SouhrnSimulace(slova, bloky).Vystup);
    ASSERT_FALSE(souhrn["koalice"].empty());
    const std::vector<std::string> zkratky = {"A", "B", "C", "D"};
    for (const Json& k : souhrn["koalice"]) {
        std::vector<int> strany;
        for (const Json& z : k["strany"])
            strany.push_back(
                static_cast<int>(std::find(zkratky.begin(), zkratky.end(), z) - zkratky.begin()));
        EXPECT_DOUBLE_EQ(vetsina(strany), k["vetsina_pst"].get<double>()) << k.dump();
    }
    EXPECT_EQ(vetsina({0, 1, 2, 3}), 1.0);
    EXPECT_EQ(vetsina({}), 0.0);
    EXPECT_LE(vetsina({0}), vetsina({0, 2}));
    for (const std::vector<int>& zle : {std::vector<int>{4}, std::vector<int>{1, 1}, std::vector<int>{-1}})
        EXPECT_EQ(VetsinaKoalice(slova, bloky, zle).Kod, 2);
}
