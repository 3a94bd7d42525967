#include "volby/KvotoveMetody.h"

#include "volby/Postup.h"
#include "volby/VyberStrany.h"

#include <cmath>
#include <limits>

namespace {
// Starting value of the searches for the party that gives a seat back. Any remainder beats it: a
// fixed bound such as 9,999,999 would refuse regions of a million votes, whose remainders in
// hundredths of a vote run into tens of millions, and it changes no result below it.
constexpr std::int64_t NejmensiZbytek = std::numeric_limits<std::int64_t>::max();

using TVyberZbytku = TVyberStrany<std::int64_t, std::int64_t>;

// The quota of a region and each passing list's whole quotas and remainder, as the steps show them.
// The quota's numbers are formed again as the region's division formed them, so that they need not
// be kept through it.
[[gnu::cold]] void ZapisKvotuKraje(TVypocet& c, int k, int plusMandatu, std::int64_t kvota,
                                   const std::int64_t* zbytek) {
    const TVysledekKraje& kraj = c.Vysledek.Kraje[k];
    const bool* prosla = c.Vysledek.ProslaV(k);
    double procentPostupujicich = 0.0;
    for (int j = 0; j < c.Volby.PocetStran; ++j)
        if (prosla[j])
            procentPostupujicich =
                static_cast<double>(static_cast<TRozsirene>(kraj.Procenta[j]) + procentPostupujicich);
    const int delitel = kraj.Mandatu + plusMandatu;
    const double presnaKvota =
        static_cast<double>(static_cast<TRozsirene>(kraj.Hlasu) * procentPostupujicich / delitel);
    TPostupKraje& p = c.Postup->NovyKraj(k, kraj.Mandatu, kraj.Hlasu);
    p.Setiny = true;
    p.Delitel = delitel;
    p.HlasuPostupujicich = SetinyHlasu(kraj.Hlasu, procentPostupujicich);
    p.PresnaKvota = presnaKvota;
    p.Kvota = kvota;
    for (int j = 0; j < c.Volby.PocetStran; ++j)
        if (prosla[j])
            p.Radky.push_back({j, SetinyHlasu(kraj.Hlasu, kraj.Procenta[j]), kraj.Mandaty[j], zbytek[j]});
}

// The second scrutiny's quota and each passing list's whole quotas and remainder.
[[gnu::cold]] void ZapisDruheSkrutinium(TVypocet& c, int volnych, int delitel, std::int64_t soucetZbytku,
                                        std::int64_t kvota, const std::int64_t* zbytky,
                                        const std::int64_t* zbytek) {
    TPostupDruhehoSkrutinia& p = c.Postup->Druhe;
    p.Zahaj(true, volnych, delitel, soucetZbytku, kvota);
    for (int j = 0; j < c.Volby.PocetStran; ++j)
        if (c.Vysledek.Prosla[j])
            p.Radky.push_back({j, zbytky[j], static_cast<std::int32_t>(zbytky[j] / kvota), zbytek[j]});
}
} // namespace

std::int64_t ZaokrouhliKvotu(double x) {
    const double dolu = std::floor(x);
    const double nahoru = std::ceil(x);
    const double kHorni = nahoru - x;
    return static_cast<std::int64_t>(x - dolu > kHorni ? nahoru : dolu);
}

std::optional<TChyba> TKvotovyMotor::Spocti(TVypocet& c) const {
    TZbytkyStran zbytky;
    return Spocti(c, zbytky);
}

std::optional<TChyba> TKvotovyMotor::Spocti(TVypocet& c, TZbytkyStran& zbytky) const {
    TVysledekKraje* kraje = c.Vysledek.Kraje;
    const int stran = c.Volby.PocetStran;
    for (int j = 0; j < stran; ++j)
        zbytky[j] = 0;
    int rozdano = 0;
    for (int k = 1; k < c.Volby.PocetKraju; ++k) {
        if (auto chyba = SpoctiKraj(c, k, zbytky)) return chyba;
        for (int j = 0; j < stran; ++j) {
            kraje[0].Mandaty[j] += kraje[k].Mandaty[j];
            rozdano += kraje[k].Mandaty[j];
        }
    }
    const int volnych = kraje[0].Mandatu - rozdano;
    if (volnych <= 0) return std::nullopt;
    return DruheSkrutinium(c, zbytky, volnych);
}

// Under the law of 1995 (§ 50 of Act No. 247/1995 Coll. in its first version) the quota of a region
// was the passing lists' votes ÷ (seats + 1), the Droop row of the method table.
std::optional<TChyba> TKvotovyMotor::SpoctiKraj(TVypocet& c, int k, TZbytkyStran& zbytky) const {
    TVysledekKraje& kraj = c.Vysledek.Kraje[k];
    const int stran = c.Volby.PocetStran;
    const bool* prosla = c.Vysledek.ProslaV(k);
    // Only the votes of the passing parties make up the quota.
    double procentPostupujicich = 0.0;
    for (int j = 0; j < stran; ++j)
        if (prosla[j])
            procentPostupujicich =
                static_cast<double>(static_cast<TRozsirene>(kraj.Procenta[j]) + procentPostupujicich);
    const double presnaKvota = static_cast<double>(static_cast<TRozsirene>(kraj.Hlasu) *
                                                   procentPostupujicich / (kraj.Mandatu + PlusMandatu));
    const std::int64_t kvota = ZaokrouhliKvotu(presnaKvota);
    if (kvota <= 0)
        return TChyba{.Kod = TKodChyby::NulovaKvotaKraje,
                      .Kraj = OznaceniKraje(c.Volby.Kraje[k]),
                      .A = presnaKvota * (kraj.Mandatu + PlusMandatu) >= 100.0};

    kraj.Kvota = kvota;
    // Votes are counted in hundredths.
    std::int64_t zbytek[MaxStran];
    int rozdano = 0;
    for (int j = 0; j < stran; ++j) {
        zbytek[j] = 0;
        if (!prosla[j]) continue;
        const std::int64_t hlasu = SetinyHlasu(kraj.Hlasu, kraj.Procenta[j]);
        kraj.Mandaty[j] = static_cast<std::int32_t>(hlasu / kvota);
        rozdano += kraj.Mandaty[j];
        zbytek[j] = hlasu % kvota;
    }
    if (c.Postup) [[unlikely]]
        ZapisKvotuKraje(c, k, PlusMandatu, kvota, zbytek);

    // A quota below votes / seats gives seats too many: up to PlusMandatu, and more where the
    // quota was rounded down. The smallest remainders give them back, on equal remainders the
    // smaller share.
    while (rozdano > kraj.Mandatu) {
        TVyberStrany<std::int64_t, double> vyber(TVyberStrany<std::int64_t, double>::VyhravaMensi,
                                                 NejmensiZbytek, 0.0);
        for (int j = 0; j < stran; ++j)
            if (prosla[j] && kraj.Mandaty[j] > 0) vyber.Zvaz(j, zbytek[j], kraj.Procenta[j]);
        const int b = vyber.Vitez(c, k, true, rozdano - kraj.Mandatu);
        if (c.Postup) [[unlikely]]
            Zapis(c.Postup->Kraje.back().Vraceno,
                  TVraceni{b, zbytek[b], rozdano - kraj.Mandatu, vyber.Shodnych() > 1});
        --kraj.Mandaty[b];
        zbytek[b] += kvota;
        --rozdano;
    }

    for (int j = 0; j < stran; ++j)
        zbytky[j] += zbytek[j];
    return std::nullopt;
}

// § 51 of Act No. 247/1995 Coll. in its first version: the remainders summed nationally, their
// quota ÷ (open seats + 1) and the largest remainders. Which region's candidates took these seats was
// not decided by votes, so they count only nationally.
std::optional<TChyba> TKvotovyMotor::DruheSkrutinium(TVypocet& c, const TZbytkyStran& zbytky,
                                                     int volnych) const {
    int* celkem = c.Vysledek.Kraje[0].Mandaty;
    std::int32_t* druhych = c.Vysledek.Druhych;
    const int stran = c.Volby.PocetStran;
    const bool* prosla = c.Vysledek.Prosla;
    std::int64_t soucetZbytku = 0;
    std::int64_t zbytek[MaxStran];
    // Parties that won a seat by the second quota; only they give seats back, also after they gave one.
    bool ziskala[MaxStran];
    for (int j = 0; j < stran; ++j) {
        if (prosla[j]) soucetZbytku += zbytky[j];
        zbytek[j] = 0;
        ziskala[j] = false;
    }
    const int otevreno = volnych;
    const std::int64_t kvota = soucetZbytku / (PlusMandatu + volnych);
    if (kvota <= 0) return TChyba{.Kod = TKodChyby::NulovaKvotaDruhehoSkrutinia, .A = volnych};
    c.Vysledek.Kraje[0].Kvota = kvota;

    for (int j = 0; j < stran; ++j) {
        if (!prosla[j]) continue;
        const auto mandatu = static_cast<int>(zbytky[j] / kvota);
        if (mandatu > 0) ziskala[j] = true;
        volnych -= mandatu;
        celkem[j] += mandatu;
        druhych[j] = mandatu;
        zbytek[j] = zbytky[j] % kvota;
    }
    if (c.Postup) [[unlikely]]
        ZapisDruheSkrutinium(c, otevreno, PlusMandatu + otevreno, soucetZbytku, kvota, zbytky, zbytek);

    while (volnych > 0) {
        // Parties that did not pass have nothing left over and so cannot win here.
        TVyberZbytku vyber(TVyberZbytku::VyhravaVetsi, -1, 0);
        for (int j = 0; j < stran; ++j)
            vyber.Zvaz(j, zbytek[j], zbytky[j]);
        const int b = vyber.Vitez(c, 0, false, volnych);
        if (c.Postup) [[unlikely]]
            Zapis(c.Postup->Druhe.ZbyleMandaty, b);
        ++celkem[b];
        ++druhych[b];
        zbytek[b] = 0;
        --volnych;
    }
    // The whole second quotas can exceed the open seats by up to PlusMandatu, and by more where the
    // regions' quotas left large remainders; the smallest remainders give them back.
    while (volnych < 0) {
        TVyberZbytku vyber(TVyberZbytku::VyhravaMensi, NejmensiZbytek, 0);
        for (int j = 0; j < stran; ++j)
            if (ziskala[j] && celkem[j] > 0) vyber.Zvaz(j, zbytek[j], zbytky[j]);
        const int b = vyber.Vitez(c, 0, true, -volnych);
        if (c.Postup) [[unlikely]]
            Zapis(c.Postup->Druhe.Vraceno, TVraceni{b, zbytek[b], -volnych, vyber.Shodnych() > 1});
        --celkem[b];
        --druhych[b];
        zbytek[b] += kvota;
        ++volnych;
    }
    return std::nullopt;
}
