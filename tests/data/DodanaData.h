#pragma once
// The shipped data folder as the working directory, as the program finds it at start, with an
// election to load it into and every message box recorded.

#include "ZpravyJadra.h"
#include "platforma/ZpravyZeScenare.h"
#include "volby/Model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

inline const std::filesystem::path SlozkaDat = TARNIK_DATA_DIR;
// The public data the shipped files are made from; CI has it beside the clone.
inline const std::filesystem::path VerejnaData = TARNIK_VEREJNA_DATA;

class DodanaData : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::current_path(SlozkaDat); }
    void TearDown() override { std::filesystem::current_path(puvodni_); }

    // Texts of the boxes shown, for a readable failure.
    std::string Zpravy() const {
        std::string texty;
        for (const auto& z : zpravy.zobrazene)
            texty += z.titulek + ": " + z.text + "\n";
        return texty;
    }

    // "Spočti!" on `v` with the test's generator and result.
    bool SpoctiVolby(TVolby& v, TZpravy& z, const AnsiString& textMandatu, const std::optional<TPrahy>& prahy,
                     int metoda) {
        return ::SpoctiVolby(v, z, textMandatu, prahy, metoda, losovani, *vysledek);
    }

    std::unique_ptr<TVolby> volbyTestu = std::make_unique<TVolby>();
    TVolby& volby = *volbyTestu;
    TZpravyZeScenare zpravy;
    TLosovani losovani;
    std::unique_ptr<TVysledek> vysledek = std::make_unique<TVysledek>();

private:
    std::filesystem::path puvodni_ = std::filesystem::current_path();
};

#define PRESKOC_BEZ_VEREJNYCH_DAT()                                                                          \
    if (!std::filesystem::is_directory(VerejnaData))                                                         \
    GTEST_SKIP() << "chybí veřejná data " << VerejnaData << " (složka shared/data vedle repozitáře)"
