#pragma once
// The public data that Tarnik's shipped files are made from: the okresy with their kraje and
// voters, the party lists and the 2017 Chamber election. `vstup` is the folder that holds geo/
// and elections/.

#include <filesystem>
#include <string>
#include <vector>

struct TOkres {
    std::string Kod; // LAU1, e.g. CZ0201
    std::string Nazev;
    std::string KodKraje, NazevKraje;
    std::string KodStarehoKraje, NazevStarehoKraje; // the kraje of 1960, electoral regions 1996–1998
    std::string KodRegionuSoudrznosti, NazevRegionuSoudrznosti; // NUTS 2
    int Volicu = 0; // registered voters of the 2017 Chamber election
};

struct TStranaListiny {
    std::string Zkratka;
    std::string Nazev;
    bool Koalice = false;
};

// One electoral region of 2017; the vectors run over the lists in ballot order.
struct TVolbyVKraji {
    std::string Kraj; // as the results name it, e.g. "Hl. m. Praha"
    int PlatnychHlasu = 0;
    std::vector<int> Hlasu;
    std::vector<int> Mandatu;
};

struct TVolby2017 {
    std::vector<TStranaListiny> Strany; // in ballot order
    std::vector<TVolbyVKraji> Kraje;

    // The results of the kraj that the region files call `nazevKraje` ("Hlavní město Praha",
    // "Kraj Vysočina"); the results name a kraj by its last word ("Hl. m. Praha", "Vysočina").
    const TVolbyVKraji& VKraji(const std::string& nazevKraje) const;
};

// The 77 okresy in the order of their codes, each with its voters.
std::vector<TOkres> NactiOkresy(const std::filesystem::path& vstup);
// The lists that won seats in 2025 (and the strongest one that fell short), in the published order.
std::vector<TStranaListiny> NactiStrany2025(const std::filesystem::path& vstup);
TVolby2017 NactiVolby2017(const std::filesystem::path& vstup);
