#include "MapaRozdeleni.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>
#include <utility>

namespace {

constexpr int Okraj = 3; // white pixels around the country

// Pastel colours, light enough for black text beside them; the first paints the whole country.
const QRgb Paleta[] = {
    qRgb(178, 221, 150), // green
    qRgb(246, 201, 120), // apricot
    qRgb(165, 195, 238), // blue
    qRgb(250, 232, 140), // yellow
    qRgb(204, 182, 232), // lavender
    qRgb(150, 212, 212), // teal
    qRgb(240, 180, 210), // pink
    qRgb(216, 202, 170), // sand
};
constexpr int PocetBarevPalety = static_cast<int>(std::size(Paleta));
const QRgb BarvaZvyrazneni = qRgb(232, 96, 84);
constexpr int TridaZvyrazneni = PocetBarevPalety;

// An edge ordered from its upper to its lower end, so that the two okresy on either side of a
// shared border compute the same crossings and no pixel centre falls into both or neither.
struct THrana {
    QPointF Horni, Dolni;
};

THrana Hrana(QPointF a, QPointF b) {
    if (std::pair(b.y(), b.x()) < std::pair(a.y(), a.x())) std::swap(a, b);
    return {a, b};
}

// Raises an error for a pixel of no okres that the white around the country does not reach:
// a hole between okresy.
void OverBezDer(const TRastrOkresu& rastr) {
    std::vector<char> venku(rastr.Okres.size(), 0);
    std::vector<std::pair<int, int>> fronta;
    auto pridej = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= rastr.Sirka || y >= rastr.Vyska) return;
        const std::size_t i = static_cast<std::size_t>(y * rastr.Sirka + x);
        if (rastr.Okres[i] >= 0 || venku[i]) return;
        venku[i] = 1;
        fronta.emplace_back(x, y);
    };
    for (int x = 0; x < rastr.Sirka; ++x)
        pridej(x, 0), pridej(x, rastr.Vyska - 1);
    for (int y = 0; y < rastr.Vyska; ++y)
        pridej(0, y), pridej(rastr.Sirka - 1, y);
    while (!fronta.empty()) {
        const auto [x, y] = fronta.back();
        fronta.pop_back();
        // Diagonal steps too: the border can pinch the outside into a notch one pixel wide.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                pridej(x + dx, y + dy);
    }
    for (std::size_t i = 0; i < venku.size(); ++i)
        if (rastr.Okres[i] < 0 && !venku[i])
            throw std::runtime_error("pixel " + std::to_string(i % rastr.Sirka) + "," +
                                     std::to_string(i / rastr.Sirka) +
                                     " uvnitř republiky nepatří žádnému okresu");
}

// Which palette colour each region gets: neighbours never share one, and the colours are used
// about equally often. The region with the most differently coloured neighbours goes first
// (DSatur), which keeps eight colours enough even for the 77 okresy.
std::vector<int> ObarviRegiony(const std::vector<std::set<int>>& sousede, int zvyrazneny) {
    const int n = static_cast<int>(sousede.size());
    std::vector<int> trida(n, -1);
    std::vector<int> pouzito(PocetBarevPalety, 0);
    if (zvyrazneny >= 0) trida[zvyrazneny] = TridaZvyrazneni;
    auto tridySousedu = [&](int r) {
        std::set<int> tridy;
        for (int s : sousede[r])
            if (trida[s] >= 0) tridy.insert(trida[s]);
        return tridy;
    };
    for (;;) {
        int dalsi = -1;
        std::pair<std::size_t, std::size_t> nejvic{0, 0};
        for (int r = 0; r < n; ++r) {
            if (trida[r] >= 0) continue;
            const std::pair<std::size_t, std::size_t> mira{tridySousedu(r).size(), sousede[r].size()};
            if (dalsi < 0 || mira > nejvic) dalsi = r, nejvic = mira;
        }
        if (dalsi < 0) return trida;
        const std::set<int> zakazane = tridySousedu(dalsi);
        int volba = -1;
        for (int t = 0; t < PocetBarevPalety; ++t)
            if (!zakazane.count(t) && (volba < 0 || pouzito[t] < pouzito[volba])) volba = t;
        if (volba < 0) throw std::runtime_error("paleta nestačí na obarvení sousedních regionů");
        trida[dalsi] = volba;
        ++pouzito[volba];
    }
}

} // namespace

std::int32_t BarvaWindows(QRgb barva) {
    return static_cast<std::int32_t>(qRed(barva) | (qGreen(barva) << 8) | (qBlue(barva) << 16));
}

TRastrOkresu RastrujOkresy(const std::vector<TObrysOkresu>& obrysy, int sirka) {
    double zapad = std::numeric_limits<double>::max(), vychod = -zapad, jih = zapad, sever = -zapad;
    for (const TObrysOkresu& obrys : obrysy)
        for (const TKruh& kruh : obrys)
            for (const QPointF& b : kruh) {
                zapad = std::min(zapad, b.x()), vychod = std::max(vychod, b.x());
                jih = std::min(jih, b.y()), sever = std::max(sever, b.y());
            }
    // A degree of longitude shrinks with the cosine of the latitude; at the country's middle
    // latitude the map keeps its true proportions.
    const double zkraceniDelky = std::cos((jih + sever) / 2 * M_PI / 180);
    const double meritko = (sirka - 2 * Okraj) / ((vychod - zapad) * zkraceniDelky);
    auto promitni = [&](const QPointF& b) {
        return QPointF(Okraj + (b.x() - zapad) * zkraceniDelky * meritko, Okraj + (sever - b.y()) * meritko);
    };

    TRastrOkresu rastr;
    rastr.Sirka = sirka;
    rastr.Vyska = static_cast<int>(std::ceil((sever - jih) * meritko)) + 2 * Okraj;
    rastr.Okres.assign(static_cast<std::size_t>(rastr.Sirka * rastr.Vyska), -1);

    std::vector<double> pruseciky;
    for (int okres = 0; okres < static_cast<int>(obrysy.size()); ++okres) {
        std::vector<THrana> hrany;
        for (const TKruh& kruh : obrysy[okres])
            for (std::size_t i = 0; i + 1 < kruh.size(); ++i)
                hrany.push_back(Hrana(promitni(kruh[i]), promitni(kruh[i + 1])));
        for (int y = 0; y < rastr.Vyska; ++y) {
            const double stred = y + 0.5;
            pruseciky.clear();
            for (const THrana& h : hrany)
                if (h.Horni.y() <= stred && stred < h.Dolni.y())
                    pruseciky.push_back(h.Horni.x() + (stred - h.Horni.y()) * (h.Dolni.x() - h.Horni.x()) /
                                                          (h.Dolni.y() - h.Horni.y()));
            std::sort(pruseciky.begin(), pruseciky.end());
            // Even-odd: a pixel belongs to the okres when its centre lies in [vstup, vystup).
            for (std::size_t i = 0; i + 1 < pruseciky.size(); i += 2) {
                const int od = std::max(0, static_cast<int>(std::ceil(pruseciky[i] - 0.5)));
                const int po = std::min(rastr.Sirka, static_cast<int>(std::ceil(pruseciky[i + 1] - 0.5)));
                for (int x = od; x < po; ++x) {
                    int& pixel = rastr.Okres[static_cast<std::size_t>(y * rastr.Sirka + x)];
                    if (pixel >= 0)
                        throw std::runtime_error("okresy " + std::to_string(pixel) + " a " +
                                                 std::to_string(okres) + " se překrývají");
                    pixel = okres;
                }
            }
        }
    }
    OverBezDer(rastr);
    return rastr;
}

TMapa NakresliMapu(const TRastrOkresu& rastr, const TRozdeleni& rozdeleni, int zvyraznenyOkres) {
    const int pocet = static_cast<int>(rozdeleni.Regiony.size());
    auto region = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= rastr.Sirka || y >= rastr.Vyska) return -1;
        const int okres = rastr.Na(x, y);
        return okres < 0 ? -1 : rozdeleni.RegionOkresu[okres];
    };
    // A border is one pixel wide: the pixel left of or above a change of region, and the outermost
    // pixels of the country.
    auto jeHranice = [&](int x, int y) {
        const int r = region(x, y);
        return region(x + 1, y) != r || region(x, y + 1) != r || region(x - 1, y) < 0 || region(x, y - 1) < 0;
    };

    std::vector<std::set<int>> sousede(pocet);
    for (int y = 0; y < rastr.Vyska; ++y)
        for (int x = 0; x < rastr.Sirka; ++x) {
            const int r = region(x, y);
            if (r < 0) continue;
            for (const auto& [dx, dy] :
                 {std::pair(1, 0), std::pair(0, 1), std::pair(1, 1), std::pair(-1, 1)}) {
                const int s = region(x + dx, y + dy);
                if (s >= 0 && s != r) {
                    sousede[r].insert(s);
                    sousede[s].insert(r);
                }
            }
        }

    int zvyrazneny = -1;
    const int regionZvyrazneni = rozdeleni.RegionOkresu[zvyraznenyOkres];
    if (std::count(rozdeleni.RegionOkresu.begin(), rozdeleni.RegionOkresu.end(), regionZvyrazneni) == 1 &&
        pocet > 1)
        zvyrazneny = regionZvyrazneni;
    const std::vector<int> trida = ObarviRegiony(sousede, zvyrazneny);

    // Regions of one palette colour differ by a shade, so that each colour names one region.
    TMapa mapa;
    std::vector<QRgb> barvy;
    std::vector<int> odstin(PocetBarevPalety, 0);
    for (int r = 0; r < pocet; ++r) {
        const int t = trida[r];
        QRgb barva = BarvaZvyrazneni;
        if (t != TridaZvyrazneni) {
            const int o = 2 * odstin[t]++;
            barva = qRgb(qRed(Paleta[t]) - o, qGreen(Paleta[t]) - o, qBlue(Paleta[t]) - o);
        }
        barvy.push_back(barva);
        mapa.Barvy.push_back(BarvaWindows(barva));
    }

    mapa.Obrazek = QImage(rastr.Sirka, rastr.Vyska, QImage::Format_RGB32);
    mapa.Obrazek.setDotsPerMeterX(3780); // 96 dpi
    mapa.Obrazek.setDotsPerMeterY(3780);
    std::vector<int> pixelu(pocet, 0);
    for (int y = 0; y < rastr.Vyska; ++y)
        for (int x = 0; x < rastr.Sirka; ++x) {
            const int r = region(x, y);
            QRgb barva = 0xFFFFFFFF;
            if (r >= 0 && jeHranice(x, y)) {
                barva = BarvaHranic;
            } else if (r >= 0) {
                barva = barvy[r];
                ++pixelu[r];
            }
            mapa.Obrazek.setPixel(x, y, barva);
        }
    for (int r = 0; r < pocet; ++r)
        if (pixelu[r] < MinPixeluRegionu)
            throw std::runtime_error(rozdeleni.Nazev + ": region " + rozdeleni.Regiony[r].Nazev +
                                     " má na mapě jen " + std::to_string(pixelu[r]) + " pixelů");
    return mapa;
}
