// The shipped situations of the Chamber elections 1996–2025 give the official results when computed
// with the method and thresholds of their law (as the menu "Volby do Sněmovny" and tarnik-cli's
// --pravidla select them), through the core and through tarnik-cli.

#include "DodanaData.h"
#include "HlasyListin.h"
#include "MandatyKrajuOd2021.h"

#include "platforma/Cisla.h"
#include "platforma/TIniFile.h"
#include "podpora/Proces.h"
#include "podpora/Soubory.h"
#include "tools/VerejnaData.h"
#include "tools/VolbyDoSnemovny.h"
#include "volby/NacitaniDat.h"
#include "volby/ScitaciMetoda.h"
#include "volby/Situace.h"
#include "volby/Vypocet.h"
#include "volby/Zakony.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace {

// What the computation can be held against in each region.
enum class TMandatyKraju {
    Zvolene,         // 2002–2017: every region's seats by d'Hondt, nothing else
    PrvniSkrutinium, // 1996, 1998: the second scrutiny's seats did not go to regions by their votes
    MetodouRoku2021, // 2021, 2025: the seats elected in every region, and those allotted to it where
                     // published (MandatyKrajuOd2021.h); the second scrutiny moves seats between them
};

// The rules of a law.
struct TPravidla {
    const char* zakon;      // the law in Zakony, which gives the method and the threshold items
    const char* minStrany;  // the threshold items that the situation selects
    const char* minKoalice;
    // The law's coalition thresholds by size, for 2, 3, 4 and more members (the last one holds on).
    std::vector<double> prahyKoalicZakona;
    TMandatyKraju kraje;
};

// The law of 1995 (elections of 1996 and 1998), its amendment of 2000 (2002–2017) and that of 2021.
const TPravidla Zakon1995 = {"1995", "5", "7", {7, 9, 11}, TMandatyKraju::PrvniSkrutinium};
const TPravidla Zakon2000 = {"2000", "5", "10", {10, 15, 20}, TMandatyKraju::Zvolene};
const TPravidla Zakon2021 = {"2021", "5", "10", {8, 11}, TMandatyKraju::MetodouRoku2021};

struct TUredniVolby {
    int rok;
    const char* rozdeleni;
    int listin;
    TPravidla pravidla;
    std::map<std::string, int> mandaty; // published national seats by short name
    std::map<std::string, int> koalice; // coalition lists and their member parties
};

void PrintTo(const TUredniVolby& volby, std::ostream* os) {
    *os << volby.rok;
}

const char* const Kraje8 = "8 krajů (1996–1998)";
const char* const Kraje14 = "14 krajů";

// clang-format off
const std::vector<TUredniVolby> UredniVolby = {
    {1996, Kraje8, 16, Zakon1995,
     {{"ODS", 68}, {"ČSSD", 61}, {"KSČM", 22}, {"KDU-ČSL", 18}, {"SPR-RSČ", 18}, {"ODA", 13}}, {}},
    {1998, Kraje8, 13, Zakon1995, {{"ČSSD", 74}, {"ODS", 63}, {"KSČM", 24}, {"KDU-ČSL", 20}, {"US", 19}}, {}},
    {2002, Kraje14, 28, Zakon2000,
     {{"ČSSD", 70}, {"ODS", 58}, {"KSČM", 41}, {"KDU-ČSL, US-DEU", 31}}, {{"KDU-ČSL, US-DEU", 2}}},
    {2006, Kraje14, 26, Zakon2000,
     {{"ODS", 81}, {"ČSSD", 74}, {"KSČM", 26}, {"KDU-ČSL", 13}, {"Zelení", 6}}, {{"Koalice pro ČR", 7}}},
    {2010, Kraje14, 26, Zakon2000, {{"ČSSD", 56}, {"ODS", 53}, {"TOP 09", 41}, {"KSČM", 26}, {"VV", 24}}, {}},
    {2013, Kraje14, 23, Zakon2000,
     {{"ČSSD", 50}, {"ANO", 47}, {"KSČM", 33}, {"TOP 09", 26}, {"ODS", 16}, {"Úsvit", 14}, {"KDU-ČSL", 14}},
     {}},
    {2017, Kraje14, 31, Zakon2000,
     {{"ANO", 78}, {"ODS", 25}, {"Piráti", 22}, {"SPD", 22}, {"KSČM", 15}, {"ČSSD", 15}, {"KDU-ČSL", 10},
      {"TOP 09", 7}, {"STAN", 6}}, {}},
    {2021, Kraje14, 22, Zakon2021,
     {{"ANO", 72}, {"SPOLU", 71}, {"Piráti+STAN", 37}, {"SPD", 20}}, {{"SPOLU", 3}, {"Piráti+STAN", 2}}},
    {2025, Kraje14, 26, Zakon2021,
     {{"ANO", 80}, {"SPOLU", 52}, {"STAN", 22}, {"Piráti", 18}, {"SPD", 15}, {"Motoristé", 13}},
     {{"SPOLU", 3}}},
};
// clang-format on

// A computed result as the core leaves it in the model or as tarnik-cli prints it.
struct TSpoctenyKraj {
    std::string nazev;
    int hlasu;
    int mandatu; // elected
    int prideleno;
    std::vector<double> procenta;
    std::vector<int> mandaty;
};
struct TSpoctenyVysledek {
    std::vector<std::string> zkratky;
    std::vector<bool> prosla;
    std::vector<int> mandaty;
    std::vector<TSpoctenyKraj> kraje;
};

TSpoctenyVysledek VysledekModelu(const TVolby& volby) {
    TSpoctenyVysledek v;
    for (int p = 0; p < volby.PocetStran; ++p) {
        v.zkratky.push_back(volby.Strany[p].Zkratka.ToUtf8());
        v.prosla.push_back(volby.Strany[p].Prosla);
        v.mandaty.push_back(volby.Kraje[0].Vysledky[p].Mandaty);
    }
    for (int k = 1; k < volby.PocetKraju; ++k) {
        TSpoctenyKraj kraj{volby.Kraje[k].Nazev.ToUtf8(), volby.Kraje[k].Hlasu, volby.Kraje[k].Mandatu,
                           volby.Kraje[k].Prideleno, {}, {}};
        for (int p = 0; p < volby.PocetStran; ++p) {
            kraj.procenta.push_back(volby.Kraje[k].Vysledky[p].Procenta);
            kraj.mandaty.push_back(volby.Kraje[k].Vysledky[p].Mandaty);
        }
        v.kraje.push_back(kraj);
    }
    return v;
}

TSpoctenyVysledek VysledekJson(const nlohmann::json& j) {
    TSpoctenyVysledek v;
    for (const auto& s : j["strany"]) {
        v.zkratky.push_back(s["zkratka"]);
        v.prosla.push_back(s["prosla"]);
        v.mandaty.push_back(s["mandaty"]);
    }
    for (const auto& k : j["kraje"]) {
        TSpoctenyKraj kraj{k["nazev"], k["hlasu"], k["mandatu"], k["prideleno"], {}, {}};
        for (const auto& s : k["strany"]) {
            kraj.procenta.push_back(s["procenta"]);
            kraj.mandaty.push_back(s["mandaty"]);
        }
        v.kraje.push_back(kraj);
    }
    return v;
}

void OverRepubliku(const TSpoctenyVysledek& v, const TUredniVolby& volby) {
    ASSERT_EQ(v.zkratky.size(), static_cast<std::size_t>(volby.listin));
    int mandatu = 0, uredniNalezene = 0;
    for (std::size_t p = 0; p < v.zkratky.size(); ++p) {
        SCOPED_TRACE(v.zkratky[p]);
        const auto uredni = volby.mandaty.find(v.zkratky[p]);
        uredniNalezene += uredni != volby.mandaty.end();
        EXPECT_EQ(v.mandaty[p], uredni == volby.mandaty.end() ? 0 : uredni->second);
        EXPECT_EQ(v.prosla[p], uredni != volby.mandaty.end());
        mandatu += v.mandaty[p];
    }
    EXPECT_EQ(uredniNalezene, static_cast<int>(volby.mandaty.size())) << "zkratka z tabulky chybí v seznamu";
    EXPECT_EQ(mandatu, 200);
}

void OverKraje(const TSpoctenyVysledek& v, const TUredniVolby& volby, const TVysledkyVoleb& verejna) {
    std::vector<std::string> nazvy;
    for (const TSpoctenyKraj& k : v.kraje)
        nazvy.push_back(k.nazev);
    const std::vector<const TVolbyVKraji*> uredni = VysledkyKraju(verejna, volby.rozdeleni, nazvy);
    for (std::size_t k = 0; k < v.kraje.size(); ++k) {
        const TSpoctenyKraj& kraj = v.kraje[k];
        SCOPED_TRACE(kraj.nazev);
        EXPECT_EQ(kraj.hlasu, uredni[k]->PlatnychHlasu);
        OverHlasyListin(kraj.hlasu, uredni[k]->Hlasu, kraj.procenta);
        switch (volby.pravidla.kraje) {
        case TMandatyKraju::Zvolene:
        case TMandatyKraju::MetodouRoku2021: {
            EXPECT_EQ(kraj.mandaty, uredni[k]->Mandatu);
            int zvoleno = 0;
            for (int m : uredni[k]->Mandatu)
                zvoleno += m;
            EXPECT_EQ(kraj.mandatu, zvoleno);
            if (volby.pravidla.kraje == TMandatyKraju::Zvolene) {
                EXPECT_EQ(kraj.prideleno, zvoleno);
            }
            break;
        }
        case TMandatyKraju::PrvniSkrutinium:
            EXPECT_EQ(kraj.mandaty, uredni[k]->MandatuPrvnihoSkrutinia);
            break;
        }
    }
}

// Since 2021 the seats elected in every region, and those allotted to it where published, as
// MandatyKrajuOd2021.h has them; no public data needed.
void OverMandatyKrajuOd2021(const TSpoctenyVysledek& v, int rok) {
    const auto m = std::find_if(MandatyKrajuOd2021.begin(), MandatyKrajuOd2021.end(),
                                [&](const TMandatyKrajuOd2021& m) { return m.rok == rok; });
    ASSERT_NE(m, MandatyKrajuOd2021.end());
    ASSERT_EQ(v.kraje.size(), m->zvoleno.size());
    for (std::size_t k = 0; k < v.kraje.size(); ++k) {
        SCOPED_TRACE(v.kraje[k].nazev);
        std::vector<int> zvoleno(m->listiny.size(), 0);
        for (std::size_t p = 0; p < v.zkratky.size(); ++p) {
            const auto l = std::find(m->listiny.begin(), m->listiny.end(), v.zkratky[p]);
            if (l != m->listiny.end()) {
                zvoleno[l - m->listiny.begin()] = v.kraje[k].mandaty[p];
            } else {
                EXPECT_EQ(v.kraje[k].mandaty[p], 0) << v.zkratky[p];
            }
        }
        EXPECT_EQ(zvoleno, m->zvoleno[k]);
        if (!m->prideleno.empty()) {
            EXPECT_EQ(v.kraje[k].prideleno, m->prideleno[k]);
        }
    }
}

class VolbyDoSnemovny : public DodanaData, public ::testing::WithParamInterface<TUredniVolby> {
protected:
    void SetUp() override {
        DodanaData::SetUp();
        ASSERT_TRUE(NactiRozdeleni(volby, zpravy, rozdeleni)) << Zpravy();
        auto zmenRozdeleni = [this](int i) { return NactiKraje(volby, zpravy, volby.SouboryRozdeleni[i]); };
        ASSERT_TRUE(OtevriSituaci(volby, zpravy, AnsiString::Ascii(".\\Volby" + std::to_string(GetParam().rok) + ".trk"),
                                  rozdeleni, zmenRozdeleni, nastaveni))
            << Zpravy();
    }
    // "Spočti!" with the method and thresholds of the law, as choosing the election in the menu
    // selects them.
    void Spocti() {
        const TZakon* zakon = ZakonVoleb(GetParam().rok);
        ASSERT_EQ(zakon, ZakonPodleNazvu(GetParam().pravidla.zakon));
        ASSERT_TRUE(SpoctiVolby(volby, zpravy, nastaveni.Poslancu, PrahyPolozek(zakon->MinStrany, zakon->MinKoalice),
                                zakon->Pravidla.Metoda))
            << Zpravy();
        EXPECT_TRUE(zpravy.zobrazene.empty()) << Zpravy();
    }

    std::vector<AnsiString> rozdeleni;
    TNastaveniSituace nastaveni;
};

TEST_P(VolbyDoSnemovny, SituaceVybiraRozdeleniAKlauzuleZakona) {
    const TUredniVolby& uredni = GetParam();
    EXPECT_EQ(nastaveni.NazevRozdeleni.ToUtf8(), uredni.rozdeleni);
    EXPECT_EQ(nastaveni.Poslancu, AnsiString::Ascii("200"));
    EXPECT_EQ(std::string(PolozkyMinima[nastaveni.MinStrany].Text), uredni.pravidla.minStrany);
    EXPECT_EQ(std::string(PolozkyMinima[nastaveni.MinKoalice].Text), uredni.pravidla.minKoalice);
    EXPECT_EQ(volby.PocetStran, uredni.listin);
    EXPECT_EQ(volby.SouborStran.Text(), ".\\Strany" + std::to_string(uredni.rok) + ".ini");
    EXPECT_TRUE(zpravy.zobrazene.empty()) << Zpravy();
}

TEST_P(VolbyDoSnemovny, JadroDavaUredniMandatyRepubliky) {
    Spocti();
    OverRepubliku(VysledekModelu(volby), GetParam());
    if (GetParam().pravidla.kraje == TMandatyKraju::MetodouRoku2021) {
        OverMandatyKrajuOd2021(VysledekModelu(volby), GetParam().rok);
    }
}

// The thresholds of the law by coalition size let through the coalitions that the law let through.
TEST_P(VolbyDoSnemovny, KoaliciPropousteJakoPrahyZakonaPodleVelikosti) {
    const TUredniVolby& uredni = GetParam();
    Spocti();
    TIniFile seznam(volby.SouborStran);
    int koalic = 0;
    for (int p = 0; p < volby.PocetStran; ++p) {
        if (!volby.Strany[p].Koalice) continue;
        ++koalic;
        const int clenu = seznam.ReadInteger(volby.Strany[p].Zkratka, AnsiString::Ascii("Koalice"), 0);
        ASSERT_GE(clenu, 2) << volby.Strany[p].Zkratka.ToUtf8();
        const std::size_t velikost =
            std::min<std::size_t>(clenu - 2, uredni.pravidla.prahyKoalicZakona.size() - 1);
        EXPECT_EQ(volby.Strany[p].Prosla,
                  volby.Kraje[0].Vysledky[p].Procenta >= uredni.pravidla.prahyKoalicZakona[velikost])
            << volby.Strany[p].Zkratka.ToUtf8();
    }
    EXPECT_EQ(koalic, static_cast<int>(uredni.koalice.size()));
}

TEST_P(VolbyDoSnemovny, JadroDavaUredniHlasyAMandatyKraju) {
    PRESKOC_BEZ_VEREJNYCH_DAT();
    Spocti();
    OverKraje(VysledekModelu(volby), GetParam(), NactiVolby(VerejnaData, GetParam().rok));
}

TEST_P(VolbyDoSnemovny, TarnikCliDavaUredniVysledek) {
    const TUredniVolby& uredni = GetParam();
    DocasnaSlozka slozka; // for the file of its error output
    const TBehProgramu beh =
        SpustProgram(TARNIK_CLI, "-C '" + SlozkaDat.string() + "' --pravidla " + uredni.pravidla.zakon +
                                     " -s 1 -f json Volby" + std::to_string(uredni.rok) + ".trk");
    ASSERT_EQ(beh.kod, 0) << beh.chyby;
    EXPECT_EQ(beh.chyby, "");
    const auto j = nlohmann::json::parse(beh.vystup);
    EXPECT_EQ(j["metoda"], Metody[ZakonPodleNazvu(uredni.pravidla.zakon)->Pravidla.Metoda].Nazev);
    EXPECT_EQ(j["rozdeleni"], uredni.rozdeleni);
    const TSpoctenyVysledek vysledek = VysledekJson(j);
    OverRepubliku(vysledek, uredni);
    if (uredni.pravidla.kraje == TMandatyKraju::MetodouRoku2021) {
        OverMandatyKrajuOd2021(vysledek, uredni.rok);
    }
    if (std::filesystem::is_directory(VerejnaData))
        OverKraje(vysledek, uredni, NactiVolby(VerejnaData, uredni.rok));
}

// Every record's shares add up to 100 or less in the order the window adds them, so that the user
// can type any of them again without "Velké číslo".
TEST_P(VolbyDoSnemovny, ProcentaZaznamuDavajiNejvyseSto) {
    for (int k = 0; k < volby.PocetKraju; ++k) {
        double soucet = 0.0;
        for (int p = 0; p < volby.PocetStran; ++p) {
            ASSERT_TRUE(volby.Kraje[k].Vysledky[p].JeZadana);
            soucet = PrictiProcenta(soucet, volby.Kraje[k].Vysledky[p].ZadanaProcenta);
        }
        EXPECT_LE(soucet, 100.0) << k;
        EXPECT_NEAR(soucet, 100.0, 1e-9) << k;
    }
}

// The party list: coalitions with the number of their member parties, and the lists that won seats
// in colours of their own.
TEST_P(VolbyDoSnemovny, SeznamStranMaKoaliceSeCleny) {
    const TUredniVolby& uredni = GetParam();
    TIniFile ini(AnsiString::Ascii(".\\Strany" + std::to_string(uredni.rok) + ".ini"));
    const std::vector<AnsiString> sekce = ini.ReadSections();
    ASSERT_EQ(sekce.size(), static_cast<std::size_t>(uredni.listin));
    std::set<std::string> barvy;
    std::set<std::string> zkratky;
    for (const AnsiString& s : sekce) {
        const std::string zkratka = s.ToUtf8();
        SCOPED_TRACE(zkratka);
        zkratky.insert(zkratka);
        const auto koalice = uredni.koalice.find(zkratka);
        EXPECT_EQ(ini.ReadInteger(s, AnsiString::Ascii("Koalice"), 0),
                  koalice == uredni.koalice.end() ? 0 : koalice->second);
        EXPECT_NE(ini.ReadString(s, AnsiString::Ascii("Nazev"), AnsiString()), AnsiString());
        if (!uredni.mandaty.count(zkratka)) continue;
        const std::string barva = ini.ReadString(s, AnsiString::Ascii("Barva"), AnsiString()).ToUtf8();
        EXPECT_TRUE(barva.starts_with("0x")) << barva;
        EXPECT_TRUE(barvy.insert(barva).second) << "stejná barva jako jiná strana";
    }
    for (const auto& [zkratka, clenu] : uredni.koalice)
        EXPECT_TRUE(zkratky.count(zkratka)) << zkratka;
}

INSTANTIATE_TEST_SUITE_P(Rok, VolbyDoSnemovny, ::testing::ValuesIn(UredniVolby),
                         [](const ::testing::TestParamInfo<TUredniVolby>& info) {
                             return "R" + std::to_string(info.param.rok);
                         });

// The table of the seats of the regions under the law of 2021 holds what the public data hold.
TEST(MandatyKrajuOd2021, OdpovidajiVerejnymDatum) {
    PRESKOC_BEZ_VEREJNYCH_DAT();
    for (const TMandatyKrajuOd2021& m : MandatyKrajuOd2021) {
        SCOPED_TRACE(m.rok);
        const TVysledkyVoleb volby = NactiVolby(VerejnaData, m.rok);
        ASSERT_EQ(m.zvoleno.size(), volby.Kraje.size());
        for (std::size_t k = 0; k < volby.Kraje.size(); ++k) {
            SCOPED_TRACE(volby.Kraje[k].Kraj);
            std::vector<int> zvoleno(m.listiny.size(), 0);
            for (std::size_t p = 0; p < volby.Strany.size(); ++p) {
                const auto l = std::find(m.listiny.begin(), m.listiny.end(), volby.Strany[p].Zkratka);
                if (l != m.listiny.end()) {
                    zvoleno[l - m.listiny.begin()] = volby.Kraje[k].Mandatu[p];
                } else {
                    EXPECT_EQ(volby.Kraje[k].Mandatu[p], 0) << volby.Strany[p].Zkratka;
                }
            }
            EXPECT_EQ(zvoleno, m.zvoleno[k]);
        }
        if (m.prideleno.empty()) continue;
        int prideleno = 0;
        for (int mandatu : m.prideleno)
            prideleno += mandatu;
        EXPECT_EQ(prideleno, 200);
    }
}

// The results name the regions otherwise than the region files, and differently by year; a fixed
// table pairs them, and the order must be the same on both sides.
TEST(VysledkyKraju, PrirazujiKrajePodleTabulkyVeStejnemPoradi) {
    TVysledkyVoleb volby;
    volby.Rok = 1996;
    for (const char* kraj : {"Hl.m.Praha", "Středočeský", "Jihočeský", "Západočeský", "Severočeský",
                             "Východočeský", "Jihomoravský", "Severomoravský"})
        volby.Kraje.push_back({kraj, 0, {}, {}, {}});
    std::vector<std::string> kraje = {"Hlavní město Praha", "Středočeský kraj",   "Jihočeský kraj",
                                      "Západočeský kraj",   "Severočeský kraj",   "Východočeský kraj",
                                      "Jihomoravský kraj",  "Severomoravský kraj"};
    const std::vector<const TVolbyVKraji*> vysledky = VysledkyKraju(volby, Kraje8, kraje);
    ASSERT_EQ(vysledky.size(), 8u);
    EXPECT_EQ(vysledky[0], &volby.Kraje[0]);
    EXPECT_EQ(vysledky[7], &volby.Kraje[7]);

    EXPECT_THROW(VysledkyKraju(volby, Kraje14, kraje), std::runtime_error) << "jiný počet krajů";
    EXPECT_THROW(VysledkyKraju(volby, "77 okresů", kraje), std::runtime_error) << "rozdělení bez tabulky";
    std::swap(kraje[3], kraje[4]);
    EXPECT_THROW(VysledkyKraju(volby, Kraje8, kraje), std::runtime_error) << "jiné pořadí v souboru krajů";
    std::swap(kraje[3], kraje[4]);
    std::swap(volby.Kraje[3], volby.Kraje[4]);
    EXPECT_THROW(VysledkyKraju(volby, Kraje8, kraje), std::runtime_error) << "jiné pořadí ve výsledcích";
    std::swap(volby.Kraje[3], volby.Kraje[4]);
    volby.Kraje[0].Kraj = "Hlavní město Praha"; // the name of 2002 results, not of 1996
    EXPECT_THROW(VysledkyKraju(volby, Kraje8, kraje), std::runtime_error) << "jméno z jiného roku";
}

// The shares of a record: each list's votes exact but for at most the smallest list, which counts one
// hundredth less; the sum 100 or less as the window adds; every share survives 15 digits.
TEST(ProcentaZaznamu, HlasyListinPresneASoucetNejvyseSto) {
    const std::vector<std::vector<int>> pripady = {
        {1, 1, 1},
        {2, 1},
        {600000, 400000},
        {0, 5, 995},
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
        {300, 300, 300, 100},
        // Praha in 2017, in ballot order.
        {99182, 642,   407, 34079,  491,  221, 30920, 28158, 14686, 2600,   438,
         12857, 472,   943, 107590, 177,  93,  0,     423,   77325, 124445, 358,
         539,   29143, 182, 5851,   1243, 565, 35547, 1873,  0},
    };
    for (const std::vector<int>& hlasu : pripady) {
        int platnych = 0;
        for (int h : hlasu)
            platnych += h;
        SCOPED_TRACE(std::to_string(hlasu.size()) + " listin, " + std::to_string(platnych) + " hlasů");
        const std::vector<double> procenta = ProcentaZaznamu(hlasu, platnych);
        double soucet = 0.0;
        for (std::size_t p = 0; p < procenta.size(); ++p) {
            EXPECT_EQ(CtiCislo(FloatToStr(procenta[p], ','), ','), procenta[p]);
            if (hlasu[p] == 0) {
                EXPECT_EQ(procenta[p], 0.0);
            }
            soucet = PrictiProcenta(soucet, procenta[p]);
        }
        EXPECT_LE(soucet, 100.0);
        EXPECT_NEAR(soucet, 100.0, 1e-9);
        OverHlasyListin(platnych, hlasu, procenta);
    }
}

// The turnout search: the vote count of the computation must come out exact, also where the
// plain quotient falls a hair short (60 % of a million gives 599,999 votes), and the turnout must
// survive the situation file's 15 digits.
TEST(UcastProHlasy, DavaPresnePlatneHlasyAPrezijeZapis) {
    const std::vector<std::pair<std::int32_t, std::int32_t>> pripady = {{600000, 1000000},
                                                                        {700000, 1000000},
                                                                        {50000, 1000000},
                                                                        {1000000, 1000000},
                                                                        {59, 100},
                                                                        {1, 3},
                                                                        {2, 3},
                                                                        {0, 1000},
                                                                        {611450, 916940},
                                                                        {660619, 1032863},
                                                                        {122142, 236250},
                                                                        {547789, 987233},
                                                                        {5091065, 8359511}};
    for (const auto& [hlasu, volicu] : pripady) {
        SCOPED_TRACE(std::to_string(hlasu) + " z " + std::to_string(volicu));
        const double ucast = UcastProHlasy(hlasu, volicu);
        EXPECT_EQ(HlasuPriUcasti(ucast, volicu), hlasu);
        EXPECT_EQ(CtiCislo(FloatToStr(ucast, ','), ','), ucast);
        EXPECT_NEAR(ucast, 100.0 * hlasu / volicu, 1e-9);
    }
    EXPECT_EQ(HlasuPriUcasti(60, 1000000), 599999); // why a search is needed
}

} // namespace
