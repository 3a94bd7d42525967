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
