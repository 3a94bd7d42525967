#pragma once
// The coalitions of a simulation: for any set of parties, the runs in which it held a majority of the
// seats, and the runs in which it was a minimal winning coalition (a majority that needs each of its
// parties). A run adds to a small cache keyed by the set of parties that won seats in it; when the
// cache fills, it goes into two tables over all subsets of the parties that ever won seats. So the
// memory is bounded by the number of those parties, whatever the number of runs.

#include "volby/Model.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

// Coalitions are counted while no run gives seats to more parties than this (a run adds to each
// subset of its seat holders) …
constexpr int MaxStranKoalic = 16;
// … and while no more parties than this win seats in all the runs together (the tables have an entry
// for each subset of them).
constexpr int MaxStranVypisuKoalic = 20;

// Why a simulation lists no coalitions when it could not count them.
constexpr const char* ZpravaNespocitanychKoalic =
    "Koalice se nepočítají: v některém běhu získalo mandáty víc než 16 stran, nebo ve všech bězích "
    "dohromady víc než 20 stran.";

struct TVetsinyKoalic {
    // False when a run or the runs together gave seats to more parties than counted; then nothing is.
    bool Spocteny = true;
    // The parties of the list that won seats in some run, in list order; party Strany[i] is bit i
    // of the index of a set in the tables.
    std::vector<int> Strany;
    // The runs in which a set C held a majority are the sum of this table over the subsets of C (its
    // Möbius transform), which a run of few seat holders fills without touching all the sets.
    std::vector<std::int64_t> Mobius = {0};
    // Per set, the runs in which it was a minimal winning coalition.
    std::vector<std::int32_t> Minimalni = {0};

    // The runs in which the parties `strany` of the list together held a majority; exact for any set.
    std::int64_t Vetsin(const std::vector<int>& strany) const;
    // The set of the parties `strany` of the list as an index of the tables; parties that never won
    // a seat do not change what the set holds and are left out.
    std::uint32_t Index(const std::vector<int>& strany) const;
    // Per set, the runs in which it held a majority.
    std::vector<std::int64_t> VsechnyVetsiny() const;
    // Adds the counts of other runs of the same simulation.
    void Pricti(const TVetsinyKoalic& dalsi);
    bool operator==(const TVetsinyKoalic&) const = default;
};

// The counts of one thread's runs.
class TPocitadloKoalic {
public:
    // `mandatu`: the seats of parliament; `mezipamet`: the entries of the cache (one per subset of a
    // run's seat holders) before it goes into the tables.
    explicit TPocitadloKoalic(int mandatu, std::size_t mezipamet = std::size_t{1} << 17);

    // One run: the seats of the parties 0 … stran − 1 of the list.
    void Zapocti(const int* mandaty, int stran);
    // The counts of the runs so far, the parties in list order.
    TVetsinyKoalic Vysledek();
    // The bytes that the counts and the cache take now.
    std::size_t Pamet() const;

private:
    struct TPolozka {
        std::vector<std::int32_t> Vetsin; // per subset of the seat holders
        std::vector<std::int32_t> Minimalnich;
    };
    TPolozka& Polozka(std::uint32_t maska, int clenu);
    void Vyprazdni();
    void Vypni();

    int mandatu_;
    std::size_t mezipamet_;
    // The tables in the order in which the parties first won seats.
    TVetsinyKoalic tabulky_;
    int bitStrany_[MaxStran];
    std::unordered_map<std::uint32_t, TPolozka> polozky_;
    std::size_t vPolozkach_ = 0;
    std::uint32_t posledniMaska_ = 0;
    TPolozka* posledni_ = nullptr;
    // The storage of the entries emptied last, for the next ones of their size.
    std::vector<TPolozka> volne_;
    std::vector<std::int64_t> soucty_; // of the subsets of a run's seat holders
    std::vector<std::int32_t> nejmensi_;
    std::vector<std::int64_t> mobius_;
    std::vector<std::uint32_t> index_;
};
