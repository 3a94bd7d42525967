/*
 * Checks number reading and writing against tables of texts and expected values. Each text is
 * wrapped in an AnsiString and read by a function that returns an empty optional for bad input;
 * the same row then drives the wrapper that turns this refusal into a default value or an
 * Exception. Formatting goes the other way, from a number to bytes, and one test joins both
 * directions in a round trip. The decimal separator is passed in with each call, so these results
 * do not depend on the locale of the machine; only the separator lookup at the end does.
 */
#include "platforma/Cisla.h"
#include "platforma/Exception.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

AnsiString A(const char* s) { return AnsiString::Ascii(s); }

// Hexadecimal input may fill all 32 bits and is taken as a bit pattern, so $FFFFFFFF is -1, while
// decimal 2147483648 is out of range and refused. Spaces may lead but not trail, and a sign goes
// only with decimal digits.
TEST(CteniCelehoCisla, PodleZvyklostiIni) {
    struct Pripad {
        const char* text;
        std::optional<int> ocekavane;
    } pripady[] = {
        {"255", 255},       {"$FF", 255},        {"0xFF", 255},         {"0XFF", 255},
        {"xFF", 255},       {"XfF", 255},        {"  42", 42},          {"+7", 7},
        {"-3", -3},         {"0x10", 16},        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},        {"$FFFFFFFF", -1},     {"$80000000", -2147483647 - 1},
        {"0x123456", 1193046},                   {"1", 1},
        // nothing may follow, and no other form counts
        {"255px", std::nullopt},                 {"42 ", std::nullopt}, {"", std::nullopt},
        {"   ", std::nullopt},                   {"ano", std::nullopt}, {"red", std::nullopt},
        {"2147483648", std::nullopt},            {"-2147483649", std::nullopt},
        {"$100000000", std::nullopt},            {"-$FF", std::nullopt}, {"$", std::nullopt},
        {"0x", std::nullopt},                    {"+", std::nullopt},   {"1.5", std::nullopt},
        {"$-1", std::nullopt},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(CtiCeleCislo(A(p.text)), p.ocekavane) << '"' << p.text << '"';
        // The default 12 is no row's expected value, so a fallback cannot pass for a successful
        // read.
        EXPECT_EQ(StrToIntDef(A(p.text), 12), p.ocekavane.value_or(12)) << '"' << p.text << '"';
    }
}

// Unlike the whole numbers, these may have spaces on both sides, though not inside. One side of
// the separator may be empty (",5" is 0.5, "5," is 5), but not both.
TEST(CteniCisla, SDesetinnouCarkouATeckou) {
    struct Pripad {
        char oddelovac;
        const char* text;
        std::optional<double> ocekavane;
    } pripady[] = {
        {',', "12,5", 12.5},      {',', " 12,5 ", 12.5}, {',', "-1", -1.0},   {',', "+3", 3.0},
        {',', "100", 100.0},      {',', "0", 0.0},       {',', "1E-5", 1e-5}, {',', "2,5e20", 2.5e20},
        {',', "71,5", 71.5},      {',', ",5", 0.5},      {',', "5,", 5.0},    {',', "1e+3", 1000.0},
        {',', "12.5", std::nullopt}, {',', "1 000", std::nullopt}, {',', "", std::nullopt},
        {',', "abc", std::nullopt},  {',', "1e", std::nullopt},    {',', ",", std::nullopt},
        {',', "12,5%", std::nullopt}, {',', "1,2,3", std::nullopt}, {',', "--1", std::nullopt},
        {',', "1e999", std::nullopt}, {',', "inf", std::nullopt},  {',', "nan", std::nullopt},
        {'.', "12.5", 12.5},      {'.', "12,5", std::nullopt}, {'.', "0.2", 0.2},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(CtiCislo(A(p.text), p.oddelovac), p.ocekavane) << '"' << p.text << "\" with '" << p.oddelovac << "'";
        if (p.ocekavane) {
            EXPECT_EQ(StrToFloat(A(p.text), p.oddelovac), *p.ocekavane);
        } else {
            EXPECT_THROW(StrToFloat(A(p.text), p.oddelovac), Exception) << p.text;
        }
    }
}

// Short texts are read by a short exact way; every number must still be the double nearest to the
// text, as the C++ library's reading gives it.
TEST(CteniCisla, JakoKnihovnaCCislicemiAExponenty) {
    // The reference reading. std::from_chars knows only the dot and refuses a leading plus, hence
    // the replacement and the skipped character.
    auto jakoKnihovna = [](const std::string& text) {
        std::string ascii = text;
        std::replace(ascii.begin(), ascii.end(), ',', '.');
        double hodnota = 0;
        const char* zacatek = ascii.data() + (ascii[0] == '+' ? 1 : 0);
        // from_chars stops quietly at the first character it cannot use, so the end must be
        // checked too, or half a text would become the reference.
        const auto [konec, chyba] = std::from_chars(zacatek, ascii.data() + ascii.size(), hodnota);
        EXPECT_TRUE(chyba == std::errc() && konec == ascii.data() + ascii.size()) << text;
        return hodnota;
    };
    // Picked for rounding: 9007199254740993 is 2^53 + 1, halfway between two doubles, and goes to
    // the even 9007199254740992. 1e22 is the last power of ten that a double holds exactly.
    std::vector<std::string> texty = {"9007199254740992", "9007199254740993", "90071992547409921", "1e22",
                                      "1e23",  "1,5e-22", "3e-23", "-0", "0,1", "0,3", "8,4",
                                      "123456789012345678901234", "0,000000000000000000000000001",
                                      "4,35", "1e-300", "17976931348623157e292"};
    // A constant seed and plain remainders, not library distributions, give the same texts on
    // every platform.
    std::mt19937_64 nahoda(20261218);
    for (int n = 0; n < 300000; ++n) {
        std::string text = (nahoda() % 4 == 0) ? "-" : "";
        const int celych = static_cast<int>(nahoda() % 20), desetinnych = static_cast<int>(nahoda() % 20);
        for (int i = 0; i < celych; ++i)
            text += static_cast<char>('0' + nahoda() % 10);
        // With no whole digits at least one decimal is forced, so a text is never just a sign.
        if (desetinnych > 0 || celych == 0) {
            text += ',';
            for (int i = 0; i < std::max(desetinnych, 1); ++i)
                text += static_cast<char>('0' + nahoda() % 10);
        }
        if (nahoda() % 3 == 0) text += "e" + std::to_string(static_cast<int>(nahoda() % 61) - 30);
        texty.push_back(text);
    }
    int rozdilu = 0;
    for (const std::string& text : texty) {
        const std::optional<double> precteno = CtiCislo(AnsiString::Ascii(text.c_str()), ',');
        const double ocekavane = jakoKnihovna(text);
        // Bits are compared because == would accept 0 for "-0". Only the first ten differences are
        // printed; the count covers the rest.
        if (!precteno || std::bit_cast<std::uint64_t>(*precteno) != std::bit_cast<std::uint64_t>(ocekavane))
            if (++rozdilu <= 10) ADD_FAILURE() << text << ": " << precteno.value_or(-1) << " instead of " << ocekavane;
    }
    EXPECT_EQ(rozdilu, 0);
}

// The exact binary value is rounded once, to five significant digits or two decimals, whichever is
// coarser: 12345.678 gives 12346,00. 1.005 is stored slightly below its text and gives 1,00, while
// 0.125 is an exact tie and goes up to 0,13.
TEST(FormatCisel, PevnyTvarSDvemaDesetinnymi) {
    struct Pripad {
        double hodnota;
        const char* ocekavane;
    } pripady[] = {
        {25, "25,00"},        {100, "100,00"},     {0, "0,00"},         {71.5, "71,50"},
        {59.9999, "60,00"},   {12.345, "12,35"},   {0.125, "0,13"},     {1.005, "1,00"},
        {999.99, "999,99"},   {999.996, "1000,00"}, {-1, "-1,00"},       {33.333333, "33,33"},
        {0.004, "0,00"},      {0.006, "0,01"},     {12345.678, "12346,00"}, {5.0e-7, "0,00"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(FloatToStrF(p.hodnota, ffFixed, 5, 2, ',').Bajty(), p.ocekavane) << p.hodnota;
}

TEST(FormatCisel, PevnyTvarPouzijeDanyOddelovac) {
    EXPECT_EQ(FloatToStrF(25, ffFixed, 5, 2, '.').Bajty(), "25.00");
}

// Plain notation holds up to 15 whole digits and down to 0,0001; 1e15 and 1e-5 switch to an
// exponent without plus or padding.
TEST(FormatCisel, ObecnyTvarNejkratsiSPatnactiCislicemi) {
    struct Pripad {
        double hodnota;
        const char* ocekavane;
    } pripady[] = {
        {71.5, "71,5"},   {0, "0"},          {-1, "-1"},          {1e-5, "1E-5"},
        {2.5e20, "2,5E20"}, {0.0001, "0,0001"}, {0.1, "0,1"},      {100, "100"},
        {1e15, "1E15"},   {123456789012345.0, "123456789012345"}, {0.3333333333333333, "0,333333333333333"},
        {12.5, "12,5"},   {-0.00001234, "-1,234E-5"},             {1.0 / 3 * 100, "33,3333333333333"},
    };
    for (const auto& p : pripady) EXPECT_EQ(FloatToStr(p.hodnota, ',').Bajty(), p.ocekavane) << p.hodnota;
}

TEST(FormatCisel, ObecnyTvarSeVratiNa15PlatnychCislic) {
    for (double hodnota : {71.5, 12.345678901234, 0.2, 83.9, 15.9, 1e-7, 6.02e23, 33.33}) {
        double zpet = StrToFloat(FloatToStr(hodnota, ','), ',');
        // Rounding to 15 digits moves a value by at most 5e-15 of its size, so the check allows a
        // relative 1e-14 instead of asking for equality.
        EXPECT_NEAR(zpet, hodnota, std::fabs(hodnota) * 1e-14) << hodnota;
    }
}

TEST(Oddelovac, PodleLocale) {
    EXPECT_EQ(OddelovacZLocale("C"), '.');
    // An unknown locale gives the dot, so the Czech check below needs that locale installed.
    EXPECT_EQ(OddelovacZLocale("neexistujici_LOCALE"), '.');
    // scripts/test generates cs_CZ.UTF-8.
    EXPECT_EQ(OddelovacZLocale("cs_CZ.UTF-8"), ',');
}

TEST(IntToStr, Desitkove) {
    EXPECT_EQ(IntToStr(0).Bajty(), "0");
    EXPECT_EQ(IntToStr(-42).Bajty(), "-42");
    EXPECT_EQ(IntToStr(8359511).Bajty(), "8359511");
}

} // namespace
