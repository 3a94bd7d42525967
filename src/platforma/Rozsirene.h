#pragma once
// The extended precision of the computation: the x87 double-extended format (sign, 15-bit exponent,
// 64-bit significand with an explicit integer bit), rounded to nearest even. Shares are added and
// votes divided in it, and its ties and roundings decide seats, so every platform must give the
// same bits. Where long double is that format it is used as it is; elsewhere TEmulovaneRozsirene
// computes the same bits in software.

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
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
        mantisa <<= nuly;
        exponent -= nuly;
        if (exponent <= 0) {
            const int vpravo = 1 - exponent;
            lepkavy = lepkavy || (vpravo >= 128 ? mantisa != 0 : (mantisa << (128 - vpravo)) != 0);
            mantisa = vpravo >= 128 ? 0 : mantisa >> vpravo;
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
            lepkavy = (mala << (128 - rozdil)) != 0;
            mala >>= rozdil;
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

    static constexpr TEmulovaneRozsirene Soucin(TEmulovaneRozsirene a, TEmulovaneRozsirene b) {
        if (a.JeNaN() || b.JeNaN()) return VyberNaN(a, b);
        const bool zaporne = a.Zaporne() != b.Zaporne();
        if (a.JeNekonecno() || b.JeNekonecno())
            return a.JeNula() || b.JeNula() ? NeurcitaHodnota() : Nekonecno(zaporne);
        if (a.JeNula() || b.JeNula()) return Nula(zaporne);
        return Zaokrouhli(zaporne, a.VahaSignificandu() + b.VahaSignificandu() - Posun + 1,
                          static_cast<U128>(a.significand_) * b.significand_, false);
    }

    static constexpr TEmulovaneRozsirene Podil(TEmulovaneRozsirene a, TEmulovaneRozsirene b) {
        if (a.JeNaN() || b.JeNaN()) return VyberNaN(a, b);
        const bool zaporne = a.Zaporne() != b.Zaporne();
        if (a.JeNekonecno()) return b.JeNekonecno() ? NeurcitaHodnota() : Nekonecno(zaporne);
        if (b.JeNekonecno()) return Nula(zaporne);
        if (b.JeNula()) return a.JeNula() ? NeurcitaHodnota() : Nekonecno(zaporne);
        if (a.JeNula()) return Nula(zaporne);
        // Both significands with the integer bit on top, so that the quotient of 128 by 64 bits has
        // 65 or 64 bits; two more bits and the remainder then decide the rounding.
        const int nulyA = std::countl_zero(a.significand_), nulyB = std::countl_zero(b.significand_);
        const U128 delenec = static_cast<U128>(a.significand_ << nulyA) << 64;
        const std::uint64_t delitel = b.significand_ << nulyB;
        U128 podil = delenec / delitel;
        U128 zbytek = (delenec % delitel) << 2;
        podil = (podil << 2) | (zbytek / delitel);
        zbytek %= delitel;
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
    const U128 zbytek = static_cast<U128>(mantisa) & ((static_cast<U128>(1) << pod) - 1);
    const U128 polovina = static_cast<U128>(1) << (pod - 1);
    if (zbytek > polovina || (zbytek == polovina && (vysledek & 1) != 0)) ++vysledek;
    // The exponent field is added to the leading bit, so a carry out of the significand moves it up
    // by one, to infinity at most.
    const std::uint64_t bity = (exponent < 1 ? 0 : static_cast<std::uint64_t>(exponent - 1) << 52) + vysledek;
    return rozsirene_detail::BitoveJako<double>(znamenko | bity);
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
