/*
 * Turns the text of a poll into one share per party, indexed like volby.Strany. The text is first
 * brought to UTF-8, then cut into lines, and each line into a name and a share, which are checked
 * before they are stored. The first fault ends the reading with a message in `chyba` and no
 * result, so a caller never gets part of a poll. On success `chyba` is left as it was.
 */
#include "volby/CteniPruzkumu.h"

#include "platforma/AnsiString.h"
#include "platforma/Cisla.h"
#include "volby/Chyby.h"
#include "volby/Model.h"
#include "volby/Pruzkum.h"

#include <algorithm>

namespace {

// Tells UTF-8 from Windows-1250 by the pattern of lead and continuation bytes. A Windows-1250 "č"
// is the byte E8, which here calls for two continuation bytes; a ";" after it is none, so the text
// is not UTF-8. Pure ASCII passes, and reads the same either way.
bool JeUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int pokracovani = c < 0x80           ? 0
                                : (c >> 5) == 0x6  ? 1
                                : (c >> 4) == 0xE  ? 2
                                : (c >> 3) == 0x1E ? 3
                                                   : -1;
        // A continuation byte with no lead byte before it, or a byte from F8 up, starts no
        // character.
        if (pokracovani < 0) return false;
        for (int n = 1; n <= pokracovani; ++n)
            if (i + n >= text.size() || (static_cast<unsigned char>(text[i + n]) & 0xC0) != 0x80)
                return false;
        i += 1 + pokracovani;
    }
    return true;
}

std::string Orizni(const std::string& text) {
    const auto zacatek = text.find_first_not_of(" \t\r");
    if (zacatek == std::string::npos) return "";
    return text.substr(zacatek, text.find_last_not_of(" \t\r") - zacatek + 1);
}

std::string MalymiPismeny(std::string text) {
    // Only A to Z change; the bytes of a multibyte UTF-8 character are all 0x80 or above and stay
    // whole.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return text;
}

// The parties of the list whose short name is `zkratka` as the data files compare names.
std::vector<int> StranyZkratky(const TVolby& volby, const std::string& zkratka) {
    const AnsiString hledana = AnsiString::FromUtf8(zkratka);
    // A name with letters that Windows-1250 lacks names no party of a Windows-1250 list.
    if (hledana.ToUtf8() != zkratka) return {};
    std::vector<int> strany;
    // All matches are collected, not just the first, so that the caller can refuse an ambiguous
    // name.
    for (int j = 0; j < volby.PocetStran; ++j)
        if (volby.Strany[j].Zkratka.StejneBezVelikosti(hledana)) strany.push_back(j);
    return strany;
}

// A share as written in a poll: a decimal comma or point, an optional "%" after it.
std::optional<double> Procenta(std::string text) {
    // "12,5 %" loses the sign, then the space before it, and is parsed as "12.5"; a lone "%"
    // leaves nothing and counts as no number.
    if (!text.empty() && text.back() == '%') text = Orizni(text.substr(0, text.size() - 1));
    std::replace(text.begin(), text.end(), ',', '.');
    if (text.empty()) return std::nullopt;
    return CtiCislo(AnsiString::Ascii(text), '.');
}

} // namespace

std::optional<std::vector<double>> PrectiPruzkum(const TVolby& volby, const std::string& text,
                                                 std::string& chyba) {
    std::string utf8 = JeUtf8(text) ? text : AnsiString(text).ToUtf8();
    // A byte order mark left in place would become part of the first name, and neither a header
    // nor a party would match.
    if (utf8.rfind("\xEF\xBB\xBF", 0) == 0) utf8.erase(0, 3);
    std::vector<double> pruzkum(volby.PocetStran, 0.0);
    // Kept apart from the shares because a party listed with 0 must still count as named when it
    // comes again.
    std::vector<bool> uvedena(volby.PocetStran, false);
    double soucet = 0.0;
    bool prvni = true;
    std::size_t zacatek = 0;
    // Empty lines are counted too, so the number in a message is the line's place in the text.
    for (int cislo = 1; zacatek <= utf8.size(); ++cislo) {
        const std::size_t konec = std::min(utf8.find_first_of("\r\n", zacatek), utf8.size());
        const std::string radek = Orizni(utf8.substr(zacatek, konec - zacatek));
        // CR LF is stepped over as one break, or each such line would count twice. On the last
        // line konec is the text's length, so the step goes past it and ends the loop.
        zacatek = konec + (utf8.compare(konec, 2, "\r\n") == 0 ? 2 : 1);
        if (radek.empty()) continue;
        const std::string mistoRadku = "Řádek " + std::to_string(cislo) + ": ";
        const std::size_t oddel = radek.find_first_of(";\t");
        if (oddel == std::string::npos) {
            chyba = mistoRadku + "čekám „zkratka;procenta“, chybí středník.";
            return std::nullopt;
        }
        const std::string zkratka = Orizni(radek.substr(0, oddel));
        const std::string hodnota = Orizni(radek.substr(oddel + 1));
        // Only the first line that is not empty can be the header, and only its first field is
        // compared.
        const bool zahlavi = prvni && MalymiPismeny(zkratka) == "zkratka";
        prvni = false;
        if (zahlavi) continue;
        const std::vector<int> strany = StranyZkratky(volby, zkratka);
        if (strany.empty()) {
            chyba = mistoRadku + "strana „" + Ukazka(zkratka) + "“ není v seznamu stran.";
            return std::nullopt;
        }
        if (strany.size() > 1) {
            chyba = mistoRadku + "zkratka „" + Ukazka(zkratka) + "“ odpovídá více stranám seznamu.";
            return std::nullopt;
        }
        const int strana = strany.front();
        if (uvedena[strana]) {
            chyba = mistoRadku + "strana „" + Ukazka(zkratka) + "“ už v průzkumu je.";
            return std::nullopt;
        }
        const std::optional<double> procenta = Procenta(hodnota);
        if (!procenta) {
            chyba = mistoRadku + "„" + Ukazka(hodnota) + "“ není číslo.";
            return std::nullopt;
        }
        // Written as a negation so that a NaN, for which both comparisons are false, would be
        // refused as well.
        if (!(*procenta >= 0.0 && *procenta <= 100.0)) {
            chyba = mistoRadku + "podíl strany „" + Ukazka(zkratka) + "“ musí být od 0 do 100 %.";
            return std::nullopt;
        }
        // The sum is tested after each party, so the message names the line that goes over: with
        // 60, 30 and 20 it is the third.
        soucet = PrictiProcenta(soucet, *procenta);
        if (PruzkumPresahujeSto(soucet)) {
            chyba = mistoRadku + "podíly stran dávají dohromady víc než 100 %.";
            return std::nullopt;
        }
        uvedena[strana] = true;
        pruzkum[strana] = *procenta;
    }
    // A text with no lines but empty ones or a header also ends here, its shares all still 0.
    if (PruzkumJePrazdny(pruzkum)) {
        chyba = Oznameni(TChyba{TKodChyby::PrazdnyPruzkum}).Text;
        return std::nullopt;
    }
    return pruzkum;
}
