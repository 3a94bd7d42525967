#include "volby/DelitelskeMetody.h"

#include "volby/VyberStrany.h"

namespace {
// The first divisor of the modified methods.
constexpr double UpravenyPrvniDelitel = 1.42;
} // namespace

TMetodaDHondt::TMetodaDHondt() {
    NaplnDelitele(1.0, 1);
}

TMetodaModDHondt::TMetodaModDHondt() {
    NaplnDelitele(UpravenyPrvniDelitel, 1);
}

TMetodaSainteLague::TMetodaSainteLague() {
    NaplnDelitele(1.0, 2);
}

TMetodaModSainteLague::TMetodaModSainteLague() {
    NaplnDelitele(UpravenyPrvniDelitel, 2);
}

void TMetodaDHondt::NaplnDelitele(double prvni, int krok) {
    Delitele[0] = prvni;
    for (int n = 1; n < PocetDelitelu; ++n)
        Delitele[n] = krok * n + 1;
}

double TMetodaDHondt::Delitel(int mandatu) const {
    if (mandatu < PocetDelitelu) return Delitele[mandatu];
    const double krok = Delitele[PocetDelitelu - 1] - Delitele[PocetDelitelu - 2];
    return Delitele[PocetDelitelu - 1] + krok * (mandatu - (PocetDelitelu - 1));
}

bool TMetodaDHondt::Spocti() {
    for (int i = 1; i < PocetKraju; ++i) {
        TKraj* kraj = Kraje[i];
        if (!SpoctiKraj(kraj)) return false;
        for (int j = 0; j < PocetStran; ++j)
            Kraje[0]->Vysledky[j].Mandaty += kraj->Vysledky[j].Mandaty;
    }
    return true;
}

bool TMetodaDHondt::SpoctiKraj(TKraj* kraj) {
    TStranaVKraji* vysledky = kraj->Vysledky;
    // The quotients are divided in extended precision and kept as doubles; the winner is chosen by
    // exact comparison of the kept values.
    double podil[MaxStran];
    for (int j = 0; j < PocetStran; ++j) {
        podil[j] = static_cast<double>(static_cast<long double>(vysledky[j].Procenta) / Delitel(0));
        vysledky[j].Mandaty = 0;
    }
    for (int kolo = 0; kolo < kraj->Mandatu; ++kolo) {
        // On equal quotients the party that already holds more seats here wins.
        TVyberStrany<double, int> vyber(TVyberStrany<double, int>::VyhravaVetsi, 0.0, 0);
        for (int j = 0; j < PocetStran; ++j)
            if (Strany[j].Prosla) vyber.Zvaz(j, podil[j], vysledky[j].Mandaty);
        if (!vyber.Nalezena()) return ChybaProgramu("Chyba při počítání maxima.");
        const int b = vyber.Vitez(kraj->Cislo, false);
        ++vysledky[b].Mandaty;
        podil[b] = static_cast<double>(static_cast<long double>(vysledky[b].Procenta) /
                                       Delitel(vysledky[b].Mandaty));
    }
    return true;
}
