/*
 * Loads one country's election from two CSV tables, a national one and one by district, and
 * derives from the result a division into regions with fixed seats. The order of lists in the
 * national table becomes a shared index: a list's position there is also its position in the vote
 * and seat vectors of each district. The districts are then added up and compared with their own
 * totals and with the national figures, so a mismatch ends in an exception instead of a result.
 * The division is computed from the loaded results, which must therefore come first.
 */
#include "VolbyJinychZemi.h"

#include "CsvTabulka.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace fs = std::filesystem;

// The short names are those of the countries' own media; the names are the committees' as they are
// commonly given, in the country's language, or in Czech where Windows-1250 lacks its letters.
const std::vector<TVolbyZeme> VolbyJinychZemi = {
    {"pl2023", "Polsko", 2023, "Polsko (41 obvodů)", "PL", "5", "8",
     {
         {"KOMITET WYBORCZY PRAWO I SPRAWIEDLIWOŚĆ", "PiS", "Prawo i Sprawiedliwość"},
         {"KOALICYJNY KOMITET WYBORCZY KOALICJA OBYWATELSKA PO .N IPL ZIELONI", "KO",
          "Koalicja Obywatelska (PO, Nowoczesna, Inicjatywa Polska, Zieloni)"},
         {"KOALICYJNY KOMITET WYBORCZY TRZECIA DROGA POLSKA 2050 SZYMONA HOŁOWNI - POLSKIE STRONNICTWO LUDOWE",
          "TD", "Trzecia Droga (Polska 2050, Polskie Stronnictwo Ludowe)"},
         {"KOMITET WYBORCZY NOWA LEWICA", "Lewica", "Nowa Lewica"},
         {"KOMITET WYBORCZY KONFEDERACJA WOLNOŚĆ I NIEPODLEGŁOŚĆ", "Konfederacja",
          "Konfederacja Wolność i Niepodległość"},
         {"KOMITET WYBORCZY BEZPARTYJNI SAMORZĄDOWCY", "BS", "Bezpartyjni Samorządowcy"},
         {"KOMITET WYBORCZY POLSKA JEST JEDNA", "PJJ", "Polska Jest Jedna"},
         {"KOMITET WYBORCZY WYBORCÓW MNIEJSZOŚĆ NIEMIECKA", "MN", "Mniejszość Niemiecka", true},
         {"KOMITET WYBORCZY WYBORCÓW RUCHU DOBROBYTU I POKOJU", "RDiP", "Ruch Dobrobytu i Pokoju"},
         {"KOMITET WYBORCZY NORMALNY KRAJ", "NK", "Normalny Kraj"},
         {"KOMITET WYBORCZY ANTYPARTIA", "Antypartia", "Antypartia"},
         {"KOMITET WYBORCZY RUCH NAPRAWY POLSKI", "RNP", "Ruch Naprawy Polski"},
     }},
    {"pt2024", "Portugalsko", 2024, "Portugalsko (22 obvodů)", "PT", "0", "0",
     {
         {"PPD/PSD.CDS-PP.PPM", "AD", "Aliança Democrática (PSD, CDS-PP, PPM)"},
         {"PS", "PS", "Partido Socialista"},
         {"CH", "Chega", "Chega"},
         {"IL", "IL", "Iniciativa Liberal"},
         {"B.E.", "BE", "Bloco de Esquerda"},
         {"PCP-PEV", "CDU", "Koalice CDU (Portugalská komunistická strana, Zelení)"},
         {"L", "Livre", "Livre"},
         {"PAN", "PAN", "Pessoas-Animais-Natureza"},
         {"ADN", "ADN", "Alternativa Democrática Nacional"},
         {"PPD/PSD.CDS-PP", "PSD/CDS", "Madeira Primeiro (PSD, CDS-PP)"},
         {"R.I.R.", "RIR", "Reagir Incluir Reciclar"},
         {"JPP", "JPP", "Juntos pelo Povo"},
         {"ND", "ND", "Nova Direita"},
         {"PCTP/MRPP", "PCTP/MRPP", "Partido Comunista dos Trabalhadores Portugueses"},
         {"VP", "Volt", "Volt Portugal"},
         {"E", "Ergue-te", "Ergue-te"},
         {"MPT.A", "MPT/A", "Partido da Terra (MPT), Aliança"},
         {"PTP", "PTP", "Portugalská strana práce"},
         {"NC", "NC", "My, občané!"},
         {"PPM", "PPM", "Partido Popular Monárquico"},
     }},
};

namespace {

// For the data name "pl2023" the suffix "-national" gives world/pl2023-national.csv, and the
// default suffix gives the district table world/pl2023.csv.
fs::path SouborDat(const fs::path& vstup, const TVolbyZeme& volby, const std::string& pripona = "") {
    return vstup / "world" / (std::string(volby.Data) + pripona + ".csv");
}

} // namespace

TVysledkyVoleb NactiVolbyZeme(const fs::path& vstup, const TVolbyZeme& volby) {
    TVysledkyVoleb vysledky;
    vysledky.Rok = volby.Rok;
    const std::string data = volby.Data;

    const TCsvTabulka celostatni(SouborDat(vstup, volby, "-national"));
    // Maps a list's name in the data to its position in Strany; the district rows are resolved
    // through it, so it has to be complete before they are read.
    std::map<std::string, std::size_t> indexListiny;
    for (int i = 0; i < celostatni.PocetRadku(); ++i) {
        const std::string& nazev = celostatni.Pole(i, "party");
        // The comparison is exact, so a name in the table of countries must be spelled just as in
        // the data, with the same punctuation and encoding.
        const auto listina = std::find_if(volby.Listiny.begin(), volby.Listiny.end(),
                                          [&](const TListinaZeme& l) { return nazev == l.VeVysledcich; });
        if (listina == volby.Listiny.end()) throw std::runtime_error(data + ": listina bez zkratky: " + nazev);
        // The size before push_back is the index that the new list is about to get.
        if (!indexListiny.emplace(nazev, vysledky.Strany.size()).second)
            throw std::runtime_error(data + ": listina dvakrát: " + nazev);
        // A count of 1 is stored as 0, so a single party is not marked as a coalition; a count of
        // 3 stays 3.
        const int clenu = celostatni.CeleCislo(i, "coalition_members");
        vysledky.Strany.push_back({listina->Zkratka, listina->Nazev, clenu > 1 ? clenu : 0, nazev, listina->BezPrahu});
    }
    // Each row has matched an entry and no name has repeated, so equal sizes prove that each entry
    // of the table occurs in the results.
    if (vysledky.Strany.size() != volby.Listiny.size())
        throw std::runtime_error(data + ": tabulka zkratek zná listiny, které ve výsledcích nejsou");
    const std::size_t n = vysledky.Strany.size();

    const TCsvTabulka obvody(SouborDat(vstup, volby));
    // Runs parallel to Kraje and holds the seats that the data state for each district, for
    // comparison with the sum over its lists.
    std::vector<int> mandatuObvodu;
    for (int i = 0; i < obvody.PocetRadku(); ++i) {
        const std::string& obvod = obvody.Pole(i, "district");
        // Rows of one district need not be adjacent. Districts keep the order of their first
        // appearance, from which RozdeleniZeme later numbers them.
        auto kraj = std::find_if(vysledky.Kraje.begin(), vysledky.Kraje.end(),
                                 [&](const TVolbyVKraji& k) { return k.Kraj == obvod; });
        if (kraj == vysledky.Kraje.end()) {
            // Lists start at zero, so one that did not stand in this district needs no row.
            vysledky.Kraje.push_back({obvod, obvody.CeleCislo(i, "district_valid_votes"), std::vector<int>(n, 0),
                                      std::vector<int>(n, 0), {}});
            mandatuObvodu.push_back(obvody.CeleCislo(i, "district_seats"));
            // push_back may move the vector's elements, so the iterator has to be taken again.
            kraj = vysledky.Kraje.end() - 1;
        }
        const auto listina = indexListiny.find(obvody.Pole(i, "party"));
        if (listina == indexListiny.end())
            throw std::runtime_error(data + ": obvod " + obvod + " má listinu, kterou celostátní výsledky neznají: " +
                                     obvody.Pole(i, "party"));
        // Zeros also mean "not read yet", so a repeat after a row with no votes and no seats
        // passes here; it then overwrites nothing but zeros.
        if (kraj->Hlasu[listina->second] != 0 || kraj->Mandatu[listina->second] != 0)
            throw std::runtime_error(data + ": listina " + listina->first + " dvakrát v obvodu " + obvod);
        kraj->Hlasu[listina->second] = obvody.CeleCislo(i, "party_votes");
        kraj->Mandatu[listina->second] = obvody.CeleCislo(i, "party_seats_in_district");
    }

    std::vector<long long> hlasu(n, 0);
    vysledky.MandatuRepubliky.assign(n, 0);
    for (std::size_t k = 0; k < vysledky.Kraje.size(); ++k) {
        const TVolbyVKraji& kraj = vysledky.Kraje[k];
        long long platnych = 0;
        int mandatu = 0;
        for (std::size_t p = 0; p < n; ++p) {
            platnych += kraj.Hlasu[p];
            mandatu += kraj.Mandatu[p];
            hlasu[p] += kraj.Hlasu[p];
            vysledky.MandatuRepubliky[p] += kraj.Mandatu[p];
        }
        // Lists with 60 and 30 votes in a district that states 100 valid votes are rejected here,
        // as is any difference in seats.
        if (platnych != kraj.PlatnychHlasu || mandatu != mandatuObvodu[k])
            throw std::runtime_error(data + ": listiny obvodu " + kraj.Kraj + " nedávají jeho platné hlasy a mandáty");
    }
    // The second pass over the national table compares its figures with the sums over districts;
    // at() finds each name because the index was built from these same rows.
    for (int i = 0; i < celostatni.PocetRadku(); ++i) {
        const std::size_t p = indexListiny.at(celostatni.Pole(i, "party"));
        if (hlasu[p] != celostatni.CeleCislo(i, "votes") || vysledky.MandatuRepubliky[p] != celostatni.CeleCislo(i, "seats"))
            throw std::runtime_error(data + ": obvody nedávají celostátní výsledek listiny " +
                                     celostatni.Pole(i, "party"));
    }
    return vysledky;
}

TRozdeleni RozdeleniZeme(const TVysledkyVoleb& vysledky, const TVolbyZeme& volby) {
    TRozdeleni rozdeleni{volby.Rozdeleni, volby.SouborObvodu(), {}, {}};
    for (std::size_t k = 0; k < vysledky.Kraje.size(); ++k) {
        const TVolbyVKraji& kraj = vysledky.Kraje[k];
        const std::string cislo = std::to_string(k + 1);
        // Pads the number to two digits: the first Polish district becomes PL01 and the last of 41
        // becomes PL41.
        const std::string kod = volby.KodObvodu + std::string(cislo.size() < 2 ? "0" : "") + cislo;
        // Loading has checked that this sum equals the seats stated for the district.
        int mandatu = 0;
        for (int m : kraj.Mandatu)
            mandatu += m;
        rozdeleni.Regiony.push_back({kod, kraj.Kraj, kraj.PlatnychHlasu, mandatu});
    }
    return rozdeleni;
}
