// The elections of 2021 and 2025 under the law of 2021 give the official seats of every list, in the
// whole country and in every region, through the core and through tarnik-cli. The test writes the
// data folder itself from the public results: the 14 regions with their valid votes, all lists with
// the member counts of the coalitions, and a situation whose shares give every list exactly its votes.

#include "DodanaData.h"

#include "platforma/Cisla.h"
#include "podpora/Proces.h"
#include "podpora/Soubory.h"
#include "tools/CsvTabulka.h"
#include "volby/NacitaniDat.h"
#include "volby/Situace.h"
#include "volby/VolbyVPameti.h"
#include "volby/Vypocet.h"
#include "volby/Zakony.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace {

struct TUredniKraj {
    std::string nazev;
    int platnych = 0;
    std::vector<std::int64_t> hlasu; // of every list, in the order of the national results
    std::vector<int> mandatu;        // elected there
};

struct TUredniVolby {
    std::vector<int> clenu;   // of every list: the member parties of a coalition, 0 for a party
    std::vector<int> mandatu; // of every list in the whole country
    std::vector<TUredniKraj> kraje;
};

TUredniVolby NactiUredni(int rok) {
    const std::filesystem::path slozka = VerejnaData / "elections";
    const TCsvTabulka republika(slozka / ("ps" + std::to_string(rok) + "-national.csv"));
    TUredniVolby volby;
    std::map<std::string, std::size_t> listiny;
    for (int i = 0; i < republika.PocetRadku(); ++i) {
        listiny[republika.Pole(i, "party")] = volby.clenu.size();
        const std::string clenu = republika.Pole(i, "coalition_members");
        // Empty or 1: a single party or movement.
        volby.clenu.push_back(clenu.empty() || clenu == "1" ? 0 : std::stoi(clenu));
        volby.mandatu.push_back(republika.CeleCislo(i, "national_seats"));
    }
    const TCsvTabulka kraje(slozka / ("ps" + std::to_string(rok) + ".csv"));
    for (int i = 0; i < kraje.PocetRadku(); ++i) {
        if (volby.kraje.empty() || volby.kraje.back().nazev != kraje.Pole(i, "region"))
            volby.kraje.push_back({kraje.Pole(i, "region"), kraje.CeleCislo(i, "valid_votes"),
                                   std::vector<std::int64_t>(listiny.size(), 0),
                                   std::vector<int>(listiny.size(), 0)});
        const std::size_t j = listiny.at(kraje.Pole(i, "party"));
        volby.kraje.back().hlasu[j] = kraje.CeleCislo(i, "party_votes");
        volby.kraje.back().mandatu[j] = kraje.CeleCislo(i, "party_seats_in_region");
    }
    return volby;
}

std::string Cislo(double x) {
    return FloatToStr(x, ',').ToUtf8();
}

// Every region has twice its valid votes as voters and the turnout that gives exactly its valid
// votes; each list the share that gives exactly its votes.
void ZapisSlozku(const TUredniVolby& volby) {
    ZapisSoubor1250("Rozdel.ini", "[14 krajů]\nSoubor=.\\Kraje.ini\n");
    std::string strany;
    for (std::size_t j = 0; j < volby.clenu.size(); ++j)
        strany += "[L" + std::to_string(j) + "]\n" +
                  (volby.clenu[j] > 0 ? "Koalice=" + std::to_string(volby.clenu[j]) + "\n" : "");
    ZapisSoubor1250("Strany.ini", strany);
    std::string kraje, situace = "[Rozdeleni]\nNazev=14 krajů\nPoslancu=200\nStrany=.\\Strany.ini\n";
    for (std::size_t k = 0; k < volby.kraje.size(); ++k) {
        const TUredniKraj& kraj = volby.kraje[k];
        const std::int64_t volicu = 2LL * kraj.platnych;
        kraje += "[K" + std::to_string(k + 1) + "]\nNazev=" + kraj.nazev +
                 "\nVolicu=" + std::to_string(volicu) + "\n";
        const double ucast = Nejmensi15Cislic(
            50.0, [&](double u) { return static_cast<std::int64_t>(0.01L * u * volicu) >= kraj.platnych; });
        situace += "[" + std::to_string(k + 1) + "]\nUcast=" + Cislo(ucast) + "\n";
        for (std::size_t j = 0; j < kraj.hlasu.size(); ++j)
            situace += std::to_string(j) + "=" + Cislo(ProcentaHlasu(kraj.platnych, kraj.hlasu[j])) + "\n";
    }
    ZapisSoubor1250("Kraje.ini", kraje);
    ZapisSoubor1250("Volby.trk", situace);
}

// What a computation gave, read from the model or from tarnik-cli's JSON.
struct TSpocteno {
    std::vector<int> mandatu;
    std::vector<std::string> nazvyKraju;
    std::vector<int> hlasuKraju, pridelenoKraji, zvolenoVKraji;
    std::vector<std::vector<int>> mandatuVKraji;
};

TSpocteno ZModelu(const TVolby& volby) {
    TSpocteno s;
    for (int j = 0; j < volby.PocetStran; ++j)
        s.mandatu.push_back(volby.Kraje[0].Vysledky[j].Mandaty);
    for (int k = 1; k < volby.PocetKraju; ++k) {
        const TKraj& kraj = volby.Kraje[k];
        s.nazvyKraju.push_back(kraj.Nazev.ToUtf8());
        s.hlasuKraju.push_back(kraj.Hlasu);
        s.pridelenoKraji.push_back(kraj.Prideleno);
        s.zvolenoVKraji.push_back(kraj.Mandatu);
        s.mandatuVKraji.push_back(Mandaty(volby, k));
    }
    return s;
}

TSpocteno ZJsonu(const nlohmann::json& j) {
    TSpocteno s;
    for (const auto& strana : j["strany"])
        s.mandatu.push_back(strana["mandaty"]);
    for (const auto& kraj : j["kraje"]) {
        s.nazvyKraju.push_back(kraj["nazev"]);
        s.hlasuKraju.push_back(kraj["hlasu"]);
        s.pridelenoKraji.push_back(kraj["prideleno"]);
        s.zvolenoVKraji.push_back(kraj["mandatu"]);
        s.mandatuVKraji.emplace_back();
        for (const auto& strana : kraj["strany"])
            s.mandatuVKraji.back().push_back(strana["mandaty"]);
    }
    return s;
}

// The regions of 2025 whose seats the second scrutiny changed, as the Statistical Office published
// them: allotted and elected.
const std::map<std::string, std::pair<int, int>> PresunyRoku2025 = {{"Karlovarský kraj", {5, 4}},
                                                                    {"Liberecký kraj", {8, 6}}};

void OverUredni(const TSpocteno& s, const TUredniVolby& uredni, int rok) {
    EXPECT_EQ(s.mandatu, uredni.mandatu);
    ASSERT_EQ(s.nazvyKraju.size(), uredni.kraje.size());
    int prideleno = 0, presunu = 0;
    for (std::size_t k = 0; k < uredni.kraje.size(); ++k) {
        const TUredniKraj& kraj = uredni.kraje[k];
        SCOPED_TRACE(kraj.nazev);
        EXPECT_EQ(s.nazvyKraju[k], kraj.nazev);
        EXPECT_EQ(s.hlasuKraju[k], kraj.platnych);
        EXPECT_EQ(s.mandatuVKraji[k], kraj.mandatu);
        int zvoleno = 0;
        for (int m : kraj.mandatu)
            zvoleno += m;
        EXPECT_EQ(s.zvolenoVKraji[k], zvoleno);
        prideleno += s.pridelenoKraji[k];
        if (const auto presun = PresunyRoku2025.find(kraj.nazev);
            rok == 2025 && presun != PresunyRoku2025.end()) {
            EXPECT_EQ(s.pridelenoKraji[k], presun->second.first);
            EXPECT_EQ(s.zvolenoVKraji[k], presun->second.second);
            ++presunu;
        }
    }
    EXPECT_EQ(prideleno, 200);
    EXPECT_EQ(presunu, rok == 2025 ? 2 : 0);
}

class ZakonRoku2021 : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        PRESKOC_BEZ_VEREJNYCH_DAT();
        uredni = NactiUredni(GetParam());
        ZapisSlozku(uredni);
    }

    DocasnaSlozka slozka;
    TUredniVolby uredni;
};

TEST_P(ZakonRoku2021, JadroDavaUredniMandatyRepublikyIKraju) {
    auto volbyTestu = std::make_unique<TVolby>();
    TVolby& volby = *volbyTestu;
    TZpravyZeScenare zpravy;
    std::vector<AnsiString> rozdeleni;
    ASSERT_TRUE(NactiStrany(volby, zpravy, AnsiString::Ascii(VychoziStrany)));
    ASSERT_TRUE(NactiRozdeleni(volby, zpravy, rozdeleni));
    TNastaveniSituace nastaveni;
    ASSERT_TRUE(OtevriSituaci(
        volby, zpravy, AnsiString::Ascii(".\\Volby.trk"), rozdeleni,
        [&](int i) { return NactiKraje(volby, zpravy, volby.SouboryRozdeleni[i]); }, nastaveni));
    const TZakon& zakon = *ZakonPodleNazvu("2021");
    volby.Losovani.Randomize(1);
    ASSERT_TRUE(SpoctiVolby(volby, zpravy, nastaveni.Poslancu,
                            PrahyPolozek(zakon.MinStrany, zakon.MinKoalice), zakon.Metoda));
    EXPECT_TRUE(zpravy.zobrazene.empty());
    EXPECT_EQ(volby.PocetLosu, 0);
    OverUredni(ZModelu(volby), uredni, GetParam());
}

TEST_P(ZakonRoku2021, TarnikCliDavaUredniMandatyRepublikyIKraju) {
    const TBehProgramu beh = SpustProgram(TARNIK_CLI, "--pravidla 2021 -s 1 -f json Volby.trk");
    ASSERT_EQ(beh.kod, 0) << beh.chyby;
    EXPECT_EQ(beh.chyby, "");
    const auto j = nlohmann::json::parse(beh.vystup);
    EXPECT_EQ(j["metoda"], "Imperiali (od r.2021)");
    OverUredni(ZJsonu(j), uredni, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Rok, ZakonRoku2021, ::testing::Values(2021, 2025),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "R" + std::to_string(info.param);
                         });

} // namespace
