/*
 * Builds the complete set of data files in one pass of VytvorData, while the helpers above it each
 * write a single file and throw when it cannot be made. The okresy are loaded first, because the
 * divisions, the raster and the index of Praha all refer to positions in that one vector. Each map
 * is painted before its region file, which repeats the map's colours. Results of other countries
 * are loaded once, used for their divisions and kept for the party lists and situations written
 * last.
 */
#include "DataTarniku.h"

#include "MapaRozdeleni.h"
#include "TextDat.h"
#include "VolbyDoSnemovny.h"
#include "VolbyJinychZemi.h"

#include "platforma/Cisla.h"
#include "volby/Vypocet.h"

#include <QImageWriter>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// Only the width is fixed here; RastrujOkresy derives the height from the proportions of the
// country.
constexpr int SirkaMapy = 320; // the map area of the window at its start size is 324 × 223

// Colours as files write them: "0x" and six digits of 0x00BBGGRR.
std::string Hex(std::int32_t barva) {
    // Even a negative value, eight digits after the cast, fits with its prefix and terminator: 11
    // characters.
    char text[16];
    std::snprintf(text, sizeof text, "0x%06X", static_cast<unsigned>(barva));
    return text;
}

// Red lands in the lowest byte: Rgb(0x26, 0x10, 0x60) gives 0x601026, and Hex writes it as
// "0x601026".
constexpr std::int32_t Rgb(int r, int g, int b) {
    return r | (g << 8) | (b << 16);
}

// The colours in which Czech media show the parties; a party not listed gets one from the program's palette.
struct TBarvaStrany {
    const char* zkratka;
    std::int32_t barva;
};
const TBarvaStrany BarvyStran[] = {
    {"ANO", Rgb(0x26, 0x10, 0x60)},
    {"SPOLU", Rgb(0x2A, 0x6E, 0xBB)},
    {"ODS", Rgb(0x1F, 0x5F, 0xB0)},
    {"STAN", Rgb(0x7A, 0xB5, 0x1D)},
    {"Piráti", Rgb(0x00, 0x00, 0x00)},
    {"SPD", Rgb(0x8C, 0x4A, 0x2F)},
    {"Motoristé", Rgb(0xE3, 0xA4, 0x00)},
    {"Stačilo!", Rgb(0xB5, 0x12, 0x1B)},
    {"KSČM", Rgb(0xCC, 0x00, 0x00)},
    {"ČSSD", Rgb(0xF0, 0x7D, 0x00)},
    {"KDU-ČSL", Rgb(0xF2, 0xC2, 0x00)},
    {"TOP 09", Rgb(0x7B, 0x2D, 0x8E)},
    {"Zelení", Rgb(0x17, 0x94, 0x4B)},
    {"Svobodní", Rgb(0x00, 0xA3, 0xA1)},
    // Lists of the earlier elections that won seats or came near.
    {"ODA", Rgb(0x4A, 0x86, 0xC8)},
    {"SPR-RSČ", Rgb(0x4D, 0x4D, 0x4D)},
    {"DŽJ", Rgb(0x8E, 0x9A, 0x3B)},
    {"US", Rgb(0x00, 0x9E, 0xDB)},
    {"KDU-ČSL, US-DEU", Rgb(0xD9, 0xA4, 0x00)},
    {"VV", Rgb(0x2B, 0xA9, 0xE0)},
    {"SPOZ", Rgb(0xE8, 0x5D, 0x75)},
    {"Suveren.", Rgb(0x99, 0x66, 0x33)},
    {"Úsvit", Rgb(0xA0, 0x52, 0x2D)},
    {"Piráti+STAN", Rgb(0x00, 0x00, 0x00)},
    {"PŘÍSAHA", Rgb(0x00, 0x6D, 0x77)},
    // The lists of other countries that won seats, as their media colour them.
    {"PiS", Rgb(0x26, 0x37, 0x78)},
    {"KO", Rgb(0xF6, 0x8F, 0x2D)},
    {"TD", Rgb(0xF9, 0xC0, 0x13)},
    {"Lewica", Rgb(0xD8, 0x00, 0x1E)},
    {"Konfederacja", Rgb(0x12, 0x27, 0x46)},
    {"AD", Rgb(0xFF, 0x99, 0x00)},
    {"PS", Rgb(0xFF, 0x66, 0xFF)},
    {"Chega", Rgb(0x20, 0x20, 0x56)},
    {"IL", Rgb(0x00, 0xAD, 0xEF)},
    {"BE", Rgb(0xC9, 0x05, 0x35)},
    {"CDU", Rgb(0xE1, 0x00, 0x00)},
    {"Livre", Rgb(0x8D, 0xC6, 0x3F)},
    {"PAN", Rgb(0x00, 0x80, 0x80)},
    {"PSD/CDS", Rgb(0xF7, 0xC5, 0x7A)},
};

void ZapisStrany(const fs::path& soubor, const std::vector<TStranaListiny>& strany) {
    TIniFile ini = NovySoubor(soubor);
    for (const TStranaListiny& s : strany) {
        const AnsiString sekce = Text1250(s.Zkratka);
        ini.WriteString(sekce, AnsiString::Ascii("Nazev"), Text1250(s.Nazev));
        // Zero is left out, so a single party has no Koalice key at all; BezPrahu likewise appears
        // only when set.
        if (s.Koalice) ini.WriteInteger(sekce, AnsiString::Ascii("Koalice"), s.Koalice);
        if (s.BezPrahu) ini.WriteInteger(sekce, AnsiString::Ascii("BezPrahu"), 1);
        // The match is exact, case included, so an entry of BarvyStran must be spelled just as the
        // loaders spell Zkratka.
        const auto barva = std::find_if(std::begin(BarvyStran), std::end(BarvyStran),
                                        [&](const TBarvaStrany& b) { return s.Zkratka == b.zkratka; });
        if (barva != std::end(BarvyStran))
            ini.WriteString(sekce, AnsiString::Ascii("Barva"), AnsiString::Ascii(Hex(barva->barva)));
    }
    // Sections match without regard to case: two lists of one name would become one.
    if (ini.ReadSections().size() != strany.size())
        throw std::runtime_error(soubor.string() + ": dvě listiny mají stejnou zkratku");
    // Reached only when the section count agrees, so a clash of names throws before the new file
    // is written; NovySoubor has removed the old one by then.
    ini.UpdateFile();
}

// `barvy` are the regions' colours in the map; none for a division without a map.
void ZapisKraje(const fs::path& soubor, const TRozdeleni& rozdeleni, const std::vector<std::int32_t>& barvy) {
    TIniFile ini = NovySoubor(soubor);
    // A non-empty `barvy` runs parallel to Regiony: entry r is the colour of region r, so both
    // need the same length and order.
    for (std::size_t r = 0; r < rozdeleni.Regiony.size(); ++r) {
        const TRegion& region = rozdeleni.Regiony[r];
        const AnsiString sekce = Text1250(region.Kod);
        ini.WriteString(sekce, AnsiString::Ascii("Nazev"), Text1250(region.Nazev));
        ini.WriteInteger(sekce, AnsiString::Ascii("Volicu"), region.Volicu);
        if (region.Mandatu > 0) ini.WriteInteger(sekce, AnsiString::Ascii("Mandatu"), region.Mandatu);
        if (!barvy.empty()) ini.WriteString(sekce, AnsiString::Ascii("Barva"), AnsiString::Ascii(Hex(barvy[r])));
    }
    ini.UpdateFile();
}

void UlozBmp(const fs::path& soubor, const QImage& obrazek) {
    // The writer reports failure by its return value, which is turned into an exception here
    // together with Qt's reason.
    QImageWriter zapis(QString::fromStdString(soubor.string()), "bmp");
    if (!zapis.write(obrazek))
        throw std::runtime_error("nelze zapsat " + soubor.string() + ": " +
                                 zapis.errorString().toStdString());
}

} // namespace

std::vector<std::string> VytvorData(const fs::path& vstup, const fs::path& vystup) {
    std::vector<std::string> zapsane;
    // Makes the output path and records the name for the returned list. Call it once per written
    // file; a mere reference to a file, as in the paths below, must not go through it or the name
    // would be listed twice.
    auto soubor = [&](const std::string& jmeno) {
        zapsane.push_back(jmeno);
        return vystup / jmeno;
    };

    ZapisStrany(soubor("Strany.ini"), NactiStrany2025(vstup));

    const std::vector<TOkres> okresy = NactiOkresy(vstup);
    const std::vector<TRozdeleni> rozdeleni = SestavRozdeleni(okresy);
    // One raster serves all the Czech divisions. It stores indexes into `okresy`, so that vector
    // must not be reordered afterwards.
    const TRastrOkresu rastr =
        RastrujOkresy(NactiHraniceOkresu(vstup / "geo" / "okresy.geojson", okresy), SirkaMapy);
    const auto praha =
        std::find_if(okresy.begin(), okresy.end(), [](const TOkres& o) { return o.Kod == "CZ0100"; });
    if (praha == okresy.end()) throw std::runtime_error("okresy.csv nezná Prahu (CZ0100)");

    // The catalogue is filled along with the files it points to and written by UpdateFile only
    // after the last division.
    TIniFile katalog = NovySoubor(soubor("Rozdel.ini"));
    for (const TRozdeleni& r : rozdeleni) {
        const AnsiString sekce = Text1250(r.Nazev);
        // Paths are relative with a Windows separator: Soubor "Kraje14" becomes ".\Kraje14.ini".
        katalog.WriteString(sekce, AnsiString::Ascii("Soubor"), AnsiString::Ascii(".\\" + r.Soubor + ".ini"));
        katalog.WriteString(sekce, AnsiString::Ascii("Mapa"), AnsiString::Ascii(".\\" + r.Soubor + ".bmp"));
        // The iterator difference is the index of Praha in `okresy`, the form in which the raster
        // and RegionOkresu name an okres.
        const TMapa mapa = NakresliMapu(rastr, r, static_cast<int>(praha - okresy.begin()));
        ZapisKraje(soubor(r.Soubor + ".ini"), r, mapa.Barvy);
        UlozBmp(soubor(r.Soubor + ".bmp"), mapa.Obrazek);
    }
    // The districts of other countries have no map: the window shows its placeholder.
    std::vector<TVysledkyVoleb> vysledkyZemi;
    // Filled in step with vysledkyZemi, one entry per item of VolbyJinychZemi, so that the later
    // loop can use one index for all three.
    std::vector<TRozdeleni> rozdeleniZemi;
    for (const TVolbyZeme& volby : VolbyJinychZemi) {
        vysledkyZemi.push_back(NactiVolbyZeme(vstup, volby));
        // The reference holds only until the next emplace_back may move the elements, so it is not
        // used beyond this turn of the loop.
        const TRozdeleni& r = rozdeleniZemi.emplace_back(RozdeleniZeme(vysledkyZemi.back(), volby));
        katalog.WriteString(Text1250(r.Nazev), AnsiString::Ascii("Soubor"), AnsiString::Ascii(".\\" + r.Soubor + ".ini"));
        ZapisKraje(soubor(r.Soubor + ".ini"), r, {});
    }
    katalog.UpdateFile();

    for (const TDodavaneVolby& volby : DodavaneVolby) {
        // The division is found by its name, so renaming one in SestavRozdeleni requires the same
        // change in DodavaneVolby.
        const auto kraje = std::find_if(rozdeleni.begin(), rozdeleni.end(),
                                        [&](const TRozdeleni& r) { return r.Nazev == volby.Rozdeleni; });
        if (kraje == rozdeleni.end())
            throw std::runtime_error(std::string("chybí rozdělení ") + volby.Rozdeleni);
        const TVysledkyVoleb vysledky = NactiVolby(vstup, volby.Rok);
        ZapisStrany(soubor(volby.SouborStran()), vysledky.Strany);
        ZapisVolby(soubor(volby.SouborSituace()), vysledky, volby, *kraje, ".\\" + volby.SouborStran());
    }
    for (std::size_t z = 0; z < VolbyJinychZemi.size(); ++z) {
        const TVolbyZeme& volby = VolbyJinychZemi[z];
        const TVysledkyVoleb& vysledky = vysledkyZemi[z];
        const TRozdeleni& rozdeleni = rozdeleniZemi[z];
        ZapisStrany(soubor(volby.SouborStran()), vysledky.Strany);
        // Pointers into vysledkyZemi, which is no longer changed at this point and outlives the
        // call that uses them.
        std::vector<const TVolbyVKraji*> kraje;
        int poslancu = 0;
        for (std::size_t k = 0; k < vysledky.Kraje.size(); ++k) {
            kraje.push_back(&vysledky.Kraje[k]);
            // Region k of the division is taken for region k of the results, so RozdeleniZeme has
            // to keep their order. The sum of the fixed seats is the size of the parliament.
            poslancu += rozdeleni.Regiony[k].Mandatu;
        }
        // The situation takes the position of a minimum rather than its value; both lookups must
        // have succeeded before they are dereferenced below.
        const auto minStrany = IndexPolozkyMinima(volby.MinStrany, false);
        const auto minKoalice = IndexPolozkyMinima(volby.MinKoalice, true);
        if (!minStrany || !minKoalice) throw std::runtime_error(std::string(volby.Data) + ": minimum není v nabídce");
        ZapisSituaci(soubor(volby.SouborSituace()),
                     {volby.Rozdeleni, poslancu, *minStrany, *minKoalice, ".\\" + volby.SouborStran()}, rozdeleni,
                     kraje, vysledky.Strany.size());
    }
    return zapsane;
}
