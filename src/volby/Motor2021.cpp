#include "volby/Motor2021.h"

#include "volby/ChybyVypoctu.h"
#include "volby/KvotoveMetody.h"
#include "volby/Losy.h"
#include "volby/Model.h"
#include "volby/VyberStrany.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

constexpr std::int64_t Nejvic = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Nejmene = std::numeric_limits<std::int64_t>::min();

// Regions taken one by one by the largest of their values, each region once a round; the regions
// that share the largest value are drawn among by lot.
class TPoradiKraju {
public:
    TPoradiKraju(int pocetKraju, const std::int64_t* hodnoty) : pocetKraju_(pocetKraju), puvodni_(hodnoty) {}

    // The next region; `shodnych` gets how many regions shared its value.
    int Dalsi(TLosovani& losovani, int& shodnych) {
        if (zbyva_ == 0) {
            std::copy(puvodni_ + 1, puvodni_ + pocetKraju_, hodnoty_ + 1);
            zbyva_ = pocetKraju_ - 1;
        }
        int shodne[MaxKraju];
        shodnych = 0;
        std::int64_t nejvetsi = Probrany + 1;
        for (int k = 1; k < pocetKraju_; ++k) {
            if (hodnoty_[k] < nejvetsi) continue;
            if (hodnoty_[k] > nejvetsi) {
                nejvetsi = hodnoty_[k];
                shodnych = 0;
            }
            shodne[shodnych++] = k;
        }
        const int kraj = shodnych > 1 ? shodne[losovani.Vyber(shodnych)] : shodne[0];
        hodnoty_[kraj] = Probrany;
        --zbyva_;
        return kraj;
    }

private:
    // The value of a region taken in this round: below any remainder.
    static constexpr std::int64_t Probrany = Nejmene;

    int pocetKraju_;
    const std::int64_t* puvodni_;
    std::int64_t hodnoty_[MaxKraju];
    int zbyva_ = 0;
};

// A list's votes in a region: the whole votes of its hundredths, which the other quota methods count.
std::int64_t HlasuListiny(const TKraj& kraj, int j) {
    return SetinyHlasu(kraj, j) / 100;
}

// What the scrutinies pass on, for every region and list.
struct TSkrutinia {
    int postupujici[MaxStran]; // the lists that passed, in ascending order: only they take part
    int pocetPostupujicich = 0;
    // A region's votes fit 32 bits, and so do its lists' votes and its quota.
    std::int32_t kvotaKraje[MaxKraju]; // 0 where the passing lists have too few votes for a quota
    std::int32_t hlasuVKraji[MaxKraju][MaxStran]; // of the passing lists
    std::int64_t zbytky[MaxStran];     // a list's remainders summed over the regions
    std::int64_t hlasu[MaxStran];      // a list's votes in the whole country
    int druhych[MaxStran];             // a list's seats of the second scrutiny
};

// The first scrutiny in a region: quota = the passing lists' votes ÷ (allotted seats + 2), rounded,
// and whole quotas. Seats beyond the allotted ones are taken back from the smallest remainder; on
// equal remainders from the list with fewer votes in the region, then by lot. Returns the seats
// elected.
int PrvniSkrutinium(TVolby& volby, TKraj& kraj, TSkrutinia& s) {
    TStranaVKraji* vysledky = kraj.Vysledky;
    std::int32_t* hlasu = s.hlasuVKraji[kraj.Cislo];
    std::int64_t hlasuPostupujicich = 0;
    for (int i = 0; i < s.pocetPostupujicich; ++i) {
        const int j = s.postupujici[i];
        hlasu[j] = static_cast<std::int32_t>(HlasuListiny(kraj, j));
        hlasuPostupujicich += hlasu[j];
        s.hlasu[j] += hlasu[j];
    }
    const auto kvota = static_cast<std::int32_t>(ZaokrouhlenyPodil(hlasuPostupujicich, kraj.Prideleno + 2));
    s.kvotaKraje[kraj.Cislo] = kvota;
    // Without a quota the region elects nobody here, and all its votes are remainders.
    int zvoleno = 0;
    for (int i = 0; i < s.pocetPostupujicich && kvota > 0; ++i) {
        const int j = s.postupujici[i];
        vysledky[j].Mandaty = static_cast<std::int32_t>(hlasu[j] / kvota);
        zvoleno += vysledky[j].Mandaty;
    }
    while (zvoleno > kraj.Prideleno) {
        TVyberStrany<std::int64_t, std::int64_t> vyber(TVyberStrany<std::int64_t, std::int64_t>::VyhravaMensi,
                                                       Nejvic, Nejvic);
        for (int i = 0; i < s.pocetPostupujicich; ++i)
            if (const int j = s.postupujici[i]; vysledky[j].Mandaty > 0)
                vyber.Zvaz(j, hlasu[j] - vysledky[j].Mandaty * kvota, hlasu[j]);
        --vysledky[vyber.Vitez(volby, kraj.Cislo, true, zvoleno - kraj.Prideleno)].Mandaty;
        --zvoleno;
    }
    TStranaVKraji* celkem = volby.Kraje[0].Vysledky;
    for (int i = 0; i < s.pocetPostupujicich; ++i) {
        const int j = s.postupujici[i];
        s.zbytky[j] += hlasu[j] - vysledky[j].Mandaty * kvota;
        celkem[j].Mandaty += vysledky[j].Mandaty;
    }
    kraj.Mandatu = zvoleno;
    return zvoleno;
}

// The `volnych` seats that the regions left open, nationally: quota = the passing lists' summed
// remainders ÷ (open seats + 1), rounded, and whole quotas. Seats still open go to the largest
// remainders (equal ones: the larger sum of remainders, then more votes in the whole country, then
// lot); whole quotas beyond the open seats are taken back from the smallest remainder (equal ones:
// fewer votes, then lot).
bool DruheSkrutinium(TVolby& volby, TZpravy& zpravy, TSkrutinia& s, int volnych) {
    std::int64_t soucetZbytku = 0;
    for (int i = 0; i < s.pocetPostupujicich; ++i)
        soucetZbytku += s.zbytky[s.postupujici[i]];
    const std::int64_t kvota = ZaokrouhlenyPodil(soucetZbytku, volnych + 1);
    if (kvota <= 0) return NulovaKvotaDruhehoSkrutinia(zpravy, volnych);

    std::int64_t zbytek[MaxStran];
    int zbyva = volnych;
    for (int i = 0; i < s.pocetPostupujicich; ++i) {
        const int j = s.postupujici[i];
        s.druhych[j] = static_cast<int>(s.zbytky[j] / kvota);
        zbyva -= s.druhych[j];
        zbytek[j] = s.zbytky[j] % kvota;
    }
    using TVyberZbytku = TVyberStrany<std::pair<std::int64_t, std::int64_t>, std::int64_t>;
    for (; zbyva > 0; --zbyva) {
        TVyberZbytku vyber(TVyberZbytku::VyhravaVetsi, {Nejmene, Nejmene}, Nejmene);
        for (int i = 0; i < s.pocetPostupujicich; ++i) {
            const int j = s.postupujici[i];
            vyber.Zvaz(j, {zbytek[j], s.zbytky[j]}, s.hlasu[j]);
        }
        const int b = vyber.Vitez(volby, 0, false, zbyva);
        ++s.druhych[b];
        // Its remainder is spent: it wins again only after every list has won one.
        zbytek[b] -= kvota;
    }
    for (; zbyva < 0; ++zbyva) {
        TVyberStrany<std::int64_t, std::int64_t> vyber(TVyberStrany<std::int64_t, std::int64_t>::VyhravaMensi,
                                                       Nejvic, Nejvic);
        for (int i = 0; i < s.pocetPostupujicich; ++i)
            if (const int j = s.postupujici[i]; s.druhych[j] > 0) vyber.Zvaz(j, zbytek[j], s.hlasu[j]);
        const int b = vyber.Vitez(volby, 0, true, -zbyva);
        --s.druhych[b];
        zbytek[b] += kvota;
    }
    return true;
}

// List j's seats of the second scrutiny go one by one to the regions where its remainder was
// largest, each region once a round; equal remainders are drawn among by lot.
void PrikazKrajum(TVolby& volby, const TSkrutinia& s, int j) {
    // The votes the list did not use for its seats in each region: all of them where it has none.
    std::int64_t zbytky[MaxKraju];
    for (int k = 1; k < volby.PocetKraju; ++k)
        zbytky[k] = s.hlasuVKraji[k][j] - std::int64_t{volby.Kraje[k].Vysledky[j].Mandaty} * s.kvotaKraje[k];
    TPoradiKraju poradi(volby.PocetKraju, zbytky);
    for (int zbyva = s.druhych[j]; zbyva > 0; --zbyva) {
        int shodnych = 0;
        const int k = poradi.Dalsi(volby.Losovani, shodnych);
        ++volby.Kraje[k].Vysledky[j].Mandaty;
        ++volby.Kraje[k].Mandatu;
        ++volby.Kraje[0].Vysledky[j].Mandaty;
        if (zbyva < shodnych) ZapisLos(volby, k, j, shodnych, false);
    }
}

} // namespace

std::int64_t ZaokrouhlenyPodil(std::int64_t a, std::int64_t b) {
    return (2 * a + b) / (2 * b);
}

bool RozdelMandatyKrajumOd2021(TVolby& volby, TZpravy& zpravy, int mandatu, std::int64_t hlasu) {
    const std::int64_t kvota = ZaokrouhlenyPodil(hlasu, mandatu);
    std::int64_t zbytky[MaxKraju];
    int rozdano = 0;
    for (int k = 1; k < volby.PocetKraju; ++k) {
        TKraj& kraj = volby.Kraje[k];
        kraj.Mandatu = static_cast<std::int32_t>(kraj.Hlasu / kvota);
        zbytky[k] = kraj.Hlasu % kvota;
        rozdano += kraj.Mandatu;
    }
    // A quota rounded down can give more whole quotas than there are seats, and the law has no rule
    // to take any back.
    if (rozdano > mandatu) return MaloHlasuNaMandat(zpravy, rozdano, mandatu);
    TPoradiKraju poradi(volby.PocetKraju, zbytky);
    int shodnych = 0;
    for (; rozdano < mandatu; ++rozdano)
        ++volby.Kraje[poradi.Dalsi(volby.Losovani, shodnych)].Mandatu;
    return true;
}

bool TMotor2021::Spocti(TVolby& volby, TZpravy& zpravy) const {
    TSkrutinia s;
    for (int j = 0; j < volby.PocetStran; ++j) {
        s.zbytky[j] = s.hlasu[j] = s.druhych[j] = 0;
        if (volby.Strany[j].Prosla) s.postupujici[s.pocetPostupujicich++] = j;
    }
    // Each region's seats are counted anew: those elected there.
    int volnych = volby.Kraje[0].Mandatu;
    for (int k = 1; k < volby.PocetKraju; ++k)
        volnych -= PrvniSkrutinium(volby, volby.Kraje[k], s);
    if (volnych > 0 && !DruheSkrutinium(volby, zpravy, s, volnych)) return false;
    for (int i = 0; i < s.pocetPostupujicich; ++i)
        if (const int j = s.postupujici[i]; s.druhych[j] > 0) PrikazKrajum(volby, s, j);
    return true;
}
