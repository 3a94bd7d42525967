#include "volby/MotorSR.h"

#include "volby/KvotoveMetody.h"
#include "volby/VyberStrany.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

using TVyberZbytku = TVyberStrany<std::int64_t, std::int64_t>;

// A remainder that has had its seat in this round of the seats left, or given one back.
constexpr std::int64_t Vyrazeny = -1;

// The quota and each passing list's votes, whole quotas and remainder: the steps show the one
// national division where the quota methods show their second scrutiny.
[[gnu::cold]] void ZapisKvotu(TVypocet& c, int mandatu, std::int64_t hlasuPostupujicich, std::int64_t kvota,
                              const std::int64_t* hlasu, const std::int64_t* zbytek) {
    TPostupDruhehoSkrutinia& p = c.Postup->Druhe;
    p.Zahaj(false, mandatu, mandatu + 1, hlasuPostupujicich, kvota);
    for (int j = 0; j < c.Volby.PocetStran; ++j)
        if (c.Vysledek.Prosla[j]) p.Radky.push_back({j, hlasu[j], c.Vysledek.Kraje[0].Mandaty[j], zbytek[j]});
}

} // namespace

std::optional<TChyba> TMotorSR::Spocti(TVypocet& c) const {
    TVysledek& v = c.Vysledek;
    const int stran = c.Volby.PocetStran;
    std::int32_t* mandaty = v.Kraje[0].Mandaty;
    const int mandatu = v.Kraje[0].Mandatu;

    std::int64_t hlasu[MaxStran];
    std::int64_t hlasuPostupujicich = 0;
    for (int j = 0; j < stran; ++j) {
        hlasu[j] = 0;
        for (int k = 1; k < c.Volby.PocetKraju; ++k)
            if (v.ProslaV(k)[j]) hlasu[j] += SetinyHlasu(v.Kraje[k].Hlasu, v.Kraje[k].Procenta[j]) / 100;
        hlasuPostupujicich += hlasu[j];
    }
    if (hlasuPostupujicich == 0) return TChyba{TKodChyby::PostupujiciBezHlasu};
    const std::int64_t kvota = (hlasuPostupujicich + mandatu) / (mandatu + 1);
    v.Kraje[0].Kvota = kvota;

    std::int64_t zbytek[MaxStran], puvodniZbytek[MaxStran];
    int rozdano = 0;
    for (int j = 0; j < stran; ++j) {
        zbytek[j] = puvodniZbytek[j] = Vyrazeny;
        if (!v.Prosla[j]) continue;
        mandaty[j] = static_cast<std::int32_t>(hlasu[j] / kvota);
        rozdano += mandaty[j];
        zbytek[j] = puvodniZbytek[j] = hlasu[j] % kvota;
    }
    if (c.Postup) [[unlikely]]
        ZapisKvotu(c, mandatu, hlasuPostupujicich, kvota, hlasu, zbytek);

    // Each list takes at most one seat a round; a country of fewer votes than seats needs more rounds.
    while (rozdano < mandatu) {
        TVyberZbytku vyber(TVyberZbytku::VyhravaVetsi, Vyrazeny, 0);
        for (int j = 0; j < stran; ++j)
            if (zbytek[j] != Vyrazeny) vyber.Zvaz(j, zbytek[j], hlasu[j]);
        if (!vyber.Nalezena()) {
            std::copy(puvodniZbytek, puvodniZbytek + stran, zbytek);
            continue;
        }
        const int b = vyber.Vitez(c, 0, false, mandatu - rozdano, TKrokLosu::ZbylyMandatCelostatne);
        if (c.Postup) [[unlikely]]
            Zapis(c.Postup->Druhe.ZbyleMandaty, b);
        ++mandaty[b];
        zbytek[b] = Vyrazeny;
        ++rozdano;
    }
    // The quota rounded up lets the whole quotas exceed the seats by one at most.
    for (int j = 0; j < stran; ++j)
        zbytek[j] = mandaty[j] > 0 ? puvodniZbytek[j] : Vyrazeny;
    while (rozdano > mandatu) {
        constexpr std::int64_t Nejvic = std::numeric_limits<std::int64_t>::max();
        TVyberZbytku vyber(TVyberZbytku::VyhravaMensi, Nejvic, Nejvic);
        for (int j = 0; j < stran; ++j)
            if (zbytek[j] != Vyrazeny) vyber.Zvaz(j, zbytek[j], hlasu[j]);
        const int b = vyber.Vitez(c, 0, true, rozdano - mandatu, TKrokLosu::VraceniCelostatne);
        if (c.Postup) [[unlikely]]
            Zapis(c.Postup->Druhe.Vraceno, TVraceni{b, zbytek[b], rozdano - mandatu, vyber.Shodnych() > 1});
        --mandaty[b];
        zbytek[b] = Vyrazeny;
        --rozdano;
    }
    // A division of one region is the country itself, and its region elects every seat.
    if (c.Volby.PocetKraju == 2) std::copy(mandaty, mandaty + stran, v.Kraje[1].Mandaty);
    return std::nullopt;
}
