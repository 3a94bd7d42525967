#pragma once
// The computation behind "Spočti!": from the entered data and the rules to every party's seats in
// every region and in the whole country. It reads the election, changes nothing in it and shows
// nothing: it returns the result or an error.

#include "platforma/Losovani.h"
#include "platforma/Rozsirene.h"
#include "volby/Chyby.h"
#include "volby/Pravidla.h"
#include "volby/Vysledek.h"

#include <cstdint>
#include <optional>

class TKraj;
struct TPostup;
struct TVolby;

// Completes the regions' shares and votes, allots the seats to the regions as the method's row
// says, computes the national shares, decides who passes the thresholds and runs the method. On
// success `vysledek` holds the result; otherwise the error is returned and `vysledek` holds no
// result. `losovani` decides ties and goes on from its state. With `postup` the steps are recorded
// there too.
std::optional<TChyba> Spocti(const TVolby& volby, const TPravidla& pravidla, TLosovani& losovani,
                             TVysledek& vysledek, TPostup* postup = nullptr);

// The error when the division in force fixes its regions' seats and parliament's `mandatu` differ
// from their sum.
std::optional<TChyba> OverPevneMandaty(const TVolby& volby, int mandatu);

// The error for the first region whose entered shares add up to more than 100, as data entry
// sums them. Data entry refuses such shares, but a saved situation can hold them; the front ends
// check before they compute. The computation itself takes them, as the margins' trial elections
// may round their shares a unit of the last place past 100.
std::optional<TChyba> OverSouctyProcent(const TVolby& volby);

// The votes of a region from its turnout and voters, as the computation counts them; nullopt when
// they give no valid count. They do not depend on the shares.
std::optional<std::int32_t> HlasuKraje(const TKraj& kraj);

// The effective shares of region `k` into `procenta` and its votes into `hlasu`, as the computation
// and the projection of a poll take them; the error when a share falls outside 0 to 100 or the
// turnout and voters give no valid count of votes.
std::optional<TChyba> ProcentaAHlasyKraje(const TVolby& volby, int k, double* procenta, std::int32_t& hlasu);

// A list's share of the country as the computation forms it: the regions' votes times their shares
// summed in extended precision and kept as a double, then divided by the country's votes.
class TCelostatniPodil {
public:
    void Pricti(double hlasuKraje, double procenta) {
        soucet_ = SoucetSoucinuVRozsirenem(soucet_, hlasuKraje, procenta);
    }
    double Podil(double hlasu) const { return PodilVRozsirenem(soucet_, hlasu); }

private:
    double soucet_ = 0.0;
};
