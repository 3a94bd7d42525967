#pragma once
// The public data that Tarnik's shipped files are made from: the okresy with their kraje and
// voters, and the Chamber elections 1996–2025 per region and list. `vstup` is the folder that
// holds geo/ and elections/.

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
    int Koalice = 0;               // the number of member parties of a coalition list, 0 for a single party
    std::string NazevVeVysledcich; // the list's name in the results, which join on it
    bool BezPrahu = false;         // a list that the law exempts from the thresholds
};

// One electoral region; the vectors run over the lists in ballot order.
struct TVolbyVKraji {
    std::string Kraj; // as the results name it, e.g. "Hl. m. Praha"
    int PlatnychHlasu = 0;
    std::vector<int> Hlasu;
    std::vector<int> Mandatu; // the deputies finally elected from the region's list
    // 1996 and 1998 only: the seats of the first scrutiny, the only ones that went to the regions
    // by their votes; empty in the other years.
    std::vector<int> MandatuPrvnihoSkrutinia;
};

struct TVysledkyVoleb {
    int Rok = 0;
    std::vector<TStranaListiny> Strany; // the lists that received votes, in ballot order
    std::vector<TVolbyVKraji> Kraje;    // in the order of the results
    std::vector<int> MandatuRepubliky;  // every list's seats as published nationally
};

// The 77 okresy in the order of their codes, each with its voters.
std::vector<TOkres> NactiOkresy(const std::filesystem::path& vstup);
// The lists that won seats in 2025 (and the strongest one that fell short), in the published order,
// with the member count of the coalition from the 2025 results.
std::vector<TStranaListiny> NactiStrany2025(const std::filesystem::path& vstup);
// The Chamber election of `rok` (1996, 1998, …, 2025). Raises std::runtime_error on data that do
// not add up: a region's list votes that do not give its valid votes, regions that do not give the
// national votes and seats, a list without a short name.
TVysledkyVoleb NactiVolby(const std::filesystem::path& vstup, int rok);
