// The documents: every one that counts the counting methods gives the count of the method table, so
// that a method added is not left out of the README, the help, the manual pages or the package's
// text; the README stays a short entry point whose links all lead somewhere.

#include "platforma/AnsiString.h"
#include "volby/ScitaciMetoda.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The counts as the documents write them, in Czech (both cases the sentences use) and English.
const std::map<std::string, int>& Cislovky() {
    static const std::map<std::string, int> cislovky = {
        {"dvě", 2},       {"dvou", 2},       {"tři", 3},      {"tří", 3},       {"čtyři", 4},  {"čtyř", 4},
        {"pět", 5},       {"pěti", 5},       {"šest", 6},     {"šesti", 6},     {"sedm", 7},   {"sedmi", 7},
        {"osm", 8},       {"osmi", 8},       {"devět", 9},    {"devíti", 9},    {"deset", 10}, {"deseti", 10},
        {"jedenáct", 11}, {"jedenácti", 11}, {"dvanáct", 12}, {"dvanácti", 12}, {"two", 2},    {"three", 3},
        {"four", 4},      {"five", 5},       {"six", 6},      {"seven", 7},     {"eight", 8},  {"nine", 9},
        {"ten", 10},      {"eleven", 11},    {"twelve", 12},
    };
    return cislovky;
}

struct TZminka {
    int Radek;
    std::string Text;
    int Pocet;
};

std::string MalymiPismeny(std::string slovo) {
    for (char& c : slovo)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return slovo;
}

// The places of `text` where a count stands right before „metod…“ or "method…", or before
// „sčítacích metod“ and "counting methods" („jednu z osmi sčítacích metod“, "nine counting methods");
// "the four divisor methods" counts some of them only and is left alone.
std::vector<TZminka> ZminkyPoctuMetod(const std::string& text) {
    std::vector<TZminka> zminky;
    std::istringstream radky(text);
    std::string radek;
    // The words of the text with their lines, so that a count and its noun may stand on two lines.
    std::vector<std::pair<std::string, int>> slova;
    for (int cislo = 1; std::getline(radky, radek); ++cislo) {
        std::istringstream slovaRadku(radek);
        for (std::string slovo; slovaRadku >> slovo;) {
            const size_t zacatek = slovo.find_first_not_of("(„\"");
            slova.emplace_back(MalymiPismeny(zacatek == std::string::npos ? "" : slovo.substr(zacatek)),
                               cislo);
        }
    }
    const auto pocet = [](const std::string& slovo) -> std::optional<int> {
        if (const auto nalezeno = Cislovky().find(slovo); nalezeno != Cislovky().end())
            return nalezeno->second;
        if (!slovo.empty() && slovo.size() <= 2 && slovo.find_first_not_of("0123456789") == std::string::npos)
            return std::stoi(slovo);
        return std::nullopt;
    };
    for (size_t i = 1; i < slova.size(); ++i) {
        if (!slova[i].first.starts_with("metod") && !slova[i].first.starts_with("method")) continue;
        size_t j = i - 1;
        if ((slova[j].first == "sčítacích" || slova[j].first == "counting") && j > 0) --j;
        if (const auto n = pocet(slova[j].first))
            zminky.push_back({slova[i].second, slova[j].first + " … " + slova[i].first, *n});
    }
    return zminky;
}

std::string Obsah(const fs::path& soubor) {
    std::ifstream in(soubor, std::ios::binary);
    std::ostringstream obsah;
    obsah << in.rdbuf();
    // The help shipped with the data is Windows-1250, as every data file.
    if (soubor.filename() == "readme.txt") return AnsiString(obsah.str()).ToUtf8();
    return obsah.str();
}

std::vector<fs::path> Dokumenty() {
    const fs::path koren = TARNIK_KOREN;
    std::vector<fs::path> dokumenty = {koren / "README.md", koren / "data" / "readme.txt",
                                       koren / "instalace" / "CMakeLists.txt",
                                       koren / "instalace" / "cz.tarnik.Tarnik.metainfo.xml"};
    for (const fs::path& slozka : {koren / "docs", koren / "instalace" / "man"})
        for (const auto& polozka : fs::directory_iterator(slozka))
            if (polozka.path().extension() == ".md" || polozka.path().extension() == ".1")
                dokumenty.push_back(polozka.path());
    return dokumenty;
}

} // namespace

TEST(PocetMetod, ZminkyVTextuNajde) {
    const struct {
        const char* Text;
        std::vector<int> Pocty;
    } pripady[] = {
        {"zvolí jednu z osmi metod přepočtu", {8}},
        {"jednu z devíti sčítacích metod", {9}},
        {"pick one of eight counting methods", {8}},
        {"by one of nine\nmethods (d'Hondt", {9}},
        {"Devět metod", {9}},
        {"the nine Chamber elections, three engines", {}},
        {"with 9 methods and 3 laws", {9}},
        {"the four divisor methods, Volby 2017 spočtené metodou", {}},
    };
    for (const auto& p : pripady) {
        std::vector<int> pocty;
        for (const TZminka& z : ZminkyPoctuMetod(p.Text))
            pocty.push_back(z.Pocet);
        EXPECT_EQ(pocty, p.Pocty) << p.Text;
    }
}

TEST(PocetMetod, DokumentyUvadejiPocetZTabulky) {
    int zminek = 0;
    for (const fs::path& dokument : Dokumenty()) {
        ASSERT_TRUE(fs::exists(dokument)) << dokument;
        for (const TZminka& z : ZminkyPoctuMetod(Obsah(dokument))) {
            ++zminek;
            EXPECT_EQ(z.Pocet, PocetMetod) << dokument.string() << ":" << z.Radek << ": „" << z.Text << "“";
        }
    }
    // The README, the help and the manual page each count them.
    EXPECT_GE(zminek, 3);
}

// The relative links and pictures of a Markdown document, ](path), that lead nowhere.
std::vector<std::string> OdkazyNikam(const fs::path& dokument, int& odkazu) {
    const std::string text = Obsah(dokument);
    std::vector<std::string> nikam;
    for (size_t i = text.find("]("); i != std::string::npos; i = text.find("](", i + 2)) {
        const size_t konec = text.find(')', i);
        const std::string cil = text.substr(i + 2, konec == std::string::npos ? 0 : konec - i - 2);
        if (cil.starts_with("http")) continue;
        ++odkazu;
        if (cil.empty() || !fs::exists(dokument.parent_path() / cil.substr(0, cil.find('#'))))
            nikam.push_back(cil);
    }
    return nikam;
}

TEST(Dokumentace, ReadmeJeKratkyAOdkazyVedouKSouborum) {
    const fs::path koren = TARNIK_KOREN;
    const std::string readme = Obsah(koren / "README.md");
    EXPECT_LE(std::count(readme.begin(), readme.end(), '\n'), 200);
    int odkazuReadme = 0;
    EXPECT_EQ(OdkazyNikam(koren / "README.md", odkazuReadme), std::vector<std::string>{});
    EXPECT_GE(odkazuReadme, 10);
    for (const auto& polozka : fs::directory_iterator(koren / "docs")) {
        if (polozka.path().extension() != ".md") continue;
        int odkazu = 0;
        EXPECT_EQ(OdkazyNikam(polozka.path(), odkazu), std::vector<std::string>{}) << polozka.path();
    }
}
