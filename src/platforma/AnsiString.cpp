#include "platforma/AnsiString.h"

#include <array>
#include <optional>

namespace {

constexpr char32_t NahradniZnak = 0xFFFD;

// The Unicode code points of the bytes 80–FF; the five bytes that Windows-1250 leaves undefined
// read as U+FFFD.
constexpr std::array<char32_t, 128> HorniPolovina = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, // 88
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, // F8
};

constexpr char32_t KodovyBod(unsigned char bajt) {
    return bajt < 0x80 ? bajt : HorniPolovina[bajt - 0x80];
}

// The byte of a code point, or nothing when the code page lacks it.
constexpr std::optional<unsigned char> Bajt1250(char32_t bod) {
    if (bod < 0x80) return static_cast<unsigned char>(bod);
    for (std::size_t i = 0; i < HorniPolovina.size(); ++i)
        if (HorniPolovina[i] == bod && bod != NahradniZnak) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

void PridejUtf8(std::string& vystup, char32_t bod) {
    if (bod < 0x80) {
        vystup += static_cast<char>(bod);
    } else if (bod < 0x800) {
        vystup += static_cast<char>(0xC0 | (bod >> 6));
        vystup += static_cast<char>(0x80 | (bod & 0x3F));
    } else {
        vystup += static_cast<char>(0xE0 | (bod >> 12));
        vystup += static_cast<char>(0x80 | ((bod >> 6) & 0x3F));
        vystup += static_cast<char>(0x80 | (bod & 0x3F));
    }
}

// The length of the UTF-8 sequence at the start of `s` as its lead byte announces it, when the
// continuation bytes follow; 1 for a stray byte or a sequence cut short. A sequence of this length
// is one character for the replacement, even when UTF-8 forbids it (an overlong form, a surrogate).
std::size_t DelkaUtf8(std::string_view s) {
    const unsigned char c = static_cast<unsigned char>(s[0]);
    const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    if (n > s.size()) return 1;
    for (std::size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 1;
    return n;
}

// The lower-case letter of a capital of Latin-1 or Latin Extended-A, the alphabets of the code page.
constexpr char32_t MalePismenoLatinky(char32_t bod) {
    if (bod >= 0xC0 && bod <= 0xDE && bod != 0xD7) return bod + 0x20;
    const bool sudeVelke = (bod >= 0x100 && bod <= 0x137) || (bod >= 0x14A && bod <= 0x177);
    const bool licheVelke = (bod >= 0x139 && bod <= 0x148) || (bod >= 0x179 && bod <= 0x17E);
    if ((sudeVelke && bod % 2 == 0) || (licheVelke && bod % 2 == 1)) return bod + 1;
    return bod;
}

constexpr std::array<unsigned char, 256> SestavMalaPismena() {
    std::array<unsigned char, 256> mala{};
    for (int b = 0; b < 256; ++b) {
        mala[b] = static_cast<unsigned char>(b);
        if (b >= 'A' && b <= 'Z') mala[b] = static_cast<unsigned char>(b - 'A' + 'a');
        if (b < 0x80) continue;
        const char32_t bod = KodovyBod(static_cast<unsigned char>(b));
        if (const auto male = Bajt1250(MalePismenoLatinky(bod)); male && *male >= 0x80) mala[b] = *male;
    }
    return mala;
}

// Made by the compiler: the table is read-only data, with nothing to set up at run time.
constexpr std::array<unsigned char, 256> MalaPismena = SestavMalaPismena();

} // namespace

unsigned char MalePismeno1250(unsigned char bajt) {
    return MalaPismena[bajt];
}

AnsiString AnsiString::FromUtf8(std::string_view utf8) {
    std::string bajty;
    bajty.reserve(utf8.size());
    while (!utf8.empty()) {
        const std::size_t n = DelkaUtf8(utf8);
        char32_t bod = static_cast<unsigned char>(utf8[0]);
        if (n > 1) {
            bod &= 0x7F >> n;
            for (std::size_t i = 1; i < n; ++i)
                bod = bod << 6 | (static_cast<unsigned char>(utf8[i]) & 0x3F);
        }
        // An overlong form stands for no character, even where its value would be in the code page.
        constexpr char32_t NejmensiBod[] = {0, 0, 0x80, 0x800, 0x10000};
        const bool platny = n > 1 ? bod >= NejmensiBod[n] : bod < 0x80;
        utf8.remove_prefix(n);
        // Language tags are invisible; glibc's iconv, which this conversion replaced, drops them.
        if (platny && bod >= 0xE0000 && bod <= 0xE007F) continue;
        const auto bajt = platny ? Bajt1250(bod) : std::nullopt;
        bajty += bajt ? static_cast<char>(*bajt) : '?';
    }
    return AnsiString(std::move(bajty));
}

std::string AnsiString::ToUtf8() const {
    std::string utf8;
    utf8.reserve(bajty_.size() * 2);
    for (char c : bajty_)
        PridejUtf8(utf8, KodovyBod(static_cast<unsigned char>(c)));
    return utf8;
}

AnsiString AnsiString::LowerCase() const {
    std::string male = bajty_;
    for (char& c : male)
        c = static_cast<char>(MalePismeno1250(static_cast<unsigned char>(c)));
    return AnsiString(std::move(male));
}

bool AnsiString::StejneBezVelikosti(const AnsiString& jiny) const {
    if (bajty_.size() != jiny.bajty_.size()) return false;
    for (std::size_t i = 0; i < bajty_.size(); ++i)
        if (MalePismeno1250(static_cast<unsigned char>(bajty_[i])) !=
            MalePismeno1250(static_cast<unsigned char>(jiny.bajty_[i])))
            return false;
    return true;
}
