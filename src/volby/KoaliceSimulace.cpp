#include "volby/KoaliceSimulace.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace {

// The index of a set under other bits: `bity[i]` is the new bit of old bit i.
std::uint32_t Prevod(std::uint32_t index, const std::vector<std::uint32_t>& bity) {
    std::uint32_t vysledek = 0;
    for (; index != 0; index &= index - 1)
        vysledek |= bity[static_cast<std::size_t>(std::countr_zero(index))];
    return vysledek;
}

// The bit under `strany` of each party of `zStran`, all of which `strany` holds.
std::vector<std::uint32_t> BityStran(const std::vector<int>& zStran, const std::vector<int>& strany) {
    std::vector<std::uint32_t> bity;
    for (int strana : zStran)
        bity.push_back(std::uint32_t{1}
                       << (std::find(strany.begin(), strany.end(), strana) - strany.begin()));
    return bity;
}

// The tables of `z` over the sets of `strany`, a superset of its parties in any order.
TVetsinyKoalic Preved(const TVetsinyKoalic& z, const std::vector<int>& strany) {
    TVetsinyKoalic v;
    v.Strany = strany;
    const std::size_t mnozin = std::size_t{1} << strany.size();
    v.Mobius.assign(mnozin, 0);
    v.Minimalni.assign(mnozin, 0);
    const std::vector<std::uint32_t> bity = BityStran(z.Strany, strany);
    for (std::uint32_t a = 0; a < z.Mobius.size(); ++a) {
        const std::uint32_t b = Prevod(a, bity);
        v.Mobius[b] = z.Mobius[a];
        v.Minimalni[b] = z.Minimalni[a];
    }
    return v;
}

} // namespace

std::uint32_t TVetsinyKoalic::Index(const std::vector<int>& strany) const {
    std::uint32_t index = 0;
    for (int strana : strany)
        if (const auto it = std::find(Strany.begin(), Strany.end(), strana); it != Strany.end())
            index |= std::uint32_t{1} << (it - Strany.begin());
    return index;
}

std::int64_t TVetsinyKoalic::Vetsin(const std::vector<int>& strany) const {
    if (!Spocteny) return 0;
    const std::uint32_t c = Index(strany);
    std::int64_t vetsin = 0;
    for (std::uint32_t a = c;; a = (a - 1) & c) {
        vetsin += Mobius[a];
        if (a == 0) break;
    }
    return vetsin;
}

std::vector<std::int64_t> TVetsinyKoalic::VsechnyVetsiny() const {
    std::vector<std::int64_t> vetsin = Mobius;
    // Each set gets what its subsets hold, one party at a time.
    for (std::size_t bit = 1; bit < vetsin.size(); bit <<= 1)
        for (std::size_t blok = 0; blok < vetsin.size(); blok += 2 * bit)
            for (std::size_t c = blok + bit; c < blok + 2 * bit; ++c)
                vetsin[c] += vetsin[c - bit];
    return vetsin;
}

void TVetsinyKoalic::Pricti(const TVetsinyKoalic& dalsi) {
    if (!Spocteny) return;
    if (!dalsi.Spocteny) {
        *this = TVetsinyKoalic{false, {}, {}, {}};
        return;
    }
    std::vector<int> strany = Strany;
    for (int strana : dalsi.Strany)
        if (std::find(strany.begin(), strany.end(), strana) == strany.end()) strany.push_back(strana);
    if (static_cast<int>(strany.size()) > MaxStranVypisuKoalic) {
        *this = TVetsinyKoalic{false, {}, {}, {}};
        return;
    }
    std::sort(strany.begin(), strany.end());
    if (strany != Strany) *this = Preved(*this, strany);
    const std::vector<std::uint32_t> bity = BityStran(dalsi.Strany, strany);
    for (std::uint32_t a = 0; a < dalsi.Mobius.size(); ++a) {
        const std::uint32_t b = Prevod(a, bity);
        Mobius[b] += dalsi.Mobius[a];
        Minimalni[b] += dalsi.Minimalni[a];
    }
}

TPocitadloKoalic::TPocitadloKoalic(int mandatu, std::size_t mezipamet)
    : mandatu_(mandatu), mezipamet_(mezipamet) {
    std::fill(std::begin(bitStrany_), std::end(bitStrany_), -1);
}

void TPocitadloKoalic::Vypni() {
    tabulky_ = TVetsinyKoalic{false, {}, {}, {}};
    // Moved over, not cleared, so that the memory goes back.
    polozky_ = decltype(polozky_)();
    vPolozkach_ = 0;
    posledni_ = nullptr;
    soucty_ = std::vector<std::int64_t>();
    nejmensi_ = std::vector<std::int32_t>();
    mobius_ = std::vector<std::int64_t>();
    index_ = std::vector<std::uint32_t>();
    volne_ = std::vector<TPolozka>();
}

TPocitadloKoalic::TPolozka& TPocitadloKoalic::Polozka(std::uint32_t maska, int clenu) {
    if (posledni_ != nullptr && maska == posledniMaska_) return *posledni_;
    auto it = polozky_.find(maska);
    if (it == polozky_.end()) {
        const std::size_t podmnozin = std::size_t{1} << clenu;
        if (vPolozkach_ + podmnozin > mezipamet_) Vyprazdni();
        // The storage of an entry emptied before, where one of the size is there.
        TPolozka polozka;
        const auto volna = std::find_if(volne_.begin(), volne_.end(),
                                        [&](const TPolozka& p) { return p.Vetsin.size() == podmnozin; });
        if (volna != volne_.end()) {
            polozka = std::move(*volna);
            volne_.erase(volna);
        }
        polozka.Vetsin.assign(podmnozin, 0);
        polozka.Minimalnich.assign(podmnozin, 0);
        it = polozky_.emplace(maska, std::move(polozka)).first;
        vPolozkach_ += podmnozin;
    }
    posledniMaska_ = maska;
    posledni_ = &it->second;
    return *posledni_;
}

void TPocitadloKoalic::Zapocti(const int* mandaty, int stran) {
    if (!tabulky_.Spocteny) return;
    std::uint32_t maska = 0;
    int clenu = 0;
    for (int j = 0; j < stran; ++j) {
        if (mandaty[j] <= 0) continue;
        if (++clenu > MaxStranKoalic) return Vypni();
        if (bitStrany_[j] < 0) {
            const int bit = static_cast<int>(tabulky_.Strany.size());
            if (bit == MaxStranVypisuKoalic) return Vypni();
            bitStrany_[j] = bit;
            tabulky_.Strany.push_back(j);
            // A new party is the highest bit: the sets so far keep their indices.
            tabulky_.Mobius.resize(tabulky_.Mobius.size() * 2, 0);
            tabulky_.Minimalni.resize(tabulky_.Minimalni.size() * 2, 0);
        }
        maska |= std::uint32_t{1} << bitStrany_[j];
    }
    // The seat holders in the order of their bits: subset t of them has bit i for the i-th.
    int mandatyClenu[MaxStranKoalic];
    int i = 0;
    for (std::uint32_t m = maska; m != 0; m &= m - 1)
        mandatyClenu[i++] = mandaty[tabulky_.Strany[static_cast<std::size_t>(std::countr_zero(m))]];
    TPolozka& polozka = Polozka(maska, clenu);
    // Each subset's seats, and its smallest member's, from those of the subset without its lowest member.
    const std::size_t podmnozin = std::size_t{1} << clenu;
    soucty_.resize(std::max(soucty_.size(), podmnozin));
    nejmensi_.resize(std::max(nejmensi_.size(), podmnozin));
    soucty_[0] = 0;
    nejmensi_[0] = std::numeric_limits<std::int32_t>::max();
    for (std::size_t t = 1; t < podmnozin; ++t) {
        const int clen = mandatyClenu[std::countr_zero(t)];
        const std::size_t bezNej = t & (t - 1);
        const std::int64_t soucet = soucty_[bezNej] + clen;
        soucty_[t] = soucet;
        nejmensi_[t] = std::min(nejmensi_[bezNej], clen);
        if (2 * soucet > mandatu_) {
            ++polozka.Vetsin[t];
            // Every member is needed when even the smallest one is.
            if (2 * (soucet - nejmensi_[t]) <= mandatu_) ++polozka.Minimalnich[t];
        }
    }
}

void TPocitadloKoalic::Vyprazdni() {
    // Only the entries emptied now are kept for reuse, so the spare storage never exceeds the cache.
    volne_.clear();
    for (auto& [maska, polozka] : polozky_) {
        const std::size_t podmnozin = polozka.Vetsin.size();
        // The Möbius transform over the subsets of the seat holders: what each adds beyond its subsets.
        mobius_.assign(polozka.Vetsin.begin(), polozka.Vetsin.end());
        for (std::size_t bit = 1; bit < podmnozin; bit <<= 1)
            for (std::size_t blok = 0; blok < podmnozin; blok += 2 * bit)
                for (std::size_t t = blok + bit; t < blok + 2 * bit; ++t)
                    mobius_[t] -= mobius_[t - bit];
        std::uint32_t bity[MaxStranKoalic];
        int i = 0;
        for (std::uint32_t m = maska; m != 0; m &= m - 1)
            bity[i++] = m & (~m + 1);
        index_.resize(podmnozin);
        index_[0] = 0;
        for (std::size_t t = 1; t < podmnozin; ++t) {
            index_[t] = index_[t & (t - 1)] | bity[std::countr_zero(t)];
            tabulky_.Mobius[index_[t]] += mobius_[t];
            tabulky_.Minimalni[index_[t]] += polozka.Minimalnich[t];
        }
        volne_.push_back(std::move(polozka));
    }
    polozky_.clear();
    vPolozkach_ = 0;
    posledni_ = nullptr;
}

TVetsinyKoalic TPocitadloKoalic::Vysledek() {
    Vyprazdni();
    if (!tabulky_.Spocteny) return tabulky_;
    std::vector<int> strany = tabulky_.Strany;
    std::sort(strany.begin(), strany.end());
    return Preved(tabulky_, strany);
}

std::size_t TPocitadloKoalic::Pamet() const {
    std::size_t polozek = 0;
    for (const auto& [maska, polozka] : polozky_)
        polozek += polozka.Vetsin.capacity() + polozka.Minimalnich.capacity();
    for (const TPolozka& polozka : volne_)
        polozek += polozka.Vetsin.capacity() + polozka.Minimalnich.capacity();
    return tabulky_.Mobius.capacity() * sizeof(std::int64_t) +
           tabulky_.Minimalni.capacity() * sizeof(std::int32_t) + polozek * sizeof(std::int32_t) +
           (polozky_.size() + volne_.size()) * sizeof(TPolozka) +
           (soucty_.capacity() + mobius_.capacity()) * sizeof(std::int64_t) +
           (nejmensi_.capacity() + index_.capacity()) * sizeof(std::int32_t);
}
