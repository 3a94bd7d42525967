/*
 * Loads the okresy and the Czech election results from CSV tables and throws when the tables
 * contradict each other. NactiVolby first fixes the order of the lists through NactiListiny; from
 * then on each vector of votes or seats is indexed by the position in Strany, which must not
 * change. The regional rows fill those vectors, their sums are compared with the valid votes and
 * the national totals, and the split by scrutinies is added last, as it is checked against the
 * seats. NactiStrany2025 runs the same load and picks its lists from the result.
 */
#include "VerejnaData.h"

#include "CsvTabulka.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace fs = std::filesystem;

std::vector<TOkres> NactiOkresy(const fs::path& vstup) {
    const TCsvTabulka volici(vstup / "geo" / "voters.csv");
    // Only the okres rows of 2017 are kept, so Volicu holds that year's registered voters
    // whichever election is processed.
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
        // An okres without a voter count stops the load, as it would otherwise weigh nothing in
        // its region. A code known only to voters.csv is ignored.
        const auto it = volicuOkresu.find(o.Kod);
        if (it == volicuOkresu.end()) throw std::runtime_error("voters.csv nezná okres " + o.Kod);
        o.Volicu = it->second;
        okresy.push_back(std::move(o));
    }
    // Sorting makes the order independent of the table's rows; other code refers to an okres by
    // its index in this order.
    std::sort(okresy.begin(), okresy.end(), [](const TOkres& a, const TOkres& b) { return a.Kod < b.Kod; });
    return okresy;
}

namespace {

// The year 2017 with "-national" gives elections/ps2017-national.csv.
std::filesystem::path SouborVoleb(const fs::path& vstup, int rok, const std::string& pripona = "") {
    return vstup / "elections" / ("ps" + std::to_string(rok) + pripona + ".csv");
}

// Short names where the Statistical Office gives none, an unclear one, or another one in another year,
// by the list's name in the results. A party keeps one short name through the years, which also
// gives it its colour.
const std::map<std::string, std::string> ZkratkyListin = {
    {"ANO 2011", "ANO"},
    {"Česká pirátská strana", "Piráti"},
    {"Strana zelených", "Zelení"},
    {"Svoboda a přímá demokracie (SPD)", "SPD"},
    {"Koruna Česká (monarch.strana)", "Koruna Česká"},
    {"Koruna Česká (monarch.str.Čech, Moravy a Slezska)", "Koruna Česká"},
    {"OBČANÉ 2011", "OBČANÉ 2011"},
    {"Koalice KDU-ČSL, US-DEU", "KDU-ČSL, US-DEU"},
    {"Koalice pro Českou republiku", "Koalice pro ČR"},
    {"Urza.cz: Nechceme vaše hlasy", "Urza.cz"},
    // 2025 has no table of abbreviations: the lists that won seats and Stačilo! are named as in
    // parties2025.csv, the others by their own common short forms.
    {"Rebelové web: re3elove.cz", "Rebelové"},
    {"Moravské zemské hnutí", "MZH"},
    {"Jasný Signál Nezávislých", "JSN"},
    {"VÝZVA 2025", "VÝZVA 2025"},
    {"SMS – Stát Má Sloužit", "SMS"},
    {"ČSSD – Česká suverenita sociální demokracie", "Česká suverenita"}, // not the ČSSD of earlier years
    {"PŘÍSAHA občanské hnutí", "PŘÍSAHA"},
    {"Levice", "Levice"},
    {"Česká republika na 1. místě!", "ČR1"},
    {"SPOLU (ODS, KDU-ČSL, TOP 09)", "SPOLU"},
    {"ŠVÝCARSKÁ DEMOKRACIE", "Švýcar. demokr."},
    {"Hnutí občanů a podnikatelů", "HOP"},
    {"Hnutí Generace", "Generace"},
    {"Volt Česko", "Volt"},
    {"Volte Pravý Blok www.cibulka.net", "PB"},
    {"Motoristé sobě", "Motoristé"},
    {"Balbínova poetická strana", "BPS"},
    {"STAROSTOVÉ A NEZÁVISLÍ", "STAN"},
    {"Hnutí Kruh", "Kruh"},
    {"Stačilo!", "Stačilo!"},
    {"Voluntia", "Voluntia"},
};

// An entry of ZkratkyListin wins over the office's abbreviation: "ANO 2011" becomes "ANO" whatever
// the table says. A list with a short name in neither source is an error.
std::string Zkratka(const std::string& nazevVeVysledcich, const std::string& zkratkaUradu) {
    const auto it = ZkratkyListin.find(nazevVeVysledcich);
    const std::string zkratka = it != ZkratkyListin.end() ? it->second : zkratkaUradu;
    if (zkratka.empty()) throw std::runtime_error("listina " + nazevVeVysledcich + " nemá zkratku");
    return zkratka;
}

// "1" or empty in the data is a single party or movement, which the party list marks with 0.
int PocetClenu(const TCsvTabulka& tabulka, int radek) {
    const std::string& text = tabulka.Pole(radek, "coalition_members");
    // The empty field is tested first, so CeleCislo never gets an empty text from here. A field
    // "3" gives 3, while "1" gives 0.
    const int clenu = text.empty() ? 1 : tabulka.CeleCislo(radek, "coalition_members");
    return clenu > 1 ? clenu : 0;
}

std::filesystem::path SouborStran2025(const fs::path& vstup) {
    return vstup / "elections" / "parties2025.csv";
}

// The lists of parties2025.csv get its full names; their short names are the same in both.
void PojmenujStrany2025(const fs::path& vstup, std::vector<TStranaListiny>& strany) {
    const TCsvTabulka tabulka(SouborStran2025(vstup));
    for (int i = 0; i < tabulka.PocetRadku(); ++i) {
        const std::string& zkratka = tabulka.Pole(i, "zkratka");
        // Matching goes by the short name, so Zkratka must already have been applied to the lists.
        const auto listina = std::find_if(strany.begin(), strany.end(),
                                          [&](const TStranaListiny& s) { return s.Zkratka == zkratka; });
        if (listina == strany.end())
            throw std::runtime_error("parties2025.csv: výsledky 2025 neznají listinu " + zkratka);
        // Only the fact of being a coalition is compared, not the number of members: 1 here and 3
        // in the results agree, 0 and 3 do not.
        if ((tabulka.CeleCislo(i, "koalice") != 0) != (listina->Koalice != 0))
            throw std::runtime_error("parties2025.csv: listina " + zkratka +
                                     " je koalicí jen v jednom souboru");
        // Only the displayed name changes. NazevVeVysledcich stays as it was, because IndexListiny
        // finds the rows of the results by it.
        listina->Nazev = tabulka.Pole(i, "nazev");
    }
}

// The lists in ballot order. From 1996 to 2021 the lists' table gives the order; lists that withdrew
// and got no vote are left out. 2025 has no such table; its national results stand in ballot order.
void NactiListiny(const fs::path& vstup, TVysledkyVoleb& volby, const TCsvTabulka& celostatni) {
    const fs::path soubor = SouborVoleb(vstup, volby.Rok, "-parties");
    // The presence of the file decides which way is taken, not the year.
    if (!fs::exists(soubor)) {
        for (int i = 0; i < celostatni.PocetRadku(); ++i) {
            const std::string& nazev = celostatni.Pole(i, "party");
            volby.Strany.push_back({Zkratka(nazev, ""), nazev, PocetClenu(celostatni, i), nazev});
        }
        PojmenujStrany2025(vstup, volby.Strany);
        return;
    }
    // Besides the member counts, its keys serve as the set of lists that have a national result.
    std::map<std::string, int> clenuStrany;
    for (int i = 0; i < celostatni.PocetRadku(); ++i)
        clenuStrany[celostatni.Pole(i, "party")] = PocetClenu(celostatni, i);
    const TCsvTabulka listiny(soubor);
    int predchoziCislo = 0;
    for (int i = 0; i < listiny.PocetRadku(); ++i) {
        const int cislo = listiny.CeleCislo(i, "ballot_number");
        // Numbers must rise strictly from 1, but gaps are fine: 3 then 5 passes, 3 then 3 throws.
        if (cislo <= predchoziCislo)
            throw std::runtime_error(soubor.string() + " není seřazen podle čísel na hlasovacích lístcích");
        predchoziCislo = cislo;
        const std::string& nazev = listiny.Pole(i, "party");
        const auto clenu = clenuStrany.find(nazev);
        // Skips a list without a national result. This comes after the check of the order, so a
        // skipped row must still have its number in sequence.
        if (clenu == clenuStrany.end()) continue;
        // Both tables state the number of members, and a difference would leave it unclear which
        // threshold applies to the list.
        if (clenu->second != PocetClenu(listiny, i))
            throw std::runtime_error(soubor.string() + ": listina " + nazev + " má jiný počet členů");
        volby.Strany.push_back({Zkratka(nazev, listiny.Pole(i, "abbreviation")), listiny.Pole(i, "full_name"),
                                clenu->second, nazev});
    }
    // Each row that was not skipped added one list, so a smaller count means that a national list
    // has no row in this table.
    if (volby.Strany.size() != clenuStrany.size())
        throw std::runtime_error(soubor.string() + " nezná všechny listiny celostátních výsledků");
}

std::size_t IndexKraje(const TVysledkyVoleb& volby, const std::string& kraj) {
    const auto it = std::find_if(volby.Kraje.begin(), volby.Kraje.end(),
                                 [&](const TVolbyVKraji& k) { return k.Kraj == kraj; });
    if (it == volby.Kraje.end()) throw std::runtime_error("výsledky neznají kraj " + kraj);
    return static_cast<std::size_t>(it - volby.Kraje.begin());
}

// Looks for the name used in the results, not for Nazev, which may be a longer form. The returned
// position is valid for Hlasu, Mandatu and the other vectors by list.
std::size_t IndexListiny(const TVysledkyVoleb& volby, const std::string& nazev) {
    const auto it = std::find_if(volby.Strany.begin(), volby.Strany.end(),
                                 [&](const TStranaListiny& s) { return s.NazevVeVysledcich == nazev; });
    if (it == volby.Strany.end())
        throw std::runtime_error(std::to_string(volby.Rok) + ": neznámá listina " + nazev);
    return static_cast<std::size_t>(it - volby.Strany.begin());
}

// 1996 and 1998: the seats of each region's list split by the two scrutinies.
void NactiPrvniSkrutinium(const fs::path& soubor, TVysledkyVoleb& volby) {
    // Sized for all lists beforehand, so that a list without a row holds 0. In elections without
    // this table the vector stays empty, which tells the two cases apart.
    for (TVolbyVKraji& k : volby.Kraje)
        k.MandatuPrvnihoSkrutinia.assign(volby.Strany.size(), 0);
    const TCsvTabulka skrutinia(soubor);
    for (int i = 0; i < skrutinia.PocetRadku(); ++i) {
        TVolbyVKraji& kraj = volby.Kraje[IndexKraje(volby, skrutinia.Pole(i, "region"))];
        const std::size_t strana = IndexListiny(volby, skrutinia.Pole(i, "party"));
        const int prvni = skrutinia.CeleCislo(i, "first_scrutiny_seats");
        // Needs Mandatu already filled from the regional rows: 3 seats in the first scrutiny and 1
        // in the second must meet 4 there. Only lists with a row are checked.
        if (prvni + skrutinia.CeleCislo(i, "second_scrutiny_seats") != kraj.Mandatu[strana])
            throw std::runtime_error(soubor.string() + ": skrutinia nedávají mandáty listiny " +
                                     skrutinia.Pole(i, "party") + " v kraji " + kraj.Kraj);
        kraj.MandatuPrvnihoSkrutinia[strana] = prvni;
    }
}

} // namespace

TVysledkyVoleb NactiVolby(const fs::path& vstup, int rok) {
    TVysledkyVoleb volby;
    volby.Rok = rok;
    // Read once and used twice: for the lists now and for the check of the totals at the end.
    const TCsvTabulka celostatni(SouborVoleb(vstup, rok, "-national"));
    NactiListiny(vstup, volby, celostatni);
    const std::size_t n = volby.Strany.size();

    const TCsvTabulka vysledky(SouborVoleb(vstup, rok));
    for (int i = 0; i < vysledky.PocetRadku(); ++i) {
        const std::string& kraj = vysledky.Pole(i, "region");
        // Regions are kept in the order in which they first appear in the table.
        auto it = std::find_if(volby.Kraje.begin(), volby.Kraje.end(),
                               [&](const TVolbyVKraji& k) { return k.Kraj == kraj; });
        if (it == volby.Kraje.end()) {
            // A list that did not stand in a region has no row there.
            volby.Kraje.push_back({kraj,
                                   vysledky.CeleCislo(i, "valid_votes"),
                                   std::vector<int>(n, 0),
                                   std::vector<int>(n, 0),
                                   {}});
            // The push_back may have moved the elements, so the old iterator is no longer valid
            // and is taken anew.
            it = volby.Kraje.end() - 1;
        }
        const std::size_t strana = IndexListiny(volby, vysledky.Pole(i, "party"));
        // Rows assign rather than add, so a repeated row for the same region and list replaces the
        // earlier one.
        it->Hlasu[strana] = vysledky.CeleCislo(i, "party_votes");
        it->Mandatu[strana] = vysledky.CeleCislo(i, "party_seats_in_region");
    }

    std::vector<long long> hlasuRepubliky(n, 0);
    volby.MandatuRepubliky.assign(n, 0);
    for (const TVolbyVKraji& k : volby.Kraje) {
        // The valid votes come from the region's first row alone; here the votes of all its lists
        // must add up to them exactly, for example 600 and 400 to 1000. A missing row with votes
        // is thus noticed.
        long long soucet = 0;
        for (std::size_t p = 0; p < n; ++p) {
            soucet += k.Hlasu[p];
            hlasuRepubliky[p] += k.Hlasu[p];
            volby.MandatuRepubliky[p] += k.Mandatu[p];
        }
        if (soucet != k.PlatnychHlasu)
            throw std::runtime_error(std::to_string(rok) + ": hlasy listin v kraji " + k.Kraj +
                                     " nedávají platné hlasy");
    }
    for (int i = 0; i < celostatni.PocetRadku(); ++i) {
        const std::size_t p = IndexListiny(volby, celostatni.Pole(i, "party"));
        // Votes and seats summed over the regions must both equal the national row. Neither total
        // is corrected; a difference stops the load.
        if (hlasuRepubliky[p] != celostatni.CeleCislo(i, "national_votes") ||
            volby.MandatuRepubliky[p] != celostatni.CeleCislo(i, "national_seats"))
            throw std::runtime_error(std::to_string(rok) + ": kraje nedávají celostátní výsledek listiny " +
                                     celostatni.Pole(i, "party"));
    }

    const fs::path skrutinia = SouborVoleb(vstup, rok, "-scrutiny");
    // The table is optional. It is read last because its check compares with the seats of the
    // regions.
    if (fs::exists(skrutinia)) NactiPrvniSkrutinium(skrutinia, volby);
    return volby;
}

std::vector<TStranaListiny> NactiStrany2025(const fs::path& vstup) {
    const TVysledkyVoleb volby = NactiVolby(vstup, 2025);
    const TCsvTabulka tabulka(SouborStran2025(vstup));
    std::vector<TStranaListiny> strany;
    // The result follows the order of parties2025.csv, not the ballot. The search below is
    // dereferenced untested: it relies on PojmenujStrany2025, which NactiListiny calls when 2025
    // has no "-parties" table and which throws for a short name the results lack.
    for (int i = 0; i < tabulka.PocetRadku(); ++i)
        strany.push_back(
            *std::find_if(volby.Strany.begin(), volby.Strany.end(),
                          [&](const TStranaListiny& s) { return s.Zkratka == tabulka.Pole(i, "zkratka"); }));
    return strany;
}
