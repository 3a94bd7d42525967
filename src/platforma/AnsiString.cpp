#include "platforma/AnsiString.h"

#include <array>
#include <cerrno>
#include <cwctype>
#include <iconv.h>
#include <locale.h>
#include <stdexcept>

namespace {

constexpr char32_t NahradniZnak = 0xFFFD;

// One iconv conversion descriptor per direction, opened on first use; glibc knows CP1250.
class Prevodnik {
public:
    Prevodnik(const char* z, const char* do_) : cd_(iconv_open(do_, z)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv nezná kódování CP1250");
    }
    ~Prevodnik() { iconv_close(cd_); }
    Prevodnik(const Prevodnik&) = delete;
    Prevodnik& operator=(const Prevodnik&) = delete;

    // Converts as much as it can; a unit that has no counterpart is passed to `nahrad`, which
    // appends its replacement, and the conversion goes on after it.
    template <class Nahrada>
    std::string Preved(std::string_view vstup, std::size_t delkaJednotky(std::string_view),
                       Nahrada nahrad) const {
        std::string vystup;
        vystup.reserve(vstup.size() * 2 + 4);
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(vstup.data());
        std::size_t inZbyva = vstup.size();
        while (inZbyva > 0) {
            char buf[1024];
            char* out = buf;
            std::size_t outZbyva = sizeof buf;
            std::size_t r = iconv(cd_, &in, &inZbyva, &out, &outZbyva);
            vystup.append(buf, static_cast<std::size_t>(out - buf));
            if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
                // EILSEQ or EINVAL: skip the offending unit and replace it.
                std::size_t n = delkaJednotky(std::string_view(in, inZbyva));
                nahrad(vystup);
                in += n;
                inZbyva -= n;
                iconv(cd_, nullptr, nullptr, nullptr, nullptr);
            }
        }
        return vystup;
    }

private:
    iconv_t cd_;
};

std::size_t JedenBajt(std::string_view) {
    return 1;
}

// Length of the UTF-8 sequence at the start of `s`, at least 1 and never past its end.
std::size_t DelkaUtf8(std::string_view s) {
    unsigned char c = static_cast<unsigned char>(s[0]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    if (n > s.size()) return 1;
    for (std::size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 1;
    return n;
}

const Prevodnik& Do1250() {
    static const Prevodnik p("UTF-8", "CP1250");
    return p;
}
const Prevodnik& Z1250() {
    static const Prevodnik p("CP1250", "UTF-8");
    return p;
}

// Unicode code point of each byte (U+FFFD for the five bytes Windows-1250 leaves undefined),
// built once through iconv.
std::array<char32_t, 256> SestavKodovyBody() {
    std::array<char32_t, 256> body{};
    iconv_t cd = iconv_open("UTF-32LE", "CP1250");
    for (int b = 0; b < 256; ++b) {
        char vstup = static_cast<char>(b);
        char32_t bod = NahradniZnak;
        char* in = &vstup;
        std::size_t inZbyva = 1;
        char* out = reinterpret_cast<char*>(&bod);
        std::size_t outZbyva = sizeof bod;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &in, &inZbyva, &out, &outZbyva) == static_cast<std::size_t>(-1)) bod = NahradniZnak;
        body[b] = bod;
    }
    iconv_close(cd);
    return body;
}

std::array<unsigned char, 256> SestavMalaPismena() {
    const auto body = SestavKodovyBody();
    std::array<unsigned char, 256> mala{};
    locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    for (int b = 0; b < 256; ++b) {
        mala[b] = static_cast<unsigned char>(b);
        if (b >= 'A' && b <= 'Z') {
            mala[b] = static_cast<unsigned char>(b - 'A' + 'a');
            continue;
        }
        if (b < 0x80 || utf8 == static_cast<locale_t>(0) || body[b] == NahradniZnak) continue;
        const auto male = static_cast<char32_t>(towlower_l(static_cast<wint_t>(body[b]), utf8));
        if (male == body[b]) continue;
        for (int c = 0x80; c < 256; ++c)
            if (body[c] == male) mala[b] = static_cast<unsigned char>(c);
    }
    if (utf8 != static_cast<locale_t>(0)) freelocale(utf8);
    return mala;
}

} // namespace

unsigned char MalePismeno1250(unsigned char bajt) {
    static const auto mala = SestavMalaPismena();
    return mala[bajt];
}

AnsiString AnsiString::FromUtf8(std::string_view utf8) {
    return AnsiString(Do1250().Preved(utf8, DelkaUtf8, [](std::string& v) { v += '?'; }));
}

std::string AnsiString::ToUtf8() const {
    return Z1250().Preved(bajty_, JedenBajt, [](std::string& v) { v += "\xEF\xBF\xBD"; });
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
