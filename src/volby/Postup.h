#pragma once
// The steps of a computation, recorded when a front end asks for them: what every rule was given and
// what it decided, as numbers, so that the seats can be explained (and rebuilt) without the engines.
// A computation records nothing when it is given no recorder; with one it allocates freely.

#include "volby/Pravidla.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// Appends a step out of line and out of the hot code, so that a computation without steps keeps its
// code as it was: each recording there is one test of a pointer.
template <class T, class U> [[gnu::noinline, gnu::cold]] void Zapis(std::vector<T>& seznam, U&& hodnota) {
    seznam.push_back(std::forward<U>(hodnota));
}

// Where a draw decided between equal candidates.
enum class TKrokLosu : std::uint8_t {
    MandatKraje,             // a seat of a region's division
    VraceniVKraji,           // a seat given back in a region
    MandatDruhehoSkrutinia,  // a seat of the second scrutiny
    VraceniDruhehoSkrutinia, // a seat given back in the second scrutiny
    MandatKraji,             // a seat left over to a region (the law of 2021)
    MandatDoKraje,           // a list's second-scrutiny seat sent to a region (the law of 2021)
    ZbylyMandatCelostatne,   // a seat left after the whole quotas of the one national district
    VraceniCelostatne,       // a seat given back in the one national district
    MandatVyrovnani,         // a seat of the levelling tier's national apportionment
    VyrovnavaciMandat,       // a levelling seat placed in a district (the tied lists by district)
};

struct TLosPostupu {
    TKrokLosu Krok;
    int Zaznam;              // the region, or 0 for the national steps
    int Strana;              // the list whose seat went to a region (MandatDoKraje), -1 otherwise
    std::vector<int> Shodni; // the tied lists, or regions where regions were drawn
    int Vitez;
    // The draw decided who got (or gave back) a seat; otherwise it only ordered those that all got one.
    bool Rozhodl;
};

// The seats of parliament to the regions.
struct TPostupKrajum {
    enum TJak : std::uint8_t {
        PodleHlasu, // by the votes: the quota and the remainders below
        Pevne,      // as the division fixes them
        Zadne,      // the whole country is one district: the regions get none
    };
    TJak Jak = PodleHlasu;
    bool Od2021 = false; // the quota rounded (the law of 2021), truncated otherwise
    std::int64_t Hlasu = 0;
    int Mandatu = 0;
    std::int64_t Kvota = 0;
    std::vector<std::int32_t> Celych; // by region (index 0 unused): whole quotas
    std::vector<std::int64_t> Zbytek; // by region: the remainder after them
    std::vector<int> ZbyleMandaty;    // the regions that got the seats left over, in turn
    struct TPresun {
        int Darce; // the region with the smallest remainder above the minimum
        int Kraj;  // the region raised to the minimum
    };
    std::vector<TPresun> Minimum;
    std::vector<std::int32_t> Prideleno; // by region: the seats allotted
};

// The thresholds in one region, when they apply in each region: lowered there alone.
struct TPrahyKraje {
    std::vector<TPrahy> Kola;  // the thresholds of each round in the region; the last one applied
    std::vector<double> Podil; // by list: its share of the region's valid votes in percent
    // By list: the threshold of its kind in the last round, an exempt list's too (reaching it counts
    // among the two lists that stop the lowering).
    std::vector<double> Prah;
    std::vector<bool> Prosla;
};

struct TPostupPrahu {
    TPrahy Zadane{0, 0};
    std::vector<TPrahy> Kola;  // the thresholds of each round; the last one applied
    std::vector<double> Podil; // by list: the national share in percent
    std::vector<double> Prah;  // by list: the threshold that applied to it in the last round
    std::vector<bool> Prosla;
    std::vector<bool> BezPrahu; // by list: exempt from the thresholds
    // By list: 1 for a party, a coalition's parties (at least 2), which choose its threshold.
    std::vector<int> Clenu;
    // With the threshold in each region: by region (index 0 unused); empty otherwise.
    std::vector<TPrahyKraje> VKrajich;
};

// A list's whole quotas and remainder: in a region, or of its summed remainders nationally.
struct TRadekKvoty {
    int Strana;
    std::int64_t Hlasu; // its votes (in hundredths where the quota is)
    std::int32_t Celych;
    std::int64_t Zbytek;
};

// A seat given back because the whole quotas exceeded the seats.
struct TVraceni {
    int Strana;
    std::int64_t Zbytek; // its remainder when it gave the seat back: the smallest
    int Prebyva;         // how many seats the whole quotas still exceeded the seats by
    bool Losem;
};

// A seat of a divisor method: the list and the quotient that won it.
struct TMandatPodilem {
    int Strana;
    double Podil;
};

struct TPostupKraje {
    int Kraj = 0;
    int Mandatu = 0; // the seats divided in the region
    std::int32_t Hlasu = 0;

    // Divisor methods: the quotients (shares in percent ÷ divisor) of the passing lists for every
    // divisor in use, the order the seats went and the first quotient that got none.
    std::vector<double> Delitele;
    std::vector<int> Strany;                 // the rows of the table
    std::vector<std::vector<double>> Podily; // [row][divisor]
    std::vector<TMandatPodilem> Poradi;
    TMandatPodilem PrvniNevitezny{-1, 0.0};

    // Quota methods.
    bool Setiny = false; // votes in hundredths (the quota methods before 2021)
    int Delitel = 0;     // seats + the method's addition
    std::int64_t HlasuPostupujicich = 0;
    double PresnaKvota = 0.0;
    std::int64_t Kvota = 0;
    std::vector<TRadekKvoty> Radky;
    std::vector<TVraceni> Vraceno;

    bool Delitelsky() const { return !Delitele.empty(); }
};

// A list's second-scrutiny seats sent to the regions of its largest remainders (the law of 2021).
struct TPrikazani {
    int Strana;
    struct TZbytekKraje {
        int Kraj;
        std::int64_t Zbytek;
    };
    std::vector<TZbytekKraje> Poradi; // every region, the largest remainder first
    std::vector<int> Kraje;           // where its seats went, in turn
};

struct TPostupDruhehoSkrutinia {
    bool Probehlo = false;
    bool Setiny = false;
    int Volnych = 0;
    int Delitel = 0; // open seats + the method's addition
    std::int64_t SoucetZbytku = 0;
    std::int64_t Kvota = 0;
    std::vector<TRadekKvoty> Radky; // Hlasu: the list's summed remainders
    std::vector<int> ZbyleMandaty;  // the lists that won the seats left, in turn
    std::vector<TVraceni> Vraceno;
    std::vector<TPrikazani> Prikazani;

    // The division's quota: the sum ÷ the divisor, in hundredths of votes when `setiny`.
    void Zahaj(bool setiny, int volnych, int delitel, std::int64_t soucetZbytku, std::int64_t kvota) {
        Probehlo = true;
        Setiny = setiny;
        Volnych = volnych;
        Delitel = delitel;
        SoucetZbytku = soucetZbytku;
        Kvota = kvota;
    }
};

// A round of the levelling tier's national apportionment.
struct TKoloVyrovnani {
    int Mandatu = 0;           // the seats apportioned
    std::vector<int> Strany;   // the lists taking part in the round
    std::vector<int> Podil;    // by list of the round: its share of the seats
    std::vector<int> Odlozene; // the lists set aside after it: their district seats exceed their share
};

// A list's levelling seat compared in a district: its votes there ÷ (2 × its district seats there + 1)
// over the district's votes per district seat.
struct TPodilVyrovnani {
    int Strana;
    int Kraj;
    double Podil;
};

// A levelling seat placed: the winner and every quotient it was compared with.
struct TUmisteniVyrovnavaciho {
    TPodilVyrovnani Vitez;
    std::vector<TPodilVyrovnani> Porovnano; // the others compared, the highest first
    bool Losem = false;
};

struct TPostupVyrovnani {
    bool Probehlo = false;
    std::optional<double> Prah;     // nullopt: the lists that passed the thresholds take part
    std::vector<bool> Vyrovnava;    // by list: takes part
    std::vector<int> Obvodnich;     // by list: its district seats in the whole country
    std::vector<int> Vyrovnavacich; // by list: its levelling seats
    std::vector<TKoloVyrovnani> Kola;
    std::vector<TUmisteniVyrovnavaciho> Umisteni;
};

struct TPostup {
    std::vector<std::int32_t> HlasuKraju; // by region (index 0: the country)
    TPostupKrajum Krajum;
    TPostupPrahu Prahy;
    std::vector<TPostupKraje> Kraje; // in the order the regions were divided
    TPostupDruhehoSkrutinia Druhe;
    TPostupVyrovnani Vyrovnani;
    std::vector<TLosPostupu> Losy;

    void Vynuluj() { *this = TPostup(); }
    [[gnu::cold]] TPostupKraje& NovyKraj(int kraj, int mandatu, std::int32_t hlasu);
    const TPostupKraje* Kraj(int kraj) const {
        for (const TPostupKraje& p : Kraje)
            if (p.Kraj == kraj) return &p;
        return nullptr;
    }
    [[gnu::cold]] void ZapisLos(TKrokLosu krok, int zaznam, int strana, const int* shodni, int shodnych,
                                int vitez, bool rozhodl);
};
