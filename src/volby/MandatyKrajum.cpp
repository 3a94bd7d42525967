#include "volby/MandatyKrajum.h"

#include "platforma/Rozsirene.h"
#include "volby/Model.h"
#include "volby/Motor2021.h"
#include "volby/PoradiKraju.h"
#include "volby/Postup.h"
#include "volby/ScitaciMetoda.h"

#include <cstdint>
#include <limits>

namespace {

// Starting value of the search for the region that gives up a seat to a small one. Any remainder
// beats it: a fixed bound (16,777,215) would refuse electorates whose quota is that large, and it
// changes no result below it.
constexpr std::int64_t NejmensiZbytekDarce = std::numeric_limits<std::int64_t>::max();

// Gives every region its whole quotas and keeps its remainder in `zbytky`; `rozdano` gets the seats
// given. Neither law takes a seat back, so whole quotas beyond the seats (which a quota truncated or
// rounded down can give) are refused: the methods would fill more seats than there are.
std::optional<TChyba> DejKrajumCeleKvoty(TVypocet& c, int mandatu, std::int64_t kvota, std::int64_t zbytky[],
                                         int& rozdano) {
    TVysledekKraje* kraje = c.Vysledek.Kraje;
    rozdano = 0;
    for (int k = 1; k < c.Volby.PocetKraju; ++k) {
        kraje[k].Mandatu = static_cast<std::int32_t>(kraje[k].Hlasu / kvota);
        zbytky[k] = kraje[k].Hlasu % kvota;
        rozdano += kraje[k].Mandatu;
    }
    if (rozdano > mandatu) return TChyba{.Kod = TKodChyby::MaloHlasuNaMandat, .A = rozdano, .B = mandatu};
    return std::nullopt;
}

// § 48 of Act No. 247/1995 Coll. in its versions of 1995 and 2000: the seats left after the whole
// quotas go to the largest remainders, the first region in order on a tie. Valid votes always fill
// the seats: the remainders left sum to at least a quota per seat still open. `zbytky` keeps each
// region's remainder for the minimum of seats.
void DejKrajumZbyleMandaty(TVypocet& c, int zbyva, std::int64_t kvota, std::int64_t zbytky[]) {
    TVysledekKraje* kraje = c.Vysledek.Kraje;
    for (; zbyva > 0; --zbyva) {
        int nejlepsi = 1;
        for (int k = 2; k < c.Volby.PocetKraju; ++k)
            if (zbytky[k] > zbytky[nejlepsi]) nejlepsi = k;
        ++kraje[nejlepsi].Mandatu;
        zbytky[nejlepsi] -= kvota;
        if (c.Postup) [[unlikely]]
            Zapis(c.Postup->Krajum.ZbyleMandaty, nejlepsi);
    }
}

// Raises every region to the minimum, each seat taken from the region with the smallest remainder
// among the others that hold more than the minimum. The seats suffice for the minimum everywhere, so
// while a region lacks one, another holds more. The minimum of four seats per region is this
// program's own rule for divisions of many small regions; no election of the Chamber needed it.
void DoplnMinimumKraju(TVypocet& c, std::int64_t kvota, std::int64_t zbytky[]) {
    TVysledekKraje* kraje = c.Vysledek.Kraje;
    const int minimum = c.Pravidla.MinimumKraje;
    for (int i = 1; i < c.Volby.PocetKraju; ++i) {
        while (kraje[i].Mandatu < minimum) {
            int darce = 0;
            std::int64_t nejmensiZbytek = NejmensiZbytekDarce;
            for (int k = 1; k < c.Volby.PocetKraju; ++k)
                if (k != i && zbytky[k] < nejmensiZbytek && kraje[k].Mandatu > minimum) {
                    darce = k;
                    nejmensiZbytek = zbytky[k];
                }
            --kraje[darce].Mandatu;
            zbytky[darce] += kvota;
            ++kraje[i].Mandatu;
            zbytky[i] -= kvota;
            if (c.Postup) [[unlikely]]
                Zapis(c.Postup->Krajum.Minimum, TPostupKrajum::TPresun{darce, i});
        }
    }
}

// § 48 of Act No. 247/1995 Coll. as amended in 2021: the seats left after the whole quotas go to the
// largest remainders, a tie by lot.
void DejKrajumZbyleMandatyOd2021(TVypocet& c, int zbyva, const std::int64_t zbytky[]) {
    TPoradiKraju poradi(c.Volby.PocetKraju, zbytky, c.Postup, TKrokLosu::MandatKraji, -1);
    int shodnych = 0;
    for (; zbyva > 0; --zbyva) {
        const int k = poradi.Dalsi(c.Losovani, shodnych, zbyva);
        ++c.Vysledek.Kraje[k].Mandatu;
        if (c.Postup) [[unlikely]]
            Zapis(c.Postup->Krajum.ZbyleMandaty, k);
    }
}

} // namespace

// The national quota of the seats to the regions: the votes ÷ seats, rounded under the law of 2021
// and truncated before it.
std::int64_t KvotaRepubliky(std::int64_t hlasu, int mandatu, bool od2021) {
    if (od2021) return ZaokrouhlenyPodil(hlasu, mandatu);
    return static_cast<std::int64_t>(static_cast<TRozsirene>(hlasu) / mandatu);
}

// Allots the seats of parliament to the regions by their votes, as the method's row says; a division
// that fixes its regions' seats gives them as written.
std::optional<TChyba> PridelMandatyKrajum(TVypocet& c, std::int64_t hlasu, TMandatyKrajum jak) {
    const int mandatu = c.Pravidla.Mandatu;
    if (jak == TMandatyKrajum::Zadne) {
        // The seats are the country's, and a division of one region is the country itself.
        if (c.Volby.PocetKraju == 2) c.Vysledek.Kraje[1].Mandatu = mandatu;
        return std::nullopt;
    }
    if (SoucetPevnychMandatu(c.Volby) > 0) {
        for (int k = 1; k < c.Volby.PocetKraju; ++k)
            c.Vysledek.Kraje[k].Mandatu = c.Volby.Kraje[k].PevnychMandatu;
        return std::nullopt;
    }
    const bool od2021 = jak == TMandatyKrajum::KvotouRepubliky;
    const int kraju = c.Volby.PocetKraju - 1;
    if (!od2021 && mandatu < c.Pravidla.MinimumKraje * kraju)
        return TChyba{.Kod = TKodChyby::MaloPoslancuNaMinimum, .A = c.Pravidla.MinimumKraje, .B = kraju};
    const std::int64_t kvota = KvotaRepubliky(hlasu, mandatu, od2021);
    std::int64_t zbytky[MaxKraju];
    int rozdano = 0;
    if (auto chyba = DejKrajumCeleKvoty(c, mandatu, kvota, zbytky, rozdano)) return chyba;
    if (od2021) {
        DejKrajumZbyleMandatyOd2021(c, mandatu - rozdano, zbytky);
        return std::nullopt;
    }
    DejKrajumZbyleMandaty(c, mandatu - rozdano, kvota, zbytky);
    DoplnMinimumKraju(c, kvota, zbytky);
    return std::nullopt;
}

std::optional<TChyba> MandatyKrajum(const TVolby& volby, const TPravidla& pravidla, TLosovani& losovani,
                                    TVysledek& vysledek) {
    std::int64_t hlasu = 0;
    for (int k = 1; k < volby.PocetKraju; ++k)
        hlasu += vysledek.Kraje[k].Hlasu;
    TVypocet c{volby, pravidla, losovani, vysledek};
    return PridelMandatyKrajum(c, hlasu, Metody[pravidla.Metoda].Krajum);
}
