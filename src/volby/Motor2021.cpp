#include "volby/Motor2021.h"

#include "volby/KvotoveMetody.h"
#include "volby/Model.h"
#include "volby/PoradiKraju.h"
#include "volby/Postup.h"
#include "volby/VyberStrany.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

constexpr std::int64_t Nejvic = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Nejmene = std::numeric_limits<std::int64_t>::min();

// A list's votes in a region: the whole votes of its hundredths, which the other quota methods count.
std::int64_t HlasuListiny(const TVysledekKraje& kraj, int j) {
    return SetinyHlasu(kraj.Hlasu, kraj.Procenta[j]) / 100;
}

// What the scrutinies pass on, for every region and list.
struct TSkrutinia {
    int postupujici[MaxStran]; // the lists that passed, in ascending order: only they take part
    int pocetPostupujicich = 0;
    // A region's votes fit 32 bits, and so do its lists' votes and its quota.
    std::int32_t kvotaKraje[MaxKraju];            // 0 where the passing lists have too few votes for a quota
    std::int32_t hlasuVKraji[MaxKraju][MaxStran]; // of the passing lists
    std::int64_t zbytky[MaxStran];                // a list's remainders summed over the regions
    std::int64_t hlasu[MaxStran];                 // a list's votes in the whole country
    int druhych[MaxStran];                        // a list's seats of the second scrutiny
};

// A region's quota and each passing list's votes, whole quotas and remainder, as the steps show them.
[[gnu::cold]] void ZapisPrvniSkrutinium(TVypocet& c, int k, const TSkrutinia& s, std::int32_t kvota) {
    const TVysledekKraje& kraj = c.Vysledek.Kraje[k];
    TPostupKraje& p = c.Postup->NovyKraj(k, kraj.Prideleno, kraj.Hlasu);
    p.Delitel = kraj.Prideleno + 2;
    for (int i = 0; i < s.pocetPostupujicich; ++i)
        p.HlasuPostupujicich += s.hlasuVKraji[k][s.postupujici[i]];
    p.Kvota = kvota;
    for (int i = 0; i < s.pocetPostupujicich; ++i) {
        const int j = s.postupujici[i];
        const std::int32_t hlasu = s.hlasuVKraji[k][j];
        p.Radky.push_back({j, hlasu, kraj.Mandaty[j], hlasu - std::int64_t{kraj.Mandaty[j]} * kvota});
    }
}

// The second scrutiny's quota and each passing list's whole quotas and remainder.
[[gnu::cold]] void ZapisDruheSkrutinium(TVypocet& c, const TSkrutinia& s, int volnych,
                                        std::int64_t soucetZbytku, std::int64_t kvota,
                                        const std::int64_t* zbytek) {
    TPostupDruhehoSkrutinia& p = c.Postup->Druhe;
    p.Zahaj(false, volnych, volnych + 1, soucetZbytku, kvota);
    for (int i = 0; i < s.pocetPostupujicich; ++i) {
        const int j = s.postupujici[i];
        p.Radky.push_back({j, s.zbytky[j], s.druhych[j], zbytek[j]});
    }
}

// § 50 of Act No. 247/1995 Coll. as amended in 2021 (the first scrutiny).
// The first scrutiny in a region: quota = the passing lists' votes ÷ (allotted seats + 2), rounded,
// and whole quotas. Seats beyond the allotted ones are taken back from the smallest remainder; on
// equal remainders from the list with fewer votes in the region, then by lot. Returns the seats
// elected.
int PrvniSkrutinium(TVypocet& c, int k, TSkrutinia& s) {
    TVysledekKraje& kraj = c.Vysledek.Kraje[k];
    std::int32_t* mandaty = kraj.Mandaty;
    std::int32_t* hlasu = s.hlasuVKraji[k];
    std::int64_t hlasuPostupujicich = 0;
    // A list below the threshold in this region, where it applies in each, has no votes here.
    const bool* prosla = c.Vysledek.ProslaV(k);
    for (int i = 0; i < s.pocetPostupujicich; ++i) {
        const int j = s.postupujici[i];
        hlasu[j] = prosla[j] ? static_cast<std::int32_t>(HlasuListiny(kraj, j)) : 0;
        hlasuPostupujicich += hlasu[j];
        s.hlasu[j] += hlasu[j];
    }
    const auto kvota = static_cast<std::int32_t>(ZaokrouhlenyPodil(hlasuPostupujicich, kraj.Prideleno + 2));
    s.kvotaKraje[k] = kvota;
    kraj.Kvota = kvota;
    // Without a quota the region elects nobody here, and all its votes are remainders.
    int zvoleno = 0;
    for (int i = 0; i < s.pocetPostupujicich && kvota > 0; ++i) {
        const int j = s.postupujici[i];
        mandaty[j] = static_cast<std::int32_t>(hlasu[j] / kvota);
        zvoleno += mandaty[j];
    }
    if (c.Postup) [[unlikely]]
        ZapisPrvniSkrutinium(c, k, s, kvota);
    while (zvoleno > kraj.Prideleno) {
        TVyberStrany<std::int64_t, std::int64_t> vyber(TVyberStrany<std::int64_t, std::int64_t>::VyhravaMensi,
                                                       Nejvic, Nejvic);
        for (int i = 0; i < s.pocetPostupujicich; ++i)
            if (const int j = s.postupujici[i]; mandaty[j] > 0)
                vyber.Zvaz(j, hlasu[j] - mandaty[j] * kvota, hlasu[j]);
        const int b = vyber.Vitez(c, k, true, zvoleno - kraj.Prideleno);
        if (c.Postup) [[unlikely]]
            Zapis(c.Postup->Kraje.back().Vraceno, TVraceni{b, hlasu[b] - std::int64_t{mandaty[b]} * kvota,
                                                           zvoleno - kraj.Prideleno, vyber.Shodnych() > 1});
        --mandaty[b];
        --zvoleno;
    }
    std::int32_t* celkem = c.Vysledek.Kraje[0].Mandaty;
    for (int i = 0; i < s.pocetPostupujicich; ++i) {
        const int j = s.postupujici[i];
        s.zbytky[j] += hlasu[j] - mandaty[j] * kvota;
        celkem[j] += mandaty[j];
    }
    kraj.Mandatu = zvoleno;
    return zvoleno;
}

// § 51 of Act No. 247/1995 Coll. as amended in 2021 (the second scrutiny). The order of the ties
// follows the published results.
// The `volnych` seats that the regions left open, nationally: quota = the passing lists' summed
// remainders ÷ (open seats + 1), rounded, and whole quotas. Seats still open go to the largest
// remainders (equal ones: the larger sum of remainders, then more votes in the whole country, then
// lot); whole quotas beyond the open seats are taken back from the smallest remainder (equal ones:
// fewer votes, then lot).
std::optional<TChyba> DruheSkrutinium(TVypocet& c, TSkrutinia& s, int volnych) {
    std::int64_t soucetZbytku = 0;
    for (int i = 0; i < s.pocetPostupujicich; ++i)
        soucetZbytku += s.zbytky[s.postupujici[i]];
    const std::int64_t kvota = ZaokrouhlenyPodil(soucetZbytku, volnych + 1);
    if (kvota <= 0) return TChyba{.Kod = TKodChyby::NulovaKvotaDruhehoSkrutinia, .A = volnych};
    c.Vysledek.Kraje[0].Kvota = kvota;

    std::int64_t zbytek[MaxStran];
    int zbyva = volnych;
    for (int i = 0; i < s.pocetPostupujicich; ++i) {
        const int j = s.postupujici[i];
        s.druhych[j] = static_cast<int>(s.zbytky[j] / kvota);
        zbyva -= s.druhych[j];
        zbytek[j] = s.zbytky[j] % kvota;
    }
    if (c.Postup) [[unlikely]]
        ZapisDruheSkrutinium(c, s, volnych, soucetZbytku, kvota, zbytek);
    using TVyberZbytku = TVyberStrany<std::pair<std::int64_t, std::int64_t>, std::int64_t>;
    for (; zbyva > 0; --zbyva) {
        TVyberZbytku vyber(TVyberZbytku::VyhravaVetsi, {Nejmene, Nejmene}, Nejmene);
        for (int i = 0; i < s.pocetPostupujicich; ++i) {
            const int j = s.postupujici[i];
            vyber.Zvaz(j, {zbytek[j], s.zbytky[j]}, s.hlasu[j]);
        }
        const int b = vyber.Vitez(c, 0, false, zbyva);
        if (c.Postup) [[unlikely]]
            Zapis(c.Postup->Druhe.ZbyleMandaty, b);
        ++s.druhych[b];
        // Its remainder is spent: it wins again only after every list has won one.
        zbytek[b] -= kvota;
    }
    for (; zbyva < 0; ++zbyva) {
        TVyberStrany<std::int64_t, std::int64_t> vyber(TVyberStrany<std::int64_t, std::int64_t>::VyhravaMensi,
                                                       Nejvic, Nejvic);
        for (int i = 0; i < s.pocetPostupujicich; ++i)
            if (const int j = s.postupujici[i]; s.druhych[j] > 0) vyber.Zvaz(j, zbytek[j], s.hlasu[j]);
        const int b = vyber.Vitez(c, 0, true, -zbyva);
        if (c.Postup) [[unlikely]]
            Zapis(c.Postup->Druhe.Vraceno, TVraceni{b, zbytek[b], -zbyva, vyber.Shodnych() > 1});
        --s.druhych[b];
        zbytek[b] += kvota;
    }
    return std::nullopt;
}

// List j's remainders in the regions from the largest, before its second-scrutiny seats go to them.
[[gnu::cold]] void ZapisPoradiZbytku(TPostup& postup, int j, int pocetKraju, const std::int64_t* zbytky) {
    TPrikazani& p = postup.Druhe.Prikazani.emplace_back();
    p.Strana = j;
    for (int k = 1; k < pocetKraju; ++k)
        if (zbytky[k] != TPoradiKraju::Vynechany) p.Poradi.push_back({k, zbytky[k]});
    std::stable_sort(p.Poradi.begin(), p.Poradi.end(),
                     [](const auto& a, const auto& b) { return a.Zbytek > b.Zbytek; });
}

// § 51 of Act No. 247/1995 Coll. as amended in 2021: the seats of the second scrutiny go to the
// lists' candidates in the regions of their largest remainders. That a region takes at most one a
// round follows the published results of 2021 and 2025.
// List j's seats of the second scrutiny go one by one to the regions where its remainder was
// largest, each region once a round; equal remainders are drawn among by lot.
void PrikazKrajum(TVypocet& c, const TSkrutinia& s, int j) {
    TVysledekKraje* kraje = c.Vysledek.Kraje;
    const int pocetKraju = c.Volby.PocetKraju;
    // The votes the list did not use for its seats in each region: all of them where it has none.
    // A region where the list took no part, below the thresholds in each region, gets none of its seats.
    std::int64_t zbytky[MaxKraju];
    for (int k = 1; k < pocetKraju; ++k)
        zbytky[k] = c.Vysledek.ProslaV(k)[j]
                        ? s.hlasuVKraji[k][j] - std::int64_t{kraje[k].Mandaty[j]} * s.kvotaKraje[k]
                        : TPoradiKraju::Vynechany;
    TPoradiKraju poradi(pocetKraju, zbytky, c.Postup, TKrokLosu::MandatDoKraje, j);
    if (c.Postup) [[unlikely]]
        ZapisPoradiZbytku(*c.Postup, j, pocetKraju, zbytky);
    for (int zbyva = s.druhych[j]; zbyva > 0; --zbyva) {
        int shodnych = 0;
        const int k = poradi.Dalsi(c.Losovani, shodnych, zbyva);
        ++kraje[k].Mandaty[j];
        ++kraje[k].Mandatu;
        ++kraje[0].Mandaty[j];
        if (zbyva < shodnych) c.Vysledek.ZapisLos(k, j, shodnych, false);
        if (c.Postup) [[unlikely]]
            Zapis(c.Postup->Druhe.Prikazani.back().Kraje, k);
    }
}

} // namespace

std::int64_t ZaokrouhlenyPodil(std::int64_t a, std::int64_t b) {
    return (2 * a + b) / (2 * b);
}

std::optional<TChyba> TMotor2021::Spocti(TVypocet& c) const {
    TSkrutinia s;
    for (int j = 0; j < c.Volby.PocetStran; ++j) {
        s.zbytky[j] = s.hlasu[j] = s.druhych[j] = 0;
        if (c.Vysledek.Prosla[j]) s.postupujici[s.pocetPostupujicich++] = j;
    }
    // Each region's seats are counted anew: those elected there.
    int volnych = c.Vysledek.Kraje[0].Mandatu;
    for (int k = 1; k < c.Volby.PocetKraju; ++k)
        volnych -= PrvniSkrutinium(c, k, s);
    if (volnych > 0)
        if (auto chyba = DruheSkrutinium(c, s, volnych)) return chyba;
    for (int i = 0; i < s.pocetPostupujicich; ++i) {
        const int j = s.postupujici[i];
        c.Vysledek.Druhych[j] = s.druhych[j];
        if (s.druhych[j] > 0) PrikazKrajum(c, s, j);
    }
    return std::nullopt;
}
