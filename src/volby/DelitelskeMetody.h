#pragma once
// The divisor methods: in every region the seats go one by one to the highest quotient of a
// party's share and its next divisor. The four methods differ only in their table of divisors.

#include "volby/ScitaciMetoda.h"

constexpr int PocetDelitelu = 500;

// d'Hondt: 1, 2, 3, ... The other three fill their own series into Delitele.
class TMetodaDHondt : public TScitaciMetoda {
public:
    TMetodaDHondt();
    bool Spocti() override;
    bool SpoctiKraj(TKraj* kraj) override;

    // The divisor of a party's share while it holds `mandatu` seats in the region. Beyond the
    // table the series goes on with its last step (n + 1, 2n + 1), since a region can have up to
    // 999 seats.
    double Delitel(int mandatu) const;

    // Delitele[n]: the divisor while the party holds n seats in the region.
    double Delitele[PocetDelitelu];

protected:
    // Fills Delitele with prvni, then krok × n + 1 for n = 1, 2, ...
    void NaplnDelitele(double prvni, int krok);
};

// d'Hondt with the first divisor 1.42.
class TMetodaModDHondt : public TMetodaDHondt {
public:
    TMetodaModDHondt();
};

// Sainte-Laguë: 1, 3, 5, ...
class TMetodaSainteLague : public TMetodaDHondt {
public:
    TMetodaSainteLague();
};

// Sainte-Laguë with the first divisor 1.42.
class TMetodaModSainteLague : public TMetodaDHondt {
public:
    TMetodaModSainteLague();
};
