/*
 * Turns the words of the command line into a TArgumentyCli, or into an error message in Czech, and
 * composes the text of the help. RozeberArgumenty goes through the words once from left to right;
 * an option that needs a value takes the next word and moves the index past it. The first failure
 * ends the parsing with its message in `chyba`. Conflicts between options are judged after the
 * last word, so the options may come in a different order. The lists of methods, thresholds and
 * laws in the help and in the messages come from the program's tables, while numeric limits are
 * written out in the texts.
 */
#include "cli/Argumenty.h"

#include "platforma/Cisla.h"
#include "volby/ScitaciMetoda.h"
#include "volby/Simulace.h"
#include "volby/Vypocet.h"
#include "volby/Zakony.h"

#include <algorithm>
#include <charconv>

namespace {

// A whole number that takes up the entire text, or nothing. from_chars skips no spaces and takes
// no plus sign, so " 12", "+12" and "12x" all fail. The type sets the range: for std::uint32_t
// both "-1" and "4294967296" are refused.
template <class Cislo>
std::optional<Cislo> CeleCislo(const std::string& text) {
    Cislo hodnota{};
    auto [konec, chyba] = std::from_chars(text.data(), text.data() + text.size(), hodnota);
    // The error code covers text without digits and numbers outside the type; the end pointer
    // covers characters left after the number.
    if (chyba != std::errc() || konec != text.data() + text.size() || text.empty()) return std::nullopt;
    return hodnota;
}

// The texts of the items of a threshold list, for a message.
std::string NabidkaMinima(bool koalice) {
    std::string nabidka;
    // Both lists start at the first item of PolozkyMinima and differ only in how far they reach,
    // so the order of that table decides what each of them offers.
    for (int i = 0; i < (koalice ? PocetPolozekMinimaKoalice : PocetPolozekMinima); ++i)
        nabidka += (i > 0 ? ", " : "") + std::string(PolozkyMinima[i].Text);
    return nabidka;
}

// Words in lines of the usage text: the first after `zacatek`, the others indented as the options'
// descriptions are.
std::string Zalom(const std::string& zacatek, const std::vector<std::string>& slova) {
    // The width is counted in bytes. Czech letters take two in UTF-8, so a line with many of them
    // breaks a little before 94 visible characters.
    constexpr std::size_t Sirka = 94;
    // The 19 spaces are the column where the descriptions start: "  -m METODA" has 11 characters
    // and 8 spaces follow it.
    const std::string odsazeni(19, ' ');
    std::string text, radek = zacatek;
    for (std::size_t i = 0; i < slova.size(); ++i) {
        // The comma joins its word before the width is measured, so it can neither overflow the
        // line nor start the next one.
        const std::string slovo = slova[i] + (i + 1 < slova.size() ? "," : "");
        // The 1 is the space before the word. A word too long for any line is not split; it gets a
        // line of its own.
        if (radek.size() + 1 + slovo.size() > Sirka) {
            text += radek + "\n";
            radek = odsazeni + slovo;
        } else {
            // back() needs a line that is not empty, so `zacatek` must hold at least one
            // character.
            radek += (radek.back() == ' ' ? "" : " ") + slovo;
        }
    }
    // The last line is still waiting in `radek`; with no words the result is `zacatek` alone.
    return text + radek + "\n";
}

// The options of the method, the thresholds and the laws, from the tables they select from.
std::string MoznostiMetod() {
    std::vector<std::string> klice;
    for (int m = 0; m < PocetMetod; ++m)
        klice.push_back(std::string(Metody[m].Klic) + (m == 0 ? " (výchozí)" : ""));
    // Methods are numbered from 0, so eight of them are offered as 0–7.
    return Zalom("  -m METODA        číslo 0–" + std::to_string(PocetMetod - 1) + " nebo klíč:", klice);
}

std::string MoznostiMinim() {
    return "  --min-strany P   minimum pro stranu v %: " + NabidkaMinima(false) + "\n" +
           "  --min-koalice P  minimum pro koalici v %: " + NabidkaMinima(true) +
           "\n                   (lomené: 2 / 3 / 4 a víc stran koalice)\n";
}

// A law as the usage lists it: its name with its method and threshold items.
std::string PopisZakona(const TZakon& z) {
    // The method and both thresholds of a law are indexes into Metody and PolozkyMinima;
    // reordering either table changes what each law means.
    return std::string(z.Nazev) + " (" + Metody[z.Pravidla.Metoda].Klic + ", " +
           PolozkyMinima[z.MinStrany].Text + ", " + PolozkyMinima[z.MinKoalice].Text +
           (z.Pravidla.PrahVKraji ? ", v krajích" : "") + ")";
}

// The names of every law, for a message.
std::string NazvyZakonu() {
    std::string nazvy;
    for (const TZakon& z : Zakony)
        nazvy += std::string(nazvy.empty() ? "" : ", ") + z.Nazev;
    // The comma needs no test here because the names from Zakony already stand before it.
    for (const TZakon& z : ZakonyJinychZemi)
        nazvy += std::string(", ") + z.Nazev;
    return nazvy;
}

std::string MoznostiZakonu() {
    std::vector<std::string> zakony, jinde;
    for (const TZakon& z : Zakony)
        zakony.push_back(PopisZakona(z));
    // Laws of other countries also show their Popisek, and they are wrapped as a group of their
    // own.
    for (const TZakon& z : ZakonyJinychZemi)
        jinde.push_back(PopisZakona(z) + " " + z.Popisek);
    return Zalom("  --pravidla ZÁKON metoda a minima volebního zákona:", zakony) +
           Zalom("                   jiných zemí (s jejich dodanou situací):", jinde) +
           "                   -m, --min-strany a --min-koalice mají přednost\n";
}

// NaN fails both comparisons, so it is refused as well.
bool JeProcento(double n) {
    return n >= 0 && n <= 100;
}

} // namespace

// An empty result always comes with a message in `chyba`, and the options read until then are
// dropped. On success `chyba` is left as the caller passed it.
std::optional<TArgumentyCli> RozeberArgumenty(const std::vector<std::string>& argumenty, std::string& chyba) {
    TArgumentyCli a;
    for (std::size_t i = 0; i < argumenty.size(); ++i) {
        const std::string& arg = argumenty[i];
        // Moves the loop's own index, so the loop goes on after the value. `arg` stays bound to
        // the option, which lets the message name it. The next word is taken even when it starts
        // with a dash: in "-s -f" the text "-f" is the seed, and is then refused as a number.
        auto hodnota = [&]() -> std::optional<std::string> {
            if (i + 1 >= argumenty.size()) {
                chyba = "Volbě " + arg + " chybí hodnota.";
                return std::nullopt;
            }
            return argumenty[++i];
        };
        // The next argument as a whole number from `od` to `po`; otherwise `zprava` is the error.
        auto cislo = [&](std::int64_t od, std::int64_t po, const char* zprava) -> std::optional<std::int64_t> {
            auto text = hodnota();
            // hodnota() has already written that the value is missing; `zprava` must not replace
            // that more exact message.
            if (!text) return std::nullopt;
            const auto n = CeleCislo<std::int64_t>(*text);
            if (n && *n >= od && *n <= po) return n;
            chyba = zprava;
            return std::nullopt;
        };
        // The next argument as a number with a decimal comma or point for which `plati` holds.
        auto desetinne = [&](auto plati, const char* zprava) -> std::optional<double> {
            auto text = hodnota();
            if (!text) return std::nullopt;
            // Both "1,4" and "1.4" are read as 1.4, whatever the locale.
            std::replace(text->begin(), text->end(), ',', '.');
            const std::optional<double> n = CtiCislo(AnsiString::Ascii(*text), '.');
            if (n && plati(*n)) return n;
            chyba = zprava;
            return std::nullopt;
        };
        auto minimum = [&](std::optional<int>& cil, bool koalice) {
            auto text = hodnota();
            if (!text) return false;
            // Assigned even when the text is not on offer, so a failure leaves `cil` empty. The
            // item's index is stored, not its percentage.
            cil = IndexPolozkyMinima(*text, koalice);
            if (!cil) chyba = "Minimum " + *text + " není v nabídce " + NabidkaMinima(koalice) + ".";
            return cil.has_value();
        };
        if (arg == "-h" || arg == "--help") {
            // Help does not stop the parsing: a mistake later on the line, or a conflict of
            // options, still returns an error instead.
            a.napoveda = true;
        } else if (arg == "-C") {
            auto text = hodnota();
            if (!text) return std::nullopt;
            a.slozka = *text;
        } else if (arg == "-m") {
            auto text = hodnota();
            if (!text) return std::nullopt;
            auto index = CeleCislo<int>(*text);
            // The text is tried as a number first and as a key only when it is not one.
            // "imperiali" is found by its key, while "-1" is a number and fails the range test
            // below.
            if (!index) index = IndexMetody(*text);
            // The range test keeps the stored index valid for Metody.
            if (!index || *index < 0 || *index >= PocetMetod) {
                chyba = "Neznámá metoda " + *text + ".";
                return std::nullopt;
            }
            a.metoda = *index;
        } else if (arg == "-s" || arg == "--seminko") {
            auto text = hodnota();
            if (!text) return std::nullopt;
            // The type alone gives the range in the message. Zero is a valid seed, distinct from
            // no seed at all, which is an empty optional.
            a.seed = CeleCislo<std::uint32_t>(*text);
            if (!a.seed) {
                chyba = "Semínko musí být celé číslo od 0 do 4294967295.";
                return std::nullopt;
            }
        } else if (arg == "-f") {
            auto text = hodnota();
            if (!text) return std::nullopt;
            if (*text == "text") {
                a.format = TFormatVystupu::Text;
            } else if (*text == "json") {
                a.format = TFormatVystupu::Json;
            } else if (*text == "csv") {
                a.format = TFormatVystupu::Csv;
            } else if (*text == "html") {
                a.format = TFormatVystupu::Html;
            } else {
                chyba = "Neznámý formát " + *text + " (text, json, csv nebo html).";
                return std::nullopt;
            }
        } else if (arg == "--mandaty") {
            const auto mandatu = cislo(1, 999, "Počet poslanců musí být celé číslo od 1 do 999.");
            if (!mandatu) return std::nullopt;
            // The checked number is turned back into text, so "007" is kept as "7".
            a.mandaty = std::to_string(*mandatu);
        } else if (arg == "--min-strany") {
            if (!minimum(a.minStrany, false)) return std::nullopt;
        } else if (arg == "--min-koalice") {
            if (!minimum(a.minKoalice, true)) return std::nullopt;
        } else if (arg == "--pravidla") {
            auto text = hodnota();
            if (!text) return std::nullopt;
            // The law is only recorded here. Options -m, --min-strany and --min-koalice have
            // fields of their own, so they can take precedence wherever they stand on the line.
            a.pravidla = ZakonPodleNazvu(*text);
            if (!a.pravidla) {
                chyba = "Neznámá pravidla " + *text + " (" + NazvyZakonu() + ").";
                return std::nullopt;
            }
        } else if (arg == "--prah-v-kraji") {
            a.prahVKraji = true;
        } else if (arg == "--porovnat") {
            a.porovnat = true;
        } else if (arg == "--postup") {
            a.postup = true;
        } else if (arg == "--pruzkum") {
            // The path is kept as given; the parser does not open the file.
            a.pruzkum = hodnota();
            if (!a.pruzkum) return std::nullopt;
        } else if (arg == "--simulace") {
            // The limit is checked against MaxBehu but spelled out in the message and in the help,
            // so a change of the constant has to reach all three. The same goes for MaxRespondentu
            // below.
            a.simulace = cislo(1, MaxBehu, "Počet běhů simulace musí být celé číslo od 1 do 1000000.");
            if (!a.simulace) return std::nullopt;
        } else if (arg == "--respondentu") {
            const auto n =
                cislo(1, MaxRespondentu, "Počet respondentů musí být celé číslo od 1 do 1000000000.");
            if (!n) return std::nullopt;
            a.respondentu = static_cast<double>(*n);
        } else if (arg == "--rozptyl-kraju") {
            a.rozptylKraju = desetinne(JeProcento, "Rozptyl krajů musí být číslo od 0 do 100 (procent).");
            if (!a.rozptylKraju) return std::nullopt;
        } else if (arg == "--prah-vyrovnani") {
            a.prahVyrovnani =
                desetinne(JeProcento, "Práh pro vyrovnávací mandáty musí být číslo od 0 do 100 (procent).");
            if (!a.prahVyrovnani) return std::nullopt;
        } else if (arg == "--prvni-delitel") {
            // Zero is excluded because the number serves as a divisor; the upper bound also keeps
            // out infinity.
            a.prvniDelitel = desetinne([](double d) { return d > 0 && d < 1e9; },
                                       "První dělitel musí být kladné číslo (například 1,4).");
            if (!a.prvniDelitel) return std::nullopt;
        } else if (arg == "--vlaken") {
            const auto n = cislo(1, 256, "Počet vláken musí být celé číslo od 1 do 256.");
            if (!n) return std::nullopt;
            a.vlaken = static_cast<int>(*n);
        } else if (!arg.empty() && arg[0] == '-') {
            // Must follow all known options, or it would catch them. A lone "-" ends here too,
            // while an empty word passes on to the situation.
            chyba = "Neznámá volba " + arg + ".";
            return std::nullopt;
        } else if (a.situace.empty()) {
            a.situace = arg;
        } else {
            chyba = "Lze otevřít jen jednu situaci.";
            return std::nullopt;
        }
    }
    // Tested after the whole line, so "--vlaken 4 --simulace 1000" is accepted. What counts is
    // whether an option was given, not its value: "--rozptyl-kraju 0" without --simulace is
    // refused too.
    if (!a.simulace && (a.respondentu || a.rozptylKraju || a.vlaken)) {
        chyba = "Volby --respondentu, --rozptyl-kraju a --vlaken patří k --simulace.";
        return std::nullopt;
    }
    // Comes before the test of --porovnat with --simulace, so html combined with both of them gets
    // this message.
    if (a.format == TFormatVystupu::Html && (!a.postup || a.porovnat || a.simulace)) {
        chyba = "Formát html je jen pro postup výpočtu: patří k --postup, bez --porovnat a --simulace.";
        return std::nullopt;
    }
    if (a.simulace && a.porovnat) {
        chyba = "Volbu --porovnat nelze spojit se --simulace.";
        return std::nullopt;
    }
    return a;
}

// Only the parts inserted by the Moznosti functions follow the tables. The other options, with
// their ranges and default values, are plain text and must be kept in step with RozeberArgumenty
// by hand.
std::string Pouziti() {
    return "Použití: tarnik-cli [-C SLOŽKA] [-m METODA] [-s SEMÍNKO] [-f text|json|csv|html] [--mandaty N]\n"
           "                   [--min-strany P] [--min-koalice P] [--prah-v-kraji] [--pravidla ZÁKON]\n"
           "                   [--prah-vyrovnani P] [--prvni-delitel D]\n"
           "                   [--porovnat] [--postup]\n"
           "                   [--pruzkum SOUBOR.csv] [--simulace N [--respondentu n] [--rozptyl-kraju P]\n"
           "                   [--vlaken V]] [SITUACE.trk]\n"
           "\n"
           "Spočte rozdělení mandátů stejně jako tlačítko „Spočti!“ programu Tarnik.\n"
           "Načte .\\Strany.ini, .\\Rozdel.ini a první rozdělení na kraje, otevře zadanou situaci\n"
           "a vypíše výsledek za celou republiku i za každý kraj.\n"
           "\n"
           "  -C SLOŽKA        datové soubory hledá ve SLOŽCE; jinak v aktuálním adresáři, jsou-li v něm\n"
           "                   Strany.ini a Rozdel.ini, a jinak ve složce dat uživatele\n"
           "                   (~/.local/share/tarnik, doplněné z dodaných dat programu)\n" +
           MoznostiMetod() +
           "  -s, --seminko SEMÍNKO\n"
           "                   semínko losování při rovnosti a simulace (jinak podle hodin)\n"
           "  -f FORMÁT        text (výchozí), json nebo csv; html s --postup: postup výpočtu\n"
           "                   jako stránka HTML, jakou ukládá okno\n"
           "  --mandaty N      počet poslanců 1–999 místo toho ze situace (výchozí 200); mají-li kraje\n"
           "                   rozdělení pevný počet mandátů, jejich součet a nic jiného\n" +
           MoznostiMinim() +
           "  --prah-v-kraji   minima platí v každém kraji zvlášť: strana, která je v kraji\n"
           "                   nedosáhne, se v něm dělení mandátů neúčastní\n" +
           MoznostiZakonu() +
           "  --prah-vyrovnani P  vyrovnávacích mandátů (klíč Vyrovnavacich souboru krajů) se\n"
           "                   účastní strany s aspoň P % platných hlasů celostátně (desetinná čárka\n"
           "                   i tečka); jinak strany, které prošly minimy\n"
           "  --prvni-delitel D  první dělitel dělitelové metody místo jejího (např. 1,4)\n" +
           "  --porovnat       spočte všemi metodami a vypíše mandáty stran podle metod\n"
           "  --postup         vypíše i postup výpočtu a hranice mandátů (kolik hlasů straně\n"
           "                   chybělo na další mandát a kolik jich měla navíc); v JSON pod klíčem postup\n"
           "  --pruzkum SOUBOR promítne celostátní průzkum do krajů; řádky „zkratka;procenta“,\n"
           "                   desetinná čárka i tečka; strany, které v souboru nejsou, mají 0\n"
           "  --simulace N     N simulovaných voleb (1 až 1000000) kolem celostátních podílů\n"
           "                   situace; vypíše pro strany průměr, medián, 90% interval mandátů\n"
           "                   a pravděpodobnost vstupu a prvního místa, pro minimální\n"
           "                   vítězné koalice pravděpodobnost většiny (nejvýš 1000 koalic)\n"
           "  --respondentu n  podíly se v každém běhu losují z Dirichletova rozdělení\n"
           "                   s parametry n·p, tedy rozptylem průzkumu n respondentů\n"
           "                   (1 až 1000000000, výchozí 1000)\n"
           "  --rozptyl-kraju P  profil každého kraje se v každém běhu náhodně mění\n"
           "                   o P % (relativní směrodatná odchylka; výchozí 0, vypnuto)\n"
           "  --vlaken V       počet vláken simulace (výchozí jedno na jádro); výsledek\n"
           "                   na něm nezávisí\n"
           "  -h, --help       vypíše tuto nápovědu\n"
           "\n"
           "Složku -C i SOUBOR průzkumu hledá od adresáře, ve kterém byl spuštěn, jako každý\n"
           "program příkazové řádky; SITUACI nejprve tam a pak ve složce dat.\n"
           "\n"
           "Návratový kód: 0 spočteno; 1 situace nebo výpočet byly odmítnuty se zprávou;\n"
           "2 špatné použití, situace, která neexistuje nebo nejde číst, datový soubor,\n"
           "který nejde načíst, chybný soubor průzkumu, nebo počet poslanců (--mandaty)\n"
           "jiný než součet pevných mandátů krajů.\n";
}
