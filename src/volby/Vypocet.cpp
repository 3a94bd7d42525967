#include "volby/Vypocet.h"

#include "platforma/Cisla.h"
#include "volby/MandatyKrajum.h"
#include "volby/Model.h"
#include "volby/Postup.h"
#include "volby/ScitaciMetoda.h"
#include "volby/Vyrovnani.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

// Sums of votes and the remainders of the regions are 64-bit: a country of more than 21,474,836
// votes overflows 100 × votes in 32 bits, and the remainders move by whole quotas.

namespace {

TChyba ChybaKraje(TKodChyby kod, const TKraj& kraj) {
    return {.Kod = kod, .Kraj = OznaceniKraje(kraj)};
}

// The effective shares and the votes of every region; `hlasu` gets the country's votes.
std::optional<TChyba> SpoctiHlasyKraju(TVypocet& c, std::int64_t& hlasu) {
    hlasu = 0;
    for (int k = 1; k < c.Volby.PocetKraju; ++k) {
        TVysledekKraje& kraj = c.Vysledek.Kraje[k];
        if (auto chyba = ProcentaAHlasyKraje(c.Volby, k, kraj.Procenta, kraj.Hlasu)) return chyba;
        hlasu += kraj.Hlasu;
    }
    return std::nullopt;
}

// The thresholds of every round: the given ones, then each lowering by one point.
std::vector<TPrahy> KolaPrahu(TPrahy prahy, int snizeni) {
    std::vector<TPrahy> kola;
    for (int i = 0; i <= snizeni; ++i) {
        kola.push_back(prahy);
        prahy.Strany -= 1.0;
        for (double& prah : prahy.Koalice)
            prah -= 1.0;
    }
    return kola;
}

// The national steps once the thresholds are decided: the regions' votes, the seats to the regions
// (their whole quotas and remainders formed again from the quota; the seats left over and the moves
// to the minimum were recorded as they happened) and the thresholds, whose rounds follow from the
// lowerings. Recorded here in one place, so that the computation without steps keeps its code.
[[gnu::cold]] void ZapisKrokyRepubliky(TVypocet& c, std::int64_t hlasu) {
    TPostup& p = *c.Postup;
    const TVysledek& v = c.Vysledek;
    const int pocetKraju = c.Volby.PocetKraju;
    p.HlasuKraju.assign(pocetKraju, 0);
    for (int k = 1; k < pocetKraju; ++k)
        p.HlasuKraju[k] = v.Kraje[k].Hlasu;

    TPostupKrajum& s = p.Krajum;
    const int metoda = c.Pravidla.Metoda;
    s.Jak = Metody[metoda].Krajum == TMandatyKrajum::Zadne ? TPostupKrajum::Zadne
            : SoucetPevnychMandatu(c.Volby) > 0            ? TPostupKrajum::Pevne
                                                           : TPostupKrajum::PodleHlasu;
    s.Od2021 = Metody[metoda].Krajum == TMandatyKrajum::KvotouRepubliky;
    s.Hlasu = hlasu;
    s.Mandatu = c.Pravidla.Mandatu;
    // Index 0 is the country's in the lists by region.
    s.Celych.assign(1, 0);
    s.Zbytek.assign(1, 0);
    if (s.Jak == TPostupKrajum::PodleHlasu) {
        s.Kvota = KvotaRepubliky(hlasu, s.Mandatu, s.Od2021);
        for (int k = 1; k < pocetKraju; ++k) {
            s.Celych.push_back(static_cast<std::int32_t>(v.Kraje[k].Hlasu / s.Kvota));
            s.Zbytek.push_back(v.Kraje[k].Hlasu % s.Kvota);
        }
    }
    for (int k = 0; k < pocetKraju; ++k)
        s.Prideleno.push_back(v.Kraje[k].Prideleno);

    TPostupPrahu& prahy = p.Prahy;
    prahy.Zadane = c.Pravidla.Prahy;
    prahy.Kola = KolaPrahu(prahy.Zadane, v.Snizeni);
    const int pocetStran = c.Volby.PocetStran;
    for (int j = 0; j < pocetStran; ++j) {
        const TStrana& strana = c.Volby.Strany[j];
        prahy.Podil.push_back(v.Kraje[0].Procenta[j]);
        // An exempt list had no threshold to reach.
        prahy.Prah.push_back(strana.BezPrahu ? 0.0 : prahy.Kola.back().Prah(strana));
        prahy.Prosla.push_back(v.Prosla[j]);
        prahy.BezPrahu.push_back(strana.BezPrahu);
        prahy.Clenu.push_back(strana.Koalice ? std::max(strana.ClenuKoalice, 2) : 1);
    }
    if (!v.PrahVKraji) return;
    prahy.VKrajich.resize(pocetKraju);
    for (int k = 1; k < pocetKraju; ++k) {
        TPrahyKraje& kraj = prahy.VKrajich[k];
        kraj.Kola = KolaPrahu(prahy.Zadane, v.SnizeniVKraji[k]);
        kraj.Podil.assign(v.Kraje[k].Procenta, v.Kraje[k].Procenta + pocetStran);
        for (int j = 0; j < pocetStran; ++j)
            kraj.Prah.push_back(kraj.Kola.back().Prah(c.Volby.Strany[j]));
        kraj.Prosla.assign(v.ProslaVKraji[k], v.ProslaVKraji[k] + pocetStran);
    }
}

// Each party's share of the country's votes, in percent.
void SpoctiCelostatniProcenta(TVypocet& c, std::int64_t hlasu) {
    TVysledekKraje* kraje = c.Vysledek.Kraje;
    // Region by region for all parties at once: each party's sum still takes the regions in order,
    // and the parties' sums, independent of each other, can be worked on side by side.
    TCelostatniPodil podily[MaxStran];
    for (int k = 1; k < c.Volby.PocetKraju; ++k)
        for (int j = 0; j < c.Volby.PocetStran; ++j)
            podily[j].Pricti(kraje[k].Hlasu, kraje[k].Procenta[j]);
    for (int j = 0; j < c.Volby.PocetStran; ++j)
        kraje[0].Procenta[j] = podily[j].Podil(static_cast<double>(hlasu));
}

bool JePrah(double prah) {
    return prah >= 0.0 && prah <= 100.0;
}

// § 49 of Act No. 247/1995 Coll.: 5 % for a party, more for a coalition by its size (7/9/11 % in the
// version of 1995, 10/15/20 % since 2000, 8/11 % since 2021), each lowered by one point while fewer
// than two lists pass.
// Sets `prosla` of every party by the shares `procenta` of a record. Where the rules lower the
// thresholds, every threshold goes down by one point together until at least two parties reach it;
// the shares lie between 0 and 100, so at the latest zero thresholds let all pass. A list exempt
// from the thresholds passes whatever its share and does not count among the two. Returns how many
// times the thresholds went down, or nullopt when no list passed.
std::optional<int> UrciPostupujici(const TVypocet& c, const double* procenta, bool* prosla) {
    TPrahy prahy = c.Pravidla.Prahy;
    for (int snizeni = 0;; ++snizeni) {
        int dosahlo = 0;
        bool nekdoProsel = false;
        for (int j = 0; j < c.Volby.PocetStran; ++j) {
            const bool dosahla = procenta[j] >= prahy.Prah(c.Volby.Strany[j]);
            prosla[j] = dosahla || c.Volby.Strany[j].BezPrahu;
            if (dosahla) ++dosahlo;
            nekdoProsel = nekdoProsel || prosla[j];
        }
        if (dosahlo >= 2) return snizeni;
        if (c.Pravidla.SnizeniPrahu == TSnizeniPrahu::Zadne)
            return nekdoProsel ? std::optional<int>(snizeni) : std::nullopt;
        prahy.Strany -= 1.0;
        for (double& prah : prahy.Koalice)
            prah -= 1.0;
    }
}

// Decides who passes: nationally, or with the threshold in each region region by region, a list
// then counting nationally as passed when it passed in at least one region.
std::optional<TChyba> UrciPostupujici(TVypocet& c) {
    TVysledek& v = c.Vysledek;
    if (!c.Pravidla.PrahVKraji) {
        const std::optional<int> snizeni = UrciPostupujici(c, v.Kraje[0].Procenta, v.Prosla);
        if (!snizeni) return TChyba{TKodChyby::NikdoNeprosel};
        v.Snizeni = *snizeni;
        return std::nullopt;
    }
    v.PrahVKraji = true;
    for (int k = 1; k < c.Volby.PocetKraju; ++k) {
        const std::optional<int> snizeni = UrciPostupujici(c, v.Kraje[k].Procenta, v.ProslaVKraji[k]);
        if (!snizeni) return ChybaKraje(TKodChyby::NikdoNeprosel, c.Volby.Kraje[k]);
        v.SnizeniVKraji[k] = *snizeni;
        for (int j = 0; j < c.Volby.PocetStran; ++j)
            v.Prosla[j] = v.Prosla[j] || v.ProslaVKraji[k][j];
    }
    return std::nullopt;
}

std::optional<TChyba> SpoctiDo(TVypocet& c) {
    const TVolby& volby = c.Volby;
    const TPravidla& pravidla = c.Pravidla;
    TVysledek& v = c.Vysledek;
    v.Vynuluj(volby.PocetKraju, volby.PocetStran);
    const int mandatu = pravidla.Mandatu;
    if (mandatu <= 0) return TChyba{TKodChyby::PoslancuNeniKladne};
    if (mandatu > pravidla.NejvicePoslancu)
        return TChyba{.Kod = TKodChyby::PrilisMnohoPoslancu, .A = pravidla.NejvicePoslancu};
    if (auto chyba = OverPevneMandaty(volby, mandatu)) return chyba;
    v.Kraje[0].Mandatu = mandatu;

    std::int64_t hlasu = 0;
    if (auto chyba = SpoctiHlasyKraju(c, hlasu)) return chyba;

    if (volby.Kraje[0].Volicu <= 0) return TChyba{TKodChyby::ZadniVolici};
    v.Ucast = PodilVRozsirenem(static_cast<double>(100 * hlasu), volby.Kraje[0].Volicu);

    if (hlasu < mandatu) return TChyba{.Kod = TKodChyby::MeneHlasuNezPoslancu, .A = hlasu, .B = mandatu};
    const bool znamaMetoda = pravidla.Metoda >= 0 && pravidla.Metoda < PocetMetod;
    if (auto chyba = PridelMandatyKrajum(
            c, hlasu, znamaMetoda ? Metody[pravidla.Metoda].Krajum : TMandatyKrajum::ZbytkySMinimem))
        return chyba;
    for (int k = 0; k < volby.PocetKraju; ++k)
        v.Kraje[k].Prideleno = v.Kraje[k].Mandatu;

    const bool prahyPlatne =
        JePrah(pravidla.Prahy.Strany) &&
        std::all_of(std::begin(pravidla.Prahy.Koalice), std::end(pravidla.Prahy.Koalice), JePrah);
    if (!prahyPlatne) return TChyba{TKodChyby::NeplatnePrahy};
    SpoctiCelostatniProcenta(c, hlasu);

    if (volby.PocetStran < 2) return TChyba{TKodChyby::MaloStran};
    if (auto chyba = UrciPostupujici(c)) return chyba;

    if (!znamaMetoda) return TChyba{TKodChyby::NeznamaMetoda};
    if (auto chyba = OverVyrovnani(volby, pravidla)) return chyba;
    if (c.Postup) [[unlikely]]
        ZapisKrokyRepubliky(c, hlasu);
    if (auto chyba = Metody[pravidla.Metoda].Spocti(c)) return chyba;
    if (SoucetVyrovnavacichMandatu(volby) > 0) return Vyrovnej(c);
    return std::nullopt;
}

} // namespace

std::optional<TChyba> OverPevneMandaty(const TVolby& volby, int mandatu) {
    const int pevnych = SoucetPevnychMandatu(volby);
    if (pevnych > 0 && mandatu != pevnych)
        return TChyba{.Kod = TKodChyby::MandatyNeodpovidajiObvodum, .A = mandatu, .B = pevnych};
    return std::nullopt;
}

std::optional<TChyba> OverSouctyProcent(const TVolby& volby) {
    for (int k = 1; k < volby.PocetKraju; ++k) {
        const TKraj& kraj = volby.Kraje[k];
        if (const double soucet = kraj.SoucetZadanych(volby.PocetStran); soucet > 100.0)
            return TChyba{.Kod = TKodChyby::SoucetKrajeNad100,
                          .Kraj = OznaceniKraje(kraj),
                          .Text = FloatToStrPresne(soucet, ',').ToUtf8()};
    }
    return std::nullopt;
}

std::optional<std::int32_t> HlasuKraje(const TKraj& kraj) {
    // 0.01 × turnout first: the extended 0.01 lies a little below 0.01, so many turnouts give one
    // vote fewer than the exact percentage.
    const TRozsirene hlasu = RozsirenaSetina * kraj.Ucast * kraj.Volicu;
    if (!(hlasu >= 0.0 && hlasu < 2147483648.0)) return std::nullopt;
    return static_cast<std::int32_t>(hlasu);
}

std::optional<TChyba> ProcentaAHlasyKraje(const TVolby& volby, int k, double* procenta, std::int32_t& hlasu) {
    const TKraj& kraj = volby.Kraje[k];
    kraj.EfektivniProcenta(volby.PocetStran, procenta);
    // Shares outside 0 to 100 (entered shares of a saved situation that add up to more than 100)
    // would give negative votes and seats.
    for (int j = 0; j < volby.PocetStran; ++j)
        if (!(procenta[j] >= 0.0 && procenta[j] <= 100.0))
            return TChyba{.Kod = TKodChyby::PodilMimoRozsah,
                          .Kraj = OznaceniKraje(kraj),
                          .Strana = volby.Strany[j].Zkratka.ToUtf8()};
    const std::optional<std::int32_t> hlasuKraje = HlasuKraje(kraj);
    if (!hlasuKraje) return ChybaKraje(TKodChyby::NeplatneHlasyKraje, kraj);
    hlasu = *hlasuKraje;
    return std::nullopt;
}

std::optional<TChyba> Spocti(const TVolby& volby, const TPravidla& pravidla, TLosovani& losovani,
                             TVysledek& vysledek, TPostup* postup) {
    if (postup) postup->Vynuluj();
    TVypocet c{volby, pravidla, losovani, vysledek, postup};
    std::optional<TChyba> chyba = SpoctiDo(c);
    if (chyba) vysledek.PocetKraju = 0;
    return chyba;
}
