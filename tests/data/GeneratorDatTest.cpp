// The committed data files are what the generators make from the public data.

#include "DodanaData.h"

#include "podpora/Soubory.h"
#include "tools/DataTarniku.h"

#include <algorithm>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(GeneratorDat, DodanaDataJsouPresneToCoVytvori) {
    PRESKOC_BEZ_VEREJNYCH_DAT();
    DocasnaSlozka vystup;
    const std::vector<std::string> soubory = VytvorData(VerejnaData, vystup.Cesta());
    ASSERT_FALSE(soubory.empty());
    for (const std::string& soubor : soubory) {
        SCOPED_TRACE(soubor);
        ASSERT_TRUE(fs::exists(SlozkaDat / soubor)) << "chybí v data/";
        EXPECT_TRUE(PrectiBajty(SlozkaDat / soubor) == PrectiBajty(vystup.Cesta() / soubor))
            << "data/" << soubor << " se liší od vygenerovaného; obnovte je cílem data-tarniku";
    }
    // No stale file of an earlier run stays beside them.
    for (const auto& polozka : fs::directory_iterator(SlozkaDat)) {
        const std::string jmeno = polozka.path().filename().string();
        if (jmeno == "readme.txt") continue;
        EXPECT_NE(std::find(soubory.begin(), soubory.end(), jmeno), soubory.end())
            << "navíc v data/: " << jmeno;
    }
}

} // namespace
