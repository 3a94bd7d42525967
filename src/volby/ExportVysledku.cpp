#include "volby/ExportVysledku.h"

#include "platforma/Cisla.h"
#include "volby/Model.h"

namespace {

// A field with the separator, a quote or a line break goes in quotes, its quotes doubled.
std::string Pole(const std::string& text) {
    if (text.find_first_of(";\"\r\n") == std::string::npos) return text;
    std::string vysledek = "\"";
    for (char znak : text) {
        if (znak == '"') vysledek += '"';
        vysledek += znak;
    }
    return vysledek + '"';
}

} // namespace

std::string CsvVysledku() {
    // Spreadsheets set to Czech read the decimal comma, whatever the user's own separator is.
    TDocasnyOddelovac carka(',');
    std::string csv = "\xEF\xBB\xBF"
                      "Záznam;Kraj;Strana;Zadaná procenta;Procenta;Prošla;Mandáty\r\n";
    for (int k = 0; k < PocetKraju; ++k) {
        const TKraj& kraj = *Kraje[k];
        const std::string nazev = Pole(k == 0 ? std::string("Celá republika") : kraj.Nazev.ToUtf8());
        for (int j = 0; j < PocetStran; ++j) {
            const TStranaVKraji& e = kraj.Vysledky[j];
            csv += std::to_string(k) + ';' + nazev + ';' + Pole(Strany[e.Strana].Zkratka.ToUtf8()) + ';' +
                   (e.JeZadana ? FloatToStr(e.ZadanaProcenta).ToUtf8() : std::string()) + ';' +
                   FloatToStr(e.Procenta).ToUtf8() + ';' + (Strany[j].Prosla ? "ano" : "ne") + ';' +
                   std::to_string(e.Mandaty) + "\r\n";
        }
    }
    return csv;
}
