#pragma once
// The search for the party that wins a seat or gives one back. Candidates are offered in ascending
// party index with a pair of values; the best pair wins (compared by the first value, then by the
// second), and the parties that share the best pair are drawn among with the tie-break generator.

#include "volby/Model.h"
#include "volby/Postup.h"
#include "volby/VypocetMotoru.h"

#include <compare>
#include <utility>

// Pairs in the order of their <=>, for C++ libraries without it: by the first member, then the second.
template <class T> std::partial_ordering Porovnej(const T& a, const T& b) {
    return a <=> b;
}
template <class A, class B>
std::partial_ordering Porovnej(const std::pair<A, B>& a, const std::pair<A, B>& b) {
    const std::partial_ordering prvni = Porovnej(a.first, b.first);
    return prvni != 0 ? prvni : Porovnej(a.second, b.second);
}

template <class Prvni, class Druha> class TVyberStrany {
public:
    enum TSmer { VyhravaVetsi, VyhravaMensi };

    // The starting pair is the one a candidate has to beat; no candidate is the best yet.
    TVyberStrany(TSmer smer, Prvni prvni, Druha druha) : smer_(smer), nejlepsi_(prvni, druha) {}

    void Zvaz(int strana, Prvni prvni, Druha druha) {
        const std::pair<Prvni, Druha> hodnoty(prvni, druha);
        const std::partial_ordering poradi = Porovnej(hodnoty, nejlepsi_);
        const bool lepsi = smer_ == VyhravaVetsi ? poradi > 0 : poradi < 0;
        if (lepsi) {
            nejlepsi_ = hodnoty;
            strana_ = strana;
            pocetShodnych_ = 0;
        }
        // A candidate that only equals the starting pair joins the tie, but no best party exists
        // until one beats that pair, and that one clears the tie.
        if (lepsi || poradi == 0) shodne_[pocetShodnych_++] = strana;
    }

    bool Nalezena() const { return strana_ >= 0; }
    // How many parties share the best pair.
    int Shodnych() const { return pocetShodnych_; }

    // The winner: the best party, or a draw with the computation's generator among those that share
    // its pair. `mist` is how many seats are still to be won (or given back) in this search,
    // this one included: a party that wins one leaves the tie and the others stay tied, so when
    // there are as many seats as tied parties, every one of them gets a seat and the draw only
    // orders them. Only a draw that decides who gets a seat is recorded, as a seat of record
    // `zaznam` won (or given back) by lot. Only when Nalezena().
    int Vitez(TVypocet& c, int zaznam, bool vraceni, int mist) const {
        return Vitez(c, zaznam, vraceni, mist,
                     zaznam == 0
                         ? (vraceni ? TKrokLosu::VraceniDruhehoSkrutinia : TKrokLosu::MandatDruhehoSkrutinia)
                         : (vraceni ? TKrokLosu::VraceniVKraji : TKrokLosu::MandatKraje));
    }
    // The same, with the step the steps name the draw by.
    int Vitez(TVypocet& c, int zaznam, bool vraceni, int mist, TKrokLosu krok) const {
        if (pocetShodnych_ <= 1) return strana_;
        const int vitez = shodne_[c.Losovani.Vyber(pocetShodnych_)];
        if (mist < pocetShodnych_) c.Vysledek.ZapisLos(zaznam, vitez, pocetShodnych_, vraceni);
        if (c.Postup) [[unlikely]] {
            // The recorder gets a copy: handing out the search's own tie would keep the whole search
            // in memory on the path that records nothing.
            int shodni[MaxStran];
            for (int i = 0; i < pocetShodnych_; ++i)
                shodni[i] = shodne_[i];
            c.Postup->ZapisLos(krok, zaznam, -1, shodni, pocetShodnych_, vitez, mist < pocetShodnych_);
        }
        return vitez;
    }

private:
    TSmer smer_;
    std::pair<Prvni, Druha> nejlepsi_;
    int strana_ = -1;
    int shodne_[MaxStran];
    int pocetShodnych_ = 0;
};
