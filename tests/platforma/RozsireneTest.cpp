// The software double-extended arithmetic gives the bits of the x87 unit: against the native long
// double where it is that format, and on other platforms against digests of the x87's own results.

#include "platforma/Rozsirene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using TE = TEmulovaneRozsirene;
constexpr bool NativniX87 = rozsirene_detail::NativniX87;
constexpr int Posun = 16383;
constexpr std::uint64_t CelaCast = std::uint64_t{1} << 63;

struct TBity {
    std::uint16_t exponent;
    std::uint64_t significand;
};

TE Emulovane(TBity b) {
    return TE::ZBitu(b.exponent, b.significand);
}
TBity Bity(TE x) {
    return {x.ZnamenkoAExponent(), x.Significand()};
}

// The native value of a pattern and back: the 10 bytes the x87 stores, significand first.
long double Nativni(TBity b) {
    long double x = 0;
    std::memcpy(&x, &b.significand, 8);
    std::memcpy(reinterpret_cast<unsigned char*>(&x) + 8, &b.exponent, 2);
    return x;
}
TBity Bity(long double x) {
    TBity b;
    std::memcpy(&b.significand, &x, 8);
    std::memcpy(&b.exponent, reinterpret_cast<const unsigned char*>(&x) + 8, 2);
    return b;
}

TEST(Rozsirene, NativniJeX87TamKdeMaByt) {
#if (defined(__x86_64__) || defined(__i386__)) && !defined(_MSC_VER)
    EXPECT_TRUE(NativniX87);
#else
    EXPECT_FALSE(NativniX87);
#endif
#ifdef TARNIK_SOFT_ROZSIRENE
    EXPECT_TRUE((std::is_same_v<TRozsirene, TE>));
#else
    EXPECT_EQ((std::is_same_v<TRozsirene, long double>), NativniX87);
#endif
}

// The type serves constant expressions too.
static_assert(TE(1) / 4 + 0.75 == TE(1));
static_assert(static_cast<double>(TE(std::int64_t{1} << 62) * 3) == 0x3p62);
static_assert(static_cast<std::int32_t>(TE(-7.5)) == -7);

// Cases worked out by hand from the format's definition, for reading; the differential test
// below is the proof.
TEST(Rozsirene, ZaokrouhleniNaSudouPoslediCislici) {
    constexpr TE jedna = 1;
    constexpr TE ulp = TE::ZBitu(Posun - 63, CelaCast); // 2^-63, one unit in the last place of 1
    constexpr TE polovinaUlp = TE::ZBitu(Posun - 64, CelaCast);
    constexpr TE maxSubnormal = TE::ZBitu(0, CelaCast - 1);
    constexpr TE minSubnormal = TE::ZBitu(0, 1);
    const struct Pripad {
        const char* nazev;
        TE vysledek;
        TBity ocekavane;
    } pripady[] = {
        {"0,01", rozsirene_detail::Setina<TE>(), {0x3FF8, 0xA3D70A3D70A3D70A}},
        {"1/3", jedna / 3, {0x3FFD, 0xAAAAAAAAAAAAAAAB}},
        {"2/3", TE(2) / 3, {0x3FFE, 0xAAAAAAAAAAAAAAAB}},
        {"1 + 2^-64 (půl, k sudé dolů)", jedna + polovinaUlp, {0x3FFF, CelaCast}},
        {"(1 + 2^-63) + 2^-64 (půl, k sudé nahoru)", (jedna + ulp) + polovinaUlp, {0x3FFF, CelaCast + 2}},
        {"(2^64 − 1) + 0,5 (přenos z mantisy)", TE(~std::uint64_t{0}) + 0.5, {0x3FFF + 64, CelaCast}},
        {"1 − 2^-64 (těsně pod mocninou dvou)",
         jedna - TE::ZBitu(Posun - 64, CelaCast),
         {0x3FFE, ~std::uint64_t{0}}},
        {"1 − 2^-65 (půl, k sudé zpět na 1)", jedna - TE::ZBitu(Posun - 65, CelaCast), {0x3FFF, CelaCast}},
        {"x − x", TE(0.1) - TE(0.1), {0, 0}},
        {"−0 + −0", -TE(0.0) + -TE(0.0), {0x8000, 0}},
        {"největší subnormální + nejmenší", maxSubnormal + minSubnormal, {1, CelaCast}},
        {"nejmenší subnormální / 2 (půl, k sudé na nulu)", minSubnormal / 2, {0, 0}},
        // (1 + 2^-63)² × 2^-16384 is 2^61 + 1/2 + 2^-65 subnormal units: the bit shifted out of the
        // subnormal decides.
        {"(1 + 2^-63)² × 2^-16384 (nad polovinou jen o vysunutý bit)",
         TE::ZBitu(Posun - 8192, CelaCast + 1) * TE::ZBitu(Posun - 8192, CelaCast + 1),
         {0, (CelaCast >> 2) + 1}},
        {"3 × nejmenší subnormální / 2 (půl, k sudé nahoru)", TE(3) * minSubnormal / 2, {0, 2}},
        {"největší × 2", TE::ZBitu(0x7FFE, ~std::uint64_t{0}) * 2, {0x7FFF, CelaCast}},
        {"−1 / 0", TE(-1) / 0, {0xFFFF, CelaCast}},
        {"0 / 0", TE(0) / 0, {0xFFFF, 0xC000000000000000}},
        {"2^31 jako int32", TE(2147483648.0), {0x3FFF + 31, CelaCast}},
        {"INT64_MIN", TE(std::int64_t{-9223372036854775807 - 1}), {0xBFFF + 63, CelaCast}},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(p.vysledek.ZnamenkoAExponent(), p.ocekavane.exponent) << p.nazev;
        EXPECT_EQ(p.vysledek.Significand(), p.ocekavane.significand) << p.nazev;
    }
    // Conversions out of the format round at the 53-bit significand and truncate to integers.
    EXPECT_EQ(static_cast<double>(TE::ZBitu(Posun, CelaCast | 0x400)), 1.0); // 1 + 2^-53, a tie, to even
    EXPECT_EQ(static_cast<double>(TE::ZBitu(Posun, CelaCast | 0x401)), 1.0 + 0x1p-52);
    EXPECT_EQ(static_cast<double>(TE::ZBitu(Posun - 1075, CelaCast)), 0.0); // half the smallest subnormal
    EXPECT_EQ(static_cast<double>(TE::ZBitu(Posun - 1075, CelaCast + 1)), 0x1p-1074);
    EXPECT_EQ(static_cast<double>(TE::ZBitu(Posun + 1024, CelaCast)), HUGE_VAL);
    EXPECT_EQ(static_cast<std::int64_t>(TE(-2.75)), -2);
    EXPECT_EQ(static_cast<std::int64_t>(TE(9.3e18)), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(static_cast<std::int32_t>(TE(2147483647.9)), 2147483647);
    EXPECT_EQ(static_cast<std::int32_t>(TE(2147483648.0)), std::numeric_limits<std::int32_t>::min());
    EXPECT_TRUE(TE(0.0) == -TE(0.0));
    EXPECT_TRUE(rozsirene_detail::Setina<TE>() < 0.01);
    if constexpr (NativniX87) {
        EXPECT_EQ(Bity(0.01L).significand, rozsirene_detail::Setina<TE>().Significand());
        EXPECT_EQ(Bity(0.01L).exponent, rozsirene_detail::Setina<TE>().ZnamenkoAExponent());
    }
    EXPECT_FALSE(TE(0) / 0 == TE(0) / 0);
    EXPECT_EQ(TE(0) / 0 <=> 1, std::partial_ordering::unordered);
}

// A reproducible stream of numbers (splitmix64): the same pairs on every platform.
class TNahoda {
public:
    explicit TNahoda(std::uint64_t seminko) : stav_(seminko) {}
    std::uint64_t Dalsi() {
        std::uint64_t z = (stav_ += 0x9E3779B97F4A7C15);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }
    std::uint64_t Do(std::uint64_t n) { return Dalsi() % n; }
    int Mezi(int od, int po) { return od + static_cast<int>(Do(static_cast<std::uint64_t>(po - od + 1))); }

private:
    std::uint64_t stav_;
};

std::uint16_t Exponent(int exponent, bool zaporne) {
    exponent = std::clamp(exponent, 0, 0x7FFE);
    return static_cast<std::uint16_t>(exponent | (zaporne ? 0x8000 : 0));
}
// A canonical pattern: the integer bit is set exactly when the exponent is not zero.
TBity Kanonicky(int exponent, std::uint64_t significand, bool zaporne) {
    const std::uint16_t e = Exponent(exponent, zaporne);
    return {e, (e & 0x7FFF) == 0 ? significand & ~CelaCast : significand | CelaCast};
}
// Significands that make ties and carries: random bits with the lowest k cleared (exact results and
// ties), ones above zeros or above random bits (next to the power of two above), the integer bit
// above zeros and random bits (next to the power of two below).
std::uint64_t KratkySignificand(TNahoda& r) {
    const int k = r.Do(2) == 0 ? r.Mezi(0, 63) : (r.Do(2) == 0 ? r.Mezi(0, 2) : r.Mezi(61, 63));
    switch (r.Do(4)) {
    case 0:
        return ~std::uint64_t{0} << k;
    case 1:
        return ~(r.Dalsi() >> k);
    case 2:
        return CelaCast | (r.Dalsi() >> k);
    default:
        return r.Dalsi() & ~((std::uint64_t{1} << k) - 1);
    }
}

// The values the computation can meet and those at the edges of the format.
enum TDruhOperandu {
    NahodnyDouble,
    PodilJadra,
    CeleCislo,
    NahodnyVzorek,
    Kratky,
    Zvlastni,
    Drobny,
    Obrovsky,
    VedleDouble,
    PocetDruhuOperandu
};
const char* const NazvyDruhuOperandu[] = {"náhodné bity double",
                                          "podíly 0–100 a součiny s hlasy",
                                          "celá čísla (hlasy, setiny, int64)",
                                          "náhodné 80bitové vzory",
                                          "krátké mantisy kolem 1",
                                          "nuly, nekonečna, NaN, meze",
                                          "drobné a subnormální",
                                          "obrovské",
                                          "těsně vedle double a jeho mezí"};

TBity Operand(TNahoda& r, TDruhOperandu druh) {
    const bool zaporne = r.Do(2) == 1;
    switch (druh) {
    case NahodnyDouble:
        return Bity(TE(std::bit_cast<double>(r.Dalsi())));
    case PodilJadra: {
        // Shares with up to five decimals, and a region's votes times a share.
        const double podil = static_cast<double>(r.Do(10'000'001)) / 100'000.0;
        return Bity(r.Do(2) == 0 ? TE(podil) : TE(static_cast<std::int32_t>(r.Do(1u << 31))) * podil);
    }
    case CeleCislo:
        switch (r.Do(3)) {
        case 0:
            return Bity(TE(static_cast<std::int64_t>(r.Do(std::uint64_t{1} << 31))));
        case 1:
            return Bity(TE(static_cast<std::int64_t>(r.Do(std::uint64_t{1} << 40))));
        default:
            return Bity(TE(static_cast<std::int64_t>(r.Dalsi())));
        }
    case NahodnyVzorek: {
        const int exponent = static_cast<int>(r.Do(0x7FFF));
        return Kanonicky(exponent, r.Dalsi(), zaporne);
    }
    case Kratky: {
        const int exponent = Posun + r.Mezi(-70, 70);
        return Kanonicky(exponent, KratkySignificand(r), zaporne);
    }
    case Zvlastni: {
        const std::uint64_t nahodny = r.Dalsi();
        const TBity zvlastni[] = {
            {0, 0},                                                          // zero
            {0x7FFF, CelaCast},                                              // infinity
            {0x7FFF, CelaCast | (std::uint64_t{1} << 62) | (nahodny >> 2)},  // quiet NaN
            {0x7FFF, CelaCast | (nahodny >> 2) | 1},                         // signalling NaN
            {0x7FFF, 0xC000000000000000},                                    // the x87's own NaN
            {0x7FFE, ~std::uint64_t{0}},                                     // the largest number
            {1, CelaCast},                                                   // the smallest normal number
            {0, 1},                                                          // the smallest subnormal one
            {0, CelaCast - 1},                                               // the largest subnormal one
            {static_cast<std::uint16_t>(Posun + r.Mezi(-80, 80)), CelaCast}, // powers of two
            {static_cast<std::uint16_t>(Posun + r.Mezi(-80, 80)), ~std::uint64_t{0}},
        };
        TBity b = zvlastni[r.Do(std::size(zvlastni))];
        if (zaporne) b.exponent |= 0x8000;
        return b;
    }
    case Drobny:
    case Obrovsky: {
        const int odKraje = r.Mezi(0, 140);
        const std::uint64_t significand = r.Do(2) == 0 ? r.Dalsi() : KratkySignificand(r);
        return Kanonicky(druh == Drobny ? odKraje : 0x7FFE - odKraje, significand, zaporne);
    }
    case VedleDouble: {
        // The 11 bits below a double's last digit at a tie and next to it, at a random exponent
        // or next to the double's subnormal and overflow bounds.
        const std::uint64_t konce[] = {0x400, 0x3FF, 0x401, 0x7FF, 0x001, 0};
        const std::uint64_t horni = r.Dalsi() & ~std::uint64_t{0x7FF};
        const std::uint64_t significand = horni | konce[r.Do(std::size(konce))];
        const int exponent = r.Do(3) == 0   ? Posun + r.Mezi(-1100, 1100)
                             : r.Do(2) == 0 ? Posun - 1022 - r.Mezi(0, 66)
                                            : Posun + 1023 + r.Mezi(-2, 1);
        return Kanonicky(exponent, significand, zaporne);
    }
    default:
        break;
    }
    return {0, 0};
}

// How the second operand relates to the first.
enum TVztahDvojice {
    Nezavisle,
    Sousedni,
    PulMistaPodPosledni,
    StejnaVelikost,
    SoucinNaMezi,
    PodilNaMezi,
    PocetVztahu
};
const char* const NazvyVztahu[] = {
    "nezávislé", "sousední (odčítání k nule, podíl u 1)", "b u poslední cifry a (remízy součtu)",
    "±a",        "součin u přetečení a podtečení",        "podíl u přetečení a podtečení"};

struct TVstup {
    TBity a, b;
    double d;
    std::int64_t i;
    TDruhOperandu druh;
    TVztahDvojice vztah;
};

TVstup Dvojice(TNahoda& r) {
    TVstup v{};
    v.druh = static_cast<TDruhOperandu>(r.Do(PocetDruhuOperandu));
    v.vztah = static_cast<TVztahDvojice>(r.Do(PocetVztahu));
    v.a = Operand(r, v.druh);
    const int ea = std::max(v.a.exponent & 0x7FFF, 1);
    const bool zaporne = r.Do(2) == 1;
    std::optional<int> exponentB; // of a b with a significand that makes ties and carries
    switch (v.vztah) {
    case Nezavisle:
        v.b = Operand(r, static_cast<TDruhOperandu>(r.Do(PocetDruhuOperandu)));
        break;
    case Sousedni: {
        // A few units in the last place away, within the same binade.
        const std::uint64_t posun = r.Do(4);
        const std::uint64_t significand = r.Do(2) == 0 ? v.a.significand + posun : v.a.significand - posun;
        const int e = v.a.exponent & 0x7FFF;
        v.b = v.a;
        if (e != 0x7FFF && (e == 0 ? significand < CelaCast : significand >= CelaCast))
            v.b.significand = significand;
        v.b.exponent ^= zaporne ? 0x8000 : 0;
        break;
    }
    case PulMistaPodPosledni:
        exponentB = ea - r.Mezi(61, 67);
        break;
    case StejnaVelikost:
        v.b = {static_cast<std::uint16_t>(v.a.exponent ^ (zaporne ? 0x8000 : 0)), v.a.significand};
        break;
    case SoucinNaMezi:
        exponentB = r.Do(2) == 0 ? 0x7FFE + Posun - ea + r.Mezi(-3, 3) : Posun - ea + r.Mezi(-70, 3);
        break;
    case PodilNaMezi:
        exponentB = r.Do(2) == 0 ? ea - (0x7FFE - Posun) + r.Mezi(-3, 3) : ea + Posun + r.Mezi(-3, 70);
        break;
    default:
        break;
    }
    if (exponentB) v.b = Kanonicky(*exponentB, KratkySignificand(r), zaporne);
    // A signalling NaN, which no arithmetic makes, is left out of the doubles: an x87 operation that
    // reads it from memory prefers the other NaN operand, while a conversion quiets it first.
    switch (r.Do(4)) {
    case 0:
        v.d = std::bit_cast<double>(r.Dalsi() | std::uint64_t{1} << 51);
        break;
    case 1:
        v.d = static_cast<double>(r.Do(10'000'001)) / 100'000.0;
        break;
    default:
        v.d = static_cast<double>(Emulovane(v.a));
        break;
    }
    switch (r.Do(4)) {
    case 0:
        v.i = static_cast<std::int64_t>(r.Dalsi());
        break;
    case 1:
        v.i = static_cast<std::int64_t>(r.Do(std::uint64_t{1} << 40)) - (std::int64_t{1} << 39);
        break;
    default:
        v.i = static_cast<std::int64_t>(r.Dalsi());
        v.i >>= r.Mezi(0, 63);
        break;
    }
    return v;
}

// Every result as two words: a pattern, a double's bits, an integer or comparison flags.
using TVysledek = std::array<std::uint64_t, 2>;
TVysledek Vysledek(TBity b) {
    return {b.significand, b.exponent};
}
TVysledek Vysledek(TE x) {
    return Vysledek(Bity(x));
}
TVysledek Vysledek(long double x) {
    return Vysledek(Bity(x));
}
TVysledek Vysledek(double x) {
    return {std::bit_cast<std::uint64_t>(x), 0};
}
TVysledek Vysledek(std::int64_t x) {
    return {static_cast<std::uint64_t>(x), 0};
}
TVysledek Vysledek(std::int32_t x) {
    return {static_cast<std::uint32_t>(x), 0};
}

template <class T> TVysledek Porovnani(T a, T b) {
    const auto poradi = a <=> b;
    const std::uint64_t kod = poradi == std::partial_ordering::less         ? 1
                              : poradi == std::partial_ordering::equivalent ? 2
                              : poradi == std::partial_ordering::greater    ? 3
                                                                            : 4;
    return {kod, static_cast<std::uint64_t>((a == b) | (a != b) << 1 | (a < b) << 2 | (a <= b) << 3 |
                                            (a > b) << 4 | (a >= b) << 5)};
}

// One operation, written once for both types as a generic lambda of the operands A and B (and of
// the pair's double and integer).
struct TOperace {
    const char* nazev;
    TVysledek (*emulovana)(TE, TE, const TVstup&);
    TVysledek (*nativni)(long double, long double, const TVstup&);
};
template <class F> constexpr TOperace Op(const char* nazev, F f) {
    return {nazev, f, f};
}

const TOperace Operace[] = {
    Op("a + b", [](auto a, auto b, const TVstup&) { return Vysledek(a + b); }),
    Op("a - b", [](auto a, auto b, const TVstup&) { return Vysledek(a - b); }),
    Op("a * b", [](auto a, auto b, const TVstup&) { return Vysledek(a * b); }),
    Op("a / b", [](auto a, auto b, const TVstup&) { return Vysledek(a / b); }),
    Op("a <=> b, ==, !=, <, <=, >, >=", [](auto a, auto b, const TVstup&) { return Porovnani(a, b); }),
    Op("-a", [](auto a, auto, const TVstup&) { return Vysledek(-a); }),
    Op("(double)a", [](auto a, auto, const TVstup&) { return Vysledek(static_cast<double>(a)); }),
    Op("(int64_t)a", [](auto a, auto, const TVstup&) { return Vysledek(static_cast<std::int64_t>(a)); }),
    Op("(int32_t)a", [](auto a, auto, const TVstup&) { return Vysledek(static_cast<std::int32_t>(a)); }),
    Op("(rozšířené)double",
       [](auto a, auto, const TVstup& v) { return Vysledek(static_cast<decltype(a)>(v.d)); }),
    Op("(rozšířené)int64_t",
       [](auto a, auto, const TVstup& v) { return Vysledek(static_cast<decltype(a)>(v.i)); }),
    Op("(rozšířené)int32_t",
       [](auto a, auto, const TVstup& v) {
           return Vysledek(static_cast<decltype(a)>(static_cast<std::int32_t>(v.i)));
       }),
    Op("double * a / int64_t + b",
       [](auto a, auto b, const TVstup& v) { return Vysledek(v.d * a / v.i + b); }),
};

// Digests of the x87's results on the first DvojicOtisku pairs of each operation, in the order
// above: on x86 the native results must give them, elsewhere the software ones.
constexpr long DvojicOtisku = 1'000'000;
constexpr std::uint64_t Otisky[std::size(Operace)] = {
    0xae1ce6655e8c0c3a, 0xf65ec06aabe4e839, 0x67919f4c857bfc69, 0xf21a28769e0e904c, 0xae2d66bf172b3b99,
    0xb5a98ce39dcffbeb, 0xb64a19bc7e6f37d8, 0x7687844da95e23eb, 0xd51e91d793c8148c, 0x1f7ddb041b2f7dd4,
    0x626822589cb1a1f1, 0xcbfdd48bcccc06cb, 0xdbc72b8956386bd8,
};

std::uint64_t Pridej(std::uint64_t otisk, const TVysledek& v) {
    for (std::uint64_t slovo : v) {
        otisk = (otisk ^ slovo) * 0x9E3779B97F4A7C15;
        otisk ^= otisk >> 29;
    }
    return otisk;
}

long PocetDvojic() {
    const char* pocet = std::getenv("TARNIK_DVOJIC_ROZSIRENE");
    return pocet ? std::max(std::atol(pocet), DvojicOtisku) : 10'000'000;
}

TEST(Rozsirene, BitoveShodneSX87) {
    const long dvojic = PocetDvojic();
    long druhu[PocetDruhuOperandu] = {}, vztahu[PocetVztahu] = {};
    long rozdilu[std::size(Operace)] = {};
    std::uint64_t otisky[std::size(Operace)] = {};
    // The pairs are drawn once, a block at a time, and every operation runs on each block.
    TNahoda r(20261215);
    std::vector<TVstup> blok;
    for (long zacatek = 0; zacatek < dvojic; zacatek += static_cast<long>(blok.size())) {
        blok.resize(static_cast<std::size_t>(std::min(dvojic - zacatek, 1L << 16)));
        for (TVstup& v : blok) {
            v = Dvojice(r);
            ++druhu[v.druh];
            ++vztahu[v.vztah];
        }
        for (std::size_t o = 0; o < std::size(Operace); ++o) {
            const TOperace& op = Operace[o];
            for (std::size_t i = 0; i < blok.size(); ++i) {
                const TVstup& v = blok[i];
                const bool doOtisku = zacatek + static_cast<long>(i) < DvojicOtisku;
                const TVysledek emulovany = op.emulovana(Emulovane(v.a), Emulovane(v.b), v);
                if constexpr (NativniX87) {
                    const TVysledek nativni = op.nativni(Nativni(v.a), Nativni(v.b), v);
                    if (emulovany != nativni && ++rozdilu[o] <= 5)
                        ADD_FAILURE()
                            << op.nazev << ": a = " << std::hex << v.a.exponent << ' ' << v.a.significand
                            << ", b = " << v.b.exponent << ' ' << v.b.significand << ", d = " << v.d
                            << ", i = " << std::dec << v.i << ": emulované " << std::hex << emulovany[1]
                            << ' ' << emulovany[0] << ", nativní " << nativni[1] << ' ' << nativni[0];
                    if (doOtisku) otisky[o] = Pridej(otisky[o], nativni);
                } else if (doOtisku) {
                    otisky[o] = Pridej(otisky[o], emulovany);
                }
            }
        }
    }

    std::printf("%ld dvojic operandů na operaci; první operand:\n", dvojic);
    for (int d = 0; d < PocetDruhuOperandu; ++d)
        std::printf("  %s: %ld\n", NazvyDruhuOperandu[d], druhu[d]);
    std::printf("druhý operand:\n");
    for (int d = 0; d < PocetVztahu; ++d)
        std::printf("  %s: %ld\n", NazvyVztahu[d], vztahu[d]);
    std::printf("%s\n", NativniX87 ? "porovnáno s nativním long double (x87):"
                                   : "long double zde není x87, porovnáno s otisky výsledků x87:");
    for (std::size_t o = 0; o < std::size(Operace); ++o) {
        std::printf("  %s: %ld dvojic, rozdílů %ld, otisk prvních %ld 0x%016" PRIx64 "\n", Operace[o].nazev,
                    dvojic, rozdilu[o], DvojicOtisku, otisky[o]);
        EXPECT_EQ(rozdilu[o], 0) << Operace[o].nazev;
        EXPECT_EQ(otisky[o], Otisky[o]) << Operace[o].nazev;
    }
}

// The sum of two doubles in the extended format, stored as a double, which the computation forms for
// every share it adds: the quick form against the operations above (and the x87 itself where it is
// native), on random pairs and on sums next to the midpoint between two doubles, where rounding to 64
// bits first can decide the last digit.
TEST(Rozsirene, SoucetDvouDoubleJakoX87) {
    TNahoda r(20261215);
    const auto nahodnyDouble = [&](int odExponentu, int poExponent) {
        const auto exponent = static_cast<std::uint64_t>(r.Mezi(odExponentu, poExponent) + 1023);
        return std::bit_cast<double>((r.Dalsi() & ((std::uint64_t{1} << 52) - 1)) | exponent << 52 |
                                     (r.Do(2) << 63));
    };
    long rozdilu = 0, uStredu = 0, srovnani = 0;
    const auto over = [&](double x, double y) {
        const double rychle = TE::SoucetDvouDouble(x, y);
        const double emulovane = static_cast<double>(TE(x) + TE(y));
        bool shoda = std::bit_cast<std::uint64_t>(rychle) == std::bit_cast<std::uint64_t>(emulovane);
        if constexpr (NativniX87)
            shoda = shoda &&
                    std::bit_cast<std::uint64_t>(rychle) ==
                        std::bit_cast<std::uint64_t>(static_cast<double>(static_cast<long double>(x) + y));
        if (!shoda && ++rozdilu <= 10) ADD_FAILURE() << std::hexfloat << x << " + " << y << " = " << rychle;
        if (rychle != x + y) ++uStredu;
        ++srovnani;
    };
    for (int i = 0; i < 2'000'000; ++i) {
        switch (r.Do(5)) {
        case 0: // any bits, infinities and NaNs included
            over(std::bit_cast<double>(r.Dalsi()), std::bit_cast<double>(r.Dalsi()));
            break;
        case 1: // shares with up to five decimals and their running sums
            over(static_cast<double>(r.Do(10'000'001)) / 100'000.0 * static_cast<double>(r.Do(20)),
                 static_cast<double>(r.Do(10'000'001)) / 100'000.0);
            break;
        case 2: // at the edges of the quick form: huge, tiny and subnormal sums
            over(nahodnyDouble(r.Do(2) == 0 ? 995 : -1022, r.Do(2) == 0 ? 1023 : -955),
                 nahodnyDouble(r.Do(2) == 0 ? 995 : -1074 + 52, r.Do(2) == 0 ? 1023 : -950));
            break;
        default: { // y half a gap of x's digits from x, give or take the 64-bit rounding's reach
            double x = nahodnyDouble(-900, 900);
            if (r.Do(4) == 0) // a power of two or the double below one: the gaps differ either side
                x = std::bit_cast<double>(
                    (std::bit_cast<std::uint64_t>(x) & ~((std::uint64_t{1} << 52) - 1)) - r.Do(2));
            const double mezera = std::fabs(std::nextafter(x, 2 * x) - x) / (r.Do(3) == 0 ? 2 : 1);
            const double odchylky[] = {0,
                                       0x1p-12,
                                       -0x1p-12,
                                       0x1p-13,
                                       -0x1p-11,
                                       0x1p-12 + 0x1p-50,
                                       0x1p-12 - 0x1p-50,
                                       -0x1p-12 + 0x1p-50,
                                       static_cast<double>(r.Do(64)) * 0x1p-52};
            const double y = mezera * (0.5 + odchylky[r.Do(std::size(odchylky))]);
            over(x, (r.Do(2) == 0) == (x > 0) ? y : -y);
            break;
        }
        }
    }
    EXPECT_EQ(rozdilu, 0) << "z " << srovnani << " součtů";
    // The midpoint case must have been met, or the test proves nothing about it.
    EXPECT_GT(uStredu, 1000) << "součtů, kde 64 bitů rozhodlo o poslední cifře";
}

// A region's shares added one by one, the double sums run ahead and checked after: against the
// sums taken one step at a time, on shares that add up to about 100 and on steps at the midpoint.
TEST(Rozsirene, SoucetPoSobeJakoPoJednom) {
    TNahoda r(100);
    long rozdilu = 0, sObecnymKrokem = 0;
    for (int i = 0; i < 200'000; ++i) {
        const int pocet = 1 + static_cast<int>(r.Do(40));
        std::vector<double> x(static_cast<std::size_t>(pocet));
        double zbyva = 100.0;
        for (double& podil : x) {
            podil = r.Do(4) == 0 ? 0.0 : zbyva * static_cast<double>(r.Do(1'000'001)) / 1e6;
            zbyva -= podil;
        }
        if (r.Do(2) == 0) { // a step half a gap of the running sum's digits from it
            const std::size_t k = r.Do(x.size());
            double predtim = 0.0;
            for (std::size_t j = 0; j < k; ++j)
                predtim = static_cast<double>(TE(predtim) + TE(x[j]));
            const double mezera =
                predtim == 0 ? 0x1p-60 : std::fabs(std::nextafter(predtim, 2 * predtim) - predtim);
            const double odchylky[] = {0, 0x1p-12, -0x1p-12, 0x1p-12 + 0x1p-50, -0x1p-11};
            x[k] = mezera * (0.5 + odchylky[r.Do(std::size(odchylky))]) + (r.Do(2) == 0 ? 0.0 : 2 * mezera);
        }
        double poJednom = 0.0;
        bool obecny = false;
        for (double podil : x) {
            const double dalsi = static_cast<double>(TE(poJednom) + TE(podil));
            obecny = obecny || dalsi != poJednom + podil;
            poJednom = dalsi;
        }
        sObecnymKrokem += obecny;
        const double rychle = TE::SoucetPoSobe(x.data(), pocet);
        if (std::bit_cast<std::uint64_t>(rychle) != std::bit_cast<std::uint64_t>(poJednom) && ++rozdilu <= 10)
            ADD_FAILURE() << std::hexfloat << "součet " << rychle << " místo " << poJednom << " z " << pocet;
    }
    EXPECT_EQ(rozdilu, 0);
    EXPECT_GT(sObecnymKrokem, 1000) << "součtů s krokem, kde 64 bitů rozhodlo o poslední cifře";
}

// A running sum of products (a region's votes times a share added to a list's votes) in the extended
// format, stored as a double after each step: the quick form against the operations above (and the
// x87 where it is native), on the computation's own numbers and on any bits.
TEST(Rozsirene, SoucetSoucinuJakoX87) {
    TNahoda r(1215);
    long rozdilu = 0, srovnani = 0;
    const auto over = [&](double s, double x, double y) {
        const double rychle = TE::SoucetSoucinu(s, x, y);
        const double emulovane = static_cast<double>(TE(s) + TE(x) * TE(y));
        bool shoda = std::bit_cast<std::uint64_t>(rychle) == std::bit_cast<std::uint64_t>(emulovane);
        if constexpr (NativniX87)
            shoda = shoda && std::bit_cast<std::uint64_t>(rychle) ==
                                 std::bit_cast<std::uint64_t>(
                                     static_cast<double>(s + static_cast<long double>(x) * y));
        if (!shoda && ++rozdilu <= 10)
            ADD_FAILURE() << std::hexfloat << s << " + " << x << " * " << y << " = " << rychle;
        ++srovnani;
    };
    const auto nahodnyDouble = [&] { return std::bit_cast<double>(r.Dalsi()); };
    for (int i = 0; i < 1'000'000; ++i) {
        const double hlasu = static_cast<double>(r.Do(std::uint64_t{1} << (r.Do(2) == 0 ? 20 : 31)));
        const double podil = static_cast<double>(r.Do(10'000'001)) / 100'000.0;
        const double soucet = static_cast<double>(r.Do(std::uint64_t{1} << 40)) * (r.Do(2) == 0 ? 1 : podil);
        switch (r.Do(6)) {
        case 4: { // products of 65 significant bits (a tie when rounded to 64) and sums next to them
            const double x = std::ldexp(static_cast<double>((std::uint64_t{1} << 52) | r.Dalsi() >> 12 | 1),
                                        r.Mezi(-60, 0));
            const double y = std::ldexp(static_cast<double>((std::uint64_t{1} << 12) | r.Do(1 << 12) | 1),
                                        r.Mezi(-20, 20));
            const double blizko = x * y * std::ldexp(static_cast<double>(r.Do(1 << 20)), -19);
            over(r.Do(3) == 0 ? 0.0 : blizko, x, y);
            break;
        }
        case 5: // sums of the size of the product, so that adding carries
            over(hlasu * podil * static_cast<double>(r.Do(1000)) / 500.0, hlasu, podil);
            break;
        case 0: // any bits for any operand
            over(r.Do(2) == 0 ? nahodnyDouble() : soucet, r.Do(2) == 0 ? nahodnyDouble() : hlasu,
                 r.Do(2) == 0 ? nahodnyDouble() : podil);
            break;
        case 1: // the sum far above or below the product, and at the edges of the quick form
            over(std::ldexp(soucet, r.Mezi(-1100, 1100)), std::ldexp(hlasu, r.Mezi(-1100, 1100)),
                 std::ldexp(podil, r.Mezi(-1100, 1100)));
            break;
        default: // votes times shares, with zeros and negative values among them
            over(r.Do(8) == 0 ? -soucet : soucet, r.Do(8) == 0 ? 0.0 : hlasu, r.Do(8) == 0 ? -podil : podil);
            break;
        }
    }
    EXPECT_EQ(rozdilu, 0) << "z " << srovnani << " součtů";
}

// The quotient and the whole part of a product by double arithmetic with their exact rests: every
// case as the general operations give it, and as the x87 gives it where it is native. Votes divided
// by votes and votes times shares, with numbers whose exact value lies next to a midpoint between
// two doubles or next to a whole number, and any bits.
TEST(Rozsirene, PodilACelaCastSoucinuJakoX87) {
    TNahoda r(1218);
    long rozdilu = 0;
    const auto bity = [](auto x) {
        if constexpr (std::is_same_v<decltype(x), double>)
            return std::bit_cast<std::uint64_t>(x);
        else
            return static_cast<std::uint64_t>(x);
    };
    const auto shoda = [&](const char* co, double a, double b, auto rychle, auto obecne, auto x87) {
        bool stejne = bity(rychle) == bity(obecne);
        if constexpr (NativniX87) stejne = stejne && bity(rychle) == bity(x87);
        if (!stejne && ++rozdilu <= 10) ADD_FAILURE() << co << ' ' << std::hexfloat << a << ", " << b;
    };
    const auto over = [&](double a, double b) {
        shoda("podíl", a, b, TE::PodilDvouDouble(a, b), static_cast<double>(TE(a) / TE(b)),
              static_cast<double>(static_cast<long double>(a) / b));
        shoda("celá část součinu", a, b, TE::CelaCastSoucinu(a, b), static_cast<std::int64_t>(TE(a) * TE(b)),
              static_cast<std::int64_t>(static_cast<long double>(a) * b));
    };
    for (int i = 0; i < 2'000'000; ++i) {
        const double hlasu = static_cast<double>(r.Do(std::uint64_t{1} << (r.Do(2) == 0 ? 24 : 31)) + 1);
        switch (r.Do(5)) {
        case 0: // a list's votes over the country's, and a whole number over votes
            over(static_cast<double>(r.Do(std::uint64_t{1} << 40)) * static_cast<double>(r.Do(1000)) / 997.0, hlasu);
            break;
        case 1: { // shares that make a region's votes just below, at or just above a whole number
            const double podil = static_cast<double>(r.Do(std::uint64_t{1} << 40)) / hlasu;
            over(hlasu, std::nextafter(podil, r.Do(2) == 0 ? 0.0 : 1e300));
            over(hlasu, podil);
            break;
        }
        case 2: // shares in hundredths of a per cent
            over(hlasu, static_cast<double>(r.Do(10'000'001)) / 100'000.0);
            break;
        case 3: // any bits, and zeros, infinities and NaNs among them
            over(std::bit_cast<double>(r.Dalsi()), r.Do(4) == 0 ? hlasu : std::bit_cast<double>(r.Dalsi()));
            break;
        default: // at the edges of the short ways' ranges
            over(std::ldexp(hlasu, r.Mezi(-320, 320)), std::ldexp(static_cast<double>(r.Do(1 << 20) + 1), r.Mezi(-320, 320)));
            break;
        }
    }
    EXPECT_EQ(rozdilu, 0);
}

} // namespace
