#include "platforma/Cisla.h"

#include "platforma/Exception.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#else
#include <langinfo.h>
#include <locale.h>
#endif
#ifdef __EMSCRIPTEN__
#include <cerrno>
#include <cstdlib>
#include <emscripten.h>
#endif

#ifdef _WIN32

// Windows keeps the user's number format in the regional settings, not in the environment; a
// POSIX name such as "cs_CZ.UTF-8" is read as the locale "cs-CZ".
char OddelovacZLocale(const char* jmeno) {
    std::wstring nazev;
    for (const char* c = jmeno; *c != '\0' && *c != '.' && *c != '@'; ++c)
        nazev += *c == '_' ? L'-' : wchar_t(*c);
    if (nazev == L"C" || nazev == L"POSIX") return '.';
    wchar_t radix[8];
    const int delka =
        GetLocaleInfoEx(nazev.empty() ? LOCALE_NAME_USER_DEFAULT : nazev.c_str(), LOCALE_SDECIMAL, radix, 8);
    return delka == 2 && radix[0] < 0x80 ? static_cast<char>(radix[0]) : '.';
}

#else

char OddelovacZLocale(const char* jmeno) {
    locale_t loc = newlocale(LC_NUMERIC_MASK, jmeno, static_cast<locale_t>(0));
    if (loc == static_cast<locale_t>(0)) return '.';
    const char* radix = nl_langinfo_l(RADIXCHAR, loc);
    char oddelovac = (radix != nullptr && std::strlen(radix) == 1) ? radix[0] : '.';
    freelocale(loc);
    return oddelovac;
}

#endif

namespace {

#ifdef __EMSCRIPTEN__
// Emscripten's C++ library has no floating-point from_chars and to_chars. Its C library's strtod reads
// as from_chars does (correctly rounded, and musl has no decimal point but '.'), and JavaScript's
// shortest form of a number is to_chars's: the fewest digits that read back, the nearest of them.
EM_JS(int, NejkratsiTvarJs, (double hodnota, char* buf, int velikost),
      { return stringToUTF8(hodnota.toExponential(), buf, velikost); });
#endif

// A number as from_chars reads it from all of `ascii` (checked to be digits with an optional '.'
// and exponent); nullopt when it is outside the range of double, as from_chars's error says.
std::optional<double> CtiDouble(const std::string& ascii) {
    double hodnota = 0;
#ifdef __EMSCRIPTEN__
    errno = 0;
    char* konec = nullptr;
    hodnota = std::strtod(ascii.c_str(), &konec);
    // ERANGE comes with subnormal results too, which from_chars gives.
    if (konec != ascii.c_str() + ascii.size() || (errno == ERANGE && (hodnota == 0 || std::isinf(hodnota))))
        return std::nullopt;
#else
    auto [konec, chyba] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), hodnota);
    if (chyba != std::errc() || konec != ascii.data() + ascii.size()) return std::nullopt;
#endif
    return hodnota;
}

// The shortest digits of |hodnota| that read back, in the scientific form of to_chars
// ("1.7976931348623157e+308"); returns the end of the text.
char* NejkratsiVedeckyTvar(double hodnota, char* buf, int velikost) {
#ifdef __EMSCRIPTEN__
    return buf + NejkratsiTvarJs(std::fabs(hodnota), buf, velikost);
#else
    return std::to_chars(buf, buf + velikost, std::fabs(hodnota), std::chars_format::scientific).ptr;
#endif
}

bool JeMezera(char c) { return c == ' ' || c == '\t'; }
bool JeCislice(char c) { return c >= '0' && c <= '9'; }

int HodnotaHex(char c) {
    if (JeCislice(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A number as its decimal digits, rounded: value = 0.<cislice> × 10^exponent. Empty digits mean 0.
struct Desetinne {
    bool zaporne = false;
    std::string cislice;
    int exponent = 0;
};

// Rounds half away from zero on the 18-digit decimal expansion of the double, keeping at most
// `platnych` significant digits and at most `desetinnych` digits after the point.
Desetinne Rozloz(double hodnota, int platnych, int desetinnych) {
    Desetinne d;
    d.zaporne = std::signbit(hodnota);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17e", std::fabs(hodnota));
    std::string vse;
    vse += buf[0];
    const char* e = std::strchr(buf, 'e');
    vse.append(buf + 2, static_cast<std::size_t>(e - (buf + 2)));
    int exponent = std::atoi(e + 1) + 1;
    if (hodnota == 0) {
        d.zaporne = false;
        return d;
    }
    int ponechat = std::min(platnych, exponent + desetinnych);
    if (ponechat < 0) {
        d.zaporne = false;
        return d;
    }
    bool nahoru = ponechat < static_cast<int>(vse.size()) && vse[ponechat] >= '5';
    vse.resize(ponechat);
    if (nahoru) {
        int i = ponechat - 1;
        while (i >= 0 && vse[i] == '9') vse[i--] = '0';
        if (i >= 0) {
            ++vse[i];
        } else {
            // 9...9 rounded up: a one followed by zeros, which go below anyway.
            vse.resize(1);
            vse[0] = '1';
            ++exponent;
        }
    }
    while (!vse.empty() && vse.back() == '0') vse.pop_back();
    if (vse.empty()) {
        d.zaporne = false;
        return d;
    }
    d.cislice = vse;
    d.exponent = exponent;
    return d;
}

std::string ObecnyTvar(const Desetinne& d, int presnost, char oddelovac) {
    if (d.cislice.empty()) return "0";
    std::string s = d.zaporne ? "-" : "";
    const int n = static_cast<int>(d.cislice.size());
    if (d.exponent > presnost || d.exponent < -3) {
        s += d.cislice[0];
        if (n > 1) {
            s += oddelovac;
            s.append(d.cislice, 1);
        }
        s += 'E';
        s += std::to_string(d.exponent - 1);
        return s;
    }
    if (d.exponent <= 0) {
        s += '0';
        s += oddelovac;
        s.append(static_cast<std::size_t>(-d.exponent), '0');
        s += d.cislice;
        return s;
    }
    if (n <= d.exponent) {
        s += d.cislice;
        s.append(static_cast<std::size_t>(d.exponent - n), '0');
        return s;
    }
    s.append(d.cislice, 0, d.exponent);
    s += oddelovac;
    s.append(d.cislice, d.exponent);
    return s;
}

std::string PevnyTvar(const Desetinne& d, int cislic, char oddelovac) {
    std::string s = d.zaporne ? "-" : "";
    const int n = static_cast<int>(d.cislice.size());
    if (d.exponent <= 0) {
        s += '0';
    } else {
        for (int i = 0; i < d.exponent; ++i) s += i < n ? d.cislice[i] : '0';
    }
    if (cislic > 0) {
        s += oddelovac;
        for (int i = 0; i < cislic; ++i) {
            int pozice = d.exponent + i;
            s += (pozice >= 0 && pozice < n) ? d.cislice[pozice] : '0';
        }
    }
    return s;
}

} // namespace

std::optional<int> CtiCeleCislo(const AnsiString& text) {
    const std::string& s = text.Bajty();
    std::size_t i = 0;
    while (i < s.size() && JeMezera(s[i])) ++i;
    std::size_t predpona = 0;
    if (i < s.size() && (s[i] == '$' || s[i] == 'x' || s[i] == 'X')) {
        predpona = 1;
    } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        predpona = 2;
    }
    if (predpona > 0) {
        i += predpona;
        if (i >= s.size()) return std::nullopt;
        unsigned long long hodnota = 0;
        for (; i < s.size(); ++i) {
            int h = HodnotaHex(s[i]);
            if (h < 0) return std::nullopt;
            hodnota = hodnota * 16 + static_cast<unsigned>(h);
            if (hodnota > 0xFFFFFFFFull) return std::nullopt;
        }
        return static_cast<int>(static_cast<unsigned int>(hodnota));
    }
    bool zaporne = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) zaporne = s[i++] == '-';
    if (i >= s.size()) return std::nullopt;
    long long hodnota = 0;
    for (; i < s.size(); ++i) {
        if (!JeCislice(s[i])) return std::nullopt;
        hodnota = hodnota * 10 + (s[i] - '0');
        if (hodnota > 2147483648LL) return std::nullopt;
    }
    if (zaporne) hodnota = -hodnota;
    if (hodnota > 2147483647LL) return std::nullopt;
    return static_cast<int>(hodnota);
}

int StrToIntDef(const AnsiString& text, int vychozi) { return CtiCeleCislo(text).value_or(vychozi); }

AnsiString IntToStr(long long hodnota) { return AnsiString(std::to_string(hodnota)); }

std::optional<double> CtiCislo(const AnsiString& text, char oddelovac) {
    const std::string& s = text.Bajty();
    std::size_t i = 0, konec = s.size();
    while (i < konec && JeMezera(s[i])) ++i;
    while (konec > i && JeMezera(s[konec - 1])) --konec;
    std::string ascii;
    bool zaporne = false;
    if (i < konec && (s[i] == '+' || s[i] == '-')) {
        zaporne = s[i] == '-';
        if (zaporne) ascii += '-';
        ++i;
    }
    // The digits as a whole number times a power of ten, for the short way below.
    constexpr std::uint64_t PresnychCelych = std::uint64_t{1} << 53;
    std::uint64_t cele = 0;
    int mocnina = 0;
    auto cislice = [&](bool zaCarkou) {
        int cislic = 0;
        while (i < konec && JeCislice(s[i])) {
            if (cele <= PresnychCelych) cele = cele * 10 + static_cast<std::uint64_t>(s[i] - '0');
            if (zaCarkou) --mocnina;
            ascii += s[i++];
            ++cislic;
        }
        return cislic;
    };
    int cislic = cislice(false);
    if (i < konec && s[i] == oddelovac) {
        ascii += '.';
        ++i;
        cislic += cislice(true);
    }
    if (cislic == 0) return std::nullopt;
    if (i < konec && (s[i] == 'e' || s[i] == 'E')) {
        ascii += 'e';
        ++i;
        const bool zapornyExponent = i < konec && s[i] == '-';
        if (i < konec && (s[i] == '+' || s[i] == '-')) ascii += s[i++];
        int exponent = 0, exponentCislic = 0;
        while (i < konec && JeCislice(s[i])) {
            exponent = std::min(exponent * 10 + (s[i] - '0'), 100000);
            ascii += s[i++];
            ++exponentCislic;
        }
        if (exponentCislic == 0) return std::nullopt;
        mocnina += zapornyExponent ? -exponent : exponent;
    }
    if (i != konec) return std::nullopt;
    // A whole number below 2^53 times or over a power of ten up to 10^22 is one operation on two
    // exact doubles, rounded once as reading the text rounds it: the common case of typed shares
    // and turnouts, which the general reading takes much longer over in WebAssembly.
    if (cele <= PresnychCelych && mocnina >= -22 && mocnina <= 22) {
        static constexpr double Mocniny[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        const double velikost = static_cast<double>(cele);
        const double hodnota = mocnina < 0 ? velikost / Mocniny[-mocnina] : velikost * Mocniny[mocnina];
        return zaporne ? -hodnota : hodnota;
    }
    const std::optional<double> hodnota = CtiDouble(ascii);
    if (!hodnota || !std::isfinite(*hodnota)) return std::nullopt;
    return hodnota;
}

double StrToFloat(const AnsiString& text, char oddelovac) {
    if (auto hodnota = CtiCislo(text, oddelovac)) return *hodnota;
    throw Exception("'" + text.ToUtf8() + "' is not a valid floating point value");
}

AnsiString FloatToStrF(double hodnota, TFloatFormat format, int presnost, int cislic, char oddelovac) {
    if (std::isnan(hodnota)) return AnsiString::Ascii("NAN");
    if (std::isinf(hodnota)) return AnsiString::Ascii(hodnota > 0 ? "INF" : "-INF");
    if (format == ffFixed) {
        Desetinne d = Rozloz(hodnota, presnost, cislic);
        if (d.exponent <= presnost) return AnsiString(PevnyTvar(d, cislic, oddelovac));
    }
    return AnsiString(ObecnyTvar(Rozloz(hodnota, presnost, 9999), presnost, oddelovac));
}

AnsiString FloatToStr(double hodnota, char oddelovac) { return FloatToStrF(hodnota, ffGeneral, 15, 0, oddelovac); }

AnsiString FloatToStrPresne(double hodnota, char oddelovac) {
    AnsiString tvar = FloatToStr(hodnota, oddelovac);
    if (!std::isfinite(hodnota) || CtiCislo(tvar, oddelovac) == hodnota) return tvar;
    // The shortest digits that read back, as "1.7976931348623157e+308".
    char buf[40];
    const char* konec = NejkratsiVedeckyTvar(hodnota, buf, sizeof buf);
    const char* e = std::find(static_cast<const char*>(buf), konec, 'e');
    Desetinne d;
    d.zaporne = std::signbit(hodnota);
    for (const char* c = buf; c != e; ++c)
        if (*c != '.') d.cislice += *c;
    while (d.cislice.size() > 1 && d.cislice.back() == '0')
        d.cislice.pop_back();
    int exponent = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), konec, exponent);
    d.exponent = exponent + 1;
    return AnsiString(ObecnyTvar(d, 15, oddelovac));
}
