/*
 * Builds elections in memory for the tests and runs either the whole computation or one counting
 * method on them. A test of a single method first fills the regions, then the parties that pass;
 * the fixture copies these into the result, calls the method through its table and writes the
 * seats back into the election. Message boxes collect in one list, which a test consumes in order
 * and which the teardown checks for leftovers. Record 0 stands for the whole country, so regions
 * start at 1.
 */
#include "VolbyVPameti.h"

#include "volby/NacitaniDat.h"
#include "volby/Pruzkum.h"
#include "volby/ScitaciMetoda.h"
#include "volby/Vypocet.h"

#include <algorithm>
#include <cmath>
#include <random>

// A fixed seed keeps the lots the same in every run.
VolbyVPameti::VolbyVPameti() { losovani.Randomize(0); }

bool VolbyVPameti::SpoctiVolby(TVolby& v, TZpravy& z, const AnsiString& textMandatu,
                               const std::optional<TPrahy>& prahy, int metoda) {
    // Without the leading colons the name would find this member instead of the free function.
    return ::SpoctiVolby(v, z, textMandatu, prahy, metoda, losovani, vysledek);
}

// The total of seats comes from record 0, where PripravKraj has summed them, so all regions must
// be prepared before this call. Thresholds keep their defaults, since Prosla is copied ready-made.
TPravidla VolbyVPameti::PripravVysledek(int metoda) {
    vysledek.Vynuluj(volby.PocetKraju, volby.PocetStran);
    for (int k = 0; k < volby.PocetKraju; ++k) {
        TVysledekKraje& kraj = vysledek.Kraje[k];
        kraj.Hlasu = volby.Kraje[k].Hlasu;
        kraj.Mandatu = volby.Kraje[k].Mandatu;
        kraj.Prideleno = volby.Kraje[k].Prideleno;
        for (int j = 0; j < volby.PocetStran; ++j)
            kraj.Procenta[j] = volby.Kraje[k].Vysledky[j].Procenta;
    }
    for (int j = 0; j < volby.PocetStran; ++j)
        vysledek.Prosla[j] = volby.Strany[j].Prosla;
    TPravidla pravidla;
    pravidla.Mandatu = volby.Kraje[0].Mandatu;
    pravidla.Metoda = metoda;
    return pravidla;
}

// The result is written back even after an error, and the box shown then must be expected by the
// test or TearDown fails it.
bool VolbyVPameti::Dokonci(const std::optional<TChyba>& chyba) {
    ZapisVysledek(volby, vysledek);
    if (chyba) Ukaz(zpravy, Oznameni(*chyba));
    return !chyba;
}

bool VolbyVPameti::SpoctiMetodou(int metoda) {
    const TPravidla pravidla = PripravVysledek(metoda);
    TVypocet c{volby, pravidla, losovani, vysledek};
    return Dokonci(Metody[metoda].Spocti(c));
}

void VolbyVPameti::TearDown() {
    // Starts after the boxes already matched by OcekavejZpravu.
    for (std::size_t i = ocekavanych_; i < zpravy.zobrazene.size(); ++i)
        ADD_FAILURE() << "Nečekaná zpráva: " << zpravy.zobrazene[i].titulek << ": "
                      << zpravy.zobrazene[i].text;
}

void VolbyVPameti::OcekavejZpravu(const std::string& text, const std::string& titulek, int priznaky) {
    // Stops before indexing past the recorded boxes; the assertion leaves only this function, not
    // the test.
    ASSERT_LT(ocekavanych_, zpravy.zobrazene.size()) << "Chybí zpráva: " << text;
    const TZpravyZeScenare::Zprava& zprava = zpravy.zobrazene[ocekavanych_++];
    EXPECT_EQ(zprava.text, text);
    EXPECT_EQ(zprava.titulek, titulek);
    EXPECT_EQ(zprava.priznaky, priznaky);
}

void NastavStrany(TVolby& volby, int pocet, const std::vector<int>& koalice) {
    volby.PocetStran = pocet;
    for (int j = 0; j < pocet; ++j)
        volby.Strany[j].Zkratka = AnsiString::Ascii("S" + std::to_string(j));
    for (int j : koalice)
        volby.Strany[j].Koalice = true;
}

// Shares not listed keep their earlier state, while a listed 0.0 counts as entered.
void NastavKraje(TVolby& volby, const std::vector<TZadanyKraj>& kraje) {
    volby.PocetKraju = static_cast<int>(kraje.size()) + 1;
    volby.Kraje[0].Volicu = 0;
    for (int k = 1; k < volby.PocetKraju; ++k) {
        const TZadanyKraj& zadany = kraje[k - 1];
        volby.Kraje[k].Volicu = zadany.volicu;
        volby.Kraje[k].Ucast = zadany.ucast;
        for (std::size_t j = 0; j < zadany.procenta.size(); ++j) {
            volby.Kraje[k].Vysledky[j].ZadanaProcenta = zadany.procenta[j];
            volby.Kraje[k].Vysledky[j].JeZadana = true;
        }
        volby.Kraje[0].Volicu += zadany.volicu;
    }
}

// Seats are added to record 0, so regions of 5 and 7 seats make 12, and preparing the same region
// twice would count its seats twice.
void PripravKraj(TVolby& volby, int kraj, int hlasu, int mandatu, const std::vector<double>& procenta) {
    volby.PocetKraju = std::max(volby.PocetKraju, kraj + 1);
    volby.Kraje[kraj].Hlasu = hlasu;
    volby.Kraje[kraj].Mandatu = mandatu;
    volby.Kraje[kraj].Prideleno = mandatu;
    volby.Kraje[0].Mandatu += mandatu;
    for (std::size_t j = 0; j < procenta.size(); ++j)
        volby.Kraje[kraj].Vysledky[j].Procenta = procenta[j];
}

// Counts as the quota methods do, cutting the product to whole hundredths: 250 of 1000 votes give
// 25.0, hence 25000, while a product of 24999.99 would be cut to 24999 and lose a hundredth.
double ProcentaHlasu(std::int32_t hlasuKraje, std::int64_t hlasu) {
    const auto stotin = [&](double procenta) {
        return static_cast<std::int64_t>(static_cast<TRozsirene>(hlasuKraje) * procenta);
    };
    // The quotient can fall a hair short of the votes.
    double procenta = hlasu == 0 ? 0.0 : 100.0 * static_cast<double>(hlasu) / hlasuKraje;
    // Steps to the next larger double each time; aiming at 101 lets even a full 100 percent be
    // raised.
    while (stotin(procenta) < 100 * hlasu)
        procenta = std::nextafter(procenta, 101.0);
    return procenta;
}

// The votes are summed in 64 bits but passed on in 32, so their sum must fit there.
void PripravKrajZHlasu(TVolby& volby, int kraj, int mandatu, const std::vector<std::int64_t>& hlasu) {
    std::int64_t hlasuKraje = 0;
    for (const std::int64_t h : hlasu)
        hlasuKraje += h;
    std::vector<double> procenta;
    for (const std::int64_t h : hlasu)
        procenta.push_back(ProcentaHlasu(static_cast<std::int32_t>(hlasuKraje), h));
    PripravKraj(volby, kraj, static_cast<int>(hlasuKraje), mandatu, procenta);
}

void NastavPostupujici(TVolby& volby, const std::vector<bool>& prosla) {
    for (std::size_t j = 0; j < prosla.size(); ++j)
        volby.Strany[j].Prosla = prosla[j];
}

void VynulujKraje(TVolby& volby) {
    // Covers the whole array, so a shorter next case finds no remains beyond its regions.
    for (TKraj& kraj : volby.Kraje) {
        kraj.Vynuluj();
        kraj.Nazev = AnsiString();
        kraj.Hlasu = 0;
    }
    // PripravKraj only ever raises this count, so it must restart from zero.
    volby.PocetKraju = 0;
}

std::vector<int> Mandaty(const TVolby& volby, int kraj) {
    std::vector<int> mandaty;
    for (int j = 0; j < volby.PocetStran; ++j)
        mandaty.push_back(volby.Kraje[kraj].Vysledky[j].Mandaty);
    return mandaty;
}

// Record 0 is left out, so element 0 belongs to region 1.
std::vector<int> MandatuKraju(const TVolby& volby) {
    std::vector<int> mandatu;
    for (int k = 1; k < volby.PocetKraju; ++k)
        mandatu.push_back(volby.Kraje[k].Mandatu);
    return mandatu;
}

// All draws come from one generator in a fixed order, so a seed always gives the same election; an
// added or moved draw changes everything after it.
void NahodneVolby(TVolby& volby, int pocetKraju, int pocetStran, std::uint32_t semeno) {
    std::mt19937 nahoda(semeno);
    std::uniform_real_distribution<double> jednotka(0.0, 1.0);
    const auto setiny = [](double x) { return std::round(x * 100.0) / 100.0; };

    volby.PocetStran = pocetStran;
    std::vector<double> sila(pocetStran);
    const double podilKoalic = jednotka(nahoda) * 0.4;
    for (int j = 0; j < pocetStran; ++j) {
        // Replaces the whole party, so that BezPrahu set by an earlier case does not survive.
        volby.Strany[j] = TStrana{};
        volby.Strany[j].Koalice = jednotka(nahoda) < podilKoalic;
        // From -1 to 4: a coalition of 4 or more, and one that the list says has fewer than two.
        volby.Strany[j].ClenuKoalice =
            volby.Strany[j].Koalice ? static_cast<int>(jednotka(nahoda) * 6.0) - 1 : 0;
        // The cube favours small parties: a draw of 0.5 gives a strength of 7.5, not 30.
        sila[j] = std::pow(jednotka(nahoda), 3.0) * 60.0;
    }

    volby.PocetKraju = pocetKraju + 1;
    // The country's voters must stay within 32 bits.
    const double nejvicVolicu = std::min(5e7, 2147483647.0 / pocetKraju);
    const double podilZadanych = jednotka(nahoda);
    // Regions without votes stop the quota methods, so only some elections have them.
    const double podilPrazdnych = jednotka(nahoda) < 0.1 ? 0.1 : 0.0;
    volby.Kraje[0].Volicu = 0;
    for (int k = 1; k <= pocetKraju; ++k) {
        TKraj& kraj = volby.Kraje[k];
        kraj.VynulujVysledky();
        const bool prazdny = jednotka(nahoda) < podilPrazdnych;
        // Spreads sizes evenly by order of magnitude: with a limit of 50 million, a draw of 0.5
        // gives 223606 voters.
        kraj.Volicu =
            prazdny ? 0 : static_cast<int>(1000.0 * std::pow(nejvicVolicu / 1000.0, jednotka(nahoda)));
        const double ucast = jednotka(nahoda);
        // About one region in twenty gets full turnout.
        kraj.Ucast = prazdny ? 0.0 : ucast > 0.95 ? 100.0 : setiny(0.5 + ucast * 99.5);
        double soucet = 0.0;
        for (int j = 0; j < pocetStran; ++j) {
            if (jednotka(nahoda) >= podilZadanych) continue;
            const double procenta = setiny(sila[j] * (0.5 + jednotka(nahoda)));
            // A share that would pass 100 is skipped, yet a later one may fit: after 80, 25 is
            // left out and 15 still entered.
            if (soucet + procenta > 100.0) continue;
            soucet += procenta;
            kraj.Vysledky[j].ZadanaProcenta = procenta;
            kraj.Vysledky[j].JeZadana = true;
        }
        volby.Kraje[0].Volicu += kraj.Volicu;
    }
}
