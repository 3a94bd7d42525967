// The shipped data files load with the program's own loaders, without a message box.

#include "DodanaData.h"

#include "platforma/AnsiString.h"
#include "platforma/CestaSouboru.h"
#include "platforma/TIniFile.h"
#include "podpora/Soubory.h"
#include "volby/NacitaniDat.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace {

// Lets the expected texts be written as UTF-8 literals and compared with what the loaders return,
// which is AnsiString.
AnsiString U(const std::string& utf8) {
    return AnsiString::FromUtf8(utf8);
}

constexpr int VolicuRepubliky2017 = 8359511; // without the voters abroad, who belong to no region

// The seat count also decides which rules apply: 0 marks a Czech division with voters, colours and
// a map to check, any other value a foreign one without a map.
struct TOcekavaneRozdeleni {
    std::string nazev;
    int regionu;
    int pevnychMandatu; // the sum of the regions' fixed seats; 0 for the Czech divisions, whose seats follow the votes
};
// The order is that of the catalogue: row i is held against name, file and map number i, so a
// division moved in the catalogue has to move here too.
const std::vector<TOcekavaneRozdeleni> Rozdeleni = {
    {"14 krajů", 14, 0},
    {"8 krajů (1996–1998)", 8, 0},
    {"8 regionů soudržnosti", 8, 0},
    {"Celá republika", 1, 0},
    {"77 okresů", 77, 0},
    {"Polsko (41 obvodů)", 41, 460},
    {"Portugalsko (22 obvodů)", 22, 230},
};

// The Czech divisions have maps and the voters of 2017; the districts of other countries have fixed
// seats and no map.
TEST_F(DodanaData, KatalogNabiziSedmRozdeleniAKazdeSeNacte) {
    std::vector<AnsiString> nazvy;
    // Besides the names, this fills SouboryRozdeleni and MapyRozdeleni in `volby`, which the loop
    // below reads, so it has to come first.
    ASSERT_TRUE(NactiRozdeleni(volby, zpravy, nazvy)) << Zpravy();
    // An assertion, not an expectation, because the loop indexes `nazvy` by the rows of the table.
    ASSERT_EQ(nazvy.size(), Rozdeleni.size());
    for (std::size_t i = 0; i < Rozdeleni.size(); ++i) {
        SCOPED_TRACE(Rozdeleni[i].nazev);
        const bool ceske = Rozdeleni[i].pevnychMandatu == 0;
        EXPECT_EQ(nazvy[i], U(Rozdeleni[i].nazev));
        ASSERT_TRUE(NactiKraje(volby, zpravy, volby.SouboryRozdeleni[i])) << Zpravy();
        // Kraje[0] stands for the whole country and the regions start at 1, so the 14 kraje give a
        // PocetKraju of 15.
        EXPECT_EQ(volby.PocetKraju - 1, Rozdeleni[i].regionu);
        EXPECT_EQ(SoucetPevnychMandatu(volby), Rozdeleni[i].pevnychMandatu);
        if (ceske) {
            // The Czech divisions cut up one and the same electorate, so a region left out or
            // counted twice shows up in this total.
            EXPECT_EQ(volby.Kraje[0].Volicu, VolicuRepubliky2017);
        }
        // The file is opened a second time as plain ini, since the loaded election can't tell a
        // colour that was given from one filled in by the loader.
        TIniFile ini(volby.SouboryRozdeleni[i]);
        const std::vector<AnsiString> sekce = ini.ReadSections();
        for (int k = 1; k < volby.PocetKraju; ++k) {
            SCOPED_TRACE(volby.Kraje[k].Nazev.ToUtf8());
            // Every key is given, none falls back to its default.
            EXPECT_NE(volby.Kraje[k].Nazev, AnsiString::Ascii("Kraj ") + AnsiString::Ascii(std::to_string(k)));
            EXPECT_GT(volby.Kraje[k].Volicu, 0);
            EXPECT_NE(volby.Kraje[k].Volicu, 1000000);
            // Sections count from 0 and regions from 1, hence k - 1. The empty default makes a
            // missing key read as "", which the foreign branch below expects.
            const std::string barva =
                ini.ReadString(sekce[k - 1], AnsiString::Ascii("Barva"), AnsiString()).ToUtf8();
            if (ceske) {
                // The colour has to be written in hexadecimal, with either prefix; a plain decimal
                // number fails here.
                EXPECT_TRUE(barva.starts_with("0x") || barva.starts_with("$")) << barva;
                EXPECT_NE(volby.Kraje[k].Barva, 0x123456);
                EXPECT_NE(volby.Kraje[k].Barva, 12);
            } else {
                EXPECT_EQ(barva, "") << "no map to click";
            }
        }
        if (ceske) {
            EXPECT_TRUE(std::filesystem::exists(CestaSouboru(volby.MapyRozdeleni[i]))) << volby.MapyRozdeleni[i].ToUtf8();
        } else {
            EXPECT_EQ(volby.MapyRozdeleni[i], AnsiString()) << "the window shows its placeholder";
        }
    }
    // Checked once after all the loads: a loader that returns true but still showed a box is
    // caught here.
    EXPECT_TRUE(zpravy.zobrazene.empty()) << Zpravy();
}

TEST_F(DodanaData, VolebniKrajeVUredniPoradi) {
    std::vector<AnsiString> nazvy;
    ASSERT_TRUE(NactiRozdeleni(volby, zpravy, nazvy));
    // File 0 is the division into 14 kraje, the first row of the table above.
    ASSERT_TRUE(NactiKraje(volby, zpravy, volby.SouboryRozdeleni[0]));
    const std::vector<std::string> kraje = {"Hlavní město Praha", "Středočeský kraj",     "Jihočeský kraj",
                                            "Plzeňský kraj",      "Karlovarský kraj",     "Ústecký kraj",
                                            "Liberecký kraj",     "Královéhradecký kraj", "Pardubický kraj",
                                            "Kraj Vysočina",      "Jihomoravský kraj",    "Olomoucký kraj",
                                            "Zlínský kraj",       "Moravskoslezský kraj"};
    // 14 kraje and the whole country at index 0. It must hold before the loop, whose last step
    // compares Kraje[14] with kraje[13].
    ASSERT_EQ(volby.PocetKraju, 15);
    for (int k = 1; k < volby.PocetKraju; ++k)
        EXPECT_EQ(volby.Kraje[k].Nazev.ToUtf8(), kraje[k - 1]);
    // Two figures of the Statistical Office's regional pages, to catch a kraj summed from wrong okresy.
    EXPECT_EQ(volby.Kraje[4].Volicu, 456299);  // Plzeňský
    EXPECT_EQ(volby.Kraje[14].Volicu, 987233); // Moravskoslezský
}

TEST_F(DodanaData, SeznamyStran) {
    struct TSeznam {
        const char* soubor;
        std::vector<std::string> zkratky;
        std::map<std::string, int> koalice; // with the number of their member parties
        std::set<std::string> vParlamentu;  // they carry colours of their own
    };
    // The 2017 list has to stay last, as the check after the loop reads the parties it leaves in
    // `volby`.
    const std::vector<TSeznam> seznamy = {
        {".\\Strany.ini",
         {"ANO", "SPOLU", "STAN", "Piráti", "SPD", "Motoristé", "Stačilo!"},
         {{"SPOLU", 3}},
         {"ANO", "SPOLU", "STAN", "Piráti", "SPD", "Motoristé"}},
        {".\\Strany2017.ini",
         {"ODS",
          "ŘN - VU",
          "CESTA",
          "ČSSD",
          "PB",
          "RČ",
          "STAN",
          "KSČM",
          "Zelení",
          "Rozumní",
          "SPDV",
          "Svobodní",
          "BPI",
          "ODA",
          "Piráti",
          "OBČANÉ 2011",
          "Unie H.A.V.E.L.",
          "ČNF",
          "Referendum o EU",
          "TOP 09",
          "ANO",
          "DV 2016",
          "SPRRSČ M.Sládka",
          "KDU-ČSL",
          "ČSNS",
          "REAL",
          "SPORTOVCI",
          "DSSS",
          "SPD",
          "SPO",
          "NáS"},
         {},
         {"ANO", "ODS", "Piráti", "SPD", "KSČM", "ČSSD", "KDU-ČSL", "TOP 09", "STAN"}},
    };
    for (const TSeznam& s : seznamy) {
        SCOPED_TRACE(s.soubor);
        ASSERT_TRUE(NactiStrany(volby, zpravy, U(s.soubor))) << Zpravy();
        // Both lists load into the same election, so this also shows that the second replaces the
        // first: 31 parties, not 38.
        ASSERT_EQ(volby.PocetStran, static_cast<int>(s.zkratky.size()));
        for (int p = 0; p < volby.PocetStran; ++p) {
            EXPECT_EQ(volby.Strany[p].Zkratka.ToUtf8(), s.zkratky[p]);
            EXPECT_NE(volby.Strany[p].Nazev, AnsiString::Ascii("Strana") + AnsiString::Ascii(std::to_string(p)));
            // The loaded party only keeps whether it is a coalition; the number of members is
            // compared below, straight from the file.
            EXPECT_EQ(volby.Strany[p].Koalice, s.koalice.count(s.zkratky[p]) == 1);
        }
        TIniFile ini{U(s.soubor)};
        for (int p = 0; p < volby.PocetStran; ++p) {
            const auto koalice = s.koalice.find(s.zkratky[p]);
            // Sections are named by the party's abbreviation. A party without the key reads as 0,
            // the same as one that is no coalition, while SPOLU must give 3.
            EXPECT_EQ(ini.ReadInteger(volby.Strany[p].Zkratka, AnsiString::Ascii("Koalice"), 0),
                      koalice == s.koalice.end() ? 0 : koalice->second)
                << s.zkratky[p];
        }
        // Made anew for each list, so a party may keep its colour from one election to another;
        // only within a list must colours differ.
        std::set<std::int32_t> barvy;
        for (int p = 0; p < volby.PocetStran; ++p) {
            if (!s.vParlamentu.count(s.zkratky[p])) continue;
            SCOPED_TRACE(s.zkratky[p]);
            EXPECT_TRUE(ini.ReadString(volby.Strany[p].Zkratka, AnsiString::Ascii("Barva"), AnsiString())
                            .ToUtf8()
                            .starts_with("0x"));
            // insert() reports false when the colour is already in the set, which names the second
            // of the two parties sharing it.
            EXPECT_TRUE(barvy.insert(volby.Strany[p].Barva).second) << "stejná barva jako jiná strana";
        }
        // Also catches an abbreviation in vParlamentu that matches no party: it would never be
        // reached above and leave the set one short.
        EXPECT_EQ(barvy.size(), s.vParlamentu.size());
    }
    // Still the 2017 list from the last pass, where index 1 is "ŘN - VU".
    EXPECT_EQ(volby.Strany[1].Nazev.ToUtf8(), "Řád národa - Vlastenecká unie");
    EXPECT_TRUE(zpravy.zobrazene.empty()) << Zpravy();
}

// What the program reads is Windows-1250 with CRLF line ends, as written on Windows.
TEST_F(DodanaData, TextoveSouboryJsouWindows1250SCrLf) {
    // Counted so that the test can't pass on a folder where the loop found nothing to check.
    int souboru = 0;
    for (const auto& polozka : std::filesystem::directory_iterator(SlozkaDat)) {
        const std::string pripona = polozka.path().extension().string();
        if (pripona != ".ini" && pripona != ".trk" && pripona != ".txt") continue;
        SCOPED_TRACE(polozka.path().filename().string());
        ++souboru;
        const std::string bajty = PrectiBajty(polozka.path());
        ASSERT_FALSE(bajty.empty());
        EXPECT_TRUE(bajty.ends_with("\r\n"));
        for (std::size_t i = 0; i < bajty.size(); ++i) {
            const bool lf = bajty[i] == '\n', cr = bajty[i] == '\r';
            // The test for i == 0 comes first and keeps the look back from reading before the
            // start; the next line guards the end the same way.
            ASSERT_FALSE(lf && (i == 0 || bajty[i - 1] != '\r')) << "LF bez CR na bajtu " << i;
            ASSERT_FALSE(cr && (i + 1 == bajty.size() || bajty[i + 1] != '\n')) << "CR bez LF na bajtu " << i;
        }
        // These three bytes are U+FFFD in UTF-8, the character that stands in for a byte with no
        // meaning in the code page.
        EXPECT_EQ(AnsiString(bajty).ToUtf8().find("\xEF\xBF\xBD"), std::string::npos)
            << "bajt mimo Windows-1250";
    }
    // Rozdel.ini, seven region files, Strany.ini, the lists and situations of nine Chamber elections and
    // of two elections abroad, readme.txt
    EXPECT_GE(souboru, 32);
}

// The help tells of every command of the menus and of the rules the window offers, in lines of
// at most 76 characters as the rest of it.
TEST_F(DodanaData, NapovedaPopisujeNabidkyAPravidla) {
    // Converted to UTF-8 so that the literals below, with their Czech letters, can be found in it
    // byte for byte.
    const std::string napoveda = AnsiString(PrectiBajty(SlozkaDat / "readme.txt")).ToUtf8();
    // One entry contains a line break because the help wraps inside that name; rewrapping the
    // paragraph means changing the entry as well.
    for (const char* nazev : {"\"Průzkum...\"", "\"Simulace...\"", "\"Volby do\r\nSněmovny\"",
                              "\"Imperiali (od r.2021)\"", "\"Porovnat metody...\"", "\"Graf parlamentu...\"",
                              "\"Exportovat výsledky...\"", "\"Postup výpočtu...\"", "7/9/11", "10/15/20",
                              "8/11", "minimální vítězné koalice", "neuložili", "uložit, zahodit"})
        EXPECT_NE(napoveda.find(nazev), std::string::npos) << nazev;
    std::size_t zacatek = 0;
    // Each pass takes the text up to the next CRLF and resumes two bytes on, behind it. Text after
    // the last CRLF isn't measured, but the test above demands that the file end with one.
    for (std::size_t konec; (konec = napoveda.find("\r\n", zacatek)) != std::string::npos;
         zacatek = konec + 2) {
        const std::string radek = napoveda.substr(zacatek, konec - zacatek);
        // Counts characters, not bytes, by leaving out UTF-8 continuation bytes (10xxxxxx):
        // "Sněmovny" has 9 bytes and counts as 8.
        const auto znaku =
            std::count_if(radek.begin(), radek.end(), [](unsigned char c) { return (c & 0xC0) != 0x80; });
        EXPECT_LE(znaku, 76) << radek;
    }
}

} // namespace
