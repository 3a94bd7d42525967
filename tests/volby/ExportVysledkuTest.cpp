// The results table for a spreadsheet: shares as the grids show them, whatever digits the arithmetic
// left behind.

#include "volby/ExportVysledku.h"
#include "volby/Model.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

TEST(CsvVysledku, ProcentaSDesetinnymiMistyMrizky) {
    struct TPripad {
        double zadana, procenta;
        const char* radek;
    };
    // The noise of the computation (8,00000000000032, 21,9999999999987), a share read from a shipped
    // election with all its digits, and one that rounds up into the next whole number.
    const TPripad pripady[] = {
        {8.00000000000032, 21.9999999999987, "0;Celá republika;A;8,00;22,00;ano;3\r\n"},
        {35.3797719037663, 0.004999, "0;Celá republika;A;35,38;0,00;ano;3\r\n"},
        {99.995, 100, "0;Celá republika;A;100,00;100,00;ano;3\r\n"},
    };
    for (const TPripad& p : pripady) {
        auto volby = std::make_unique<TVolby>();
        volby->PocetKraju = 1;
        volby->PocetStran = 1;
        volby->Strany[0].Zkratka = AnsiString::Ascii("A");
        volby->Strany[0].Prosla = true;
        TStranaVKraji& e = volby->Kraje[0].Vysledky[0];
        e.JeZadana = true;
        e.ZadanaProcenta = p.zadana;
        e.Procenta = p.procenta;
        e.Mandaty = 3;
        const std::string csv = CsvVysledku(*volby);
        const std::string hlavicka = "\xEF\xBB\xBF"
                                     "Záznam;Kraj;Strana;Zadaná procenta;Procenta;Prošla;Mandáty\r\n";
        EXPECT_EQ(csv, hlavicka + p.radek) << p.zadana;
    }
}
