#include "volby/ExportSimulace.h"

#include "platforma/Cisla.h"
#include "volby/ExportVysledku.h"
#include "volby/Simulace.h"

std::string NazevKoalice(const TVysledekSimulace& vysledek, const std::vector<int>& strany) {
    std::string nazev;
    for (int j : strany)
        nazev += (nazev.empty() ? "" : " + ") + vysledek.Zkratky[j];
    return nazev;
}

std::string CsvSimulace(const TVysledekSimulace& v, const std::string& metoda, const TTvarCsv& tvar) {
    const std::string konec = tvar.ProTabulkovyProcesor ? "\r\n" : "\n";
    const auto cislo = [&](double hodnota) { return FloatToStr(hodnota, tvar.Desetinna).ToUtf8(); };
    const auto radek = [&](std::initializer_list<std::string> pole) {
        std::string text;
        for (const std::string& p : pole)
            text += (text.empty() ? "" : std::string(1, tvar.Pole)) + PoleCsv(p, tvar.Pole);
        return text + konec;
    };
    const double behu = static_cast<double>(std::max<std::int64_t>(v.Spoctenych(), 1));
    const TZadaniSimulace& z = v.Zadani;
    std::string csv = tvar.ProTabulkovyProcesor ? "\xEF\xBB\xBF" : "";
    csv += radek({"behu", "respondentu", "seminko", "metoda", "min_strany", "min_koalice", "mandatu",
                  "rozptyl_kraju", "nespocteno"});
    csv += radek({std::to_string(v.Behu), cislo(z.Respondentu), std::to_string(z.Seminko), metoda,
                  cislo(z.Prahy.Strany), PrahyKoalicTextem(z.Prahy, tvar.Desetinna), std::to_string(z.Mandatu),
                  cislo(z.RozptylKraju), std::to_string(v.Nespocteno)});
    csv += konec;
    csv += radek({"zkratka", "pruzkum", "prumer", "median", "interval90_od", "interval90_do", "prosla_pst",
                  "nejvetsi_pst"});
    for (int j = 0; j < v.PocetStran(); ++j) {
        const TSouhrnRozdeleni s = SouhrnStrany(v, j);
        csv += radek({v.Zkratky[j], cislo(v.Pruzkum[j]), cislo(s.Prumer), std::to_string(s.Median),
                      std::to_string(s.Od), std::to_string(s.Do), cislo(v.Prosla[j] / behu),
                      cislo(v.Nejvetsi[j] / behu)});
    }
    csv += konec;
    csv += radek({"koalice", "vetsina_pst"});
    for (const TKoalice& k : Koalice(v))
        csv += radek({NazevKoalice(v, k.Strany), cislo(k.Vetsina)});
    return csv;
}
