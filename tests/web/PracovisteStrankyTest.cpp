// The page's long-lived workbench on a small data folder: what it computes and saves is what
// tarnik-cli and the window give for the same situation, a click on „Spočti!“ reads no file, and its
// questions and messages come as the page shows them.

#include "web/PracovisteStranky.h"
#include "platforma/CteniSouboru.h"
#include "podpora/Soubory.h"
#include "web/Rozhrani.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>

namespace {

using Json = nlohmann::json;

const std::string Situace = "[Rozdeleni]\r\nNazev=Dva kraje\r\nPoslancu=20\r\nMinStrany=2\r\nMinKoalice=3\r\n"
                            "[1]\r\nUcast=60\r\n0=40\r\n1=30\r\n2=8\r\n3=6\r\n"
                            "[2]\r\nUcast=55\r\n0=30\r\n1=35\r\n2=11\r\n3=5\r\n";

class PracovisteStranky : public ::testing::Test {
protected:
    void SetUp() override {
        ZapisSoubor1250("Strany.ini", "[A]\n[B]\n[C]\nKoalice=2\n[D]\n");
        ZapisSoubor1250("Jine.ini", "[D]\nNazev=Déčko\n[C]\n[B]\n[A]\n[E]\n");
        ZapisSoubor1250(
            "Rozdel.ini",
            "[Dva kraje]\nSoubor=.\\Kraje.ini\nMapa=.\\Kraje.bmp\n[Jeden]\nSoubor=.\\Jeden.ini\n");
        ZapisSoubor1250("Kraje.ini", "[S]\nNazev=Sever\nVolicu=40000\n[J]\nNazev=Jih\nVolicu=60000\n");
        ZapisSoubor1250("Jeden.ini", "[CZ]\nNazev=Celek\nVolicu=100000\n");
        ZapisBajty("sit.trk", Situace);
        ASSERT_TRUE(Json::parse(pracoviste.Spust())["provedeno"].get<bool>());
    }

    // An operation's answer; the test stops on malformed JSON.
    static Json Odpoved(const std::string& text) { return Json::parse(text); }

    std::string Bajty() {
        std::string bajty;
        EXPECT_TRUE(Odpoved(pracoviste.Uloz(bajty))["provedeno"].get<bool>());
        return bajty;
    }

    DocasnaSlozka slozka;
    TPracovisteStranky pracoviste;
};

TEST_F(PracovisteStranky, SpoctiJakoCliANicNecte) {
    ASSERT_TRUE(Odpoved(pracoviste.OtevriBajty(Situace, "moje.trk", false))["provedeno"].get<bool>());
    struct TPripad {
        Json nastaveni;
        std::vector<std::string> cli;
    };
    const std::vector<TPripad> pripady = {
        {{{"metoda", 0}}, {"-s", "1", "-m", "0"}},
        {{{"metoda", 3}, {"seminko", 7}, {"poslancu", "15"}}, {"-s", "7", "-m", "3", "--mandaty", "15"}},
        {{{"min_strany", 4}, {"prah_v_kraji", true}},
         {"-s", "7", "-m", "3", "--mandaty", "15", "--min-strany", "10", "--prah-v-kraji"}},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.nastaveni.dump());
        ASSERT_TRUE(Odpoved(pracoviste.Nastav(p.nastaveni.dump()))["provedeno"].get<bool>());
        const std::uint64_t precteno = PrectenychSouboru();
        const Json odpoved = Odpoved(pracoviste.Spocti());
        // One click: the situation, the data files and the rules are in the workbench already.
        EXPECT_EQ(PrectenychSouboru(), precteno);
        ASSERT_TRUE(odpoved["provedeno"].get<bool>()) << odpoved.dump();
        std::vector<std::string> slova = p.cli;
        slova.push_back("sit.trk");
        auto cli = [&](std::vector<std::string> navic) {
            navic.insert(navic.end(), slova.begin(), slova.end());
            const TVysledekPrikazu v = Cli(navic);
            EXPECT_EQ(v.Kod, 0) << v.Chyby;
            return v.Vystup;
        };
        EXPECT_EQ(odpoved["stav"]["vysledek"], Json::parse(cli({"-f", "json"})));
        EXPECT_EQ(pracoviste.Porovnani(), cli({"-f", "json", "--porovnat"}));
        EXPECT_EQ(pracoviste.Csv(), cli({"-f", "csv"}));
        EXPECT_EQ(pracoviste.PostupHtml(), cli({"-f", "html", "--postup"}));
    }
    // The command line's way, for contrast, reads the data files again on every computation.
    const std::uint64_t precteno = PrectenychSouboru();
    EXPECT_EQ(Cli({"-f", "json", "sit.trk"}).Kod, 0);
    EXPECT_GE(PrectenychSouboru() - precteno, 4u);
}

TEST_F(PracovisteStranky, StavProZobrazeni) {
    const Json stav = Odpoved(pracoviste.OtevriBajty(Situace, "moje.trk", false))["stav"];
    EXPECT_EQ(stav["rozdeleni"],
              Json::parse(R"([{"nazev":"Dva kraje","mapa":"Kraje"},{"nazev":"Jeden","mapa":""}])"));
    EXPECT_EQ(stav["rozdeleni_v_platnosti"], 0);
    EXPECT_EQ(stav["regiony"][1]["kod"], "J");
    EXPECT_EQ(stav["regiony"][1]["nazev"], "Jih");
    EXPECT_TRUE(stav["regiony"][1]["mandatu"].is_null());
    EXPECT_EQ(stav["strany"][2]["koalice"], 2);
    EXPECT_EQ(stav["nastaveni"]["poslancu"], "20");
    EXPECT_EQ(stav["zaznamy"][1]["procenta"], Json::parse("[40, 30, 8, 6]"));
    EXPECT_TRUE(stav["zaznamy"][0]["procenta"][0].is_null());
    EXPECT_EQ(stav["situace"]["nazev"], "moje.trk");
    EXPECT_TRUE(stav["vysledek"].is_null());
}

TEST_F(PracovisteStranky, BarvyStranSeNeopakuji) {
    std::string strany;
    for (int i = 0; i < 30; ++i)
        strany += "[S" + std::to_string(i) + "]\n";
    ZapisSoubor1250("Mnoho.ini", strany);
    ASSERT_TRUE(Odpoved(pracoviste.ZmenStrany(".\\Mnoho.ini"))["provedeno"].get<bool>());
    const Json stav = Json::parse(pracoviste.Stav());
    std::set<std::string> barvy;
    for (const Json& s : stav["strany"])
        barvy.insert(s["barva"].get<std::string>());
    EXPECT_EQ(barvy.size(), 30u);
}

TEST_F(PracovisteStranky, UlozeniJakoOkno) {
    ASSERT_TRUE(Odpoved(pracoviste.OtevriBajty("\xEF\xBB\xBF" + Situace, "moje.trk", false))["provedeno"]
                    .get<bool>());
    // Opened and saved unchanged: the very file, without the byte-order mark that reading skips.
    EXPECT_EQ(Bajty(), Situace);
    // The method is not the file's: still the very file.
    pracoviste.Nastav(R"({"metoda": 2})");
    EXPECT_EQ(Bajty(), Situace);
    // A value typed: what the window's data entry saves into the same file.
    ASSERT_TRUE(Odpoved(pracoviste.Zadej(2, 1, "12,5", false))["provedeno"].get<bool>());
    ASSERT_TRUE(ZadejDoSituace("sit.trk", 2, 1, "12,5", false, false).Ulozeno);
    EXPECT_EQ(Bajty(), PrectiBajty("sit.trk"));
    // The saved bytes open again to the same state.
    const Json stav = Json::parse(pracoviste.Stav());
    TPracovisteStranky znovu;
    znovu.Spust();
    const Json otevreny = Odpoved(znovu.OtevriBajty(Bajty(), "moje.trk", false))["stav"];
    EXPECT_EQ(otevreny["zaznamy"], stav["zaznamy"]);
    // The method is no part of the file: the workbench keeps its own.
    for (const char* klic : {"poslancu", "min_strany", "min_koalice", "prah_v_kraji"})
        EXPECT_EQ(otevreny["nastaveni"][klic], stav["nastaveni"][klic]) << klic;
}

TEST_F(PracovisteStranky, OtazkyAZpravyProStranku) {
    ASSERT_TRUE(Odpoved(pracoviste.OtevriBajty(Situace, "moje.trk", false))["provedeno"].get<bool>());
    // A bad number: the code, and the page's wording, which knows no Windows settings.
    const Json spatne = Odpoved(pracoviste.Zadej(1, 0, "abc", false));
    EXPECT_FALSE(spatne["provedeno"].get<bool>());
    EXPECT_EQ(spatne["zpravy"][0]["kod"], "SpatnyFormatCisla");
    EXPECT_EQ(spatne["zpravy"][0]["text"],
              "Nezadal jsi spravné reálné číslo.\nDesetinnou část odděl čárkou, například 12,5.");
    // The country after a region asks first; No changes nothing, Yes overwrites the regions.
    ASSERT_TRUE(Odpoved(pracoviste.Zadej(1, 0, "41", false))["provedeno"].get<bool>());
    const Json otazka = Odpoved(pracoviste.Zadej(0, 0, "35", false));
    EXPECT_FALSE(otazka["provedeno"].get<bool>());
    EXPECT_EQ(otazka["otazka"]["kod"], "PrepsatKraje");
    EXPECT_EQ(otazka["stav"]["zaznamy"][1]["procenta"][0], 41);
    const Json ano = Odpoved(pracoviste.Zadej(0, 0, "35", true));
    EXPECT_EQ(ano["stav"]["zaznamy"][1]["procenta"][0], 35);
    // Another division, or a file of another division, after data were entered asks too.
    EXPECT_EQ(Odpoved(pracoviste.ZmenRozdeleni(1, false))["otazka"]["kod"], "ZmenitRozdeleni");
    const std::string jinde = "[Rozdeleni]\r\nNazev=Jeden\r\nPoslancu=20\r\n[1]\r\nUcast=50\r\n";
    const Json soubor = Odpoved(pracoviste.OtevriBajty(jinde, "jinde.trk", false));
    EXPECT_EQ(soubor["otazka"]["kod"], "ZmenitRozdeleni");
    EXPECT_EQ(soubor["stav"]["situace"]["nazev"], "moje.trk");
    EXPECT_EQ(Odpoved(pracoviste.OtevriBajty(jinde, "jinde.trk", true))["stav"]["rozdeleni_v_platnosti"], 1);
    // A file refused names the user's file and keeps what is open.
    const Json chybi = Odpoved(
        pracoviste.OtevriBajty("[Rozdeleni]\r\nNazev=Jeden\r\nStrany=.\\Chybi.ini\r\n", "moje.trk", false));
    EXPECT_FALSE(chybi["provedeno"].get<bool>());
    EXPECT_EQ(chybi["zpravy"][0]["kod"], "ChybiStrany");
    EXPECT_EQ(chybi["zpravy"][0]["text"], "Nejde najít soubor se stranami .\\Chybi.ini nebo je prázdný.");
    // Refused after its division loaded: the division and the data stay.
    EXPECT_EQ(chybi["stav"]["situace"]["nazev"], "jinde.trk");
    EXPECT_EQ(Odpoved(pracoviste.OtevriBajty(Situace, "moje.trk", true))["stav"]["rozdeleni_v_platnosti"], 0);
    const Json pred = Json::parse(pracoviste.Stav());
    const Json jinyKraj = Odpoved(
        pracoviste.OtevriBajty("[Rozdeleni]\r\nNazev=Jeden\r\nStrany=.\\Chybi.ini\r\n", "x.trk", false));
    EXPECT_FALSE(jinyKraj["provedeno"].get<bool>());
    EXPECT_EQ(jinyKraj["stav"], pred);
    const Json opakovana =
        Odpoved(pracoviste.OtevriBajty("[Rozdeleni]\r\nNazev=Jeden\r\n[1]\r\n[1]\r\n", "opak.trk", false));
    EXPECT_EQ(opakovana["zpravy"][0]["kod"], "OpakovanaSekceSituace");
    EXPECT_EQ(opakovana["zpravy"][0]["text"].get<std::string>().rfind("V souboru opak.trk se opakuje", 0),
              0u);
}

TEST_F(PracovisteStranky, JinySeznamStranBerePodilyPoRadcich) {
    ASSERT_TRUE(Odpoved(pracoviste.OtevriBajty(Situace, "moje.trk", false))["provedeno"].get<bool>());
    const Json zmena = Odpoved(pracoviste.ZmenStrany(".\\Jine.ini"));
    ASSERT_TRUE(zmena["provedeno"].get<bool>()) << zmena.dump();
    EXPECT_EQ(zmena["stav"]["strany"][0]["nazev"], "Déčko");
    ASSERT_TRUE(Odpoved(pracoviste.Spocti())["provedeno"].get<bool>());
    std::string jina = Situace;
    jina.insert(jina.find("[1]"), "Strany=.\\Jine.ini\r\n");
    ZapisBajty("jina.trk", jina);
    const TVysledekPrikazu cli = Cli({"-f", "json", "-s", "1", "jina.trk"});
    EXPECT_EQ(Json::parse(pracoviste.Stav())["vysledek"], Json::parse(cli.Vystup));
}

TEST_F(PracovisteStranky, ChybaVypoctuPoKodu) {
    ASSERT_TRUE(Odpoved(pracoviste.OtevriBajty(Situace, "moje.trk", false))["provedeno"].get<bool>());
    ASSERT_TRUE(Odpoved(pracoviste.Spocti())["provedeno"].get<bool>());
    pracoviste.Nastav(R"({"poslancu": "0"})");
    const Json odpoved = Odpoved(pracoviste.Spocti());
    EXPECT_FALSE(odpoved["provedeno"].get<bool>());
    EXPECT_EQ(odpoved["zpravy"][0]["kod"], "PoslancuNeniKladne");
    EXPECT_TRUE(odpoved["stav"]["vysledek"].is_null());
}

} // namespace
