/*
 * Looks up election laws in the two constant tables and finds out which election years have a
 * situation file on disk. The lookups return pointers into those tables, so callers can keep them
 * and must not free them. The folder scan passes each year it finds through the lookup by year, so
 * a file dated before the first law is left out.
 */
#include "volby/Zakony.h"

#include "platforma/CestaSouboru.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

const TZakon* ZakonPodleNazvu(std::string_view nazev) {
    for (const TZakon& zakon : Zakony)
        if (nazev == zakon.Nazev) return &zakon;
    for (const TZakon& zakon : ZakonyJinychZemi)
        if (nazev == zakon.Nazev) return &zakon;
    return nullptr;
}

const TZakon* ZakonVoleb(int rok) {
    const TZakon* platny = nullptr;
    // Relies on Zakony being sorted by PrvniVolby, as the last match wins: 2017 passes 1996 and
    // 2002 but not 2021, giving the law "2000".
    for (const TZakon& zakon : Zakony)
        if (zakon.PrvniVolby <= rok) platny = &zakon;
    return platny;
}

std::string SouborVoleb(int rok) {
    return ".\\Volby" + std::to_string(rok) + ".trk";
}

std::vector<int> DodaneVolby() {
    // "Volby" and ".trk" in any letter case, as the program finds its data files.
    const auto malymi = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        return text;
    };
    std::vector<int> roky;
    std::error_code chyba;
    // The shipped data stand in for what a user's folder that could not be completed lacks.
    for (const std::filesystem::path& slozka : {std::filesystem::path("."), NahradniSlozka()}) {
        if (slozka.empty()) continue;
        for (const auto& polozka : std::filesystem::directory_iterator(slozka, chyba)) {
            const std::string jmeno = malymi(polozka.path().filename().string());
            // Thirteen characters are 5 for "volby", 4 digits and 4 for ".trk"; checking the size
            // first keeps the digit range inside the name.
            const bool tvar = jmeno.size() == 13 && jmeno.starts_with("volby") && jmeno.ends_with(".trk") &&
                              std::all_of(jmeno.begin() + 5, jmeno.begin() + 9,
                                          [](unsigned char c) { return std::isdigit(c); });
            if (!tvar || !polozka.is_regular_file(chyba)) continue;
            const int rok = std::stoi(jmeno.substr(5, 4));
            if (ZakonVoleb(rok)) roky.push_back(rok);
        }
    }
    std::sort(roky.begin(), roky.end());
    roky.erase(std::unique(roky.begin(), roky.end()), roky.end());
    return roky;
}
