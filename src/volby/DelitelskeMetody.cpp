#include "volby/DelitelskeMetody.h"

#include "platforma/Rozsirene.h"
#include "volby/ChybyVypoctu.h"
#include "volby/VyberStrany.h"

bool TDelitelskyMotor::Spocti(TVolby& volby, TZpravy& zpravy) const {
    for (int i = 1; i < volby.PocetKraju; ++i) {
        TKraj& kraj = volby.Kraje[i];
        if (!SpoctiKraj(volby, kraj, zpravy)) return false;
        for (int j = 0; j < volby.PocetStran; ++j)
            volby.Kraje[0].Vysledky[j].Mandaty += kraj.Vysledky[j].Mandaty;
    }
    return true;
}

bool TDelitelskyMotor::SpoctiKraj(TVolby& volby, TKraj& kraj, TZpravy& zpravy) const {
    TStranaVKraji* vysledky = kraj.Vysledky;
    // The quotients are divided in extended precision and kept as doubles; the winner is chosen by
    // exact comparison of the kept values.
    double podil[MaxStran];
    for (int j = 0; j < volby.PocetStran; ++j) {
        podil[j] = static_cast<double>(static_cast<TRozsirene>(vysledky[j].Procenta) / Delitel(0));
        vysledky[j].Mandaty = 0;
    }
    for (int kolo = 0; kolo < kraj.Mandatu; ++kolo) {
        // On equal quotients the party that already holds more seats here wins.
        TVyberStrany<double, int> vyber(TVyberStrany<double, int>::VyhravaVetsi, 0.0, 0);
        for (int j = 0; j < volby.PocetStran; ++j)
            if (volby.Strany[j].Prosla) vyber.Zvaz(j, podil[j], vysledky[j].Mandaty);
        if (!vyber.Nalezena()) return ChybaProgramu(zpravy, "Chyba při počítání maxima.");
        const int b = vyber.Vitez(volby, kraj.Cislo, false, kraj.Mandatu - kolo);
        ++vysledky[b].Mandaty;
        podil[b] = static_cast<double>(static_cast<TRozsirene>(vysledky[b].Procenta) /
                                       Delitel(vysledky[b].Mandaty));
    }
    return true;
}
