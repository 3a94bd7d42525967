/*
 * Turns a computed election or a finished simulation into text, JSON, CSV or HTML on a stream,
 * without changing either. Vypis bundles the stream, the election, its result and the decimal
 * separator into one TVypis, whose methods share them, and dispatches on the format; the steps of
 * the computation, when given, follow the text tables, become the postup key of the JSON, or make
 * up the HTML. Record 0 of volby.Kraje is the whole country and the regions start at 1, which the
 * loops here rely on. VypisSimulace is a separate entry for simulations and shares only the column
 * helper and the JSON alias.
 */
#include "cli/Vystup.h"

#include "platforma/Cisla.h"
#include "volby/ExportSimulace.h"
#include "volby/ExportVysledku.h"
#include "volby/Indexy.h"
#include "volby/Model.h"
#include "volby/PopisPostupu.h"
#include "volby/ScitaciMetoda.h"
#include "volby/Simulace.h"
#include "volby/Vysledek.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iomanip>

namespace {

using Json = nlohmann::ordered_json;

// A column of `sirka` characters; UTF-8 letters count once.
std::string Sloupec(const std::string& text, int sirka, bool vpravo) {
    // Every byte except a UTF-8 continuation byte (top bits 10) starts a character. "Mandátů"
    // takes 9 bytes but counts as 7, so a column of 9 gets 2 spaces; counting bytes would give
    // none and shift the table.
    int znaku = 0;
    for (unsigned char c : text)
        znaku += (c & 0xC0) != 0x80;
    // Text wider than the column is kept whole and gets no padding. Without the max, a negative
    // difference cast to size_t would ask for an enormous string.
    const std::string mezery(static_cast<std::size_t>(std::max(0, sirka - znaku)), ' ');
    return vpravo ? mezery + text : text + mezery;
}

// What every table reads: the computed election and the user's decimal separator.
struct TVypis {
    // The first three members are references, so the stream, the election and the result must
    // outlive the TVypis; Vypis creates one for the length of a single call.
    std::ostream& out;
    const TVolby& volby;
    const TVysledek& vysledek;
    char oddelovac;

    std::string Procenta(double hodnota) const {
        return FloatToStrF(hodnota, ffFixed, 5, 2, oddelovac).ToUtf8();
    }
    // Shares of seats as the window shows them: of the seats of the whole parliament.
    double ProcentaMandatu(int mandaty) const { return mandaty * 100.0 / volby.Kraje[0].Mandatu; }
    std::string TextIndexu(const TIndexyProporcionality& i) const;
    void TabulkaZaznamu(const TKraj& kraj, bool republika) const;
    void Text(const TVysledekCli& v) const;
    void Json(const TVysledekCli& v) const;
    void Csv() const;
};

// Expects the indices ready-made, so the same sentence serves the main result and each method of
// the comparison. All the values, even the effective numbers of parties, go through Procenta and
// so have two decimals.
std::string TVypis::TextIndexu(const TIndexyProporcionality& i) const {
    return "Gallagher " + Procenta(i.Gallagher) + ", Loosemore–Hanby " + Procenta(i.LoosemoreHanby) +
           ", efektivní počet stran podle hlasů " + Procenta(i.EnpHlasy) + ", podle mandátů " +
           Procenta(i.EnpMandaty) + ", bonus největší strany " + Procenta(i.BonusNejvetsi) + " b.";
}

::Json JsonIndexu(const TIndexyProporcionality& i) {
    // The values stay unrounded numbers here, unlike in TextIndexu. The same object is used for
    // the main result and for every computed method of the comparison, so a renamed key changes in
    // both places.
    return {{"gallagher", i.Gallagher},
            {"loosemore_hanby", i.LoosemoreHanby},
            {"enp_hlasy", i.EnpHlasy},
            {"enp_mandaty", i.EnpMandaty},
            {"bonus_nejvetsi", i.BonusNejvetsi}};
}

// Prints one record, the country or a region. With republika set it adds the share of seats and
// takes the passing flags from the national result; otherwise it asks ProslaV for that region, so
// the remark at the end of a row belongs to the table it stands in.
void TVypis::TabulkaZaznamu(const TKraj& kraj, bool republika) const {
    // Of the seats, the levelling ones, only where the division has them.
    const bool vyrovnani = vysledek.Vyrovnani;
    // The widths 14, 8 and 9 and the two conditions are repeated in the rows below; a column
    // changed here has to be changed there too, or the header no longer stands over its numbers.
    out << Sloupec("Strana", 14, false) << Sloupec("%", 8, true) << Sloupec("Mandátů", 9, true)
        << (vyrovnani ? Sloupec("Vyrovn.", 9, true) : "") << (republika ? Sloupec("% mand.", 9, true) : "")
        << '\n';
    for (int j = 0; j < volby.PocetStran; ++j) {
        const TStranaVKraji& e = kraj.Vysledky[j];
        out << Sloupec(volby.Strany[j].Zkratka.ToUtf8(), 14, false) << Sloupec(Procenta(e.Procenta), 8, true)
            << Sloupec(std::to_string(e.Mandaty), 9, true)
            << (vyrovnani ? Sloupec(std::to_string(vysledek.Kraje[kraj.Cislo].Vyrovnavacich[j]), 9, true)
                          : "")
            << (republika ? Sloupec(Procenta(ProcentaMandatu(e.Mandaty)), 9, true) : "")
            << ((republika ? vysledek.Prosla : vysledek.ProslaV(kraj.Cislo))[j] ? "" : "  neprošla") << '\n';
    }
}

// Prints the national summary first, then either the comparison of methods or the tables of the
// regions, never both. The steps are not printed here; Vypis appends them afterwards.
void TVypis::Text(const TVysledekCli& v) const {
    const TKraj& republika = volby.Kraje[0];
    out << "Metoda: " << Metody[v.metoda].Nazev << '\n'
        << "Rozdělení: " << v.rozdeleni.ToUtf8() << '\n'
        << "Mandátů: " << republika.Mandatu << ", účast: " << Procenta(republika.Ucast) << " %\n\n"
        << NazevZaznamu(volby, 0) << "\n";
    TabulkaZaznamu(republika, true);
    out << "\n" << TextIndexu(SpoctiIndexy(vysledek)) << '\n';
    // The national draws are of the second scrutiny, or of the one district a whole country can be.
    const bool jedenObvod = Metody[v.metoda].Krajum == TMandatyKrajum::Zadne;
    for (int i = 0; i < vysledek.PocetLosu; ++i) {
        const TLosovanyMandat& los = vysledek.Losy[i];
        // The conditions are tested in order: levelling wins over the rest, then a method that
        // gives the regions seats means the second scrutiny, and only for a single national
        // district does it matter whether the seat was returned (smallest remainder) or added
        // (largest remainder).
        const std::string celostatne = vysledek.Vyrovnani ? "celostátní dělení vyrovnávacích mandátů"
                                       : !jedenObvod      ? "2. skrutinium"
                                       : los.Vracen       ? "celostátní dělení (nejmenší zbytek)"
                                                          : "celostátní dělení (největší zbytek)";
        // Zaznam says where the draw took place: 0 takes the national wording chosen above, any
        // other value is the index of a region, so 3 prints the name of Kraje[3].
        out << (los.Vracen ? "Losem vrácen mandát: " : "Losem přidělen mandát: ")
            << (los.Zaznam == 0 ? celostatne : volby.Kraje[los.Zaznam].Nazev.ToUtf8()) << ", "
            << volby.Strany[los.Strana].Zkratka.ToUtf8() << " (mezi " << los.Kandidatu << " stranami)\n";
    }
    if (!v.porovnani.empty()) {
        out << "\nMandáty podle metod\n" << Sloupec("Strana", 14, false);
        // 17 characters a column, and a space before a longer key.
        const auto sirka = [](int m) {
            // A key of up to 16 bytes gets 17 characters, one of 20 gets 21, so neighbouring
            // columns never touch. strlen counts bytes, which are never fewer than characters, so
            // the width is sufficient for any UTF-8 key. The header and the rows must both take
            // their width from here.
            return std::max<int>(17, static_cast<int>(std::strlen(Metody[m].Klic)) + 1);
        };
        for (int m = 0; m < PocetMetod; ++m)
            out << Sloupec(Metody[m].Klic, sirka(m), true);
        out << '\n';
        for (int j = 0; j < volby.PocetStran; ++j) {
            out << Sloupec(volby.Strany[j].Zkratka.ToUtf8(), 14, false);
            for (int m = 0; m < PocetMetod; ++m) {
                // Hides the member of the same name: inside these loops vysledek is the outcome of
                // one method. porovnani is indexed like Metody, so when it is not empty it needs
                // an entry for each of the PocetMetod methods.
                const TVysledekMetody& vysledek = v.porovnani[m];
                // A method that refused the election shows a dash in every row, and its Mandaty
                // are not read. The reason is printed below the table in place of its indices.
                out << Sloupec(vysledek.Spocteno ? std::to_string(vysledek.Mandaty[j]) : "–", sirka(m), true);
            }
            out << '\n';
        }
        for (int m = 0; m < PocetMetod; ++m) {
            const TVysledekMetody& vysledek = v.porovnani[m];
            out << Metody[m].Klic << ": "
                << (vysledek.Spocteno ? TextIndexu(vysledek.Indexy) : vysledek.Zprava) << '\n';
        }
        return;
    }
    // PocetKraju counts the national record too: with 15 records this prints regions 1 to 14, the
    // country having been printed at the top.
    for (int k = 1; k < volby.PocetKraju; ++k) {
        const TKraj& kraj = volby.Kraje[k];
        out << '\n'
            << kraj.Nazev.ToUtf8() << " (voličů " << kraj.Volicu << ", účast " << Procenta(kraj.Ucast)
            << " %, hlasů " << kraj.Hlasu << ", mandátů " << kraj.Mandatu << ")\n";
        TabulkaZaznamu(kraj, false);
    }
}

// The steps and margins under the key "postup".
::Json JsonPostupu(const TPostup& p, const std::vector<THranice>& hranice);

// Inside TVypis the name Json means this method, so the type has to be written ::Json. Numbers go
// out raw, without the rounding and the decimal separator of the text output.
void TVypis::Json(const TVysledekCli& v) const {
    const TKraj& republika = volby.Kraje[0];
    ::Json j;
    // The alias is ordered_json, which keeps keys in the order of insertion, so the order of these
    // assignments is the order a reader sees in the output.
    j["metoda"] = Metody[v.metoda].Nazev;
    j["rozdeleni"] = v.rozdeleni.ToUtf8();
    j["mandatu"] = republika.Mandatu;
    j["ucast"] = republika.Ucast;
    ::Json strany = ::Json::array();
    // The position in the list equals index, and the other sections name parties by that number
    // alone. Skipping a party here would break those references for readers that go by position.
    for (int p = 0; p < volby.PocetStran; ++p) {
        strany.push_back({{"index", p},
                          {"zkratka", volby.Strany[p].Zkratka.ToUtf8()},
                          {"nazev", volby.Strany[p].Nazev.ToUtf8()},
                          {"koalice", volby.Strany[p].Koalice},
                          {"prosla", volby.Strany[p].Prosla},
                          {"procenta", republika.Vysledky[p].Procenta},
                          {"mandaty", republika.Vysledky[p].Mandaty}});
        // back() is the party just pushed, so this must stay after the push_back. Without
        // levelling the key is absent rather than 0; the regions below do the same.
        if (vysledek.Vyrovnani) strany.back()["vyrovnavaci"] = vysledek.Kraje[0].Vyrovnavacich[p];
    }
    j["strany"] = std::move(strany);
    j["indexy"] = JsonIndexu(SpoctiIndexy(vysledek));
    ::Json los = ::Json::array();
    // Parties and regions are given by index, kraj 0 standing for a national draw. The list starts
    // as an explicit array, so an election without draws gives [] and not null.
    for (int i = 0; i < vysledek.PocetLosu; ++i)
        los.push_back({{"kraj", vysledek.Losy[i].Zaznam},
                       {"strana", vysledek.Losy[i].Strana},
                       {"kandidatu", vysledek.Losy[i].Kandidatu},
                       {"vracen", vysledek.Losy[i].Vracen}});
    j["los"] = std::move(los);
    // As in the text output, a comparison replaces the regions: the document has either metody or
    // kraje. A reader has to check which of the two keys is there.
    if (!v.porovnani.empty()) {
        ::Json metody = ::Json::array();
        for (int m = 0; m < PocetMetod; ++m) {
            const TVysledekMetody& vysledek = v.porovnani[m];
            ::Json polozka = {{"metoda", Metody[m].Nazev}};
            if (vysledek.Spocteno) {
                // Only the first PocetStran entries are copied, one for each party in the order of
                // strany.
                polozka["mandaty"] = std::vector<int>(vysledek.Mandaty, vysledek.Mandaty + volby.PocetStran);
                polozka["indexy"] = JsonIndexu(vysledek.Indexy);
            } else {
                // A refused method keeps its place in the list with null seats and its message,
                // and has no indexy. Readers should test mandaty for null before using either.
                polozka["mandaty"] = nullptr;
                polozka["zprava"] = vysledek.Zprava;
            }
            metody.push_back(std::move(polozka));
        }
        j["metody"] = std::move(metody);
    } else {
        ::Json kraje = ::Json::array();
        for (int k = 1; k < volby.PocetKraju; ++k) {
            const TKraj& kraj = volby.Kraje[k];
            ::Json stranyKraje = ::Json::array();
            for (int p = 0; p < volby.PocetStran; ++p) {
                stranyKraje.push_back({{"index", p},
                                       {"procenta", kraj.Vysledky[p].Procenta},
                                       {"mandaty", kraj.Vysledky[p].Mandaty}});
                if (vysledek.Vyrovnani)
                    stranyKraje.back()["vyrovnavaci"] = vysledek.Kraje[k].Vyrovnavacich[p];
            }
            kraje.push_back({{"index", k},
                             {"nazev", kraj.Nazev.ToUtf8()},
                             {"volicu", kraj.Volicu},
                             {"ucast", kraj.Ucast},
                             {"hlasu", kraj.Hlasu},
                             {"mandatu", kraj.Mandatu},
                             {"prideleno", kraj.Prideleno},
                             {"strany", std::move(stranyKraje)}});
        }
        j["kraje"] = std::move(kraje);
    }
    // The pointer is null unless the steps were asked for and obtained, and then the key is left
    // out altogether.
    if (v.postup) j["postup"] = JsonPostupu(*v.postup, v.hranice);
    // dump throws on a string that is not valid UTF-8, which is why party and region names are
    // converted with ToUtf8 on their way in. The 2 is the indentation.
    out << j.dump(2) << '\n';
}

::Json JsonKvot(const std::vector<TRadekKvoty>& radky) {
    ::Json j = ::Json::array();
    // The same rows describe a region's quota, the second scrutiny and the single national
    // district, so a key changed here changes in all three.
    for (const TRadekKvoty& r : radky)
        j.push_back({{"strana", r.Strana}, {"hlasu", r.Hlasu}, {"celych", r.Celych}, {"zbytek", r.Zbytek}});
    return j;
}

::Json JsonVraceni(const std::vector<TVraceni>& vraceno) {
    ::Json j = ::Json::array();
    for (const TVraceni& v : vraceno)
        j.push_back({{"strana", v.Strana}, {"zbytek", v.Zbytek}, {"prebyva", v.Prebyva}, {"losem", v.Losem}});
    return j;
}

::Json JsonZmeny(const TZmenaMandatu& z) {
    ::Json presuny = ::Json::array();
    for (const TPresunMandatu& p : z.Presuny) {
        presuny.push_back({{"kraj", p.Kraj}, {"strana", p.Strana}, {"zmena", p.Zmena}});
        // Written only when the move touches levelling seats, so a missing key means zero.
        if (p.Vyrovnavacich != 0) presuny.back()["vyrovnavaci"] = p.Vyrovnavacich;
    }
    return {{"kraj", z.Kraj},
            {"strana", z.Strana},
            {"kraj_strany", z.KrajStrany},
            {"mandatu", z.Mandatu},
            {"presuny", std::move(presuny)}};
}

// These strings are part of the output format and do not depend on the enumerator names, which can
// be renamed without changing the JSON. A new step needs its own case, otherwise it is printed as
// an empty string.
const char* NazevKroku(TKrokLosu krok) {
    switch (krok) {
    case TKrokLosu::MandatKraje:
        return "mandat_kraje";
    case TKrokLosu::VraceniVKraji:
        return "vraceni_v_kraji";
    case TKrokLosu::MandatDruhehoSkrutinia:
        return "mandat_druheho_skrutinia";
    case TKrokLosu::VraceniDruhehoSkrutinia:
        return "vraceni_druheho_skrutinia";
    case TKrokLosu::MandatKraji:
        return "mandat_kraji";
    case TKrokLosu::MandatDoKraje:
        return "mandat_do_kraje";
    case TKrokLosu::ZbylyMandatCelostatne:
        return "zbyly_mandat_celostatne";
    case TKrokLosu::VraceniCelostatne:
        return "vraceni_celostatne";
    case TKrokLosu::MandatVyrovnani:
        return "mandat_vyrovnani";
    case TKrokLosu::VyrovnavaciMandat:
        return "vyrovnavaci_mandat";
    }
    // Reached only by a value no case handles; without it the function would end without returning
    // a value.
    return "";
}

// The levelling tier: who took part, the rounds of the national apportionment and every levelling seat
// placed with the quotients it was compared with.
::Json JsonVyrovnani(const TPostupVyrovnani& v) {
    ::Json kola = ::Json::array();
    for (const TKoloVyrovnani& k : v.Kola)
        kola.push_back(
            {{"mandatu", k.Mandatu}, {"strany", k.Strany}, {"podil", k.Podil}, {"odlozene", k.Odlozene}});
    // The winner and the quotients it was compared with share this shape, so a reader can look
    // them up in one another directly.
    auto podil = [](const TPodilVyrovnani& p) {
        return ::Json{{"strana", p.Strana}, {"kraj", p.Kraj}, {"podil", p.Podil}};
    };
    ::Json umisteni = ::Json::array();
    for (const TUmisteniVyrovnavaciho& u : v.Umisteni) {
        ::Json porovnano = ::Json::array();
        for (const TPodilVyrovnani& p : u.Porovnano)
            porovnano.push_back(podil(p));
        umisteni.push_back(
            {{"vitez", podil(u.Vitez)}, {"porovnano", std::move(porovnano)}, {"losem", u.Losem}});
    }
    // Both arms of the conditional must have one type, hence the explicit ::Json; the
    // default-constructed one is null, meaning that no threshold was set.
    return {{"prah", v.Prah ? ::Json(*v.Prah) : ::Json()},
            {"vyrovnava", v.Vyrovnava},
            {"obvodnich", v.Obvodnich},
            {"vyrovnavacich", v.Vyrovnavacich},
            {"kola", std::move(kola)},
            {"umisteni", std::move(umisteni)}};
}

::Json JsonKol(const std::vector<TPrahy>& kola) {
    ::Json j = ::Json::array();
    for (const TPrahy& prahy : kola)
        j.push_back({{"strany", prahy.Strany}, {"koalice", prahy.Koalice}});
    return j;
}

::Json JsonPostupu(const TPostup& p, const std::vector<THranice>& hranice) {
    const TPostupKrajum& s = p.Krajum;
    ::Json krajum = {
        {"od_2021", s.Od2021}, {"hlasu", s.Hlasu},   {"mandatu", s.Mandatu},           {"kvota", s.Kvota},
        {"celych", s.Celych},  {"zbytek", s.Zbytek}, {"zbyle_mandaty", s.ZbyleMandaty}};
    ::Json minimum = ::Json::array();
    for (const TPostupKrajum::TPresun& m : s.Minimum)
        minimum.push_back({{"darce", m.Darce}, {"kraj", m.Kraj}});
    krajum["minimum"] = std::move(minimum);
    krajum["prideleno"] = s.Prideleno;
    // Only where the seats did not follow the votes, so that the other outputs stay as they were.
    if (s.Jak != TPostupKrajum::PodleHlasu) krajum["jak"] = s.Jak == TPostupKrajum::Pevne ? "pevne" : "zadne";

    ::Json prahy = {{"kola", JsonKol(p.Prahy.Kola)}, {"podil", p.Prahy.Podil}, {"prah", p.Prahy.Prah}};
    prahy["prosla"] = p.Prahy.Prosla;
    prahy["bez_prahu"] = p.Prahy.BezPrahu;
    prahy["clenu"] = p.Prahy.Clenu;
    // Filled only when there are thresholds by region; otherwise both keys below are left out.
    if (!p.Prahy.VKrajich.empty()) {
        std::vector<std::vector<bool>> proslaVKrajich;
        ::Json vKrajich = ::Json::array();
        for (std::size_t k = 0; k < p.Prahy.VKrajich.size(); ++k) {
            const TPrahyKraje& kraj = p.Prahy.VKrajich[k];
            proslaVKrajich.push_back(kraj.Prosla);
            // Entry 0 goes into prosla_v_krajich but not into v_krajich. The first list can
            // therefore be indexed by region number, while the second carries the number in kraj:
            // 15 entries give 15 flag lists and 14 objects, the first with kraj 1.
            if (k > 0)
                vKrajich.push_back({{"kraj", k},
                                    {"kola", JsonKol(kraj.Kola)},
                                    {"podil", kraj.Podil},
                                    {"prah", kraj.Prah},
                                    {"prosla", kraj.Prosla}});
        }
        prahy["prosla_v_krajich"] = std::move(proslaVKrajich);
        prahy["v_krajich"] = std::move(vKrajich);
    }

    ::Json kraje = ::Json::array();
    for (const TPostupKraje& k : p.Kraje) {
        ::Json kraj = {{"kraj", k.Kraj}, {"mandatu", k.Mandatu}, {"hlasu", k.Hlasu}};
        // A divisor method and a quota method leave different traces, so the two branches share no
        // keys beyond kraj, mandatu and hlasu. The presence of delitele tells a reader which kind
        // it is.
        if (k.Delitelsky()) {
            kraj["delitele"] = k.Delitele;
            ::Json podily = ::Json::array();
            // r is a row, not a party index: Strany[r] names the party whose quotients are in
            // Podily[r], and the two vectors must be equally long.
            for (std::size_t r = 0; r < k.Strany.size(); ++r)
                podily.push_back({{"strana", k.Strany[r]}, {"podily", k.Podily[r]}});
            kraj["podily"] = std::move(podily);
            ::Json poradi = ::Json::array();
            for (const TMandatPodilem& m : k.Poradi)
                poradi.push_back({{"strana", m.Strana}, {"podil", m.Podil}});
            kraj["poradi"] = std::move(poradi);
            kraj["prvni_nevitezny"] = {{"strana", k.PrvniNevitezny.Strana},
                                       {"podil", k.PrvniNevitezny.Podil}};
        } else {
            kraj["setiny"] = k.Setiny;
            kraj["delitel"] = k.Delitel;
            kraj["hlasu_postupujicich"] = k.HlasuPostupujicich;
            kraj["presna_kvota"] = k.PresnaKvota;
            kraj["kvota"] = k.Kvota;
            kraj["strany"] = JsonKvot(k.Radky);
            kraj["vraceno"] = JsonVraceni(k.Vraceno);
        }
        kraje.push_back(std::move(kraj));
    }

    const TPostupDruhehoSkrutinia& d = p.Druhe;
    ::Json druhe = nullptr;
    // The one national district of a country without regions: its quota of the passing lists' votes,
    // under keys of its own.
    ::Json celostatni = nullptr;
    // The same structure d holds either of two things. In a country without regions it goes out as
    // celostatni_deleni, where SoucetZbytku carries the votes of the passing lists and gets that
    // key; otherwise it goes out as druhe_skrutinium. The unused one stays null, and both are null
    // if this stage did not run.
    if (d.Probehlo && s.Jak == TPostupKrajum::Zadne)
        celostatni = {{"mandatu", d.Volnych},
                      {"delitel", d.Delitel},
                      {"hlasu_postupujicich", d.SoucetZbytku},
                      {"kvota", d.Kvota},
                      {"strany", JsonKvot(d.Radky)},
                      {"zbyle_mandaty", d.ZbyleMandaty},
                      {"vraceno", JsonVraceni(d.Vraceno)}};
    else if (d.Probehlo) {
        druhe = {{"setiny", d.Setiny},
                 {"volnych", d.Volnych},
                 {"delitel", d.Delitel},
                 {"soucet_zbytku", d.SoucetZbytku},
                 {"kvota", d.Kvota},
                 {"strany", JsonKvot(d.Radky)},
                 {"zbyle_mandaty", d.ZbyleMandaty},
                 {"vraceno", JsonVraceni(d.Vraceno)}};
        ::Json prikazani = ::Json::array();
        // For each party, poradi keeps the regions with their remainders in the order the
        // computation left them, and kraje the regions recorded for its seats; nothing is sorted
        // here.
        for (const TPrikazani& pr : d.Prikazani) {
            ::Json poradi = ::Json::array();
            for (const TPrikazani::TZbytekKraje& z : pr.Poradi)
                poradi.push_back({{"kraj", z.Kraj}, {"zbytek", z.Zbytek}});
            prikazani.push_back({{"strana", pr.Strana}, {"poradi", std::move(poradi)}, {"kraje", pr.Kraje}});
        }
        druhe["prikazani"] = std::move(prikazani);
    }

    ::Json losy = ::Json::array();
    for (const TLosPostupu& l : p.Losy)
        losy.push_back({{"krok", NazevKroku(l.Krok)},
                        {"zaznam", l.Zaznam},
                        {"strana", l.Strana},
                        {"shodni", l.Shodni},
                        {"vitez", l.Vitez},
                        {"rozhodl", l.Rozhodl}});

    ::Json jHranice = ::Json::array();
    // One entry for each margin, with the gain and the loss both written in the form of JsonZmeny.
    // Nedosazitelny and Rezerva are computed at output, the other values are copied as found.
    for (const THranice& h : hranice)
        jHranice.push_back({{"kraj", h.Kraj},
                            {"strana", h.Strana},
                            {"hlasu", h.Hlasu},
                            {"mandatu", h.Mandatu},
                            {"chybi", h.Chybi},
                            {"zisk", JsonZmeny(h.Zisk)},
                            {"prebyva", h.Prebyva},
                            {"ztrata", JsonZmeny(h.Ztrata)},
                            {"hledano_do", h.HledanoDo},
                            {"ztrata_hledana_do", h.ZtrataHledanaDo},
                            {"nevolicu", h.Nevolicu},
                            {"nedosazitelne", h.Nedosazitelny()},
                            {"rezerva", h.Rezerva()}});
    ::Json j = {{"hlasu_kraju", p.HlasuKraju},
                {"krajum", std::move(krajum)},
                {"prahy", std::move(prahy)},
                {"kraje", std::move(kraje)},
                {"druhe_skrutinium", std::move(druhe)},
                {"losy", std::move(losy)},
                {"hranice", std::move(jHranice)},
                {"celostatni_deleni", std::move(celostatni)}};
    // Unlike druhe_skrutinium, which is null when it did not take place, this key is missing
    // without levelling.
    if (p.Vyrovnani.Probehlo) j["vyrovnani"] = JsonVyrovnani(p.Vyrovnani);
    return j;
}

// The program never sets the C library's locale, so printf writes a dot.
std::string CisloSTeckou(double hodnota) {
    char buf[32];
    // Fifteen significant digits print 0.1 as 0.1, where 17 would show the binary rounding error.
    // The longest result, with sign, point and a three-digit exponent, has 22 characters and fits
    // the buffer. A decimal comma would split the CSV field in two.
    std::snprintf(buf, sizeof buf, "%.15g", hodnota);
    return buf;
}

void TVypis::Csv() const {
    // Decides the last column in the header and in every row alike. Being last, it leaves the
    // positions of the other columns unchanged.
    const bool vyrovnani = vysledek.Vyrovnani;
    out << "kraj,nazev_kraje,strana,zkratka,procenta,mandaty" << (vyrovnani ? ",vyrovnavaci" : "") << '\n';
    // Starts at 0, so the country comes first, as rows with kraj 0; summing mandaty over the whole
    // file would count the seats twice. There is one row per record and party: 15 records and 20
    // parties give 300 rows below the header.
    for (int k = 0; k < volby.PocetKraju; ++k) {
        const TKraj& kraj = volby.Kraje[k];
        const std::string nazev = PoleCsv(NazevZaznamu(volby, k), ',');
        for (int p = 0; p < volby.PocetStran; ++p)
            out << k << ',' << nazev << ',' << p << ',' << PoleCsv(volby.Strany[p].Zkratka.ToUtf8(), ',')
                << ',' << CisloSTeckou(kraj.Vysledky[p].Procenta) << ',' << kraj.Vysledky[p].Mandaty
                << (vyrovnani ? "," + std::to_string(vysledek.Kraje[k].Vyrovnavacich[p]) : "") << '\n';
    }
}

} // namespace

// CSV carries neither the comparison nor the steps, and HTML only the steps. A null postup gives
// the HTML an empty list of sections, so the pointer is not dereferenced.
void Vypis(std::ostream& out, TFormatVystupu format, const TVolby& volby, const TVysledek& vysledekVolby,
           const TVysledekCli& vysledek) {
    const TVypis vypis{out, volby, vysledekVolby, vysledek.oddelovac};
    switch (format) {
    case TFormatVystupu::Text:
        vypis.Text(vysledek);
        if (vysledek.postup)
            out << '\n'
                << PopisTextem(
                       PopisPostupu(volby, vysledek.pravidla, *vysledek.postup, vysledek.hranice, false));
        break;
    case TFormatVystupu::Json:
        vypis.Json(vysledek);
        break;
    case TFormatVystupu::Csv:
        vypis.Csv();
        break;
    case TFormatVystupu::Html:
        out << PopisHtml(vysledek.postup
                             ? PopisPostupu(volby, vysledek.pravidla, *vysledek.postup, vysledek.hranice)
                             : std::vector<TOddilPopisu>{});
        break;
    }
}

void VypisSimulace(std::ostream& out, TFormatVystupu format, const TVysledekSimulace& v, char oddelovac) {
    const TZadaniSimulace& z = v.Zadani;
    const std::string metoda = Metody[z.Metoda].Nazev;
    // The denominator of the probabilities is the number of runs that were computed, not of those
    // requested. If all were refused, the 1 avoids a division by zero. Being a double, it also
    // keeps the fraction: 750 of 1000 gives 0.75.
    const double behu = static_cast<double>(std::max<std::int64_t>(v.Spoctenych(), 1));
    const TSeznamKoalic koalice = Koalice(v);
    // The CSV uses its own fixed dialect and ignores oddelovac. This branch and the JSON one
    // return early; the text below serves the remaining formats.
    if (format == TFormatVystupu::Csv) {
        out << CsvSimulace(v, metoda, CsvProProgramy);
        return;
    }
    if (format == TFormatVystupu::Json) {
        ::Json j;
        // Both coalition counts are null, not 0, when the majorities were not computed, so a
        // reader can tell that from a simulation that found no coalition.
        j["simulace"] = {{"behu", v.Behu},
                         {"respondentu", std::llround(z.Respondentu)},
                         {"seminko", z.Seminko},
                         {"metoda", metoda},
                         {"min_strany", z.Prahy.Strany},
                         {"min_koalice", z.Prahy.Koalice},
                         {"mandatu", z.Mandatu},
                         {"rozptyl_kraju", z.RozptylKraju},
                         {"nespocteno", v.Nespocteno},
                         {"koalic", v.Vetsiny.Spocteny ? ::Json(koalice.Celkem) : ::Json()},
                         {"vypsano_koalic", v.Vetsiny.Spocteny ? ::Json(koalice.Vypsane.size()) : ::Json()}};
        ::Json strany = ::Json::array();
        // Every party is listed, even one with 0 in the poll, which the text table leaves out.
        // Probabilities are fractions from 0 to 1 and interval90 is an array of its lower and
        // upper bound.
        for (int p = 0; p < v.PocetStran(); ++p) {
            const TSouhrnRozdeleni s = SouhrnStrany(v, p);
            strany.push_back({{"zkratka", v.Zkratky[p]},
                              {"pruzkum", v.Pruzkum[p]},
                              {"prumer", s.Prumer},
                              {"median", s.Median},
                              {"interval90", {s.Od, s.Do}},
                              {"prosla_pst", v.Prosla[p] / behu},
                              {"nejvetsi_pst", v.Nejvetsi[p] / behu}});
        }
        j["strany"] = std::move(strany);
        ::Json seznam = ::Json::array();
        for (const TKoalice& k : koalice.Vypsane) {
            ::Json zkratky = ::Json::array();
            for (int p : k.Strany)
                zkratky.push_back(v.Zkratky[p]);
            seznam.push_back(
                {{"strany", std::move(zkratky)}, {"vetsina_pst", k.Vetsina}, {"minimalni_pst", k.Minimalni}});
        }
        j["koalice"] = std::move(seznam);
        out << j.dump(2) << '\n';
        return;
    }
    // Takes a fraction and prints percent, so 0.75 becomes 75.00 with the chosen separator; cislo
    // below prints its value as it is, with one decimal. Values already in percent, such as the
    // poll, must not go through this one.
    const auto procenta = [&](double podil) {
        return FloatToStrF(100 * podil, ffFixed, 5, 2, oddelovac).ToUtf8();
    };
    const auto cislo = [&](double hodnota) {
        return FloatToStrF(hodnota, ffFixed, 5, 1, oddelovac).ToUtf8();
    };
    out << "Simulace: " << v.Behu << " běhů, " << std::llround(z.Respondentu) << " respondentů, semínko "
        << z.Seminko << "\nMetoda: " << metoda << ", minimum pro stranu " << cislo(z.Prahy.Strany)
        << " %, pro koalici " << PrahyKoalicTextem(z.Prahy, oddelovac) << " %, mandátů " << z.Mandatu;
    // RozptylKraju is stored as a fraction: 5 on the command line becomes 0.05 and is multiplied
    // back to 5.0 here. Without scatter the item is omitted.
    if (z.RozptylKraju > 0) out << ", rozptyl krajů " << cislo(100 * z.RozptylKraju) << " %";
    out << "\n\n"
        << Sloupec("Strana", 16, false) << Sloupec("Průzkum %", 10, true) << Sloupec("Průměr", 8, true)
        << Sloupec("Medián", 8, true) << Sloupec("90% interval", 14, true) << Sloupec("Projde %", 10, true)
        << Sloupec("Největší %", 12, true) << '\n';
    // Parties the poll leaves at 0 can win nothing.
    for (int p = 0; p < v.PocetStran(); ++p) {
        if (v.Pruzkum[p] <= 0) continue;
        const TSouhrnRozdeleni s = SouhrnStrany(v, p);
        // The widths 16, 10, 8, 8, 14, 10 and 12 repeat those of the header above. The dash in the
        // interval has several bytes but counts as one character in Sloupec.
        out << Sloupec(v.Zkratky[p], 16, false)
            << Sloupec(FloatToStrF(v.Pruzkum[p], ffFixed, 5, 2, oddelovac).ToUtf8(), 10, true)
            << Sloupec(cislo(s.Prumer), 8, true) << Sloupec(std::to_string(s.Median), 8, true)
            << Sloupec(std::to_string(s.Od) + "–" + std::to_string(s.Do), 14, true)
            << Sloupec(procenta(v.Prosla[p] / behu), 10, true)
            << Sloupec(procenta(v.Nejvetsi[p] / behu), 12, true) << '\n';
    }
    // Stops before the coalition table, whose heading alone would read as if no coalition had
    // reached a majority.
    if (!v.Vetsiny.Spocteny) {
        out << '\n' << ZpravaNespocitanychKoalic << '\n';
        return;
    }
    out << "\nMinimální vítězné koalice alespoň v 1 % běhů\n"
        << Sloupec("Minimální %", 12, true) << Sloupec("Většina %", 11, true) << "  Koalice\n";
    for (const TKoalice& k : koalice.Vypsane)
        out << Sloupec(procenta(k.Minimalni), 12, true) << Sloupec(procenta(k.Vetsina), 11, true) << "  "
            << NazevKoalice(v, k.Strany) << '\n';
    if (const std::string poznamka = PoznamkaKoalic(koalice); !poznamka.empty()) out << poznamka << '\n';
}
