#include "volby/ExportVysledku.h"

#include "platforma/Cisla.h"
#include "volby/Model.h"

std::string PoleCsv(const std::string& text, char oddelovac) {
    if (text.find_first_of(std::string(1, oddelovac) + "\"\r\n") == std::string::npos) return text;
    std::string vysledek = "\"";
    for (char znak : text) {
        if (znak == '"') vysledek += '"';
        vysledek += znak;
    }
    return vysledek + '"';
}

std::string NazevZaznamu(const TVolby& volby, int zaznam) {
    return zaznam == 0 ? std::string("Celá republika") : volby.Kraje[zaznam].Nazev.ToUtf8();
}

std::string CsvVysledku(const TVolby& volby) {
    // Spreadsheets set to Czech read the decimal comma, whatever the user's own separator is. The
    // shares have the two decimals of the grids, which also drops the noise of the arithmetic
    // (8,00000000000032); the situation file keeps every digit.
    constexpr char carka = ',';
    const auto procenta = [](double hodnota) { return FloatToStrF(hodnota, ffFixed, 15, 2, carka).ToUtf8(); };
    std::string csv = "\xEF\xBB\xBF"
                      "Záznam;Kraj;Strana;Zadaná procenta;Procenta;Prošla;Mandáty\r\n";
    for (int k = 0; k < volby.PocetKraju; ++k) {
        const TKraj& kraj = volby.Kraje[k];
        const std::string nazev = PoleCsv(NazevZaznamu(volby, k), ';');
        for (int j = 0; j < volby.PocetStran; ++j) {
            const TStranaVKraji& e = kraj.Vysledky[j];
            csv += std::to_string(k) + ';' + nazev + ';' +
                   PoleCsv(volby.Strany[e.Strana].Zkratka.ToUtf8(), ';') + ';' +
                   (e.JeZadana ? procenta(e.ZadanaProcenta) : std::string()) + ';' + procenta(e.Procenta) +
                   ';' + (volby.Strany[j].Prosla ? "ano" : "ne") + ';' + std::to_string(e.Mandaty) + "\r\n";
        }
    }
    return csv;
}
