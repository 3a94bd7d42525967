#include "VerejnaData.h"

#include "CsvTabulka.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Slova(const std::string& text) {
    std::istringstream proud(text);
    std::vector<std::string> slova;
    for (std::string slovo; proud >> slovo;)
        slova.push_back(slovo);
    return slova;
}

} // namespace

std::vector<TOkres> NactiOkresy(const fs::path& vstup) {
    const TCsvTabulka volici(vstup / "geo" / "voters.csv");
    std::map<std::string, int> volicuOkresu;
    for (int i = 0; i < volici.PocetRadku(); ++i)
        if (volici.Pole(i, "level") == "okres" && volici.Pole(i, "year") == "2017")
            volicuOkresu[volici.Pole(i, "code")] = volici.CeleCislo(i, "registered_voters");

    const TCsvTabulka tabulka(vstup / "geo" / "okresy.csv");
    std::vector<TOkres> okresy;
    for (int i = 0; i < tabulka.PocetRadku(); ++i) {
        TOkres o;
        o.Kod = tabulka.Pole(i, "okres_code");
        o.Nazev = tabulka.Pole(i, "okres_name");
        o.KodKraje = tabulka.Pole(i, "kraj_code");
        o.NazevKraje = tabulka.Pole(i, "kraj_name");
        o.KodStarehoKraje = tabulka.Pole(i, "old_kraj_code");
        o.NazevStarehoKraje = tabulka.Pole(i, "old_kraj");
        o.KodRegionuSoudrznosti = tabulka.Pole(i, "nuts2_code");
        o.NazevRegionuSoudrznosti = tabulka.Pole(i, "nuts2_name");
        const auto it = volicuOkresu.find(o.Kod);
        if (it == volicuOkresu.end()) throw std::runtime_error("voters.csv nezná okres " + o.Kod);
        o.Volicu = it->second;
        okresy.push_back(std::move(o));
    }
    std::sort(okresy.begin(), okresy.end(), [](const TOkres& a, const TOkres& b) { return a.Kod < b.Kod; });
    return okresy;
}

std::vector<TStranaListiny> NactiStrany2025(const fs::path& vstup) {
    const TCsvTabulka tabulka(vstup / "elections" / "parties2025.csv");
    std::vector<TStranaListiny> strany;
    for (int i = 0; i < tabulka.PocetRadku(); ++i)
        strany.push_back(
            {tabulka.Pole(i, "zkratka"), tabulka.Pole(i, "nazev"), tabulka.CeleCislo(i, "koalice") != 0});
    return strany;
}

TVolby2017 NactiVolby2017(const fs::path& vstup) {
    TVolby2017 volby;
    std::map<std::string, std::size_t> poradiStrany; // the list's name in the results -> ballot position
    const TCsvTabulka listiny(vstup / "elections" / "ps2017-parties.csv");
    for (int i = 0; i < listiny.PocetRadku(); ++i) {
        if (listiny.CeleCislo(i, "ballot_number") != i + 1)
            throw std::runtime_error("ps2017-parties.csv není seřazen podle čísel na hlasovacích lístcích");
        poradiStrany[listiny.Pole(i, "party")] = volby.Strany.size();
        volby.Strany.push_back({listiny.Pole(i, "abbreviation"), listiny.Pole(i, "full_name"),
                                listiny.CeleCislo(i, "coalition_members") > 1});
    }

    const TCsvTabulka vysledky(vstup / "elections" / "ps2017.csv");
    for (int i = 0; i < vysledky.PocetRadku(); ++i) {
        const std::string& kraj = vysledky.Pole(i, "region");
        auto it = std::find_if(volby.Kraje.begin(), volby.Kraje.end(),
                               [&](const TVolbyVKraji& k) { return k.Kraj == kraj; });
        if (it == volby.Kraje.end()) {
            const std::size_t n = volby.Strany.size();
            // A list that did not stand in a region has no row there.
            volby.Kraje.push_back(
                {kraj, vysledky.CeleCislo(i, "valid_votes"), std::vector<int>(n, 0), std::vector<int>(n, 0)});
            it = volby.Kraje.end() - 1;
        }
        const auto strana = poradiStrany.find(vysledky.Pole(i, "party"));
        if (strana == poradiStrany.end())
            throw std::runtime_error("ps2017.csv: neznámá strana " + vysledky.Pole(i, "party"));
        it->Hlasu[strana->second] = vysledky.CeleCislo(i, "party_votes");
        it->Mandatu[strana->second] = vysledky.CeleCislo(i, "party_seats_in_region");
    }
    for (const TVolbyVKraji& k : volby.Kraje) {
        long long soucet = 0;
        for (int h : k.Hlasu)
            soucet += h;
        if (soucet != k.PlatnychHlasu)
            throw std::runtime_error("ps2017.csv: hlasy stran v kraji " + k.Kraj + " nedávají platné hlasy");
    }
    return volby;
}

const TVolbyVKraji& TVolby2017::VKraji(const std::string& nazevKraje) const {
    const std::vector<std::string> slovaKraje = Slova(nazevKraje);
    const TVolbyVKraji* nalezeny = nullptr;
    for (const TVolbyVKraji& k : Kraje) {
        const std::vector<std::string> slova = Slova(k.Kraj);
        if (slova.empty() ||
            std::find(slovaKraje.begin(), slovaKraje.end(), slova.back()) == slovaKraje.end())
            continue;
        if (nalezeny) throw std::runtime_error("kraj " + nazevKraje + " má ve výsledcích víc jmen");
        nalezeny = &k;
    }
    if (!nalezeny) throw std::runtime_error("kraj " + nazevKraje + " chybí ve výsledcích");
    return *nalezeny;
}
