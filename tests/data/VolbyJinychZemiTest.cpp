// The shipped elections of Poland 2023 and Portugal 2024: their districts fix the official seats,
// their party lists mark coalitions and exempt lists, and their situations count exactly the
// official votes of every list in every district. The official figures are read from the public
// data's CSV files.

#include "DodanaData.h"
#include "HlasyListin.h"

#include "platforma/Cisla.h"
#include "platforma/TIniFile.h"
#include "podpora/Proces.h"
#include "podpora/Soubory.h"
#include "tools/CsvTabulka.h"
#include "tools/VolbyJinychZemi.h"
#include "volby/NacitaniDat.h"
#include "volby/Situace.h"
#include "volby/Vypocet.h"
#include "volby/Zakony.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

struct TUredniVolbyZeme {
    const char* data; // the election in VolbyJinychZemi and in the public data
    const char* situace;
    const char* rozdeleni;
    int obvodu;
    int poslancu;
    const char* minStrany;
    const char* minKoalice;
    std::map<std::string, int> mandaty; // published national seats by short name
    std::map<std::string, int> koalice; // coalition lists and their member parties
    std::set<std::string> bezPrahu;     // lists exempt from the thresholds
};

void PrintTo(const TUredniVolbyZeme& volby, std::ostream* os) {
    *os << volby.data;
}

const std::vector<TUredniVolbyZeme> UredniVolbyZemi = {
    {"pl2023",
     "Polsko2023.trk",
     "Polsko (41 obvodů)",
     41,
     460,
     "5",
     "8",
     {{"PiS", 194}, {"KO", 157}, {"TD", 65}, {"Lewica", 26}, {"Konfederacja", 18}},
     {{"KO", 4}, {"TD", 2}},
     {"MN"}},
    {"pt2024",
     "Portugalsko2024.trk",
     "Portugalsko (22 obvodů)",
     22,
     230,
     "0",
     "0",
     {{"AD", 77},
      {"PS", 78},
      {"Chega", 50},
      {"IL", 8},
      {"BE", 5},
      {"CDU", 4},
      {"Livre", 4},
      {"PAN", 1},
      {"PSD/CDS", 3}},
     {{"AD", 3}, {"CDU", 2}, {"PSD/CDS", 2}, {"MPT/A", 2}},
     {}},
};

// One list in one district as the public data give it.
struct TUredniListina {
    int hlasu = 0;
    int mandatu = 0;
};
struct TUredniObvod {
    int mandatu = 0;
    int platnychHlasu = 0;
    std::map<std::string, TUredniListina> listiny; // by short name
};

// The official districts by name, read from the CSV row by row; the lists get their short names
// from the generator's table.
std::map<std::string, TUredniObvod> UredniObvody(const TUredniVolbyZeme& uredni) {
    const auto volby = std::find_if(VolbyJinychZemi.begin(), VolbyJinychZemi.end(),
                                    [&](const TVolbyZeme& v) { return std::string(v.Data) == uredni.data; });
    EXPECT_NE(volby, VolbyJinychZemi.end());
    std::map<std::string, TUredniObvod> obvody;
    if (volby == VolbyJinychZemi.end()) return obvody;
    const TCsvTabulka tabulka(VerejnaData / "world" / (std::string(uredni.data) + ".csv"));
    for (int i = 0; i < tabulka.PocetRadku(); ++i) {
        TUredniObvod& obvod = obvody[tabulka.Pole(i, "district")];
        obvod.mandatu = tabulka.CeleCislo(i, "district_seats");
        obvod.platnychHlasu = tabulka.CeleCislo(i, "district_valid_votes");
        const auto listina =
            std::find_if(volby->Listiny.begin(), volby->Listiny.end(),
                         [&](const TListinaZeme& l) { return tabulka.Pole(i, "party") == l.VeVysledcich; });
        EXPECT_NE(listina, volby->Listiny.end()) << tabulka.Pole(i, "party");
        if (listina != volby->Listiny.end())
            obvod.listiny[listina->Zkratka] = {tabulka.CeleCislo(i, "party_votes"),
                                               tabulka.CeleCislo(i, "party_seats_in_district")};
    }
    return obvody;
}

class VolbyVJinychZemich : public DodanaData, public ::testing::WithParamInterface<TUredniVolbyZeme> {
protected:
    void SetUp() override {
        DodanaData::SetUp();
        ASSERT_TRUE(NactiStrany(volby, zpravy, AnsiString::Ascii(VychoziStrany))) << Zpravy();
        ASSERT_TRUE(NactiRozdeleni(volby, zpravy, rozdeleni)) << Zpravy();
        auto zmenRozdeleni = [this](int i) { return NactiKraje(volby, zpravy, volby.SouboryRozdeleni[i]); };
        ASSERT_TRUE(OtevriSituaci(volby, zpravy, AnsiString::Ascii(std::string(".\\") + GetParam().situace),
                                  rozdeleni, zmenRozdeleni, nastaveni))
            << Zpravy();
    }

    std::vector<AnsiString> rozdeleni;
    TNastaveniSituace nastaveni;
};

TEST_P(VolbyVJinychZemich, SituaceVybiraObvodySPevnymiMandatyAKlauzule) {
    const TUredniVolbyZeme& uredni = GetParam();
    EXPECT_EQ(nastaveni.NazevRozdeleni.ToUtf8(), uredni.rozdeleni);
    EXPECT_EQ(volby.PocetKraju - 1, uredni.obvodu);
    EXPECT_EQ(SoucetPevnychMandatu(volby), uredni.poslancu);
    EXPECT_EQ(nastaveni.Poslancu, AnsiString::Ascii(std::to_string(uredni.poslancu)));
    EXPECT_EQ(std::string(PolozkyMinima[nastaveni.MinStrany].Text), uredni.minStrany);
    EXPECT_EQ(std::string(PolozkyMinima[nastaveni.MinKoalice].Text), uredni.minKoalice);
    EXPECT_FALSE(nastaveni.PrahVKraji);
    EXPECT_TRUE(zpravy.zobrazene.empty()) << Zpravy();
}

// Coalitions with their member counts, the exempt lists, and the lists that won seats in colours of
// their own.
TEST_P(VolbyVJinychZemich, SeznamStranMaKoaliceListinyBezPrahuABarvy) {
    const TUredniVolbyZeme& uredni = GetParam();
    TIniFile ini(volby.SouborStran);
    std::set<std::string> zkratky, barvy;
    for (int p = 0; p < volby.PocetStran; ++p) {
        const std::string zkratka = volby.Strany[p].Zkratka.ToUtf8();
        SCOPED_TRACE(zkratka);
        zkratky.insert(zkratka);
        const auto koalice = uredni.koalice.find(zkratka);
        EXPECT_EQ(volby.Strany[p].ClenuKoalice, koalice == uredni.koalice.end() ? 0 : koalice->second);
        EXPECT_EQ(volby.Strany[p].BezPrahu, uredni.bezPrahu.count(zkratka) == 1);
        EXPECT_NE(volby.Strany[p].Nazev, AnsiString::Ascii("Strana") + AnsiString::Ascii(std::to_string(p)));
        if (!uredni.mandaty.count(zkratka)) continue;
        EXPECT_TRUE(ini.ReadString(volby.Strany[p].Zkratka, AnsiString::Ascii("Barva"), AnsiString())
                        .ToUtf8()
                        .starts_with("0x"));
        EXPECT_TRUE(barvy.insert(std::to_string(volby.Strany[p].Barva)).second) << "stejná barva jako jiná strana";
    }
    for (const auto& [zkratka, mandatu] : uredni.mandaty)
        EXPECT_TRUE(zkratky.count(zkratka)) << zkratka;
}

// Every district has its official seats, and the computation counts its official valid votes and
// every list's votes.
TEST_P(VolbyVJinychZemich, ObvodyMajiUredniMandatyAHlasy) {
    PRESKOC_BEZ_VEREJNYCH_DAT();
    const std::map<std::string, TUredniObvod> obvody = UredniObvody(GetParam());
    ASSERT_EQ(obvody.size(), static_cast<std::size_t>(volby.PocetKraju - 1));
    std::map<std::string, int> mandatyListin;
    for (int k = 1; k < volby.PocetKraju; ++k) {
        TKraj& kraj = volby.Kraje[k];
        SCOPED_TRACE(kraj.Nazev.ToUtf8());
        const auto obvod = obvody.find(kraj.Nazev.ToUtf8());
        ASSERT_NE(obvod, obvody.end());
        EXPECT_EQ(kraj.PevnychMandatu, obvod->second.mandatu);
        EXPECT_EQ(HlasuKraje(kraj), obvod->second.platnychHlasu);
        std::vector<int> hlasu;
        std::vector<double> procenta;
        int mandatu = 0;
        for (int p = 0; p < volby.PocetStran; ++p) {
            ASSERT_TRUE(kraj.Vysledky[p].JeZadana);
            const auto listina = obvod->second.listiny.find(volby.Strany[p].Zkratka.ToUtf8());
            const TUredniListina uredniListina =
                listina == obvod->second.listiny.end() ? TUredniListina{} : listina->second;
            hlasu.push_back(uredniListina.hlasu);
            procenta.push_back(kraj.Vysledky[p].ZadanaProcenta);
            mandatu += uredniListina.mandatu;
            mandatyListin[volby.Strany[p].Zkratka.ToUtf8()] += uredniListina.mandatu;
        }
        OverHlasyListin(obvod->second.platnychHlasu, hlasu, procenta);
        EXPECT_EQ(mandatu, kraj.PevnychMandatu) << "the district's lists fill its seats";
    }
    for (const auto& [zkratka, mandatu] : mandatyListin) {
        const auto uredni = GetParam().mandaty.find(zkratka);
        EXPECT_EQ(mandatu, uredni == GetParam().mandaty.end() ? 0 : uredni->second) << zkratka;
    }
}

// Every record's shares add up to 100 or less in the order the window adds them, so that any of
// them can be typed again.
TEST_P(VolbyVJinychZemich, ProcentaZaznamuDavajiNejvyseSto) {
    for (int k = 0; k < volby.PocetKraju; ++k) {
        double soucet = 0.0;
        for (int p = 0; p < volby.PocetStran; ++p)
            soucet = PrictiProcenta(soucet, volby.Kraje[k].Vysledky[p].ZadanaProcenta);
        EXPECT_LE(soucet, 100.0) << k;
        EXPECT_NEAR(soucet, 100.0, 1e-9) << k;
    }
}

// The official seats of every list in every district that won one, by district and short name.
using TMandatyObvodu = std::map<std::string, std::map<std::string, int>>;

TMandatyObvodu UredniMandaty(const TUredniVolbyZeme& uredni) {
    TMandatyObvodu mandaty;
    for (const auto& [nazev, obvod] : UredniObvody(uredni))
        for (const auto& [zkratka, listina] : obvod.listiny)
            if (listina.mandatu > 0) mandaty[nazev][zkratka] = listina.mandatu;
    return mandaty;
}

// The shipped law, with the seats of the shipped situation, gives every list its official seats in
// every district, with no draw.
TEST_P(VolbyVJinychZemich, ZakonDavaUredniMandatyVKazdemObvodu) {
    PRESKOC_BEZ_VEREJNYCH_DAT();
    const TZakon* zakon = ZakonPodleNazvu(GetParam().data);
    ASSERT_NE(zakon, nullptr);
    EXPECT_EQ(std::string(zakon->Situace), std::string(".\\") + GetParam().situace);
    EXPECT_EQ(zakon->MinStrany, nastaveni.MinStrany);
    EXPECT_EQ(zakon->MinKoalice, nastaveni.MinKoalice);
    TPravidla pravidla = zakon->Pravidla;
    pravidla.Mandatu = StrToIntDef(nastaveni.Poslancu, 0);
    ASSERT_EQ(Spocti(volby, pravidla, losovani, *vysledek), std::nullopt);
    EXPECT_EQ(vysledek->PocetLosu, 0);
    TMandatyObvodu spoctene;
    for (int k = 1; k < volby.PocetKraju; ++k) {
        EXPECT_EQ(vysledek->Kraje[k].Mandatu, volby.Kraje[k].PevnychMandatu) << k;
        for (int p = 0; p < volby.PocetStran; ++p)
            if (vysledek->Kraje[k].Mandaty[p] > 0)
                spoctene[volby.Kraje[k].Nazev.ToUtf8()][volby.Strany[p].Zkratka.ToUtf8()] =
                    vysledek->Kraje[k].Mandaty[p];
    }
    EXPECT_EQ(spoctene, UredniMandaty(GetParam()));
}

// tarnik-cli with the law's name alone opens the shipped election and gives the official seats.
TEST_P(VolbyVJinychZemich, TarnikCliDavaUredniMandatyVKazdemObvodu) {
    PRESKOC_BEZ_VEREJNYCH_DAT();
    DocasnaSlozka slozka; // for the file of its error output
    const TBehProgramu beh = SpustProgram(TARNIK_CLI, "-C '" + SlozkaDat.string() + "' --pravidla " +
                                                          GetParam().data + " -s 1 -f json");
    ASSERT_EQ(beh.kod, 0) << beh.chyby;
    EXPECT_EQ(beh.chyby, "");
    const auto j = nlohmann::json::parse(beh.vystup);
    EXPECT_EQ(j["rozdeleni"], GetParam().rozdeleni);
    EXPECT_EQ(j["mandatu"], GetParam().poslancu);
    std::vector<std::string> zkratky;
    for (const auto& strana : j["strany"])
        zkratky.push_back(strana["zkratka"]);
    TMandatyObvodu spoctene;
    for (const auto& kraj : j["kraje"])
        for (const auto& strana : kraj["strany"])
            if (strana["mandaty"].get<int>() > 0)
                spoctene[kraj["nazev"]][zkratky.at(strana["index"].get<std::size_t>())] = strana["mandaty"];
    EXPECT_EQ(spoctene, UredniMandaty(GetParam()));

    // Another seat count is a wrong command line, and the message names the sum.
    const TBehProgramu jinak = SpustProgram(TARNIK_CLI, "-C '" + SlozkaDat.string() + "' --pravidla " +
                                                            GetParam().data + " --mandaty 200");
    EXPECT_EQ(jinak.kod, 2);
    EXPECT_NE(jinak.chyby.find("dohromady " + std::to_string(GetParam().poslancu) + "."), std::string::npos)
        << jinak.chyby;
}

INSTANTIATE_TEST_SUITE_P(Zeme, VolbyVJinychZemich, ::testing::ValuesIn(UredniVolbyZemi),
                         [](const ::testing::TestParamInfo<TUredniVolbyZeme>& info) { return info.param.data; });

} // namespace
