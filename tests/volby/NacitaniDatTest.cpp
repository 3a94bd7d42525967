/*
 * Runs the loaders of party lists, region files and the catalogue of divisions on small files
 * written by each test, and checks the records they fill and the message boxes they raise. The
 * tests of the fixture share one set of records, a temporary folder and a recorder of boxes, which
 * start fresh with each test but carry over between loads inside one. Many tests therefore load a
 * good file first and a second one after it, to show what the second load replaces and what it
 * leaves. Parties are numbered from 0, regions from 1, because record 0 holds the whole country. A
 * bad optional value costs a warning and a default, while a file refused as a whole gives an error
 * box and a false result.
 */
#include "VolbyVPameti.h"

#include "platforma/ZpravyZeScenare.h"
#include "podpora/Soubory.h"
#include "volby/MapaKraju.h"
#include "volby/Model.h"
#include "volby/NacitaniDat.h"
#include "volby/PaletaStran.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

// Used for ASCII literals only; names with Czech letters are compared through ToUtf8() instead.
AnsiString A(const char* s) { return AnsiString::Ascii(s); }

// Keeps the texts in the order the boxes were shown and drops titles and flags, so one comparison
// proves the wording, the order and that no further box came up.
std::vector<std::string> Texty(const TZpravyZeScenare& zpravy) {
    std::vector<std::string> texty;
    for (const auto& z : zpravy.zobrazene)
        texty.push_back(z.text);
    return texty;
}

// Every test starts with fresh records, an empty working folder and message boxes recorded.
class Nacitani : public ::testing::Test {
protected:
    // Must stay declared above the reference, since members are initialised in order of
    // declaration and the reference is bound to this object.
    std::unique_ptr<TVolby> volbyTestu = std::make_unique<TVolby>();
    TVolby& volby = *volbyTestu;
    DocasnaSlozka slozka;
    // Collects boxes over the whole test, not per load. A test that loads several files must
    // either clear it in between or count the boxes of the earlier loads too.
    TZpravyZeScenare zpravy;
};

// Makes sections without keys, numbered from 0: Sekce(2, "K") gives [K0] and [K1]. Loading them
// exercises limits and default values, with no box expected for the absent keys.
std::string Sekce(int pocet, const std::string& predpona) {
    std::string s;
    for (int i = 0; i < pocet; ++i) s += "[" + predpona + std::to_string(i) + "]\n";
    return s;
}

// Vynuluj resets only part of a region: the name and Hlasu survive, while voters, turnout, fixed
// seats and the results per party return to the values of a new record.
TEST(Model, NovyZaznamAVynulovani) {
    TKraj kraj(5);
    EXPECT_EQ(kraj.Cislo, 5);
    EXPECT_EQ(kraj.Ucast, 71.5);
    EXPECT_EQ(kraj.Volicu, 0);
    EXPECT_EQ(kraj.Mandatu, 0);
    EXPECT_EQ(kraj.Barva, 123456);
    // Each slot of a new record carries its own index as the party number, so results can later be
    // put in another order without losing whose they are.
    for (int j = 0; j < MaxStran; ++j) {
        const TStranaVKraji& e = kraj.Vysledky[j];
        EXPECT_EQ(e.Strana, j);
        EXPECT_EQ(e.ZadanaProcenta, 0.0);
        EXPECT_FALSE(e.JeZadana);
        EXPECT_EQ(e.Mandaty, 0);
        EXPECT_EQ(e.Procenta, 0.0);
    }
    kraj.Nazev = A("Praha");
    kraj.Hlasu = 4242;
    kraj.Volicu = 10;
    kraj.Ucast = 50;
    kraj.PevnychMandatu = 12;
    // Slot 127 is the last one that a full list of 128 parties uses. Party number 3 differs from
    // the slot's index, so the check below also proves that the reset restores the numbering.
    kraj.Vysledky[127] = {3, 12.5, true, 7, 13.0};
    kraj.Vynuluj();
    EXPECT_EQ(kraj.Nazev, A("Praha"));
    EXPECT_EQ(kraj.Hlasu, 4242);
    EXPECT_EQ(kraj.Volicu, 0);
    EXPECT_EQ(kraj.Ucast, 71.5);
    EXPECT_EQ(kraj.PevnychMandatu, 0);
    EXPECT_EQ(kraj.Vysledky[127].Strana, 127);
    EXPECT_FALSE(kraj.Vysledky[127].JeZadana);
    EXPECT_EQ(kraj.Vysledky[127].Mandaty, 0);
}

// Any whole number except 0 makes a coalition, so -3 and 0x10 do as well. A missing key means a
// single party and is silent, whereas a word or an empty value gives the same result with a
// warning.
TEST_F(Nacitani, StranyVychoziHodnotyAKoalice) {
    ZapisSoubor1250("Strany.ini", "[ANO]\nNazev=ANO 2011\n"
                                  "[SPOLU]\nNazev=SPOLU – ODS, KDU-ČSL, TOP 09\nKoalice=1\n"
                                  "[K3]\nKoalice=-3\n"
                                  "[ABC]\n"
                                  "[K10]\nKoalice=0x10\n"
                                  "[Nula]\nKoalice=0\n"
                                  "[Slovo]\nKoalice=ano\n"
                                  "[Prazdna]\nKoalice=\n");
    // Set before the load, because a flag that is still at its starting value could not show
    // whether loading touches it.
    volby.Strany[3].Prosla = true;
    ASSERT_TRUE(NactiStrany(volby, zpravy, A(VychoziStrany)));
    EXPECT_EQ(Texty(zpravy),
              (std::vector<std::string>{
                  "V souboru .\\Strany.ini má v sekci [Slovo] klíč Koalice hodnotu „ano“, která není "
                  "celé číslo.\nStrana je samostatná, ne koalice.",
                  "V souboru .\\Strany.ini má v sekci [Prazdna] klíč Koalice hodnotu „“, která není "
                  "celé číslo.\nStrana je samostatná, ne koalice."}));
    EXPECT_EQ(volby.PocetStran, 8);
    EXPECT_EQ(volby.SouborStran, A(".\\Strany.ini"));
    EXPECT_EQ(volby.Strany[1].Nazev.ToUtf8(), "SPOLU – ODS, KDU-ČSL, TOP 09");
    EXPECT_EQ(volby.Strany[3].Zkratka, A("ABC"));
    // A party without a name gets "Strana" and its index from 0: [ABC] is the fourth section,
    // hence Strana3.
    EXPECT_EQ(volby.Strany[3].Nazev, A("Strana3"));
    EXPECT_TRUE(volby.Strany[3].Prosla) << "loading leaves the pass flag alone";
    const bool koalice[] = {false, true, true, false, true, false, false, false};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(volby.Strany[i].Koalice, koalice[i]) << volby.Strany[i].Zkratka.ToUtf8();
}

// A colour may be decimal or hexadecimal with $ or 0x, within 0 to 16777215. The value in [D],
// 0x1000000, is 16777216, the first one out of range. Replacement colours go by the party's index,
// not by how many parties lack one: [C] gets palette colour 2 although it is only the second to
// need one.
TEST_F(Nacitani, BarvyStranZeSouboruNeboZPalety) {
    ZapisSoubor1250("Strany.ini", "[A]\nBarva=$0000FF\n[B]\n[C]\nBarva=modra\n[D]\nBarva=0x1000000\n[E]\nBarva=255\n");
    ASSERT_TRUE(NactiStrany(volby, zpravy, A(VychoziStrany)));
    EXPECT_EQ(volby.Strany[0].Barva, 0x0000FF) << "red, as a Windows colour";
    EXPECT_EQ(volby.Strany[1].Barva, BarvaZPalety(1));
    EXPECT_EQ(volby.Strany[2].Barva, BarvaZPalety(2)) << "no number";
    EXPECT_EQ(volby.Strany[3].Barva, BarvaZPalety(3)) << "beyond 24 bits";
    EXPECT_EQ(volby.Strany[4].Barva, 255);
    EXPECT_EQ(Texty(zpravy),
              (std::vector<std::string>{
                  "V souboru .\\Strany.ini má v sekci [C] klíč Barva hodnotu „modra“, která není "
                  "celé číslo.\nStrana má barvu z palety.",
                  "V souboru .\\Strany.ini má v sekci [D] klíč Barva hodnotu 16777216, která není "
                  "od 0 do 16777215.\nStrana má barvu z palety."}));
    EXPECT_NE(BarvaZPalety(0), BarvaZPalety(1));
    // The palette starts again at index 12, so parties twelve places apart share a colour unless
    // the file gives them their own.
    EXPECT_EQ(BarvaZPalety(12), BarvaZPalety(0));
}

// Too many parties is not a failure: the load still returns true, keeps the first 128 and shows
// one box. Of S0 to S128 only S128 is cut off, so the last record is S127.
TEST_F(Nacitani, StranyLimit128) {
    ZapisSoubor1250("s128.ini", Sekce(128, "S"));
    ZapisSoubor1250("s129.ini", Sekce(129, "S"));
    ASSERT_TRUE(NactiStrany(volby, zpravy, A("s128.ini")));
    EXPECT_EQ(volby.PocetStran, 128);
    EXPECT_TRUE(zpravy.zobrazene.empty());

    ASSERT_TRUE(NactiStrany(volby, zpravy, A("s129.ini")));
    EXPECT_EQ(volby.PocetStran, 128);
    ASSERT_EQ(zpravy.zobrazene.size(), 1u);
    EXPECT_EQ(zpravy.zobrazene[0].titulek, "Příliš mnoho stran");
    EXPECT_EQ(zpravy.zobrazene[0].text, "V souboru s129.ini je příliš mnoho stran.\n\nPokud vám vadí, že strany "
                                        "navíc odříznu, kontaktujte autora.");
    EXPECT_EQ(zpravy.zobrazene[0].priznaky, MB_ICONERROR);
    EXPECT_EQ(volby.Strany[127].Zkratka, A("S127"));
}

// An empty and a missing file count as the same failure. It sets the number of parties to 0 but
// leaves the file name and the old records, so code must go by PocetStran and not by what the
// records still hold.
TEST_F(Nacitani, NeuspesneNacteniStranNechaSouborStran) {
    ZapisSoubor1250("Strany.ini", "[A]\n[B]\n");
    ASSERT_TRUE(NactiStrany(volby, zpravy, A(VychoziStrany)));
    ZapisSoubor1250("prazdny.ini", "");
    EXPECT_FALSE(NactiStrany(volby, zpravy, A("prazdny.ini")));
    EXPECT_FALSE(NactiStrany(volby, zpravy, A(".\\chybi.ini")));
    EXPECT_EQ(volby.PocetStran, 0);
    EXPECT_EQ(volby.SouborStran, A(".\\Strany.ini"));
    EXPECT_EQ(volby.Strany[1].Zkratka, A("B")) << "the old names stay";
    ASSERT_EQ(zpravy.zobrazene.size(), 2u);
    EXPECT_EQ(zpravy.zobrazene[1].text, "Nejde najít soubor se stranami .\\chybi.ini nebo je prázdný.\nMusí být v "
                                        "aktuálním adresáři, odkud je program volán.\n\nProsím, ukončete program "
                                        "a napravte to.");
    EXPECT_EQ(zpravy.zobrazene[1].titulek, "Soubor nenalezen");
    EXPECT_EQ(zpravy.zobrazene[1].priznaky, MB_ICONERROR);
}

// Loading parties does not clear what was entered in the regions. The entry belongs to slot 4, not
// to a party's name, so it is back in use once a list long enough to reach that slot is loaded.
TEST_F(Nacitani, KratsiSeznamStranNechaZaznamyKraju) {
    ZapisSoubor1250("dlouhy.ini", Sekce(5, "D"));
    ZapisSoubor1250("kratky.ini", Sekce(2, "K"));
    ASSERT_TRUE(NactiStrany(volby, zpravy, A("dlouhy.ini")));
    volby.Kraje[1].Vysledky[4].ZadanaProcenta = 12;
    volby.Kraje[1].Vysledky[4].JeZadana = true;
    ASSERT_TRUE(NactiStrany(volby, zpravy, A("kratky.ini")));
    EXPECT_EQ(volby.PocetStran, 2);
    // The record lies beyond the new count of 2 and is not erased, so loops over parties have to
    // stop at PocetStran.
    EXPECT_EQ(volby.Strany[4].Zkratka, A("D4"));
    ASSERT_TRUE(NactiStrany(volby, zpravy, A("dlouhy.ini")));
    EXPECT_TRUE(volby.Kraje[1].Vysledky[4].JeZadana);
    EXPECT_EQ(volby.Kraje[1].Vysledky[4].ZadanaProcenta, 12);
}

// Two named sections and 62 generated ones fill the limit of 64 exactly, so no box may appear. A
// section without keys gets .\xxx.ini as its region file and an empty map name.
TEST_F(Nacitani, RozdeleniLimit64AVychoziHodnoty) {
    ZapisSoubor1250("Rozdel.ini", "[14 krajů]\nSoubor=.\\Kraje14.ini\nMapa=.\\Kraje14.bmp\n[Bez klíčů]\n" +
                                      Sekce(62, "R"));
    std::vector<AnsiString> nazvy;
    ASSERT_TRUE(NactiRozdeleni(volby, zpravy, nazvy));
    EXPECT_TRUE(zpravy.zobrazene.empty());
    EXPECT_EQ(volby.PocetRozdeleni, 64);
    ASSERT_EQ(nazvy.size(), 64u);
    EXPECT_EQ(nazvy[0].ToUtf8(), "14 krajů");
    EXPECT_EQ(volby.SouboryRozdeleni[0], A(".\\Kraje14.ini"));
    EXPECT_EQ(volby.MapyRozdeleni[0], A(".\\Kraje14.bmp"));
    EXPECT_EQ(volby.SouboryRozdeleni[1], A(".\\xxx.ini"));
    EXPECT_EQ(volby.MapyRozdeleni[1], AnsiString());

    ZapisSoubor1250("Rozdel.ini", Sekce(65, "R"));
    // The same vector is passed again on purpose: it has to be refilled, not appended to, or it
    // would hold 128 names.
    ASSERT_TRUE(NactiRozdeleni(volby, zpravy, nazvy));
    EXPECT_EQ(volby.PocetRozdeleni, 64);
    EXPECT_EQ(nazvy.size(), 64u);
    ASSERT_EQ(zpravy.zobrazene.size(), 1u);
    EXPECT_EQ(zpravy.zobrazene[0].titulek, "Příliš mnoho rozdělení");
    EXPECT_EQ(zpravy.zobrazene[0].text, "V souboru 'Rozdel.ini' je příliš mnoho možností.\n\nPokud vám vadí, že "
                                        "možnosti navíc odříznu, kontaktujte autora.");
}

TEST_F(Nacitani, ChybejiciKatalog) {
    // Starts with an old name to show that a failed load empties the list too, so that no choice
    // remains without a division behind it.
    std::vector<AnsiString> nazvy{A("stare")};
    EXPECT_FALSE(NactiRozdeleni(volby, zpravy, nazvy));
    EXPECT_TRUE(nazvy.empty());
    EXPECT_EQ(volby.PocetRozdeleni, 0);
    ASSERT_EQ(zpravy.zobrazene.size(), 1u);
    EXPECT_EQ(zpravy.zobrazene[0].titulek, "Soubor nenalezen");
    EXPECT_EQ(zpravy.zobrazene[0].text, "Nejde najít soubor se rozděleními 'Rozdel.ini' nebo je prázdný.\nMusí "
                                        "být v aktuálním adresáři, odkud je program volán.\n\nProsím, ukončete "
                                        "program a napravte to.");
}

// Colour has two defaults: a missing key gives 1193046 as in [b], while a value that cannot be
// read gives 12. A missing number of voters and an unreadable one both give 1000000, but only the
// unreadable one is reported.
TEST_F(Nacitani, KrajeVychoziHodnotyABarvy) {
    ZapisSoubor1250("Kraje.ini", "[a]\nNazev=Hlavní město Praha\nVolicu=916940\nBarva=$0000FF\n"
                                 "[b]\n"
                                 "[c]\nVolicu=\nBarva=\n"
                                 "[d]\nVolicu=mnoho\nBarva=red\n"
                                 "[e]\nBarva=255\n[f]\nBarva=0xFF\n[g]\nBarva=0XFF\n[h]\nBarva=xFF\n"
                                 "[i]\nBarva=255px\n[j]\nBarva=$100000000\n[k]\nBarva=2147483648\n"
                                 "[l]\nVolicu=-5\nBarva=-7\n");
    // Entered before the load, to show that loading regions clears results, unlike loading
    // parties.
    volby.Kraje[0].Vysledky[0].JeZadana = true;
    // The name differs from the written file in letter case and has a backslash. It has to be
    // found even where file names are case-sensitive, and the messages quote it as it was passed.
    ASSERT_TRUE(NactiKraje(volby, zpravy, A(".\\kraje.INI")));
    // Five warnings of the seven values that are no number, and a count of the others.
    const std::vector<std::string> texty = Texty(zpravy);
    // In file order the own warnings go to both values of [c], both of [d] and the colour of [i].
    // The colours of [j] and [k] make up the 2 in the closing count, so a badly damaged file
    // cannot flood the user with boxes.
    ASSERT_EQ(texty.size(), 6u);
    EXPECT_EQ(texty[0], "V souboru .\\kraje.INI má v sekci [c] klíč Volicu hodnotu „“, která není celé "
                        "číslo.\nKraj má 1000000 voličů.");
    EXPECT_EQ(texty[3], "V souboru .\\kraje.INI má v sekci [d] klíč Barva hodnotu „red“, která není celé "
                        "číslo.\nKraj má barvu 12, kterou mapa nemá.");
    EXPECT_EQ(texty[5],
              "V souboru .\\kraje.INI nejde přečíst ještě další hodnoty, celkem 2. Platí místo nich "
              "výchozí hodnoty.");
    EXPECT_EQ(volby.PocetKraju, 13);
    EXPECT_FALSE(volby.Kraje[0].Vysledky[0].JeZadana) << "the country record is reset too";
    EXPECT_EQ(volby.Kraje[1].Nazev.ToUtf8(), "Hlavní město Praha");
    EXPECT_EQ(volby.Kraje[2].Nazev, A("Kraj 2"));
    // Entry k - 1 belongs to region k. A number must be read whole, so 255px is refused, and must
    // fit 32 bits, so $100000000 and 2147483648 are refused too. The prefixes 0x, 0X and a bare x
    // are all taken as hexadecimal, and negative values pass unchanged.
    struct Ocekavani {
        int volicu;
        int barva;
    } ocekavani[] = {{916940, 255},  {1000000, 1193046}, {1000000, 12}, {1000000, 12}, {1000000, 255},
                     {1000000, 255}, {1000000, 255},     {1000000, 255}, {1000000, 12}, {1000000, 12},
                     {1000000, 12},  {-5, -7}};
    int soucet = 0;
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(volby.Kraje[k].Volicu, ocekavani[k - 1].volicu) << k;
        EXPECT_EQ(volby.Kraje[k].Barva, ocekavani[k - 1].barva) << k;
        EXPECT_EQ(volby.Kraje[k].Ucast, 71.5);
        soucet += volby.Kraje[k].Volicu;
    }
    // The negative count of [l] is added like the others: 916940 + 10 × 1000000 - 5 = 10916935.
    EXPECT_EQ(volby.Kraje[0].Volicu, soucet);
    EXPECT_EQ(volby.Kraje[0].Nazev, AnsiString());
    EXPECT_EQ(KrajPodleBarvy(volby, 255), 1) << "the first of regions with one colour";
    EXPECT_EQ(KrajPodleBarvy(volby, 12), 3);
    // The index 0 stands for "no region has this colour"; it cannot be mistaken for a region,
    // since record 0 is the country.
    EXPECT_EQ(KrajPodleBarvy(volby, 0xABCDEF), 0);
}

// As with Koalice, any whole number except 0 sets the flag, so 2 does; a word leaves it off with a
// warning.
TEST_F(Nacitani, ListinaBezPrahu) {
    ZapisSoubor1250("Strany.ini", "[MN]\nBezPrahu=1\n[A]\n[B]\nBezPrahu=0\n[C]\nBezPrahu=ano\n[D]\nBezPrahu=2\n");
    ASSERT_TRUE(NactiStrany(volby, zpravy, A(VychoziStrany)));
    const bool bezPrahu[] = {true, false, false, false, true};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(volby.Strany[i].BezPrahu, bezPrahu[i]) << volby.Strany[i].Zkratka.ToUtf8();
    // The order is swapped so that a party without the key lands in slot 0, where the first list
    // had set the flag. Unlike Prosla, this flag is written anew at each load.
    ZapisSoubor1250("Jine.ini", "[A]\n[MN]\n");
    ASSERT_TRUE(NactiStrany(volby, zpravy, A("Jine.ini")));
    EXPECT_FALSE(volby.Strany[0].BezPrahu) << "a list loaded later does not inherit the flag";
    ASSERT_EQ(zpravy.zobrazene.size(), 1u);
    EXPECT_NE(zpravy.zobrazene[0].text.find("[C] klíč BezPrahu hodnotu „ano“"), std::string::npos);
}

// A region file fixes the seats of all its regions or of none; anything else is refused with the
// division in force kept.
TEST_F(Nacitani, PevneMandatyKraju) {
    // The division to fall back on: two regions with 4 + 6 = 10 seats. Its name, count and sum
    // differ from those of the cases, so a partly applied file would show.
    ZapisSoubor1250("Puvodni.ini", "[p]\nNazev=Původní\nMandatu=4\n[q]\nMandatu=6\n");
    struct Pripad {
        const char* obsah;
        // The zeros in the first case mean regions accepted without fixed seats, which is
        // different from an empty vector.
        std::vector<int> mandatu; // empty: refused
        // Only the middle of the message; the loop adds the file name before it and the closing
        // sentence after it. It is null for accepted files, whose branch never reads it.
        const char* zprava;
    } const pripady[] = {
        {"[a]\n[b]\n", {0, 0}, nullptr},
        {"[a]\nMandatu=7\n[b]\nMandatu= 13 \n", {7, 13}, nullptr},
        {"[jediny]\nMandatu=999\n", {999}, nullptr},
        {"[a]\nMandatu=7\n[b]\n[c]\nMandatu=3\n", {},
         "má pevný počet mandátů (klíč Mandatu) jen 2 z 3 krajů; chybí v sekci [b]. Uveďte ho u všech "
         "krajů, nebo u žádného."},
        {"[a]\n[b]\nMandatu=7\n", {},
         "má pevný počet mandátů (klíč Mandatu) jen 1 z 2 krajů; chybí v sekci [a]. Uveďte ho u všech "
         "krajů, nebo u žádného."},
        {"[a]\nMandatu=0\n[b]\nMandatu=1\n", {},
         "má sekce [a] neplatný počet mandátů „0“: musí to být celé číslo od 1 do 999."},
        {"[a]\nMandatu=5\n[b]\nMandatu=\n", {},
         "má sekce [b] neplatný počet mandátů „“: musí to být celé číslo od 1 do 999."},
        {"[a]\nMandatu=pět\n", {}, "má sekce [a] neplatný počet mandátů „pět“: musí to být celé číslo od 1 do 999."},
        {"[a]\nMandatu=-2\n", {}, "má sekce [a] neplatný počet mandátů „-2“: musí to být celé číslo od 1 do 999."},
        {"[a]\nMandatu=1000\n", {}, "má sekce [a] neplatný počet mandátů „1000“: musí to být celé číslo od 1 do 999."},
        {"[a]\nMandatu=500\n[b]\nMandatu=500\n", {},
         "dávají pevné mandáty krajů dohromady 1000 poslanců, ale parlament jich může mít nejvýše 999."},
        {"[a]\nMandatu=990\nVyrovnavacich=5\n[b]\nMandatu=4\nVyrovnavacich=1\n", {},
         "dávají pevné mandáty krajů dohromady 1000 poslanců, ale parlament jich může mít nejvýše 999."},
        {"[a]\nVyrovnavacich=0\n[b]\nVyrovnavacich=1\n", {},
         "má sekce [b] vyrovnávací mandáty (klíč Vyrovnavacich), ale kraje nemají pevný počet mandátů (klíč "
         "Mandatu). Vyrovnávací mandáty doplňují jen pevné mandáty obvodů."},
        {"[a]\nMandatu=4\nVyrovnavacich=jeden\n", {},
         "má sekce [a] neplatný počet vyrovnávacích mandátů (klíč Vyrovnavacich) „jeden“: musí to být celé "
         "číslo od 0 do 999."},
        {"[a]\nMandatu=4\nVyrovnavacich=-1\n", {},
         "má sekce [a] neplatný počet vyrovnávacích mandátů (klíč Vyrovnavacich) „-1“: musí to být celé "
         "číslo od 0 do 999."},
    };
    // The cases sit at the edges: blanks around 13 are ignored, 999 passes, 0 and 1000 do not. The
    // sum is limited as well, so 500 + 500 is refused though each number is valid, and levelling
    // seats count in it: 990 + 5 + 4 + 1 = 1000. Levelling seats of 0 are allowed without fixed
    // seats, so the message names [b], not [a].
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.obsah);
        // Loaded again for each case, because an accepted file replaces the division that the next
        // refusal is checked against.
        ASSERT_TRUE(NactiKraje(volby, zpravy, A("Puvodni.ini")));
        // Drops the boxes of the previous case, so the checks below count only those of the file
        // under test.
        zpravy.zobrazene.clear();
        ZapisSoubor1250("Kraje.ini", p.obsah);
        const bool nacteno = NactiKraje(volby, zpravy, A(".\\Kraje.ini"));
        if (p.mandatu.empty()) {
            EXPECT_FALSE(nacteno);
            ASSERT_EQ(zpravy.zobrazene.size(), 1u);
            EXPECT_EQ(zpravy.zobrazene[0].text,
                      std::string("V souboru .\\Kraje.ini ") + p.zprava + "\nSoubor se proto nenačte.");
            EXPECT_EQ(zpravy.zobrazene[0].titulek, "Chybné mandáty krajů");
            EXPECT_EQ(zpravy.zobrazene[0].priznaky, MB_ICONERROR);
            EXPECT_EQ(volby.PocetKraju, 3) << "the division in force stays";
            EXPECT_EQ(volby.Kraje[1].Nazev.ToUtf8(), "Původní");
            EXPECT_EQ(SoucetPevnychMandatu(volby), 10);
            continue;
        }
        ASSERT_TRUE(nacteno);
        EXPECT_TRUE(zpravy.zobrazene.empty());
        // One more than the regions in the file, for the country's record.
        ASSERT_EQ(volby.PocetKraju, static_cast<int>(p.mandatu.size()) + 1);
        int soucet = 0;
        for (int k = 1; k < volby.PocetKraju; ++k) {
            EXPECT_EQ(volby.Kraje[k].PevnychMandatu, p.mandatu[k - 1]) << k;
            EXPECT_EQ(volby.Kraje[k].Mandatu, 0) << "no seats before a computation";
            soucet += p.mandatu[k - 1];
        }
        // The country's record does not hold the total of seats, unlike the voters; the total has
        // to be taken from SoucetPevnychMandatu.
        EXPECT_EQ(volby.Kraje[0].PevnychMandatu, 0);
        EXPECT_EQ(SoucetPevnychMandatu(volby), soucet);
    }
}

// Levelling seats are read besides the district seats and counted among parliament's.
TEST_F(Nacitani, VyrovnavaciMandatyKraju) {
    ZapisSoubor1250("Obvody.ini", "[a]\nMandatu=4\nVyrovnavacich=1\n[b]\nMandatu=3\n[c]\nMandatu=2\nVyrovnavacich=0\n");
    ASSERT_TRUE(NactiKraje(volby, zpravy, A("Obvody.ini")));
    EXPECT_TRUE(zpravy.zobrazene.empty());
    const int pevnych[] = {4, 3, 2}, vyrovnavacich[] = {1, 0, 0};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(volby.Kraje[k].PevnychMandatu, pevnych[k - 1]) << k;
        EXPECT_EQ(volby.Kraje[k].VyrovnavacichMandatu, vyrovnavacich[k - 1]) << k;
    }
    // Despite its name the sum includes the levelling seats: 4 + 3 + 2 in the districts and 1
    // levelling seat make 10.
    EXPECT_EQ(SoucetPevnychMandatu(volby), 10);
    EXPECT_EQ(SoucetVyrovnavacichMandatu(volby), 1);
}

// The limit is 127 regions, since the country takes one of the 128 records. With the default of
// 1000000 voters each they add up to 127000000.
TEST_F(Nacitani, KrajeLimit127) {
    ZapisSoubor1250("k127.ini", Sekce(127, "K"));
    ASSERT_TRUE(NactiKraje(volby, zpravy, A("k127.ini")));
    EXPECT_EQ(volby.PocetKraju, 128);
    EXPECT_EQ(volby.Kraje[0].Volicu, 127000000);
    EXPECT_TRUE(zpravy.zobrazene.empty());

    // More regions than the model holds: the first 127 are kept and the program stays usable.
    ZapisSoubor1250("k130.ini", Sekce(130, "K"));
    ASSERT_TRUE(NactiKraje(volby, zpravy, A("k130.ini")));
    EXPECT_EQ(volby.PocetKraju, 128);
    // Default region names count from 1, so the last region kept is section K126, and K127 to K129
    // are cut off.
    EXPECT_EQ(volby.Kraje[127].Nazev, A("Kraj 127"));
    ASSERT_EQ(zpravy.zobrazene.size(), 1u);
    EXPECT_EQ(zpravy.zobrazene[0].titulek, "Příliš mnoho kraju");
    EXPECT_EQ(zpravy.zobrazene[0].text, "V souboru je příliš mnoho kraju.\n\nPokud vám vadí, že kraje navíc "
                                        "odříznu, kontaktujte autora.");
    EXPECT_EQ(zpravy.zobrazene[0].priznaky, MB_ICONERROR);
}

// The country's voters are the sum of its regions', which can exceed 32 bits.
TEST_F(Nacitani, VoliciRepublikySeSectouBezPreteceni) {
    ZapisSoubor1250("Velke.ini", "[a]\nVolicu=2147483647\n[b]\nVolicu=1000\n");
    ASSERT_TRUE(NactiKraje(volby, zpravy, A("Velke.ini")));
    EXPECT_EQ(volby.Kraje[0].Volicu, 2147484647LL);
    // Each region still fits a signed 32-bit number, but the sum is beyond even an unsigned one,
    // whose largest value is 4294967295.
    ZapisSoubor1250("Velke.ini", "[a]\nVolicu=2000000000\n[b]\nVolicu=2000000000\n[c]\nVolicu=1000000000\n");
    ASSERT_TRUE(NactiKraje(volby, zpravy, A("Velke.ini")));
    EXPECT_EQ(volby.Kraje[0].Volicu, 5000000000LL);
}

TEST_F(Nacitani, ChybejiciSouborKrajuNechaZaznamy) {
    ZapisSoubor1250("Kraje.ini", "[a]\nNazev=Praha\n[b]\n");
    ASSERT_TRUE(NactiKraje(volby, zpravy, A("Kraje.ini")));
    volby.Kraje[1].Vysledky[0].JeZadana = true;
    // A missing region file leaves the number of regions as it was, whereas a missing party list
    // sets the number of parties to 0.
    EXPECT_FALSE(NactiKraje(volby, zpravy, A(".\\xxx.ini")));
    // The division in force stays whole, so that the window can go on with it.
    EXPECT_EQ(volby.PocetKraju, 3);
    EXPECT_TRUE(volby.Kraje[1].Vysledky[0].JeZadana);
    EXPECT_EQ(volby.Kraje[1].Nazev, A("Praha"));
    ASSERT_EQ(zpravy.zobrazene.size(), 1u);
    EXPECT_EQ(zpravy.zobrazene[0].text, "Nejde najít soubor s kraji nebo je prázdný.\nMusí být v umístěn tak, jak "
                                        "je uvedeno v 'Rozdel.ini'.\n\nProsím, ukončete program a napravte to.");
    EXPECT_EQ(zpravy.zobrazene[0].titulek, "Soubor nenalezen");
}

// A name repeated (letter case and blanks aside) would merge two parties or regions into one and
// shift every later party's keys in situation files: the file is refused and nothing changes.
TEST_F(Nacitani, OpakovanaSekceSeznamNeboKrajeNenacte) {
    // Both lists are loaded properly first; the checks after the loop rely on them to show that
    // none of the refused files changed anything.
    ZapisSoubor1250("Strany.ini", "[X]\n[Y]\n");
    ASSERT_TRUE(NactiStrany(volby, zpravy, A(VychoziStrany)));
    ZapisSoubor1250("Kraje.ini", "[Sever]\n[Jih]\n");
    ASSERT_TRUE(NactiKraje(volby, zpravy, A("Kraje.ini")));
    struct Pripad {
        const char* soubor;
        std::string obsah;
        // Chooses the loader: true for the region file, false for a party list.
        bool kraje;
        // The message quotes the spelling met first, so ANO followed by ano is reported as ANO.
        // Names are trimmed before they are compared, which makes [] and [ ] the same empty name,
        // and letter case is ignored for Czech letters too, as Čr and čR show.
        const char* opakovana;
    } pripady[] = {
        {"ano.ini", "[ANO]\n[ODS]\n[ano]\n[SPOLU]\n", false, "ANO"},
        {"prazdne.ini", "[A]\n[]\nNazev=x\n[ ]\n", false, ""},
        {"cr.ini", "[Čr]\n[B]\n[čR]\n", false, "Čr"},
        {"kraj.ini", "[Kraj]\nVolicu=5\n[Kraj]\n[Kraj]\n", true, "Kraj"},
    };
    for (const auto& p : pripady) {
        zpravy.zobrazene.clear();
        ZapisSoubor1250(p.soubor, p.obsah);
        EXPECT_FALSE(p.kraje ? NactiKraje(volby, zpravy, A(p.soubor))
                             : NactiStrany(volby, zpravy, A(p.soubor)))
            << p.soubor;
        // One box per file even when a name comes three times, as [Kraj] does.
        ASSERT_EQ(zpravy.zobrazene.size(), 1u) << p.soubor;
        EXPECT_EQ(zpravy.zobrazene[0].text,
                  std::string("V souboru ") + p.soubor + " se opakuje sekce [" + p.opakovana +
                      "] (velikost písmen se nerozlišuje).\nSoubor se proto nenačte.");
        EXPECT_EQ(zpravy.zobrazene[0].titulek, "Opakovaná sekce");
        EXPECT_EQ(zpravy.zobrazene[0].priznaky, MB_ICONERROR);
    }
    EXPECT_EQ(volby.PocetStran, 2);
    EXPECT_EQ(volby.SouborStran, A(VychoziStrany));
    EXPECT_EQ(volby.PocetKraju, 3);
    EXPECT_EQ(volby.Kraje[1].Nazev, A("Kraj 1"));
}

// A UTF-8 byte order mark hid the first party; CR-only line ends made the file one line.
TEST_F(Nacitani, ZnackaPoradiBajtuAKonceRadkuCr) {
    // The two files test one thing each: this one has the mark with ordinary CR LF line ends, the
    // next has bare CR and no mark. Both must give the same two parties.
    ZapisBajty("bom.ini", "\xEF\xBB\xBF[ANO]\r\nNazev=ANO 2011\r\n[ODS]\r\n");
    ZapisBajty("cr.ini", "[ANO]\rNazev=ANO 2011\r[ODS]\rKoalice=1\r");
    for (const char* soubor : {"bom.ini", "cr.ini"}) {
        ASSERT_TRUE(NactiStrany(volby, zpravy, A(soubor))) << soubor;
        EXPECT_EQ(volby.PocetStran, 2) << soubor;
        EXPECT_EQ(volby.Strany[0].Zkratka, A("ANO")) << soubor;
        EXPECT_EQ(volby.Strany[0].Nazev, A("ANO 2011")) << soubor;
    }
    // Holds for cr.ini, the last file of the loop; bom.ini has no Koalice key, so changing the
    // order of the files would break this check.
    EXPECT_TRUE(volby.Strany[1].Koalice);
    // Both peculiarities at once, this time through the region loader.
    ZapisBajty("Kraje.ini", "\xEF\xBB\xBF[a]\rNazev=Sever\rVolicu=10\r[b]\rVolicu=20\r");
    ASSERT_TRUE(NactiKraje(volby, zpravy, A("Kraje.ini")));
    EXPECT_EQ(volby.PocetKraju, 3);
    EXPECT_EQ(volby.Kraje[1].Nazev, A("Sever"));
    EXPECT_EQ(volby.Kraje[0].Volicu, 30);
}

#ifndef _WIN32
// A pipe or a device named as a data file is refused at once, with a message, instead of blocking
// the program or filling its memory.
TEST_F(Nacitani, RouraNeboZarizeniSeOdmitne) {
    // Opening a pipe for reading waits until somebody opens it for writing, and nobody does here.
    // The loader therefore has to find out the kind of file before it opens it, or this test would
    // hang.
    ASSERT_EQ(::mkfifo("roura.ini", 0600), 0);
    ZapisSoubor1250("Strany.ini", "[X]\n[Y]\n");
    ASSERT_TRUE(NactiStrany(volby, zpravy, A(VychoziStrany)));
    // Reading /dev/zero never reaches an end, so a loader that read the whole file first would not
    // finish.
    EXPECT_FALSE(NactiStrany(volby, zpravy, A("/dev/zero")));
    EXPECT_FALSE(NactiStrany(volby, zpravy, A(".\\roura.ini")));
    EXPECT_EQ(volby.PocetStran, 2) << "a refused file changes nothing";
    ZapisSoubor1250("Rozdel.ini", "[Roura]\nSoubor=.\\roura.ini\n");
    std::vector<AnsiString> nazvy;
    // The catalogue only stores the path and does not look at the file, so it loads without a box;
    // the pipe is refused when the region loader is given that path.
    ASSERT_TRUE(NactiRozdeleni(volby, zpravy, nazvy));
    EXPECT_FALSE(NactiKraje(volby, zpravy, volby.SouboryRozdeleni[0]));
    // One box for each refused load: the device, the pipe as a party list and the pipe as a region
    // file.
    ASSERT_EQ(zpravy.zobrazene.size(), 3u);
    EXPECT_EQ(zpravy.zobrazene[0].text,
              "Soubor /dev/zero nelze načíst: není to obyčejný soubor (je to složka, roura nebo zařízení).");
    EXPECT_EQ(
        zpravy.zobrazene[2].text,
        "Soubor .\\roura.ini nelze načíst: není to obyčejný soubor (je to složka, roura nebo zařízení).");
    for (const auto& z : zpravy.zobrazene) {
        EXPECT_EQ(z.titulek, "Soubor nelze načíst");
        EXPECT_EQ(z.priznaky, MB_ICONERROR);
    }
}
#endif

// Loading resets only the records that the new division uses. Region 4 of the larger one keeps its
// turnout and name beyond the new count of 3, so code must not go past PocetKraju.
TEST_F(Nacitani, MensiRozdeleniNechaVyssiZaznamy) {
    ZapisSoubor1250("velke.ini", Sekce(5, "V"));
    ZapisSoubor1250("male.ini", Sekce(2, "M"));
    ASSERT_TRUE(NactiKraje(volby, zpravy, A("velke.ini")));
    volby.Kraje[4].Ucast = 33;
    ASSERT_TRUE(NactiKraje(volby, zpravy, A("male.ini")));
    EXPECT_EQ(volby.PocetKraju, 3);
    EXPECT_EQ(volby.Kraje[4].Ucast, 33);
    EXPECT_EQ(volby.Kraje[4].Nazev, A("Kraj 4"));
}

} // namespace
