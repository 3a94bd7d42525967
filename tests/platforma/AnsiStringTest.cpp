#include "platforma/AnsiString.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#if defined(__GLIBC__)
#include <cerrno>
#include <cwctype>
#include <iconv.h>
#include <locale.h>
#endif

namespace {

std::string Bajt(int b) {
    return std::string(1, static_cast<char>(b));
}

TEST(AnsiString, CeskaPismenaAZnakyMimoKodovouStranku) {
    struct Pripad {
        const char* utf8;
        const char* bajty;
    } pripady[] = {
        {"Příliš žluťoučký kůň", "P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2"},
        {"ĚŠČŘŽÝÁÍÉÚŮĎŤŇ", "\xCC\x8A\xC8\xD8\x8E\xDD\xC1\xCD\xC9\xDA\xD9\xCF\x8D\xD2"},
        {"€ – „x“ ‰", "\x80 \x96 \x84x\x93 \x89"},
        {"ß × ÷ § ˙", "\xDF \xD7 \xF7 \xA7 \xFF"},
        // outside the code page: one '?' for each character, whatever its length
        {"ä😀ñ", "\xE4??"},
        {"a\xE2\x82", "a??"},
        {"\xC3", "?"},
        {"a\xF3\xA0\x80\x81" "b", "ab"}, // a language tag, invisible, is dropped
        {"\x80\xBF", "??"},
        {"\xF8\x88\x80\x80\x80", "?????"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(AnsiString::FromUtf8(p.utf8).Bajty(), p.bajty) << p.utf8;
}

TEST(AnsiString, KazdyBajtTamAZpet) {
    for (int b = 0; b < 256; ++b) {
        const std::string utf8 = AnsiString(Bajt(b)).ToUtf8();
        const bool nedefinovany = utf8 == "\xEF\xBF\xBD";
        // Windows-1250 leaves exactly five bytes undefined.
        EXPECT_EQ(nedefinovany, b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98) << b;
        EXPECT_EQ(AnsiString::FromUtf8(utf8).Bajty(), nedefinovany ? "?" : Bajt(b)) << b;
    }
}

TEST(AnsiString, VelkaPismenaSeSkladajiNaMala) {
    const AnsiString velka = AnsiString::FromUtf8("ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽĹĽŔŐŰĄĘŁŃŚŹŻĂŞŢÄÖÜÂÎÔÇËĆĐ ABC xyz 12 ß×÷");
    EXPECT_EQ(velka.LowerCase().ToUtf8(), "áčďéěíňóřšťúůýžĺľŕőűąęłńśźżăşţäöüâîôçëćđ abc xyz 12 ß×÷");
    EXPECT_TRUE(AnsiString::FromUtf8("ČSSD").StejneBezVelikosti(AnsiString::FromUtf8("čssd")));
    EXPECT_FALSE(AnsiString::FromUtf8("ČSSD").StejneBezVelikosti(AnsiString::FromUtf8("cssd")));
}

#if defined(__GLIBC__)

// UTF-8 of one code point, also of those that UTF-8 forbids (surrogates), to feed the reader.
std::string Utf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

// The conversion as glibc's iconv does it, with the same replacements: the behaviour the program
// has always had on Linux, which the code page table must keep.
class Iconv {
public:
    Iconv(const char* z, const char* do_) : cd_(iconv_open(do_, z)) {}
    ~Iconv() { iconv_close(cd_); }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    // A unit that iconv refuses is skipped by `delka(zbytek)` bytes and replaced by `nahrada`.
    template <class Delka> std::string Preved(std::string vstup, Delka delka, const char* nahrada) const {
        std::string vystup;
        char* in = vstup.data();
        std::size_t inZbyva = vstup.size();
        while (inZbyva > 0) {
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
            char buf[4096];
            char* out = buf;
            std::size_t outZbyva = sizeof buf;
            const bool chyba = iconv(cd_, &in, &inZbyva, &out, &outZbyva) == static_cast<std::size_t>(-1);
            vystup.append(buf, static_cast<std::size_t>(out - buf));
            if (chyba && errno != E2BIG) {
                const std::size_t n = delka(std::string_view(in, inZbyva));
                vystup += nahrada;
                in += n;
                inZbyva -= n;
            }
        }
        return vystup;
    }

private:
    iconv_t cd_;
};

std::size_t DelkaUtf8(std::string_view s) {
    const unsigned char c = static_cast<unsigned char>(s[0]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    if (n > s.size()) return 1;
    for (std::size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 1;
    return n;
}

std::string Z1250PodleIconv(const std::string& bajty) {
    static const Iconv iconv("CP1250", "UTF-8");
    return iconv.Preved(
        bajty, [](std::string_view) { return 1; }, "\xEF\xBF\xBD");
}

std::string Do1250PodleIconv(const std::string& utf8) {
    static const Iconv iconv("UTF-8", "CP1250");
    return iconv.Preved(utf8, DelkaUtf8, "?");
}

TEST(AnsiStringJakoIconv, KazdyBajt) {
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(AnsiString(Bajt(b)).ToUtf8(), Z1250PodleIconv(Bajt(b))) << b;
}

TEST(AnsiStringJakoIconv, KazdyKodovyBodIZakazany) {
    // Windows-1250 holds nothing past U+2122, so beyond U+3000 every 251st code point stands for
    // the rest, with the language tags that are dropped; the surrogates and the code points past
    // U+10FFFF are forbidden in UTF-8, but a file can hold them.
    std::string vse;
    auto pridej = [&](char32_t od, char32_t po, char32_t krok) {
        for (char32_t c = od; c < po; c += krok)
            vse += Utf8(c);
    };
    pridej(0, 0x3000, 1);
    pridej(0x3000, 0x140000, 251);
    pridej(0xD7F0, 0xE010, 1);
    pridej(0xDFFF0, 0xE0100, 1);
    pridej(0x10FFF0, 0x110010, 1);
    EXPECT_EQ(AnsiString::FromUtf8(vse).Bajty(), Do1250PodleIconv(vse));
}

std::string Hex(const std::string& bajty) {
    std::string hex;
    for (unsigned char c : bajty)
        hex += "0123456789ABCDEF"[c >> 4] + std::string(1, "0123456789ABCDEF"[c & 15]) + " ";
    return hex;
}

TEST(AnsiStringJakoIconv, PoskozeneSekvence) {
    // Every pair of bytes, every three-byte sequence from E0–EF, F0–FF with each second byte, each
    // also cut short by the end of the text.
    std::vector<std::string> sekvence;
    for (int a = 0; a < 256; ++a)
        for (int b = 0; b < 256; ++b)
            sekvence.push_back(Bajt(a) + Bajt(b));
    for (int a = 0xE0; a < 0xF0; ++a)
        for (int b = 0; b < 256; ++b)
            for (int c : {0x00, 0x41, 0x80, 0xBF, 0xC0, 0xFF})
                sekvence.push_back(Bajt(a) + Bajt(b) + Bajt(c));
    for (int a = 0xF0; a < 0x100; ++a)
        for (int b = 0; b < 256; ++b)
            sekvence.push_back(Bajt(a) + Bajt(b) + "\x80\x80");
    int rozdilu = 0;
    for (const std::string& s : sekvence)
        for (const std::string& text : {s + "|", s.substr(0, s.size() - 1)})
            if (AnsiString::FromUtf8(text).Bajty() != Do1250PodleIconv(text) && ++rozdilu <= 10)
                ADD_FAILURE() << Hex(text) << "gives " << Hex(AnsiString::FromUtf8(text).Bajty())
                              << "instead of " << Hex(Do1250PodleIconv(text));
}

TEST(AnsiStringJakoIconv, MalaPismenaJakoTowlower) {
    locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    ASSERT_NE(utf8, static_cast<locale_t>(0));
    for (int b = 0; b < 256; ++b) {
        const std::string znak = Z1250PodleIconv(Bajt(b));
        std::string ocekavane = Bajt(b);
        if (b >= 'A' && b <= 'Z') ocekavane = Bajt(b - 'A' + 'a');
        if (b >= 0x80 && znak != "\xEF\xBF\xBD") {
            // The byte's code point, folded by the C library, back in the code page if it is there.
            const char32_t bod = znak.size() == 2
                                     ? (znak[0] & 0x1F) << 6 | (znak[1] & 0x3F)
                                     : (znak[0] & 0x0F) << 12 | (znak[1] & 0x3F) << 6 | (znak[2] & 0x3F);
            const auto male = static_cast<char32_t>(towlower_l(static_cast<wint_t>(bod), utf8));
            const std::string zpet = Do1250PodleIconv(Utf8(male));
            if (male != bod && static_cast<unsigned char>(zpet[0]) >= 0x80) ocekavane = zpet;
        }
        EXPECT_EQ(std::string(1, static_cast<char>(MalePismeno1250(static_cast<unsigned char>(b)))),
                  ocekavane)
            << b;
    }
    freelocale(utf8);
}

#endif

} // namespace
