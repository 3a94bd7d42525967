#include "volby/KvotoveMetody.h"

#include "platforma/Rozsirene.h"
#include "volby/ChybyVypoctu.h"
#include "volby/VyberStrany.h"

#include <cmath>
#include <limits>

namespace {
// Starting value of the searches for the party that gives a seat back. Any remainder beats it: a
// fixed bound such as 9,999,999 would refuse regions of a million votes, whose remainders in
// hundredths of a vote run into tens of millions, and it changes no result below it.
constexpr std::int64_t NejmensiZbytek = std::numeric_limits<std::int64_t>::max();

using TVyberZbytku = TVyberStrany<std::int64_t, std::int64_t>;
} // namespace

std::int64_t ZaokrouhliKvotu(double x) {
    const double dolu = std::floor(x);
    const double nahoru = std::ceil(x);
    const double kHorni = nahoru - x;
    return static_cast<std::int64_t>(x - dolu > kHorni ? nahoru : dolu);
}

bool TKvotovyMotor::Spocti(TVolby& volby, TZpravy& zpravy) const {
    TZbytkyStran zbytky;
    return Spocti(volby, zpravy, zbytky);
}

bool TKvotovyMotor::Spocti(TVolby& volby, TZpravy& zpravy, TZbytkyStran& zbytky) const {
    TStranaVKraji* celkem = volby.Kraje[0].Vysledky;
    for (int j = 0; j < volby.PocetStran; ++j)
        zbytky[j] = 0;
    int rozdano = 0;
    for (int i = 1; i < volby.PocetKraju; ++i) {
        TKraj& kraj = volby.Kraje[i];
        if (!SpoctiKraj(volby, kraj, zpravy, zbytky)) return false;
        for (int j = 0; j < volby.PocetStran; ++j) {
            celkem[j].Mandaty += kraj.Vysledky[j].Mandaty;
            rozdano += kraj.Vysledky[j].Mandaty;
        }
    }
    const int volnych = volby.Kraje[0].Mandatu - rozdano;
    return volnych <= 0 || DruheSkrutinium(volby, zpravy, zbytky, volnych);
}

bool TKvotovyMotor::SpoctiKraj(TVolby& volby, TKraj& kraj, TZpravy& zpravy, TZbytkyStran& zbytky) const {
    TStranaVKraji* vysledky = kraj.Vysledky;
    // Only the votes of the passing parties make up the quota.
    double procentPostupujicich = 0.0;
    for (int j = 0; j < volby.PocetStran; ++j)
        if (volby.Strany[j].Prosla)
            procentPostupujicich =
                static_cast<double>(static_cast<TRozsirene>(vysledky[j].Procenta) + procentPostupujicich);
    const double presnaKvota = static_cast<double>(static_cast<TRozsirene>(kraj.Hlasu) *
                                                   procentPostupujicich / (kraj.Mandatu + PlusMandatu));
    const std::int64_t kvota = ZaokrouhliKvotu(presnaKvota);
    if (kvota <= 0)
        return ChybaProgramu(zpravy, "Kvóta kraje " + OznaceniKraje(kraj) + " vyšla nulová: " +
                                         (presnaKvota * (kraj.Mandatu + PlusMandatu) >= 100.0
                                              ? "postupující strany v něm mají méně hlasů než kraj mandátů."
                                              : "postupující strany v něm nemají žádné hlasy."));

    // Votes are counted in hundredths.
    std::int64_t zbytek[MaxStran];
    int rozdano = 0;
    for (int j = 0; j < volby.PocetStran; ++j) {
        zbytek[j] = 0;
        if (!volby.Strany[j].Prosla) continue;
        const std::int64_t hlasu = SetinyHlasu(kraj, j);
        vysledky[j].Mandaty = static_cast<std::int32_t>(hlasu / kvota);
        rozdano += vysledky[j].Mandaty;
        zbytek[j] = hlasu % kvota;
    }

    // A quota below votes / seats can give up to PlusMandatu seats too many; the smallest
    // remainders give them back, on equal remainders the smaller share.
    while (rozdano > kraj.Mandatu) {
        if (rozdano - kraj.Mandatu > PlusMandatu)
            return ChybaProgramu(zpravy, "Příliš mnoho rozdaných mandátu v kraji.");
        TVyberStrany<std::int64_t, double> vyber(TVyberStrany<std::int64_t, double>::VyhravaMensi,
                                                 NejmensiZbytek, 0.0);
        for (int j = 0; j < volby.PocetStran; ++j)
            if (volby.Strany[j].Prosla && vysledky[j].Mandaty > 0) vyber.Zvaz(j, zbytek[j], vysledky[j].Procenta);
        if (!vyber.Nalezena()) return ChybaProgramu(zpravy, "Chyba při počítání minima.");
        const int b = vyber.Vitez(volby, kraj.Cislo, true, rozdano - kraj.Mandatu);
        --vysledky[b].Mandaty;
        zbytek[b] += kvota;
        --rozdano;
    }

    for (int j = 0; j < volby.PocetStran; ++j)
        zbytky[j] += zbytek[j];
    return true;
}

bool TKvotovyMotor::DruheSkrutinium(TVolby& volby, TZpravy& zpravy, const TZbytkyStran& zbytky, int volnych) const {
    TStranaVKraji* celkem = volby.Kraje[0].Vysledky;
    std::int64_t soucetZbytku = 0;
    std::int64_t zbytek[MaxStran];
    // Parties that won a seat by the second quota; only they give seats back.
    bool ziskala[MaxStran];
    for (int j = 0; j < volby.PocetStran; ++j) {
        if (volby.Strany[j].Prosla) soucetZbytku += zbytky[j];
        zbytek[j] = 0;
        ziskala[j] = false;
    }
    const std::int64_t kvota = soucetZbytku / (PlusMandatu + volnych);
    if (kvota <= 0) return NulovaKvotaDruhehoSkrutinia(zpravy, volnych);

    for (int j = 0; j < volby.PocetStran; ++j) {
        if (!volby.Strany[j].Prosla) continue;
        const auto mandatu = static_cast<int>(zbytky[j] / kvota);
        if (mandatu > 0) ziskala[j] = true;
        volnych -= mandatu;
        celkem[j].Mandaty += mandatu;
        zbytek[j] = zbytky[j] % kvota;
    }
    if (volnych < -PlusMandatu) return ChybaProgramu(zpravy, "Ve 2. skrutiniu se rozdano víc mandátů než je možné!");

    while (volnych > 0) {
        // Parties that did not pass have nothing left over and so cannot win here.
        TVyberZbytku vyber(TVyberZbytku::VyhravaVetsi, -1, 0);
        for (int j = 0; j < volby.PocetStran; ++j)
            vyber.Zvaz(j, zbytek[j], zbytky[j]);
        if (!vyber.Nalezena()) return ChybaProgramu(zpravy, "Nejde nalezt maximum při 2.skrutiniu");
        const int b = vyber.Vitez(volby, 0, false, volnych);
        ++celkem[b].Mandaty;
        zbytek[b] = 0;
        --volnych;
    }
    while (volnych < 0) {
        TVyberZbytku vyber(TVyberZbytku::VyhravaMensi, NejmensiZbytek, 0);
        for (int j = 0; j < volby.PocetStran; ++j)
            if (ziskala[j]) vyber.Zvaz(j, zbytek[j], zbytky[j]);
        if (!vyber.Nalezena()) return ChybaProgramu(zpravy, "Nejde nalezt minimum při 2.skrutiniu");
        const int b = vyber.Vitez(volby, 0, true, -volnych);
        --celkem[b].Mandaty;
        zbytek[b] += kvota;
        ++volnych;
    }
    return true;
}
