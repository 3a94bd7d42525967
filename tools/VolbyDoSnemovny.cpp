#include "VolbyDoSnemovny.h"

#include "TextDat.h"

#include "platforma/Cisla.h"
#include "platforma/Rozsirene.h"
#include "platforma/TIniFile.h"
#include "volby/Model.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

// 1996 and 1998 had no coalition list, so the coalition threshold decides nothing there; in 2002–2025
// every coalition that stood either passed the law's threshold for its size and 10 % too, or failed
// both.
const std::vector<TDodavaneVolby> DodavaneVolby = {
    {1996, "8 krajů (1996–1998)", 2, 3},
    {1998, "8 krajů (1996–1998)", 2, 3},
    {2002, "14 krajů", 2, 4},
    {2006, "14 krajů", 2, 4},
    {2010, "14 krajů", 2, 4},
    {2013, "14 krajů", 2, 4},
    {2017, "14 krajů", 2, 4},
    {2021, "14 krajů", 2, 4},
    {2025, "14 krajů", 2, 4},
};

std::int32_t HlasuPriUcasti(double ucast, std::int32_t volicu) {
    return static_cast<std::int32_t>((RozsirenaSetina * ucast) * volicu);
}

std::int64_t StotinHlasuPriProcentech(std::int32_t platnychHlasu, double procenta) {
    return static_cast<std::int64_t>(static_cast<TRozsirene>(platnychHlasu) * procenta);
}

namespace {

// The value a number has after it was written with 15 digits and read again.
double Po15Cislicich(double cislo) {
    return *CtiCislo(FloatToStr(cislo, ','), ',');
}

// The next number above or below `cislo` that survives 15 digits. The doubles between two such
// numbers are a few dozen at most.
double Dalsi15Cislic(double cislo, double smer) {
    do
        cislo = std::nextafter(cislo, smer);
    while (Po15Cislicich(cislo) != cislo);
    return cislo;
}

constexpr double Nahoru = std::numeric_limits<double>::infinity();
constexpr double Dolu = -std::numeric_limits<double>::infinity();

// The smallest share that survives 15 digits and gives exactly `hlasu` votes of `platnychHlasu`.
double ProcentaProHlasy(int hlasu, int platnychHlasu) {
    if (hlasu == 0) return 0.0;
    const std::int64_t stotin = 100LL * hlasu;
    double procenta = Po15Cislicich(100.0 * hlasu / platnychHlasu);
    while (StotinHlasuPriProcentech(platnychHlasu, procenta) < stotin)
        procenta = Dalsi15Cislic(procenta, Nahoru);
    for (double mensi = Dalsi15Cislic(procenta, Dolu);
         StotinHlasuPriProcentech(platnychHlasu, mensi) == stotin; mensi = Dalsi15Cislic(mensi, Dolu))
        procenta = mensi;
    return procenta;
}

double SoucetJakoOkno(const std::vector<double>& procenta) {
    double soucet = 0.0;
    for (double p : procenta)
        soucet = PrictiProcenta(soucet, p);
    return soucet;
}

} // namespace

double UcastProHlasy(std::int32_t platnychHlasu, std::int32_t volicu) {
    const double odhad = 100.0 * platnychHlasu / volicu;
    auto vyhovuje = [&](double ucast) {
        return HlasuPriUcasti(ucast, volicu) == platnychHlasu && CtiCislo(FloatToStr(ucast, ','), ',') == ucast;
    };
    // The turnouts that give the same votes span about 100 / voters, billions of doubles, and one
    // double in some ten or twenty survives 15 digits: the search ends within a few steps.
    double nahoru = odhad, dolu = odhad;
    for (int krok = 0; krok < 1000000; ++krok) {
        if (vyhovuje(nahoru)) return nahoru;
        if (vyhovuje(dolu)) return dolu;
        nahoru = std::nextafter(nahoru, Nahoru);
        dolu = std::nextafter(dolu, Dolu);
    }
    throw std::runtime_error("žádná účast nedá " + std::to_string(platnychHlasu) + " hlasů z " +
                             std::to_string(volicu) + " voličů");
}

std::vector<double> ProcentaZaznamu(const std::vector<int>& hlasuStran, int platnychHlasu) {
    std::vector<double> procenta;
    for (int hlasu : hlasuStran)
        procenta.push_back(ProcentaProHlasy(hlasu, platnychHlasu));
    if (SoucetJakoOkno(procenta) <= 100.0) return procenta;

    // The smallest list's share may sink by almost 1 / votes of the region before it loses a whole
    // hundredth; the excess is some 1e-13. Each try gives up twice as much as the one before.
    std::size_t nejmensi = hlasuStran.size();
    for (std::size_t p = 0; p < hlasuStran.size(); ++p)
        if (hlasuStran[p] > 0 && (nejmensi == hlasuStran.size() || hlasuStran[p] < hlasuStran[nejmensi]))
            nejmensi = p;
    const double puvodni = procenta[nejmensi];
    for (double ubrat = SoucetJakoOkno(procenta) - 100.0; SoucetJakoOkno(procenta) > 100.0; ubrat *= 2)
        procenta[nejmensi] = Po15Cislicich(puvodni - ubrat);
    if (StotinHlasuPriProcentech(platnychHlasu, procenta[nejmensi]) != 100LL * hlasuStran[nejmensi] - 1)
        throw std::runtime_error("podíly " + std::to_string(platnychHlasu) + " hlasů nejde srovnat na 100 %");
    return procenta;
}

namespace {

// The names of a region in the results of the years, beside its name in the region file.
struct TJmenaKraje {
    const char* vRozdeleni;
    std::vector<std::string> veVysledcich;
};

const std::map<std::string, std::vector<TJmenaKraje>> JmenaKraju = {
    {"14 krajů",
     {
         {"Hlavní město Praha", {"Hlavní město Praha", "Hl. m. Praha"}},
         {"Středočeský kraj", {"Středočeský", "Středočeský kraj"}},
         {"Jihočeský kraj", {"Jihočeský", "Jihočeský kraj"}},
         {"Plzeňský kraj", {"Plzeňský", "Plzeňský kraj"}},
         {"Karlovarský kraj", {"Karlovarský", "Karlovarský kraj"}},
         {"Ústecký kraj", {"Ústecký", "Ústecký kraj"}},
         {"Liberecký kraj", {"Liberecký", "Liberecký kraj"}},
         {"Královéhradecký kraj", {"Královéhradecký", "Královéhradecký kraj"}},
         {"Pardubický kraj", {"Pardubický", "Pardubický kraj"}},
         {"Kraj Vysočina", {"Vysočina", "Kraj Vysočina"}},
         {"Jihomoravský kraj", {"Jihomoravský", "Jihomoravský kraj"}},
         {"Olomoucký kraj", {"Olomoucký", "Olomoucký kraj"}},
         {"Zlínský kraj", {"Zlínský", "Zlínský kraj"}},
         {"Moravskoslezský kraj", {"Moravskoslezský", "Moravskoslezský kraj"}},
     }},
    {"8 krajů (1996–1998)",
     {
         {"Hlavní město Praha", {"Hl.m.Praha"}},
         {"Středočeský kraj", {"Středočeský"}},
         {"Jihočeský kraj", {"Jihočeský"}},
         {"Západočeský kraj", {"Západočeský"}},
         {"Severočeský kraj", {"Severočeský"}},
         {"Východočeský kraj", {"Východočeský"}},
         {"Jihomoravský kraj", {"Jihomoravský"}},
         {"Severomoravský kraj", {"Severomoravský"}},
     }},
};

} // namespace

std::vector<const TVolbyVKraji*> VysledkyKraju(const TVysledkyVoleb& volby, const std::string& rozdeleni,
                                               const std::vector<std::string>& kraje) {
    const std::string rok = std::to_string(volby.Rok);
    const auto jmena = JmenaKraju.find(rozdeleni);
    if (jmena == JmenaKraju.end())
        throw std::runtime_error("volby " + rok + " nejsou pro rozdělení " + rozdeleni);
    const std::vector<TJmenaKraje>& tabulka = jmena->second;
    if (kraje.size() != tabulka.size() || volby.Kraje.size() != tabulka.size())
        throw std::runtime_error(rozdeleni + " a výsledky " + rok + " mají jiný počet krajů");
    std::vector<const TVolbyVKraji*> vysledky;
    for (std::size_t k = 0; k < tabulka.size(); ++k) {
        const std::vector<std::string>& veVysledcich = tabulka[k].veVysledcich;
        if (kraje[k] != tabulka[k].vRozdeleni ||
            std::find(veVysledcich.begin(), veVysledcich.end(), volby.Kraje[k].Kraj) == veVysledcich.end())
            throw std::runtime_error(std::to_string(k + 1) + ". kraj rozdělení " + rozdeleni + " je " +
                                     kraje[k] + ", ve výsledcích " + rok + " " + volby.Kraje[k].Kraj);
        vysledky.push_back(&volby.Kraje[k]);
    }
    return vysledky;
}

namespace {

void ZapisZaznam(TIniFile& ini, int zaznam, double ucast, const std::vector<int>& hlasuStran,
                 int platnychHlasu) {
    const AnsiString sekce = IntToStr(zaznam);
    ini.WriteFloat(sekce, AnsiString::Ascii("Ucast"), ucast, ',');
    const std::vector<double> procenta = ProcentaZaznamu(hlasuStran, platnychHlasu);
    for (std::size_t p = 0; p < procenta.size(); ++p)
        ini.WriteFloat(sekce, IntToStr(static_cast<long long>(p)), procenta[p], ',');
}

} // namespace

void ZapisSituaci(const std::filesystem::path& soubor, const TNastaveniDodaneSituace& nastaveni,
                  const TRozdeleni& rozdeleni, const std::vector<const TVolbyVKraji*>& kraje, std::size_t listin) {
    TIniFile ini = NovySoubor(soubor);
    const AnsiString sekce = AnsiString::Ascii("Rozdeleni");
    ini.WriteString(sekce, AnsiString::Ascii("Nazev"), Text1250(nastaveni.Rozdeleni));
    ini.WriteInteger(sekce, AnsiString::Ascii("Poslancu"), nastaveni.Poslancu);
    ini.WriteInteger(sekce, AnsiString::Ascii("MinStrany"), nastaveni.MinStrany);
    ini.WriteInteger(sekce, AnsiString::Ascii("MinKoalice"), nastaveni.MinKoalice);
    ini.WriteString(sekce, AnsiString::Ascii("Strany"), Text1250(nastaveni.SouborStran));

    // The whole country: the turnout that the computation will show for it, and the national
    // shares, so that the opened file shows the real result before anything is computed.
    std::vector<int> hlasuRepubliky(listin, 0);
    std::int32_t platnychRepubliky = 0;
    std::int64_t volicuRepubliky = 0;
    for (std::size_t k = 0; k < kraje.size(); ++k) {
        platnychRepubliky += kraje[k]->PlatnychHlasu;
        volicuRepubliky += rozdeleni.Regiony[k].Volicu;
        for (std::size_t p = 0; p < listin; ++p)
            hlasuRepubliky[p] += kraje[k]->Hlasu[p];
    }
    const double ucastRepubliky =
        static_cast<double>(static_cast<TRozsirene>(100LL * platnychRepubliky) / volicuRepubliky);
    ZapisZaznam(ini, 0, ucastRepubliky, hlasuRepubliky, platnychRepubliky);

    for (std::size_t k = 0; k < kraje.size(); ++k)
        ZapisZaznam(ini, static_cast<int>(k + 1), UcastProHlasy(kraje[k]->PlatnychHlasu, rozdeleni.Regiony[k].Volicu),
                    kraje[k]->Hlasu, kraje[k]->PlatnychHlasu);
    ini.UpdateFile();
}

void ZapisVolby(const std::filesystem::path& soubor, const TVysledkyVoleb& volby,
                const TDodavaneVolby& nastaveni, const TRozdeleni& rozdeleni,
                const std::string& souborStran) {
    std::vector<std::string> nazvyKraju;
    for (const TRegion& kraj : rozdeleni.Regiony)
        nazvyKraju.push_back(kraj.Nazev);
    ZapisSituaci(soubor, {rozdeleni.Nazev, 200, nastaveni.MinStrany, nastaveni.MinKoalice, souborStran}, rozdeleni,
                 VysledkyKraju(volby, rozdeleni.Nazev, nazvyKraju), volby.Strany.size());
}
