// The page's long-lived workbench on a small data folder: what it computes and saves is what
// tarnik-cli and the window give for the same situation, a click on „Spočti!“ reads no file, and its
// questions and messages come as the page shows them.

#include "web/PracovisteStranky.h"
#include "platforma/CteniSouboru.h"
#include "podpora/Soubory.h"
#include "web/Rozhrani.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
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
    // A value typed: what the window's data entry saves over the file it opened.
    ASSERT_TRUE(Odpoved(pracoviste.Zadej(2, 1, "12,5", false))["provedeno"].get<bool>());
    TPracoviste okno;
    THlaseni hlaseni;
    ASSERT_TRUE(okno.Nacti(hlaseni));
    ASSERT_TRUE(okno.OtevriSituaci(TJmenoSouboru::ZeSystemu("sit.trk"), hlaseni));
    okno.ZadejUdaj(TUdaj::Procenta, 12.5, 2, 1);
    ASSERT_FALSE(okno.UlozSituaci(TJmenoSouboru::ZeSystemu("sit.trk")));
    EXPECT_EQ(Bajty(), PrectiBajty("sit.trk"));
    // A computation does not change what is saved: the country's turnout stays as entered.
    ASSERT_TRUE(Odpoved(pracoviste.Zadej(0, std::nullopt, "64,3", true))["provedeno"].get<bool>());
    ASSERT_TRUE(Odpoved(pracoviste.Zadej(1, std::nullopt, "58", false))["provedeno"].get<bool>());
    const std::string predVypoctem = Bajty();
    const Json spocteno = Odpoved(pracoviste.Spocti());
    ASSERT_TRUE(spocteno["provedeno"].get<bool>());
    EXPECT_NE(spocteno["stav"]["vysledek"]["ucast"], 64.3);
    EXPECT_EQ(spocteno["stav"]["zaznamy"][0]["ucast"], 64.3);
    EXPECT_EQ(Bajty(), predVypoctem);
    // The saved bytes open again to the same state.
    const Json stav = Json::parse(pracoviste.Stav());
    TPracovisteStranky znovu;
    znovu.Spust();
    const Json otevreny = Odpoved(znovu.OtevriBajty(Bajty(), "moje.trk", false))["stav"];
    EXPECT_EQ(otevreny["zaznamy"], stav["zaznamy"]);
    // Another division is a new situation, saved whole.
    ASSERT_TRUE(Odpoved(pracoviste.ZmenRozdeleni(1, true))["provedeno"].get<bool>());
    EXPECT_EQ(Bajty().rfind("[Rozdeleni]\r\nNazev=Jeden\r\nPoslancu=20\r\n", 0), 0u);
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

TEST_F(PracovisteStranky, ZadaniJakoVOkne) {
    // Region 1 has 40, 30, 8 and 6 % entered; a value stored is in what is saved.
    struct TPripad {
        const char* nazev;
        double kraj;
        std::optional<double> strana;
        const char* text;
        bool provedeno;
        std::vector<std::string> kody; // of the messages
        const char* vSouboru;          // a line the file holds afterwards
    };
    const std::vector<TPripad> pripady = {
        {"písmena", 0, 0, "abc", false, {"SpatnyFormatCisla"}, nullptr},
        {"desetinná tečka", 1, 0, "12.5", false, {"SpatnyFormatCisla"}, nullptr},
        {"přes 100", 1, 0, "150", false, {"DivneCislo"}, nullptr},
        {"součet přes 100", 1, 0, "70", false, {"SoucetNad100"}, nullptr},
        {"podíl v kraji", 1, 0, "45,5", true, {}, "0=45,5"},
        {"účast republiky",
         0,
         std::nullopt,
         "50",
         true,
         {},
         "[1]\r\nUcast=50\r\n0=40\r\n1=30\r\n2=8\r\n3=6\r\n[2]\r\nUcast=50"},
        {"republika", 0, 3, "2", true, {}, "3=2"},
        // Numbers as JavaScript gives them: one that is no whole index is refused as it came.
        {"kraj mimo rozdělení", 3, 0, "5", false, {"MimoSituaci"}, nullptr},
        {"2^32 + 1", 4294967297.0, 0, "5", false, {"MimoSituaci"}, nullptr},
        {"strana 0,5", 1, 0.5, "5", false, {"MimoSituaci"}, nullptr},
        {"NaN", std::nan(""), std::nullopt, "5", false, {"MimoSituaci"}, nullptr},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        ASSERT_TRUE(Odpoved(pracoviste.OtevriBajty(Situace, "moje.trk", true))["provedeno"].get<bool>());
        const Json v = Odpoved(pracoviste.Zadej(p.kraj, p.strana, p.text, false));
        EXPECT_EQ(v["provedeno"].get<bool>(), p.provedeno);
        std::vector<std::string> kody;
        for (const Json& z : v["zpravy"])
            kody.push_back(z["kod"].get<std::string>());
        EXPECT_EQ(kody, p.kody);
        const std::string soubor = Bajty();
        if (p.vSouboru)
            EXPECT_NE(soubor.find(std::string(p.vSouboru) + "\r\n"), std::string::npos) << soubor;
        else
            EXPECT_EQ(soubor, Situace);
    }
    const Json mimo = Odpoved(pracoviste.Zadej(4294967297.0, 0, "5", false));
    EXPECT_EQ(mimo["zpravy"][0]["text"], "V situaci není kraj 4294967297 nebo strana 0.");
}

// What the page shows of a situation is what the core computes with: the same text read by the
// workbench and by tarnik-cli gives the same turnouts and shares, a byte-order mark or not, numbers
// with a point or a comma.
TEST_F(PracovisteStranky, StavCteJakoVypocet) {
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
        const Json otevreni = Odpoved(pracoviste.OtevriBajty(text, "p.trk", true));
        ASSERT_TRUE(otevreni["provedeno"].get<bool>()) << otevreni.dump();
        const Json& stav = otevreni["stav"];
        const TVysledekPrikazu cli = Cli({"-f", "json", "-s", "1", "p.trk"});
        ASSERT_EQ(cli.Kod, 0) << cli.Chyby;
        const Json vysledek = Json::parse(cli.Vystup);
        EXPECT_EQ(stav["nastaveni"]["poslancu"].get<std::string>(),
                  std::to_string(vysledek["mandatu"].get<int>()));
        ASSERT_EQ(stav["zaznamy"].size(), 3u);
        for (int kraj = 1; kraj <= 2; ++kraj) {
            const Json& zaznam = stav["zaznamy"][kraj];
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
        // And the workbench computes it so.
        ASSERT_TRUE(Odpoved(pracoviste.Spocti())["provedeno"].get<bool>());
        EXPECT_EQ(Json::parse(pracoviste.Stav())["vysledek"], vysledek);
    }
    // A value that cannot be read opens with the core's warning, which the page shows.
    const Json varovani =
        Odpoved(pracoviste.OtevriBajty("[Rozdeleni]\nNazev=Dva kraje\n[1]\n0=abc11,32\n", "v.trk", false));
    ASSERT_TRUE(varovani["provedeno"].get<bool>());
    ASSERT_EQ(varovani["zpravy"].size(), 1u);
    EXPECT_EQ(varovani["zpravy"][0]["kod"], "NecitelneCislo");
    EXPECT_TRUE(varovani["stav"]["zaznamy"][1]["procenta"][0].is_null());
}

TEST_F(PracovisteStranky, PruzkumJakoCli) {
    ASSERT_TRUE(Odpoved(pracoviste.OtevriBajty(Situace, "moje.trk", false))["provedeno"].get<bool>());
    const std::string pruzkum = "A;40\nB;30\nC;10\nD;5\n";
    for (const char* spatny : {"A;60\nB;50", "X;10", ""}) {
        const Json odpoved = Odpoved(pracoviste.PromitniPruzkum(spatny, false));
        EXPECT_FALSE(odpoved["provedeno"].get<bool>()) << spatny;
        EXPECT_EQ(odpoved["zpravy"][0]["titulek"], "Špatný vstup") << spatny;
    }
    ASSERT_TRUE(Odpoved(pracoviste.Zadej(1, 0, "41", false))["provedeno"].get<bool>());
    ZapisBajty("pred.trk", Bajty());
    EXPECT_EQ(Odpoved(pracoviste.PromitniPruzkum(pruzkum, false))["otazka"]["kod"], "PromitnoutPruzkum");
    ASSERT_TRUE(Odpoved(pracoviste.PromitniPruzkum(pruzkum, true))["provedeno"].get<bool>());
    ASSERT_TRUE(Odpoved(pracoviste.Spocti())["provedeno"].get<bool>());
    ZapisBajty("pruzkum.csv", pruzkum);
    const TVysledekPrikazu cli = Cli({"-f", "json", "-s", "1", "--pruzkum", "pruzkum.csv", "pred.trk"});
    ASSERT_EQ(cli.Kod, 0) << cli.Chyby;
    EXPECT_EQ(Json::parse(pracoviste.Stav())["vysledek"], Json::parse(cli.Vystup));
}

} // namespace
