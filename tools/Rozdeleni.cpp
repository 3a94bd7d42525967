/*
 * Groups the okresy into regions, once for each division, with a key function that names the
 * region of an okres. Seskup walks the okresy twice: first to collect the regions and add up their
 * voters, then to record the index of each okres's region.
 */
#include "Rozdeleni.h"

#include <algorithm>
#include <functional>
#include <map>

namespace {

struct TKlicRegionu {
    std::string Kod;
    std::string Nazev;
};

TRozdeleni Seskup(const std::string& nazev, const std::string& soubor, const std::vector<TOkres>& okresy,
                  const std::function<TKlicRegionu(const TOkres&)>& regionOkresu) {
    std::map<std::string, TRegion> podleKodu;
    for (const TOkres& o : okresy) {
        const TKlicRegionu klic = regionOkresu(o);
        // The first okres of a region creates it with zero voters; later ones add to it.
        TRegion& region = podleKodu[klic.Kod];
        region.Kod = klic.Kod;
        region.Nazev = klic.Nazev;
        region.Volicu += o.Volicu;
    }
    TRozdeleni rozdeleni{nazev, soubor, {}, {}};
    // The map iterates in the order of the codes, so the distance computed below equals the index
    // in Regiony.
    for (const auto& [kod, region] : podleKodu)
        rozdeleni.Regiony.push_back(region);
    // Indexes are taken only now because they shift while regions are added: "CZ020" met first
    // would have 0, then 1 after "CZ010".
    for (const TOkres& o : okresy)
        rozdeleni.RegionOkresu.push_back(
            static_cast<int>(std::distance(podleKodu.begin(), podleKodu.find(regionOkresu(o).Kod))));
    return rozdeleni;
}

} // namespace

std::vector<TRozdeleni> SestavRozdeleni(const std::vector<TOkres>& okresy) {
    return {
        Seskup("14 krajů", "Kraje14", okresy,
               [](const TOkres& o) {
                   return TKlicRegionu{o.KodKraje, o.NazevKraje};
               }),
        Seskup("8 krajů (1996–1998)", "Kraje1996", okresy,
               [](const TOkres& o) {
                   return TKlicRegionu{o.KodStarehoKraje, o.NazevStarehoKraje};
               }),
        Seskup("8 regionů soudržnosti", "RegionySoudrznosti", okresy,
               [](const TOkres& o) {
                   return TKlicRegionu{o.KodRegionuSoudrznosti, o.NazevRegionuSoudrznosti};
               }),
        Seskup("Celá republika", "Republika", okresy,
               [](const TOkres&) {
                   // One constant key puts all okresy into region 0.
                   return TKlicRegionu{"CZ", "Česká republika"};
               }),
        Seskup("77 okresů", "Okresy77", okresy,
               [](const TOkres& o) {
                   return TKlicRegionu{o.Kod, o.Nazev};
               }),
    };
}
