#pragma once
// An election set up in memory for the tests of the seat allocation: the helpers fill in parties and
// regions. Every message box is recorded; a test names the boxes it expects, and any other box
// fails it.

#include "ZpravyJadra.h"
#include "platforma/Losovani.h"
#include "platforma/ZpravyZeScenare.h"
#include "volby/Model.h"
#include "volby/Pravidla.h"
#include "volby/Situace.h"
#include "volby/Vysledek.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class VolbyVPameti : public ::testing::Test {
protected:
    VolbyVPameti();
    void TearDown() override;

    // Expects the next recorded box to be this one.
    void OcekavejZpravu(const std::string& text, const std::string& titulek, int priznaky);

    // "Spočti!" on `v` with the test's generator and result.
    bool SpoctiVolby(TVolby& v, TZpravy& z, const AnsiString& textMandatu, const std::optional<TPrahy>& prahy,
                     int metoda);
    // The method `metoda` alone on the regions that PripravKraj made and the parties that
    // NastavPostupujici let pass, as the computation hands them to it; the seats are written back
    // into the election.
    bool SpoctiMetodou(int metoda);
    // The result as SpoctiMetodou hands it to the method, and the rules it runs under.
    TPravidla PripravVysledek(int metoda);
    // Writes the seats back into the election and shows the error; false after an error.
    bool Dokonci(const std::optional<TChyba>& chyba);

    std::unique_ptr<TVolby> volbyTestu = std::make_unique<TVolby>();
    TVolby& volby = *volbyTestu;
    TZpravyZeScenare zpravy;
    TLosovani losovani;
    std::unique_ptr<TVysledek> vysledekTestu = std::make_unique<TVysledek>();
    TVysledek& vysledek = *vysledekTestu;

private:
    std::size_t ocekavanych_ = 0;
};

// `pocet` parties named S0, S1, ...; the parties listed in `koalice` are coalitions (of two).
void NastavStrany(TVolby& volby, int pocet, const std::vector<int>& koalice = {});

struct TZadanyKraj {
    int volicu;
    double ucast;
    // Entered shares of parties 0, 1, ...; the other parties share the rest.
    std::vector<double> procenta;
};
// Regions 1, 2, ... as the user enters them; record 0 gets the sum of their voters.
void NastavKraje(TVolby& volby, const std::vector<TZadanyKraj>& kraje);

// Region `kraj` as the national computation hands it to a method: its votes, seats and the
// parties' effective shares.
void PripravKraj(TVolby& volby, int kraj, int hlasu, int mandatu, const std::vector<double>& procenta);
// The share for which a region of `hlasuKraje` votes gives a party exactly `hlasu` votes (100 × hlasu
// hundredths, as the quota methods count them).
double ProcentaHlasu(std::int32_t hlasuKraje, std::int64_t hlasu);
// Region `kraj` as the national computation hands it to a method, from the votes of parties 0, 1, ...
// (the region's votes are their sum).
void PripravKrajZHlasu(TVolby& volby, int kraj, int mandatu, const std::vector<std::int64_t>& hlasu);
// Sets Prosla of parties 0, 1, ... as listed.
void NastavPostupujici(TVolby& volby, const std::vector<bool>& prosla);

// Empties every record and the list of regions for the next case of a table.
void VynulujKraje(TVolby& volby);

// Fills the parties and regions from `semeno`: coalitions of any member count the party list can
// give, voters from a thousand to tens of millions, any turnout, and shares entered for some
// parties as the share entry allows (never above 100 in total), spread around each party's
// national strength.
void NahodneVolby(TVolby& volby, int pocetKraju, int pocetStran, std::uint32_t semeno);

// Mandaty of parties 0 to PocetStran - 1 in record `kraj`.
std::vector<int> Mandaty(const TVolby& volby, int kraj);
// Mandatu of records 1 to PocetKraju - 1.
std::vector<int> MandatuKraju(const TVolby& volby);
