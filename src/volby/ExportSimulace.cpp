/*
 * Writes a simulation's result as CSV text, in one of two dialects picked by the caller.
 * CsvSimulace first fixes the number formats, quoting and line ends in small lambdas that capture
 * the dialect, then appends three tables to one string through them. The list of coalitions is
 * built once and feeds both the counts in the first table and the rows of the last, so the two
 * agree.
 */
#include "volby/ExportSimulace.h"

#include "platforma/Cisla.h"
#include "volby/ExportVysledku.h"
#include "volby/Simulace.h"

// `strany` holds indices into Zkratky, which must be in range; an empty list gives an empty name.
std::string NazevKoalice(const TVysledekSimulace& vysledek, const std::vector<int>& strany) {
    std::string nazev;
    for (int j : strany)
        nazev += (nazev.empty() ? "" : " + ") + vysledek.Zkratky[j];
    return nazev;
}

std::string PoznamkaKoalic(const TSeznamKoalic& koalice) {
    if (koalice.Celkem <= std::ssize(koalice.Vypsane)) return {};
    return "Vypsáno " + std::to_string(koalice.Vypsane.size()) + " nejpravděpodobnějších z " +
           std::to_string(koalice.Celkem) + ".";
}

std::string CsvSimulace(const TVysledekSimulace& v, const std::string& metoda, const TTvarCsv& tvar) {
    const bool tabulka = tvar.ProTabulkovyProcesor;
    const std::string konec = tabulka ? "\r\n" : "\n";
    const auto cislo = [&](double hodnota) { return FloatToStr(hodnota, tvar.Desetinna).ToUtf8(); };
    // What the simulation computed has, for a spreadsheet, the decimals the dialog shows, which also
    // drop the noise of the arithmetic (21,9999999999987); programs get every digit.
    const auto vypocteno = [&](double hodnota, int cislic) {
        return tabulka ? FloatToStrF(hodnota, ffFixed, 15, cislic, tvar.Desetinna).ToUtf8() : cislo(hodnota);
    };
    // Takes a fraction from 0 to 1: 0.125 becomes "12,50" for a spreadsheet and "0.125" for
    // programs.
    const auto pst = [&](double podil) { return tabulka ? vypocteno(100 * podil, 2) : cislo(podil); };
    const auto radek = [&](const std::vector<std::string>& pole) {
        std::string text;
        for (const std::string& p : pole)
            text += (text.empty() ? "" : std::string(1, tvar.Pole)) + PoleCsv(p, tvar.Pole);
        return text + konec;
    };
    // The header of a column: its Czech caption for a spreadsheet, its key for programs.
    const auto zahlavi = [&](std::initializer_list<std::pair<const char*, const char*>> sloupce) {
        std::vector<std::string> nazvy;
        for (const auto& [cesky, klic] : sloupce)
            nazvy.emplace_back(tabulka ? cesky : klic);
        return radek(nazvy);
    };
    // At least 1, so that a simulation with no computed run does not divide by zero; a double, so
    // that the counts divided by it below keep their fractions.
    const double behu = static_cast<double>(std::max<std::int64_t>(v.Spoctenych(), 1));
    const TZadaniSimulace& z = v.Zadani;
    const TSeznamKoalic koalice = Koalice(v);
    const bool spocteny = v.Vetsiny.Spocteny;
    std::string csv = tabulka ? "\xEF\xBB\xBF" : "";
    csv += zahlavi({{"Běhů", "behu"},
                    {"Respondentů", "respondentu"},
                    {"Semínko", "seminko"},
                    {"Metoda", "metoda"},
                    {"Min. pro stranu %", "min_strany"},
                    {"Min. pro koalici %", "min_koalice"},
                    {"Mandátů", "mandatu"},
                    {"Rozptyl krajů %", "rozptyl_kraju"},
                    {"Nespočteno", "nespocteno"},
                    {"Minimálních koalic", "koalic"},
                    {"Vypsáno koalic", "vypsano_koalic"}});
    // The values must stand in the order of the header above, since nothing ties them together but
    // position. Inputs go through `cislo`, without rounding to fixed decimals even for a
    // spreadsheet. When the majorities were not computed, both coalition counts stay empty, which
    // differs from a computed 0.
    csv += radek({std::to_string(v.Behu), cislo(z.Respondentu), std::to_string(z.Seminko), metoda,
                  cislo(z.Prahy.Strany), PrahyKoalicTextem(z.Prahy, tvar.Desetinna),
                  std::to_string(z.Mandatu), cislo(tabulka ? 100 * z.RozptylKraju : z.RozptylKraju),
                  std::to_string(v.Nespocteno), spocteny ? std::to_string(koalice.Celkem) : "",
                  spocteny ? std::to_string(koalice.Vypsane.size()) : ""});
    // The last row has already ended its line, so one more line end makes the empty line between
    // tables.
    csv += konec;
    csv += zahlavi({{"Strana", "zkratka"},
                    {"Podíl %", "pruzkum"},
                    {"Průměr", "prumer"},
                    {"Medián", "median"},
                    {"90% interval od", "interval90_od"},
                    {"90% interval do", "interval90_do"},
                    {"Projde %", "prosla_pst"},
                    {"Největší %", "nejvetsi_pst"}});
    for (int j = 0; j < v.PocetStran(); ++j) {
        const TSouhrnRozdeleni s = SouhrnStrany(v, j);
        // The poll share goes out on the same scale in both dialects, while Prosla and Nejvetsi
        // are counts of runs: 750 of 1000 gives 0.75, written "75,00" or "0.75".
        csv += radek({v.Zkratky[j], vypocteno(v.Pruzkum[j], 2), vypocteno(s.Prumer, 1),
                      std::to_string(s.Median), std::to_string(s.Od), std::to_string(s.Do),
                      pst(v.Prosla[j] / behu), pst(v.Nejvetsi[j] / behu)});
    }
    csv += konec;
    csv += zahlavi({{"Koalice", "koalice"}, {"Většina %", "vetsina_pst"}, {"Minimální %", "minimalni_pst"}});
    // Vetsina and Minimalni are already fractions, so they are not divided by `behu`. With no
    // coalition listed, the table is its header alone.
    for (const TKoalice& k : koalice.Vypsane)
        csv += radek({NazevKoalice(v, k.Strany), pst(k.Vetsina), pst(k.Minimalni)});
    return csv;
}
