#include "Volby2017.h"

#include "TextDat.h"

#include "platforma/Cisla.h"
#include "platforma/TIniFile.h"
#include "volby/Model.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

std::int32_t HlasuPriUcasti(double ucast, std::int32_t volicu) {
    return static_cast<std::int32_t>((0.01L * ucast) * volicu);
}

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
        nahoru = std::nextafter(nahoru, std::numeric_limits<double>::infinity());
        dolu = std::nextafter(dolu, -std::numeric_limits<double>::infinity());
    }
    throw std::runtime_error("žádná účast nedá " + std::to_string(platnychHlasu) + " hlasů z " +
                             std::to_string(volicu) + " voličů");
}

namespace {

// The value a number has after it was written with 15 digits and read again.
double Po15Cislicich(double cislo) { return *CtiCislo(FloatToStr(cislo, ','), ','); }

// The parties' shares as they will be read from the file. Rounding can make them add up to a hair
// over 100 in the order the window adds them, and the window would then refuse to take any of
// them again; the largest share gives up its last digits until the sum is 100 or less.
std::vector<double> ProcentaZaznamu(const std::vector<int>& hlasuStran, int platnychHlasu) {
    std::vector<double> procenta;
    for (int hlasu : hlasuStran) procenta.push_back(Po15Cislicich(100.0 * hlasu / platnychHlasu));
    auto soucet = [&] {
        double s = 0.0;
        for (double p : procenta) s = PrictiProcenta(s, p);
        return s;
    };
    while (soucet() > 100.0) {
        double& nejvetsi = *std::max_element(procenta.begin(), procenta.end());
        nejvetsi = Po15Cislicich(nejvetsi - std::pow(10.0, std::floor(std::log10(nejvetsi)) - 14));
    }
    return procenta;
}

void ZapisZaznam(TIniFile& ini, int zaznam, double ucast, const std::vector<int>& hlasuStran,
                 int platnychHlasu) {
    const AnsiString sekce = IntToStr(zaznam);
    ini.WriteFloat(sekce, AnsiString::Ascii("Ucast"), ucast, ',');
    const std::vector<double> procenta = ProcentaZaznamu(hlasuStran, platnychHlasu);
    for (std::size_t p = 0; p < procenta.size(); ++p)
        ini.WriteFloat(sekce, IntToStr(static_cast<long long>(p)), procenta[p], ',');
}

} // namespace

void ZapisVolby2017(const std::filesystem::path& soubor, const TVolby2017& volby, const TRozdeleni& kraje14,
                    const std::string& souborStran) {
    TIniFile ini = NovySoubor(soubor);
    const AnsiString rozdeleni = AnsiString::Ascii("Rozdeleni");
    ini.WriteString(rozdeleni, AnsiString::Ascii("Nazev"), Text1250(kraje14.Nazev));
    ini.WriteString(rozdeleni, AnsiString::Ascii("Poslancu"), AnsiString::Ascii("200"));
    ini.WriteInteger(rozdeleni, AnsiString::Ascii("MinStrany"), 2);  // "5"
    ini.WriteInteger(rozdeleni, AnsiString::Ascii("MinKoalice"), 4); // "10"
    ini.WriteString(rozdeleni, AnsiString::Ascii("Strany"), Text1250(souborStran));

    // The whole country: the turnout that the computation will show for it, and the national
    // shares, so that the opened file shows the real result before anything is computed.
    std::vector<int> hlasuRepubliky(volby.Strany.size(), 0);
    std::int32_t platnychRepubliky = 0, volicuRepubliky = 0;
    for (const TRegion& kraj : kraje14.Regiony) {
        const TVolbyVKraji& vysledky = volby.VKraji(kraj.Nazev);
        platnychRepubliky += vysledky.PlatnychHlasu;
        volicuRepubliky += kraj.Volicu;
        for (std::size_t p = 0; p < hlasuRepubliky.size(); ++p)
            hlasuRepubliky[p] += vysledky.Hlasu[p];
    }
    const double ucastRepubliky =
        static_cast<double>(static_cast<long double>(100 * platnychRepubliky) / volicuRepubliky);
    ZapisZaznam(ini, 0, ucastRepubliky, hlasuRepubliky, platnychRepubliky);

    for (std::size_t k = 0; k < kraje14.Regiony.size(); ++k) {
        const TRegion& kraj = kraje14.Regiony[k];
        const TVolbyVKraji& vysledky = volby.VKraji(kraj.Nazev);
        ZapisZaznam(ini, static_cast<int>(k + 1), UcastProHlasy(vysledky.PlatnychHlasu, kraj.Volicu),
                    vysledky.Hlasu, vysledky.PlatnychHlasu);
    }
    ini.UpdateFile();
}
