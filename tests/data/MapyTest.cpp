// Every shipped map can be clicked: each region has pixels of exactly its colour, and a click
// finds the region the same way as the window does.

#include "DodanaData.h"

#include "okno/BarvaPixelu.h"
#include "platforma/CestaSouboru.h"
#include "podpora/Soubory.h"
#include "volby/MapaKraju.h"
#include "volby/NacitaniDat.h"

#include <QImage>

#include <map>
#include <set>
#include <vector>

namespace {

constexpr int SirkaOblastiMapy = 324; // the scroll box of the map at the window's start size
constexpr int VyskaOblastiMapy = 223;
constexpr int BilaWindows = 0xFFFFFF;

int Cislo16(const std::string& b, std::size_t i) {
    return static_cast<unsigned char>(b[i]) | static_cast<unsigned char>(b[i + 1]) << 8;
}

TEST_F(DodanaData, KazdyRegionMapyJdeVybratKliknutim) {
    std::vector<AnsiString> nazvy;
    ASSERT_TRUE(NactiRozdeleni(volby, zpravy, nazvy)) << Zpravy();
    for (int i = 0; i < volby.PocetRozdeleni; ++i) {
        SCOPED_TRACE(nazvy[i].ToUtf8());
        // The districts of other countries have no map; the window shows its placeholder there.
        if (volby.MapyRozdeleni[i].IsEmpty()) continue;
        ASSERT_TRUE(NactiKraje(volby, zpravy, volby.SouboryRozdeleni[i])) << Zpravy();
        const std::string soubor = CestaSouboru(volby.MapyRozdeleni[i]);

        // A Windows bitmap with 24 bits per pixel: no palette, no alpha, nothing to blend.
        const std::string bajty = PrectiBajty(soubor);
        ASSERT_GE(bajty.size(), 54u);
        EXPECT_EQ(bajty.substr(0, 2), "BM");
        EXPECT_EQ(Cislo16(bajty, 28), 24) << "bitů na pixel";

        const QImage mapa(QString::fromStdString(soubor));
        ASSERT_FALSE(mapa.isNull());
        EXPECT_LE(mapa.width(), SirkaOblastiMapy);
        EXPECT_LE(mapa.height(), VyskaOblastiMapy);

        std::map<std::int32_t, int> regionBarvy;
        for (int k = 1; k < volby.PocetKraju; ++k) {
            EXPECT_TRUE(regionBarvy.emplace(volby.Kraje[k].Barva, k).second)
                << "stejná barva jako jiný region: " << k;
            EXPECT_NE(volby.Kraje[k].Barva, BilaWindows);
        }

        std::map<int, int> pixeluRegionu;
        std::set<std::int32_t> ostatniBarvy;
        for (int y = 0; y < mapa.height(); ++y)
            for (int x = 0; x < mapa.width(); ++x) {
                const std::int32_t barva = BarvaPixelu(mapa, x, y);
                const int vybrany = KrajPodleBarvy(volby, barva);
                const auto region = regionBarvy.find(barva);
                if (region == regionBarvy.end()) {
                    // The border or the white around: a click there chooses nothing.
                    ASSERT_EQ(vybrany, 0) << x << "," << y;
                    ostatniBarvy.insert(barva);
                    continue;
                }
                ASSERT_EQ(vybrany, region->second) << x << "," << y;
                ++pixeluRegionu[vybrany];
            }
        // No shades of antialiasing: besides the regions only the white and one border colour.
        ASSERT_EQ(ostatniBarvy.size(), 2u);
        EXPECT_TRUE(ostatniBarvy.count(BilaWindows));
        EXPECT_EQ(BarvaPixelu(mapa, 0, 0), BilaWindows);

        for (int k = 1; k < volby.PocetKraju; ++k)
            EXPECT_GE(pixeluRegionu[k], 60) << volby.Kraje[k].Nazev.ToUtf8();
    }
    EXPECT_TRUE(zpravy.zobrazene.empty()) << Zpravy();
}

} // namespace
