#pragma once
// The extended precision of the computation: the x87 double-extended format (sign, 15-bit exponent,
// 64-bit significand with an explicit integer bit), rounded to nearest even. Shares are added and
// votes divided in it, and its ties and roundings decide seats, so every platform must give the
// same bits. Where long double is that format it is used as it is; elsewhere TEmulovaneRozsirene
// computes the same bits in software.

#include <bit>
#include <cmath>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

namespace rozsirene_detail {
// std::bit_cast, which the C++ library of Debian's Emscripten lacks; GCC and Clang have it built in.
template <class Do, class Z> constexpr Do BitoveJako(const Z& z) {
#ifdef __cpp_lib_bit_cast
    return std::bit_cast<Do>(z);
#else
    return __builtin_bit_cast(Do, z);
#endif
}
} // namespace rozsirene_detail

// The x87 double-extended format in software, for what the computation does with it: the four
// operations, comparisons, negation, exact conversion from double and integers, rounding to double
// and truncation to an integer. Results, signed zeros, infinities, subnormals and NaNs are those of
// the x87 unit under its default control word (64-bit precision, rounding to nearest even).
class TEmulovaneRozsirene {
public:
    constexpr TEmulovaneRozsirene() = default;
    constexpr TEmulovaneRozsirene(double x) { *this = ZDouble(x); }
    template <std::integral T>
    requires(!std::same_as<T, bool> && sizeof(T) <= 8) constexpr TEmulovaneRozsirene(T x) {
        const auto bity = static_cast<std::uint64_t>(x);
        if constexpr (std::is_signed_v<T>)
            *this = ZCelehoCisla(x < 0, x < 0 ? 0 - bity : bity);
        else
            *this = ZCelehoCisla(false, bity);
    }
    // A native long double has other bits on most platforms that need this type; a literal such as
    // 0.5L in the computation would silently pass through double here.
    TEmulovaneRozsirene(long double) = delete;

    // The value of the 80-bit pattern: bit 15 of `znamenkoAExponent` is the sign, bits 0-14 the
    // biased exponent; the significand carries the integer bit (bit 63) as the x87 stores it.
    static constexpr TEmulovaneRozsirene ZBitu(std::uint16_t znamenkoAExponent, std::uint64_t significand) {
        TEmulovaneRozsirene r;
        r.exponent_ = znamenkoAExponent;
        r.significand_ = significand;
        return r;
    }
    constexpr std::uint16_t ZnamenkoAExponent() const { return exponent_; }
    constexpr std::uint64_t Significand() const { return significand_; }

    explicit constexpr operator double() const;
    // Truncation toward zero; a NaN or a value out of the type's range gives its smallest value, as
    // the x87 store of an integer does.
    template <std::signed_integral T>
    requires(sizeof(T) == 4 || sizeof(T) == 8) explicit constexpr operator T() const {
        const std::uint64_t mez = std::uint64_t{1} << (sizeof(T) * 8 - 1);
        const int mocnina = Exponent() - Posun; // of the integer bit
        if (Exponent() == MaxExponent || mocnina >= 64) return std::numeric_limits<T>::min();
        const std::uint64_t velikost = mocnina < 0 ? 0 : significand_ >> (63 - mocnina);
        if (velikost >= mez) return std::numeric_limits<T>::min(); // -2^(n-1) itself included
        return static_cast<T>(Zaporne() ? 0 - velikost : velikost);
    }

    // (double)((extended)x + y): the sum of two doubles rounded to this format and then to double.
    static double SoucetDvouDouble(double x, double y);
    // Whether double arithmetic's `soucet` of x + y is that sum.
    static bool PrimySoucet(double x, double y, double soucet);
    // x[0], x[1], … added one by one from zero as SoucetDvouDouble adds two.
    static double SoucetPoSobe(const double* x, int pocet);
    // The general operations for what the short ways leave, out of line: kept inline they would
    // give the short ways a stack frame on every call.
    [[gnu::noinline]] static constexpr double ObecnySoucet(double x, double y) {
        return static_cast<double>(TEmulovaneRozsirene(x) + y);
    }
    [[gnu::noinline]] static constexpr double ObecnySoucetSoucinu(double s, double x, double y) {
        return static_cast<double>(TEmulovaneRozsirene(s) + TEmulovaneRozsirene(x) * y);
    }
    [[gnu::noinline]] static constexpr double ObecnyPodil(double a, double b) {
        return static_cast<double>(TEmulovaneRozsirene(a) / b);
    }
    [[gnu::noinline]] static constexpr std::int64_t ObecnaCelaCastSoucinu(double a, double b) {
        return static_cast<std::int64_t>(TEmulovaneRozsirene(a) * b);
    }
    // (double)((extended)s + (extended)x * y) for doubles: a running sum of products in this format,
    // stored as a double after each step.
    static double SoucetSoucinu(double s, double x, double y);
    // (double)((extended)a / b) for doubles.
    static double PodilDvouDouble(double a, double b);
    // (std::int64_t)((extended)a * b) for doubles: the product truncated toward zero.
    static std::int64_t CelaCastSoucinu(double a, double b);

    constexpr TEmulovaneRozsirene operator-() const {
        return ZBitu(static_cast<std::uint16_t>(exponent_ ^ Znamenko), significand_);
    }
    constexpr TEmulovaneRozsirene operator+() const { return *this; }

    friend constexpr TEmulovaneRozsirene operator+(TEmulovaneRozsirene a, TEmulovaneRozsirene b) {
        return Soucet(a, b, false);
    }
    friend constexpr TEmulovaneRozsirene operator-(TEmulovaneRozsirene a, TEmulovaneRozsirene b) {
        return Soucet(a, b, true);
    }
    friend constexpr TEmulovaneRozsirene operator*(TEmulovaneRozsirene a, TEmulovaneRozsirene b) {
        return Soucin(a, b);
    }
    friend constexpr TEmulovaneRozsirene operator/(TEmulovaneRozsirene a, TEmulovaneRozsirene b) {
        return Podil(a, b);
    }
    constexpr TEmulovaneRozsirene& operator+=(TEmulovaneRozsirene b) { return *this = *this + b; }
    constexpr TEmulovaneRozsirene& operator-=(TEmulovaneRozsirene b) { return *this = *this - b; }
    constexpr TEmulovaneRozsirene& operator*=(TEmulovaneRozsirene b) { return *this = *this * b; }
    constexpr TEmulovaneRozsirene& operator/=(TEmulovaneRozsirene b) { return *this = *this / b; }

    friend constexpr bool operator==(TEmulovaneRozsirene a, TEmulovaneRozsirene b) {
        return Porovnej(a, b) == std::partial_ordering::equivalent;
    }
    friend constexpr std::partial_ordering operator<=>(TEmulovaneRozsirene a, TEmulovaneRozsirene b) {
        return Porovnej(a, b);
    }

private:
    __extension__ using U128 = unsigned __int128;

    static constexpr std::uint16_t Znamenko = 0x8000;
    static constexpr int MaxExponent = 0x7FFF;
    static constexpr int Posun = 16383; // the exponent's bias
    static constexpr std::uint64_t CelaCast = std::uint64_t{1} << 63;
    static constexpr std::uint64_t TichyNaN = std::uint64_t{1} << 62;

    constexpr bool Zaporne() const { return (exponent_ & Znamenko) != 0; }
    constexpr int Exponent() const { return exponent_ & MaxExponent; }
    // The exponent of bit 63 of the significand: subnormals share the smallest normal one.
    constexpr int VahaSignificandu() const { return Exponent() == 0 ? 1 : Exponent(); }
    constexpr bool JeNaN() const { return Exponent() == MaxExponent && (significand_ << 1) != 0; }
    constexpr bool JeNekonecno() const { return Exponent() == MaxExponent && (significand_ << 1) == 0; }
    constexpr bool JeNula() const { return Exponent() == 0 && significand_ == 0; }

    static constexpr TEmulovaneRozsirene Nula(bool zaporna) { return ZBitu(zaporna ? Znamenko : 0, 0); }
    static constexpr TEmulovaneRozsirene Nekonecno(bool zaporne) {
        return ZBitu(static_cast<std::uint16_t>(MaxExponent | (zaporne ? Znamenko : 0)), CelaCast);
    }
    // The "real indefinite" that the x87 returns for an invalid operation.
    static constexpr TEmulovaneRozsirene NeurcitaHodnota() {
        return ZBitu(Znamenko | MaxExponent, CelaCast | TichyNaN);
    }

    // The x87's choice between NaN operands: a quiet one over a signalling one, then the larger
    // significand, then the positive sign; the result is always quiet.
    static constexpr TEmulovaneRozsirene VyberNaN(TEmulovaneRozsirene a, TEmulovaneRozsirene b) {
        if (!b.JeNaN()) return ZBitu(a.exponent_, a.significand_ | TichyNaN);
        if (!a.JeNaN()) return ZBitu(b.exponent_, b.significand_ | TichyNaN);
        const bool tichyA = (a.significand_ & TichyNaN) != 0, tichyB = (b.significand_ & TichyNaN) != 0;
        if (tichyA != tichyB) return tichyA ? a : b;
        const TEmulovaneRozsirene vyber = a.significand_ != b.significand_
                                              ? (a.significand_ > b.significand_ ? a : b)
                                              : (a.Zaporne() ? b : a);
        return ZBitu(vyber.exponent_, vyber.significand_ | TichyNaN);
    }

    // The 128-bit operations in 64-bit halves: a 32-bit target (WebAssembly) would otherwise call a
    // library function for each shift by a variable count and each product.
    static constexpr U128 Spoj(std::uint64_t horni, std::uint64_t dolni) {
        return (static_cast<U128>(horni) << 64) | dolni;
    }
    static constexpr U128 Vlevo(U128 x, int n) { // 0 <= n < 128
        const auto horni = static_cast<std::uint64_t>(x >> 64), dolni = static_cast<std::uint64_t>(x);
        if (n == 0) return x;
        if (n >= 64) return Spoj(dolni << (n - 64), 0);
        return Spoj((horni << n) | (dolni >> (64 - n)), dolni << n);
    }
    static constexpr U128 Vpravo(U128 x, int n) { // 0 <= n < 128
        const auto horni = static_cast<std::uint64_t>(x >> 64), dolni = static_cast<std::uint64_t>(x);
        if (n == 0) return x;
        if (n >= 64) return horni >> (n - 64);
        return Spoj(horni >> n, (dolni >> n) | (horni << (64 - n)));
    }
    static constexpr U128 Nasob(std::uint64_t a, std::uint64_t b) {
        const std::uint64_t a0 = a & 0xFFFFFFFF, a1 = a >> 32, b0 = b & 0xFFFFFFFF, b1 = b >> 32;
        const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
        const std::uint64_t stred = (p00 >> 32) + (p01 & 0xFFFFFFFF) + (p10 & 0xFFFFFFFF);
        return Spoj(p11 + (p01 >> 32) + (p10 >> 32) + (stred >> 32), (stred << 32) | (p00 & 0xFFFFFFFF));
    }

    // (horni·2^64 + dolni) ÷ delitel for horni < delitel and delitel with its top bit set, by two
    // steps of 32-bit digits (Knuth's algorithm D); the remainder into `zbytek`.
    static constexpr std::uint64_t Vydel(std::uint64_t horni, std::uint64_t dolni, std::uint64_t delitel,
                                         std::uint64_t& zbytek) {
        constexpr std::uint64_t Zaklad = std::uint64_t{1} << 32;
        const std::uint64_t d1 = delitel >> 32, d0 = delitel & 0xFFFFFFFF;
        const std::uint64_t u1 = dolni >> 32, u0 = dolni & 0xFFFFFFFF;
        // One 32-bit digit of the quotient of (u·2^32 + dalsi) ÷ delitel, u < delitel; the rest into u.
        const auto cislice = [&](std::uint64_t& u, std::uint64_t dalsi) {
            std::uint64_t q = u / d1, zbyva = u - q * d1;
            while (q >= Zaklad || q * d0 > (zbyva << 32 | dalsi)) {
                --q;
                zbyva += d1;
                if (zbyva >= Zaklad) break;
            }
            u = (u << 32 | dalsi) - q * delitel;
            return q;
        };
        std::uint64_t u = horni;
        const std::uint64_t q1 = cislice(u, u1);
        const std::uint64_t q0 = cislice(u, u0);
        zbytek = u;
        return q1 << 32 | q0;
    }

    static constexpr int NulyZleva(U128 x) {
        const auto horni = static_cast<std::uint64_t>(x >> 64);
        return horni != 0 ? std::countl_zero(horni) : 64 + std::countl_zero(static_cast<std::uint64_t>(x));
    }

    // Rounds the value `mantisa` × 2^(exponent − Posun − 127), with `lepkavy` standing for nonzero
    // bits below bit 0, to the format. Bits below bit 0 may only be announced where the
    // normalisation moves the value up by fewer than 64 bits, so that they stay below the rounding bit.
    static constexpr TEmulovaneRozsirene Zaokrouhli(bool zaporne, int exponent, U128 mantisa, bool lepkavy) {
        if (mantisa == 0) return Nula(zaporne);
        const int nuly = NulyZleva(mantisa);
        mantisa = Vlevo(mantisa, nuly);
        exponent -= nuly;
        if (exponent <= 0) {
            const int vpravo = 1 - exponent;
            lepkavy = lepkavy || (vpravo >= 128 ? mantisa != 0 : Vlevo(mantisa, 128 - vpravo) != 0);
            mantisa = vpravo >= 128 ? 0 : Vpravo(mantisa, vpravo);
            exponent = 0;
        }
        auto vysledek = static_cast<std::uint64_t>(mantisa >> 64);
        const auto zbytek = static_cast<std::uint64_t>(mantisa);
        if (zbytek > CelaCast || (zbytek == CelaCast && (lepkavy || (vysledek & 1) != 0))) {
            if (++vysledek == 0) {
                vysledek = CelaCast;
                ++exponent;
            } else if (exponent == 0 && vysledek == CelaCast) {
                exponent = 1; // a subnormal rounded up to the smallest normal number
            }
        }
        if (exponent >= MaxExponent) return Nekonecno(zaporne);
        return ZBitu(static_cast<std::uint16_t>(exponent | (zaporne ? Znamenko : 0)), vysledek);
    }

    static constexpr TEmulovaneRozsirene ZCelehoCisla(bool zaporne, std::uint64_t velikost) {
        if (velikost == 0) return Nula(false);
        const int nuly = std::countl_zero(velikost);
        return ZBitu(static_cast<std::uint16_t>((Posun + 63 - nuly) | (zaporne ? Znamenko : 0)),
                     velikost << nuly);
    }

    static constexpr TEmulovaneRozsirene ZDouble(double x) {
        const auto bity = rozsirene_detail::BitoveJako<std::uint64_t>(x);
        const bool zaporne = (bity >> 63) != 0;
        const std::uint16_t znamenko = zaporne ? Znamenko : 0;
        const int exponent = static_cast<int>((bity >> 52) & 0x7FF);
        const std::uint64_t zlomek = bity & ((std::uint64_t{1} << 52) - 1);
        if (exponent == 0x7FF)
            return zlomek == 0 ? Nekonecno(zaporne)
                               : ZBitu(znamenko | MaxExponent, CelaCast | TichyNaN | (zlomek << 11));
        if (exponent == 0) {
            if (zlomek == 0) return Nula(zaporne);
            const int nuly = std::countl_zero(zlomek);
            return ZBitu(static_cast<std::uint16_t>((Posun - 1022 + 11 - nuly) | znamenko), zlomek << nuly);
        }
        return ZBitu(static_cast<std::uint16_t>((exponent - 1023 + Posun) | znamenko),
                     CelaCast | (zlomek << 11));
    }

    static constexpr TEmulovaneRozsirene Soucet(TEmulovaneRozsirene a, TEmulovaneRozsirene b, bool odecti) {
        if (a.JeNaN() || b.JeNaN()) return VyberNaN(a, b);
        if (odecti) b = -b;
        if (auto soucet = SoucetStejnychZnamenek(a, b)) return *soucet;
        if (a.JeNekonecno()) return b.JeNekonecno() && a.Zaporne() != b.Zaporne() ? NeurcitaHodnota() : a;
        if (b.JeNekonecno()) return b;
        if (b.JeNula()) return a.JeNula() ? Nula(a.Zaporne() && b.Zaporne()) : a;
        if (a.JeNula()) return b;
        // |a| ≥ |b|; on equal exponents the larger significand decides.
        if (a.VahaSignificandu() < b.VahaSignificandu() ||
            (a.VahaSignificandu() == b.VahaSignificandu() && a.significand_ < b.significand_))
            std::swap(a, b);
        const int rozdil = a.VahaSignificandu() - b.VahaSignificandu();
        const U128 velka = static_cast<U128>(a.significand_) << 64;
        U128 mala = static_cast<U128>(b.significand_) << 64;
        bool lepkavy = false;
        if (rozdil >= 128) {
            lepkavy = true;
            mala = 0;
        } else if (rozdil > 0) {
            lepkavy = Vlevo(mala, 128 - rozdil) != 0;
            mala = Vpravo(mala, rozdil);
        }
        int exponent = a.VahaSignificandu();
        U128 mantisa;
        if (a.Zaporne() == b.Zaporne()) {
            mantisa = velka + mala;
            // A carry out of 128 bits needs b within 64 bits of a, so the bit shifted out is zero.
            if (mantisa < velka) {
                mantisa = (mantisa >> 1) | (static_cast<U128>(1) << 127);
                ++exponent;
            }
        } else {
            // The bits of `mala` shifted out are subtracted too: one less, and a nonzero rest below.
            mantisa = velka - mala - (lepkavy ? 1 : 0);
            if (mantisa == 0) return Nula(false);
        }
        return Zaokrouhli(a.Zaporne(), exponent, mantisa, lepkavy);
    }

    // The sum of two significands with their top bits set, of weights 2^k and 2^kDruheho, rounded to
    // 64 bits into `significand` and `k`; false, with nothing changed, when the smaller lies 64 or
    // more binades below the larger.
    static constexpr bool SectiSignificandy(std::uint64_t& significand, int& k, std::uint64_t druhy,
                                            int kDruheho) {
        std::uint64_t vetsi = significand;
        int kVetsiho = k;
        if (kVetsiho < kDruheho) {
            std::swap(vetsi, druhy);
            std::swap(kVetsiho, kDruheho);
        }
        const int rozdil = kVetsiho - kDruheho;
        if (rozdil >= 64) return false;
        // The bits of the smaller shifted below the larger's last digit, the first of them the
        // rounding bit.
        const std::uint64_t vypadle = rozdil == 0 ? 0 : druhy << (64 - rozdil);
        std::uint64_t soucet = vetsi + (druhy >> rozdil);
        bool zaokrouhlovaci, lepkavy;
        if (soucet < vetsi) { // a carry: one more bit drops below the last digit
            zaokrouhlovaci = (soucet & 1) != 0;
            lepkavy = vypadle != 0;
            soucet = (soucet >> 1) | CelaCast;
            ++kVetsiho;
        } else {
            zaokrouhlovaci = (vypadle & CelaCast) != 0;
            lepkavy = (vypadle << 1) != 0;
        }
        if (zaokrouhlovaci && (lepkavy || (soucet & 1) != 0) && ++soucet == 0) {
            soucet = CelaCast;
            ++kVetsiho;
        }
        significand = soucet;
        k = kVetsiho;
        return true;
    }

    // The sum of two normal numbers of one sign, the smaller fewer than 64 binades below the larger,
    // in 64-bit words: the common case of the computation's sums. Nothing for any other pair.
    static constexpr std::optional<TEmulovaneRozsirene> SoucetStejnychZnamenek(TEmulovaneRozsirene a,
                                                                               TEmulovaneRozsirene b) {
        const auto normalni = [](TEmulovaneRozsirene x) {
            return x.Exponent() != 0 && x.Exponent() != MaxExponent && (x.significand_ & CelaCast) != 0;
        };
        if (a.Zaporne() != b.Zaporne() || !normalni(a) || !normalni(b)) return std::nullopt;
        std::uint64_t significand = a.significand_;
        int exponent = a.Exponent();
        if (!SectiSignificandy(significand, exponent, b.significand_, b.Exponent())) return std::nullopt;
        if (exponent >= MaxExponent) return Nekonecno(a.Zaporne());
        return ZBitu(static_cast<std::uint16_t>(exponent | (a.exponent_ & Znamenko)), significand);
    }

    static constexpr TEmulovaneRozsirene Soucin(TEmulovaneRozsirene a, TEmulovaneRozsirene b) {
        if (a.JeNaN() || b.JeNaN()) return VyberNaN(a, b);
        const bool zaporne = a.Zaporne() != b.Zaporne();
        if (a.JeNekonecno() || b.JeNekonecno())
            return a.JeNula() || b.JeNula() ? NeurcitaHodnota() : Nekonecno(zaporne);
        if (a.JeNula() || b.JeNula()) return Nula(zaporne);
        return Zaokrouhli(zaporne, a.VahaSignificandu() + b.VahaSignificandu() - Posun + 1,
                          Nasob(a.significand_, b.significand_), false);
    }

    static constexpr TEmulovaneRozsirene Podil(TEmulovaneRozsirene a, TEmulovaneRozsirene b) {
        if (a.JeNaN() || b.JeNaN()) return VyberNaN(a, b);
        const bool zaporne = a.Zaporne() != b.Zaporne();
        if (a.JeNekonecno()) return b.JeNekonecno() ? NeurcitaHodnota() : Nekonecno(zaporne);
        if (b.JeNekonecno()) return Nula(zaporne);
        if (b.JeNula()) return a.JeNula() ? NeurcitaHodnota() : Nekonecno(zaporne);
        if (a.JeNula()) return Nula(zaporne);
        // Both significands with the integer bit on top, so that their quotient times 2^66 has 66 or
        // 67 bits: the integer bit, 64 more, and two that with the remainder decide the rounding.
        const int nulyA = std::countl_zero(a.significand_), nulyB = std::countl_zero(b.significand_);
        const std::uint64_t delenec = a.significand_ << nulyA, delitel = b.significand_ << nulyB;
        const std::uint64_t celaCast = delenec >= delitel ? 1 : 0;
        std::uint64_t zbytek = delenec - celaCast * delitel;
        const std::uint64_t podil64 = Vydel(zbytek, 0, delitel, zbytek);
        const std::uint64_t dalsiDvaBity = Vydel(zbytek >> 62, zbytek << 2, delitel, zbytek);
        const U128 podil = Spoj(celaCast << 2 | podil64 >> 62, podil64 << 2 | dalsiDvaBity);
        const int exponent = (a.VahaSignificandu() - nulyA) - (b.VahaSignificandu() - nulyB) + Posun + 61;
        return Zaokrouhli(zaporne, exponent, podil, zbytek != 0);
    }

    static constexpr std::partial_ordering Porovnej(TEmulovaneRozsirene a, TEmulovaneRozsirene b) {
        if (a.JeNaN() || b.JeNaN()) return std::partial_ordering::unordered;
        if (a.JeNula() && b.JeNula()) return std::partial_ordering::equivalent;
        if (a.Zaporne() != b.Zaporne())
            return a.Zaporne() ? std::partial_ordering::less : std::partial_ordering::greater;
        // Canonical patterns order by their exponent and significand, read as one number.
        const auto velikostA = (static_cast<U128>(a.Exponent()) << 64) | a.significand_;
        const auto velikostB = (static_cast<U128>(b.Exponent()) << 64) | b.significand_;
        if (velikostA == velikostB) return std::partial_ordering::equivalent;
        return (velikostA < velikostB) != a.Zaporne() ? std::partial_ordering::less
                                                      : std::partial_ordering::greater;
    }

    std::uint64_t significand_ = 0;
    std::uint16_t exponent_ = 0;
};

constexpr TEmulovaneRozsirene::operator double() const {
    const std::uint64_t znamenko = Zaporne() ? std::uint64_t{1} << 63 : 0;
    if (JeNaN())
        return rozsirene_detail::BitoveJako<double>(znamenko | (std::uint64_t{0x7FF} << 52) |
                                                    (std::uint64_t{1} << 51) |
                                                    ((significand_ >> 11) & ((std::uint64_t{1} << 52) - 1)));
    if (JeNekonecno()) return rozsirene_detail::BitoveJako<double>(znamenko | (std::uint64_t{0x7FF} << 52));
    if (significand_ == 0) return rozsirene_detail::BitoveJako<double>(znamenko);
    // The double's biased exponent of the leading bit, and the bits below its last digit: 11 for a
    // normal double, more for a subnormal one.
    const int nuly = std::countl_zero(significand_);
    const std::uint64_t mantisa = significand_ << nuly;
    const int exponent = VahaSignificandu() - nuly - Posun + 1023;
    if (exponent >= 0x7FF)
        return rozsirene_detail::BitoveJako<double>(znamenko | (std::uint64_t{0x7FF} << 52));
    const int pod = 11 + (exponent < 1 ? 1 - exponent : 0);
    if (pod > 64)
        return rozsirene_detail::BitoveJako<double>(znamenko); // below half of the smallest subnormal
    std::uint64_t vysledek = pod == 64 ? 0 : mantisa >> pod;
    const std::uint64_t zbytek = pod == 64 ? mantisa : mantisa & ((std::uint64_t{1} << pod) - 1);
    const std::uint64_t polovina = std::uint64_t{1} << (pod - 1);
    if (zbytek > polovina || (zbytek == polovina && (vysledek & 1) != 0)) ++vysledek;
    // The exponent field is added to the leading bit, so a carry out of the significand moves it up
    // by one, to infinity at most.
    const std::uint64_t bity = (exponent < 1 ? 0 : static_cast<std::uint64_t>(exponent - 1) << 52) + vysledek;
    return rozsirene_detail::BitoveJako<double>(znamenko | bity);
}

namespace rozsirene_detail {
// The exact rest of x + y beside double arithmetic's sum of them (Knuth's two-sum).
inline double ZbytekSouctu(double x, double y, double soucet) {
    const double z = soucet - x;
    return (x - (soucet - z)) + (y - z);
}

// x × y = horni + dolni exactly (Dekker), for values whose parts neither overflow nor underflow.
inline void PresnySoucin(double x, double y, double& horni, double& dolni) {
    const auto rozdel = [](double d, double& h, double& l) {
        const double c = 0x1p27 * d + d;
        h = c - (c - d);
        l = d - h;
    };
    double xh, xl, yh, yl;
    rozdel(x, xh, xl);
    rozdel(y, yh, yl);
    horni = x * y;
    dolni = ((xh * yh - horni) + xh * yl + xl * yh) + xl * yl;
}

// The power of two of the leading digit of a normal double.
inline double MocninaCela(double d) {
    return BitoveJako<double>(BitoveJako<std::uint64_t>(d) & 0x7FF0'0000'0000'0000);
}

// Half the gap between the normal double `d` and its neighbour on the side of `smer`'s sign.
inline double PulMezery(double d, double smer) {
    const auto bity = BitoveJako<std::uint64_t>(d);
    return std::fabs(BitoveJako<double>((smer > 0) == (d > 0) ? bity + 1 : bity - 1) - d) / 2;
}
} // namespace rozsirene_detail

// Double arithmetic gives that sum at once, rounded once to 53 bits, except where the exact sum lies
// so close to the midpoint between two doubles that rounding it to 64 bits first lands on the
// midpoint, where the tie then goes to the even double. That is rare, and left to the general way,
// with sums near overflow or near the subnormals. No branch depends on the values: a chain of sums
// checks every step beside it.
inline bool TEmulovaneRozsirene::PrimySoucet(double x, double y, double soucet) {
    const double zbytek = std::fabs(rozsirene_detail::ZbytekSouctu(x, y, soucet));
    // The power of two of soucet's leading digit; half its gap above is that times 2^-53. Below a
    // power of two the gap is half that, but there the midpoint lies on the side where a tie goes
    // to soucet itself, as double arithmetic's rounding went.
    const double mocnina = rozsirene_detail::MocninaCela(soucet);
    const bool vRozsahu = (std::fabs(x) < 0x1p1000) & (std::fabs(y) < 0x1p1000); // no infinity, NaN, overflow
    // Off the midpoint by more than 64 bits' half unit, or on it exactly (64 bits hold it).
    const bool daleko = (zbytek < mocnina * (0x1p-53 - 0x1p-64)) | (zbytek == mocnina * 0x1p-53);
    return vRozsahu & ((zbytek == 0) | ((mocnina >= 0x1p-960) & daleko));
}

// The same way for s + x × y: double arithmetic forms the exact value as soucet + zbytek, a double
// and a rest below half its last place (Dekker's exact product, then two sums). Rounded to 64 bits
// twice, the product and then the sum, it moves by less than 2^-63 of itself, which changes its
// double only where it lies that close to a midpoint between two doubles; the margin taken is
// 2^-8 of half the gap, at least 2^-62 of the value. Those, and values outside the ranges where
// no step overflows or underflows, go the general way.
inline double TEmulovaneRozsirene::SoucetSoucinu(double s, double x, double y) {
    if (!(s >= 0 && s < 0x1p900 && x >= 0 && x < 0x1p400 && y >= 0 && y < 0x1p400))
        return ObecnySoucetSoucinu(s, x, y);
    if (x == 0 || y == 0) return s + x * y; // exact, signed zeros included
    if (x < 0x1p-400 || y < 0x1p-400) return ObecnySoucetSoucinu(s, x, y);
    double soucin, chybaSoucinu;
    rozsirene_detail::PresnySoucin(x, y, soucin, chybaSoucinu);
    const double hrube = s + soucin;
    const double zbytekHrubeho = rozsirene_detail::ZbytekSouctu(s, soucin, hrube) + chybaSoucinu;
    const double soucet = hrube + zbytekHrubeho;
    const double zbytek = zbytekHrubeho - (soucet - hrube);
    if (zbytek == 0) return soucet;
    const double pulMezery = rozsirene_detail::PulMezery(soucet, zbytek);
    if (pulMezery - std::fabs(zbytek) > pulMezery * 0x1p-8) return soucet;
    return ObecnySoucetSoucinu(s, x, y);
}

inline double TEmulovaneRozsirene::SoucetDvouDouble(double x, double y) {
    const double soucet = x + y;
    return PrimySoucet(x, y, soucet) ? soucet : ObecnySoucet(x, y);
}

inline double TEmulovaneRozsirene::SoucetPoSobe(const double* x, int pocet) {
    // The double sums run ahead as one short chain; the checks of the steps depend on it but not
    // on each other, so they run beside it.
    double soucet = 0.0;
    bool primy = true;
    for (int i = 0; i < pocet; ++i) {
        const double dalsi = soucet + x[i];
        primy = primy & PrimySoucet(soucet, x[i], dalsi);
        soucet = dalsi;
    }
    if (primy) return soucet;
    soucet = 0.0;
    for (int i = 0; i < pocet; ++i)
        soucet = SoucetDvouDouble(soucet, x[i]);
    return soucet;
}

// The quotient too: the exact one is podil + zbytek, its rest from the exact residual a − podil × b
// (a − horni is exact, the two lying within a few units of each other). Rounded once to 64 bits it
// changes podil's rounding only within 64 bits' half unit of a midpoint; the rest is known to about
// 2^-52 of itself, so the margin is wider, 2^-60 of the leading digit.
inline double TEmulovaneRozsirene::PodilDvouDouble(double a, double b) {
    if (a == 0 && b > 0 && b < 0x1p300) return a / b; // a zero of either sign
    if (!(a >= 0x1p-300 && a < 0x1p300 && b >= 0x1p-300 && b < 0x1p300)) return ObecnyPodil(a, b);
    const double podil = a / b;
    double horni, dolni;
    rozsirene_detail::PresnySoucin(podil, b, horni, dolni);
    const double zbytek = std::fabs(((a - horni) - dolni) / b);
    return zbytek < rozsirene_detail::MocninaCela(podil) * (0x1p-53 - 0x1p-60) ? podil : ObecnyPodil(a, b);
}

// The exact product is soucin + chyba. Its whole part is soucin's, except where soucin is whole and
// the product lies below it: then one less, unless it lies so close below that rounding it to 64
// bits gives soucin, which is left to the general way.
inline std::int64_t TEmulovaneRozsirene::CelaCastSoucinu(double a, double b) {
    if (a == 0 || b == 0) return 0;
    if (!(a >= 0x1p-300 && a < 0x1p300 && b >= 0x1p-300 && b < 0x1p300)) return ObecnaCelaCastSoucinu(a, b);
    double soucin, chyba;
    rozsirene_detail::PresnySoucin(a, b, soucin, chyba);
    if (!(soucin < 0x1p52)) return ObecnaCelaCastSoucinu(a, b);
    const double cele = std::floor(soucin);
    if (cele != soucin || chyba >= 0) return static_cast<std::int64_t>(cele);
    return chyba < -soucin * 0x1p-62 ? static_cast<std::int64_t>(cele) - 1 : ObecnaCelaCastSoucinu(a, b);
}

namespace rozsirene_detail {
// Whether long double is itself the x87 double-extended format.
inline constexpr bool NativniX87 = std::numeric_limits<long double>::radix == 2 &&
                                   std::numeric_limits<long double>::digits == 64 &&
                                   std::numeric_limits<long double>::max_exponent == 16384;
#ifdef TARNIK_SOFT_ROZSIRENE
inline constexpr bool Emulovat = true;
#else
inline constexpr bool Emulovat = !NativniX87;
#endif

template <class T> constexpr T Setina() {
    if constexpr (std::is_same_v<T, long double>)
        return 0.01L;
    else
        return T::ZBitu(0x3FF8, 0xA3D70A3D70A3D70A);
}
} // namespace rozsirene_detail

// The extended precision of the computation.
using TRozsirene = std::conditional_t<rozsirene_detail::Emulovat, TEmulovaneRozsirene, long double>;

// 0.01 rounded to the format (a little below 0.01), as the literal 0.01L gives it on x87.
inline constexpr TRozsirene RozsirenaSetina = rozsirene_detail::Setina<TRozsirene>();

// (double)((extended)x + y), as the computation adds shares and stores their sum.
inline double SoucetVRozsirenem(double x, double y) {
    if constexpr (rozsirene_detail::Emulovat)
        return TEmulovaneRozsirene::SoucetDvouDouble(x, y);
    else
        return static_cast<double>(static_cast<TRozsirene>(x) + y);
}

// (double)((extended)s + (extended)x * y), as the computation sums a list's votes over the regions.
inline double SoucetSoucinuVRozsirenem(double s, double x, double y) {
    if constexpr (rozsirene_detail::Emulovat)
        return TEmulovaneRozsirene::SoucetSoucinu(s, x, y);
    else
        return static_cast<double>(s + static_cast<TRozsirene>(x) * y);
}

// (double)((extended)a / b), as the computation divides a sum of votes.
inline double PodilVRozsirenem(double a, double b) {
    if constexpr (rozsirene_detail::Emulovat)
        return TEmulovaneRozsirene::PodilDvouDouble(a, b);
    else
        return static_cast<double>(static_cast<TRozsirene>(a) / b);
}

// (std::int64_t)((extended)a * b), as the computation counts a list's votes from its share.
inline std::int64_t CelaCastSoucinuVRozsirenem(double a, double b) {
    if constexpr (rozsirene_detail::Emulovat)
        return TEmulovaneRozsirene::CelaCastSoucinu(a, b);
    else
        return static_cast<std::int64_t>(static_cast<TRozsirene>(a) * b);
}

// x[0], x[1], … added one by one from zero as SoucetVRozsirenem adds two, as data entry and the
// projection of a poll check a region's shares.
inline double SoucetPoSobeVRozsirenem(const double* x, int pocet) {
    if constexpr (rozsirene_detail::Emulovat) {
        return TEmulovaneRozsirene::SoucetPoSobe(x, pocet);
    } else {
        double soucet = 0.0;
        for (int i = 0; i < pocet; ++i)
            soucet = SoucetVRozsirenem(soucet, x[i]);
        return soucet;
    }
}
