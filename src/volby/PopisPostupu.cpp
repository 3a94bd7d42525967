/*
 * Turns the recorded steps of one seat calculation into Czech sentences and tables, then prints
 * them as plain text or as an HTML page. The calculation's record, the rules, the model and the
 * margins are only read; the counts, quotas and draws come from them and are not worked out anew.
 * One builder object appends sections to a shared list in the order of the document, and the two
 * printers walk that list without knowing what it means. Marked cells and row anchors travel
 * beside the table rows, so rows, marks and anchors must be added together.
 */
#include "volby/PopisPostupu.h"

#include "volby/Model.h"
#include "volby/ScitaciMetoda.h"
#include "volby/Vysledek.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// Writes a whole number the Czech way, with a space between groups of three digits and a real
// minus sign (−) instead of a hyphen. The digits are grouped without the sign, which is put in
// front last, so it never counts towards a group: −1234567 gives "−1 234 567".
std::string CeleCislo(std::int64_t n) {
    std::string cislice = std::to_string(n < 0 ? -n : n);
    std::string text;
    for (std::size_t i = 0; i < cislice.size(); ++i) {
        // A space goes in where the digits still to come make whole groups of three. For 1234567
        // that is at i = 1 (six left) and i = 4 (three left). Without i > 0, a number such as
        // 123456 would start with a space.
        if (i > 0 && (cislice.size() - i) % 3 == 0) text += ' ';
        text += cislice[i];
    }
    return (n < 0 ? "−" : "") + text;
}

// Writes `x` with `mist` decimals and a decimal comma. The value is scaled to a whole number
// first, with halves rounded away from zero, and then split, so a carry reaches the whole part by
// itself: 9.996 at two places becomes 1000 and prints as "10,00".
std::string DesetinneCislo(double x, int mist) {
    const double rad = std::pow(10.0, mist);
    const auto cele = static_cast<std::int64_t>(std::floor(std::fabs(x) * rad + 0.5));
    const auto rad64 = static_cast<std::int64_t>(rad);
    std::string text = CeleCislo(x < 0 ? -(cele / rad64) : cele / rad64);
    // A negative value whose whole part is 0 loses its sign in CeleCislo, so it is put back here:
    // −0.25 at one place becomes 3 tenths and prints as "−0,3". The test for cele > 0 keeps a
    // value that rounds to nothing, such as −0.001 at two places, from printing as "−0,00".
    if (x < 0 && cele / rad64 == 0 && cele > 0) text = "−" + text;
    if (mist > 0) {
        std::string zlomek = std::to_string(cele % rad64);
        // The remainder loses its leading zeros when turned into text, so they are added again:
        // 105 hundredths leave the remainder "5", which becomes "05" and gives "1,05". The
        // remainder is below 10 to the power of `mist`, so it has at most `mist` digits and the
        // count of zeros cannot go below 0.
        text += "," + std::string(static_cast<std::size_t>(mist) - zlomek.size(), '0') + zlomek;
    }
    return text;
}

namespace {

// The document of one result: what every section reads.
class TPopis {
public:
    // Keeps references to all the data it is given, so the caller's objects must live as long as
    // this one does. Whether the texts speak of districts or of regions is settled here once, by
    // whether any fixed seats are set in the model.
    TPopis(const TVolby& volby, const TPravidla& pravidla, const TPostup& postup,
           const std::vector<THranice>& hranice, bool ceskaCisla)
        : volby_(volby), pravidla_(pravidla), postup_(postup), hranice_(hranice), ceskaCisla_(ceskaCisla),
          obvody_(SoucetPevnychMandatu(volby) > 0) {}

    // The calls run in the order in which the sections appear in the document. Sections that do
    // not apply add nothing by themselves, so no conditions are needed here. The finished list is
    // moved out at the end, which makes this a method to call once per object.
    std::vector<TOddilPopisu> Vytvor() {
        HlasyKraju();
        MandatyKrajum();
        Prahy();
        for (const TPostupKraje& kraj : postup_.Kraje)
            Kraj(kraj);
        DruheSkrutinium();
        Vyrovnani();
        HraniceRepubliky();
        Losy();
        return std::move(oddily_);
    }

private:
    // `j` is the index of the party in the model's list, the same index that the records use for
    // parties.
    std::string Strana(int j) const { return volby_.Strany[j].Zkratka.ToUtf8(); }
    // Numbers as the rest of the output writes them: in Czech, or as tarnik-cli's tables do.
    std::string Cele(std::int64_t n) const { return ceskaCisla_ ? CeleCislo(n) : std::to_string(n); }
    // Outside Czech mode the number has no grouping of thousands and the sign is a plain hyphen,
    // in line with what Cele gives there.
    std::string Desetinne(double x, int mist) const {
        if (ceskaCisla_) return DesetinneCislo(x, mist);
        char text[64];
        std::snprintf(text, sizeof text, "%.*f", mist, x);
        return text;
    }
    // The divisions of other countries (which fix their districts' seats) have districts, not regions.
    std::string Kraj1() const { return obvody_ ? "Obvod" : "Kraj"; }
    // The form used after "v" (in), singular. Czech declines the noun, so the word from Kraj1
    // cannot be reused inside a sentence.
    std::string Kraj6() const { return obvody_ ? "obvodu" : "kraji"; }
    // The same case in the plural, for "in the districts" or "in the regions".
    std::string Kraju6() const { return obvody_ ? "obvodech" : "krajích"; }
    // "1 mandát", "3 mandáty", "5 mandátů".
    std::string Mandatu(std::int64_t n) const {
        // The sign plays no part in the choice of the word. Czech has one form for 1, another for
        // 2 to 4 and a third for everything else, 0 included; 22 also takes the third, "22
        // mandátů".
        const std::int64_t a = n < 0 ? -n : n;
        return Cele(n) + (a == 1 ? " mandát" : a >= 2 && a <= 4 ? " mandáty" : " mandátů");
    }
    // Record 0 of the regions stands for the whole country, so it gets a word of its own instead
    // of a name from the model.
    std::string NazevKraje(int k) const { return k == 0 ? "celostátně" : volby_.Kraje[k].Nazev.ToUtf8(); }
    // Votes, in hundredths where the method counts them.
    std::string Hlasy(std::int64_t hlasu, bool setiny) const {
        // With `setiny` the stored number is a count of hundredths of a vote: 12345 is shown as
        // 123.45 votes. Without it the number is already whole votes. The flag must come from the
        // same record as the number, or the figure is off a hundredfold.
        return setiny ? Desetinne(static_cast<double>(hlasu) / 100.0, 2) : Cele(hlasu);
    }
    // Opens a new section at the end of the document. The reference points into the growing list
    // and is good only until the next section is opened, because the list may then move its
    // elements. The section methods therefore open one section each and finish it before
    // returning. An empty `kotva` means that the heading gets no anchor.
    TOddilPopisu& Oddil(const std::string& nadpis, const std::string& kotva = {}) {
        TOddilPopisu& o = oddily_.emplace_back();
        o.Nadpis = nadpis;
        o.Kotva = kotva;
        return o;
    }
    static TTabulkaPopisu Tabulka(std::vector<std::string> hlavicka) {
        TTabulkaPopisu t;
        t.Hlavicka = std::move(hlavicka);
        return t;
    }
    // Adds one row and its marks together, so that both lists keep the same length and the
    // printers can read them by the same index.
    static void Radek(TTabulkaPopisu& t, std::vector<std::string> radek, std::vector<bool> zvyraznit = {}) {
        // Missing marks count as unmarked, and both printers rely on there being one mark per
        // cell. This has to come before the row is moved into the table, since the moved row no
        // longer has a size to go by.
        zvyraznit.resize(radek.size(), false);
        t.Radky.push_back(std::move(radek));
        t.Zvyraznit.push_back(std::move(zvyraznit));
    }

    // Regions are numbered from 1, so the loop leaves out element 0. The totals in the last row
    // come from the record of the whole country and from the calculation's own sum, and are not
    // added up from the rows above.
    void HlasyKraju() {
        TOddilPopisu& o = Oddil("Hlasy v " + Kraju6());
        o.Obsah.emplace_back("Hlasy v " + Kraj6() + " jsou účast × voliči, zaokrouhleno na celé hlasy dolů.");
        TTabulkaPopisu t = Tabulka({Kraj1(), "Voličů", "Účast %", "Hlasů"});
        for (int k = 1; k < static_cast<int>(postup_.HlasuKraju.size()); ++k)
            Radek(t, {NazevKraje(k), Cele(volby_.Kraje[k].Volicu), Desetinne(volby_.Kraje[k].Ucast, 2),
                      Cele(postup_.HlasuKraju[k])});
        Radek(t, {"Celkem", Cele(volby_.Kraje[0].Volicu), "", Cele(postup_.Krajum.Hlasu)});
        o.Obsah.emplace_back(std::move(t));
    }

    // Explains how the regions came by their seats. The record names one of three ways: none,
    // because the country is one district; fixed numbers from the division file; or a quota with
    // largest remainders. The first two finish early, since they have no quota or remainders to
    // show.
    void MandatyKrajum() {
        const TPostupKrajum& s = postup_.Krajum;
        TOddilPopisu& o = Oddil(obvody_ ? "Mandáty obvodům" : "Mandáty krajům");
        if (s.Jak == TPostupKrajum::Zadne) {
            // Element 0 of the list is not a region, so two elements mean a division with exactly
            // one region. That region then elects all the seats, and the sentence says so instead
            // of saying that regions get none.
            const bool jedinyKraj = s.Prideleno.size() == 2;
            o.Obsah.emplace_back("Celá země je jeden volební obvod: všech " + Mandatu(s.Mandatu) +
                                 " se dělí celostátně" +
                                 (jedinyKraj ? " a volí je jediný kraj rozdělení, " + NazevKraje(1) + "."
                                             : ", kraje žádné nedostávají."));
            return;
        }
        // The votes are still listed for information, though the sentence says that they did not
        // decide the seats.
        if (s.Jak == TPostupKrajum::Pevne) {
            o.Obsah.emplace_back(std::string(obvody_ ? "Obvody" : "Kraje") +
                                 " mají pevný počet mandátů ze souboru rozdělení, dohromady " +
                                 Cele(s.Mandatu) + "; podle hlasů se nepřidělují.");
            TTabulkaPopisu t = Tabulka({Kraj1(), "Hlasů", "Mandátů"});
            for (int k = 1; k < static_cast<int>(s.Prideleno.size()); ++k)
                Radek(t, {NazevKraje(k), Cele(postup_.HlasuKraju[k]), Cele(s.Prideleno[k])});
            o.Obsah.emplace_back(std::move(t));
            return;
        }
        // The exact quotient is computed only to be shown beside the quota. The quota itself is
        // taken from the record, so the text gives the number that the calculation really used,
        // however it was rounded.
        const double presne = static_cast<double>(s.Hlasu) / s.Mandatu;
        // The rules that apply are read from the record's flag: with Od2021 the text says the
        // quota was rounded, without it that it was rounded down.
        o.Obsah.emplace_back("Republikové mandátové číslo: " + Cele(s.Hlasu) + " hlasů ÷ " + Cele(s.Mandatu) +
                             " mandátů = " + Desetinne(presne, 2) +
                             (s.Od2021 ? ", zaokrouhleno " : ", dolů ") + Cele(s.Kvota) + ".");
        TTabulkaPopisu t =
            Tabulka({Kraj1(), "Hlasů", "Celých čísel", "Zbytek", "Zbylé mandáty", "Přiděleno"});
        for (int k = 1; k < static_cast<int>(s.Celych.size()); ++k) {
            // The list holds one region number for each leftover seat. Counting how often the
            // region occurs gives its share, so a region listed twice shows "+2", and one that is
            // not listed has an empty cell.
            const auto zbylych = std::count(s.ZbyleMandaty.begin(), s.ZbyleMandaty.end(), k);
            Radek(t,
                  {NazevKraje(k), Cele(postup_.HlasuKraju[k]), Cele(s.Celych[k]), Cele(s.Zbytek[k]),
                   zbylych ? "+" + std::to_string(zbylych) : "", Cele(s.Prideleno[k])},
                  {false, false, false, false, zbylych > 0, false});
        }
        o.Obsah.emplace_back(std::move(t));
        // How equal remainders are settled also depends on the rules in force: by lot with Od2021,
        // otherwise in favour of the region that comes first in order. The sentence is left out
        // when the whole quotas used up all the seats.
        if (!s.ZbyleMandaty.empty())
            o.Obsah.emplace_back("Mandáty zbylé po celých číslech (" +
                                 Cele(static_cast<std::int64_t>(s.ZbyleMandaty.size())) +
                                 ") dostaly kraje s největšími zbytky" +
                                 (s.Od2021 ? " (o shodných zbytcích by rozhodl los)."
                                           : " (ze shodných kraj s nižším pořadím)."));
        // Each record is one seat passing from one region to another, so a region that was raised
        // by two seats has two sentences.
        for (const TPostupKrajum::TPresun& p : s.Minimum)
            o.Obsah.emplace_back(
                "Aby měl každý kraj aspoň " + Mandatu(pravidla_.MinimumKraje) +
                ", přešel jeden mandát – dává ho: " + NazevKraje(p.Darce) +
                " (nejmenší zbytek mezi kraji nad minimem), dostává ho: " + NazevKraje(p.Kraj) + ".");
    }

    // Explains which lists passed the threshold. The rounds of nationwide lowering come first.
    // Then the record decides the form: if it holds results by region, the table of regions
    // replaces the nationwide table of shares.
    void Prahy() {
        const TPostupPrahu& s = postup_.Prahy;
        TOddilPopisu& o = Oddil("Uzavírací klauzule", "prahy");
        SnizeniPrahu(o, s.Kola, "Prahu dosáhla méně než dvě strany; všechny prahy se snížily o 1 bod");
        if (!s.VKrajich.empty()) {
            PrahyVKrajich(o);
            return;
        }
        // The row number is the party's index in the model, and the lists of shares, thresholds
        // and results are all read by it.
        TTabulkaPopisu t = Tabulka({"Strana", "Podíl %", "Práh %", "Prošla"});
        for (std::size_t j = 0; j < s.Podil.size(); ++j)
            Radek(t, {Strana(static_cast<int>(j)), Desetinne(s.Podil[j], 2),
                      Desetinne(s.Prah[j], 0) + BezPrahu(static_cast<int>(j)), s.Prosla[j] ? "ano" : "ne"});
        o.Obsah.emplace_back(std::move(t));
    }

    // One sentence for every lowering after the first round.
    void SnizeniPrahu(TOddilPopisu& o, const std::vector<TPrahy>& kola, const std::string& uvod) const {
        // Element 0 holds the thresholds of the first round, which were not lowered. Three
        // recorded rounds therefore give two sentences, and one round or none gives nothing.
        for (std::size_t i = 1; i < kola.size(); ++i)
            o.Obsah.emplace_back(uvod + ": strany " + Desetinne(kola[i].Strany, 0) + " %, koalice " +
                                 PrahyKoalicTextem(kola[i], ',') + " %.");
    }

    // Marks a list that is exempt from the threshold, whether or not it needed the exemption.
    std::string BezPrahu(int j) const { return volby_.Strany[j].BezPrahu ? " (bez prahu)" : ""; }

    // The thresholds in each region: who passed where; the rounds of lowering are each region's own.
    void PrahyVKrajich(TOddilPopisu& o) {
        // The table says only yes or no for each list and region. Shares are written out further
        // down, and only for regions where the thresholds had to be lowered.
        const TPostupPrahu& s = postup_.Prahy;
        o.Obsah.emplace_back(
            "Minima " + Desetinne(s.Zadane.Strany, 0) + " % pro strany a " +
            PrahyKoalicTextem(s.Zadane, ',') + " % pro koalice platí v každém " + Kraj6() +
            " zvlášť (z jeho platných hlasů); kde jich dosáhnou méně než dvě strany, snižují se "
            "tam o 1 bod.");
        // The heading and the rows below both run over regions from 1, so the columns match. Both
        // loops must keep the same range.
        std::vector<std::string> hlavicka{"Strana"};
        for (std::size_t k = 1; k < s.VKrajich.size(); ++k)
            hlavicka.push_back(NazevKraje(static_cast<int>(k)));
        TTabulkaPopisu t = Tabulka(std::move(hlavicka));
        for (std::size_t j = 0; j < s.Podil.size(); ++j) {
            std::vector<std::string> radek{Strana(static_cast<int>(j)) + BezPrahu(static_cast<int>(j))};
            for (std::size_t k = 1; k < s.VKrajich.size(); ++k)
                radek.push_back(s.VKrajich[k].Prosla[j] ? "ano" : "ne");
            Radek(t, std::move(radek));
        }
        o.Obsah.emplace_back(std::move(t));
        for (std::size_t k = 1; k < s.VKrajich.size(); ++k) {
            const TPrahyKraje& kraj = s.VKrajich[k];
            // Fewer than two rounds mean that nothing was lowered here, and the table above
            // already tells all there is to say.
            if (kraj.Kola.size() < 2) continue;
            const std::string nazev = NazevKraje(static_cast<int>(k));
            SnizeniPrahu(o, kraj.Kola,
                         nazev + ": prahu dosáhla méně než dvě strany; prahy se tam snížily o 1 bod");
            // Gathers the lists that passed in this region with their shares. The exemption is
            // mentioned only where it made the difference: with a threshold of 4 %, an exempt list
            // with 3 % is marked, while one with 6 % passed on its own and is not.
            std::string prosly;
            for (std::size_t j = 0; j < kraj.Prosla.size(); ++j)
                if (kraj.Prosla[j])
                    prosly += (prosly.empty() ? " " : ", ") + Strana(static_cast<int>(j)) + " (" +
                              Desetinne(kraj.Podil[j], 2) + " %" +
                              (s.BezPrahu[j] && kraj.Podil[j] < kraj.Prah[j] ? ", bez prahu" : "") + ")";
            o.Obsah.emplace_back(nazev + ": prošly" + prosly + ".");
        }
    }

    // Explains how one region's seats were shared out. The record tells whether divisors or a
    // quota were used, and each has its own sentences and table. The margins close the section in
    // both cases. The anchor carries the region's number, so links into the page do not depend on
    // its name.
    void Kraj(const TPostupKraje& s) {
        TOddilPopisu& o = Oddil(NazevKraje(s.Kraj), "kraj-" + std::to_string(s.Kraj));
        if (s.Delitelsky()) {
            // The sentence names at most the first four divisors and then trails off; the table's
            // heading has them all. A whole divisor is written without decimals and any other with
            // two, so 1.42 and 2 become "1,42" and "2".
            std::string delitele;
            for (std::size_t i = 0; i < s.Delitele.size() && i < 4; ++i)
                delitele += (i ? ", " : "") +
                            Desetinne(s.Delitele[i], s.Delitele[i] == std::floor(s.Delitele[i]) ? 0 : 2);
            o.Obsah.emplace_back(NazevKraje(s.Kraj) + ": " + Mandatu(s.Mandatu) +
                                 " dostávají po jednom vždy nejvyšší podíly " +
                                 "procent postupujících stran a dělitelů " + delitele +
                                 ", …; na shodném podílu vyhrává strana " + "s více mandáty v " + Kraj6() +
                                 ", jinak rozhodne los.");
            // One column for each divisor, in the order in which every list's quotients are
            // stored, so the quotient at index i belongs under divisor i.
            std::vector<std::string> hlavicka{"Strana"};
            for (const double d : s.Delitele)
                hlavicka.push_back("÷ " + Desetinne(d, d == std::floor(d) ? 0 : 2));
            TTabulkaPopisu t = Tabulka(hlavicka);
            for (std::size_t r = 0; r < s.Strany.size(); ++r) {
                // The number of seats the list won, counted from the order of award. It then
                // serves as a boundary in the row: a list with 2 seats won them with its quotients
                // 0 and 1, and quotient 2 is its first that failed. This holds as long as the
                // quotients are stored from the highest down.
                const auto mandatu = static_cast<std::size_t>(
                    std::count_if(s.Poradi.begin(), s.Poradi.end(),
                                  [&](const TMandatPodilem& m) { return m.Strana == s.Strany[r]; }));
                std::vector<std::string> radek{Strana(s.Strany[r])};
                std::vector<bool> zvyraznit{false};
                for (std::size_t i = 0; i < s.Podily[r].size(); ++i) {
                    radek.push_back(Desetinne(s.Podily[r][i], 4) + (i < mandatu ? " ✓" : ""));
                    // Marks the two cells at the edge of the division: the quotient that took the
                    // last seat and the best one that got none. The order of the tests matters.
                    // The last award is read only when the list has at least one seat, so the list
                    // of awards cannot be empty at that point. Quotients are compared exactly,
                    // without any tolerance.
                    zvyraznit.push_back((i + 1 == mandatu && i + 1 > 0 &&
                                         s.Poradi.back().Strana == s.Strany[r] &&
                                         s.Poradi.back().Podil == s.Podily[r][i]) ||
                                        (i == mandatu && s.PrvniNevitezny.Strana == s.Strany[r]));
                }
                Radek(t, radek, zvyraznit);
            }
            o.Obsah.emplace_back(std::move(t));
            // Lists the seats in the order of award, counted from 1, each with the winning list
            // and its quotient.
            std::string poradi = "Pořadí mandátů:";
            for (std::size_t i = 0; i < s.Poradi.size(); ++i)
                poradi += (i ? ", " : " ") + std::to_string(i + 1) + ". " + Strana(s.Poradi[i].Strana) +
                          " (" + Desetinne(s.Poradi[i].Podil, 4) + ")";
            o.Obsah.emplace_back(poradi + ".");
            // Both halves are needed. With no seat awarded there is no last winner to read, and a
            // negative party index means that no losing quotient was recorded.
            if (!s.Poradi.empty() && s.PrvniNevitezny.Strana >= 0)
                o.Obsah.emplace_back("Poslední vítězný podíl " + Desetinne(s.Poradi.back().Podil, 4) + " (" +
                                     Strana(s.Poradi.back().Strana) + "), první nevítězný " +
                                     Desetinne(s.PrvniNevitezny.Podil, 4) + " (" +
                                     Strana(s.PrvniNevitezny.Strana) + ").");
        } else {
            // The record holds the whole divisor, and the text splits it back into seats plus an
            // addition: with 10 seats and the divisor 12 it reads "(10 + 2)". When votes are
            // counted in hundredths, the stored exact quota is in hundredths too, so it is divided
            // by 100 and shown to four places; whole votes are divided here and shown to two.
            o.Obsah.emplace_back(NazevKraje(s.Kraj) + ": volební číslo je " +
                                 Hlasy(s.HlasuPostupujicich, s.Setiny) + " hlasů postupujících stran ÷ (" +
                                 Cele(s.Mandatu) + " + " + std::to_string(s.Delitel - s.Mandatu) + ") = " +
                                 Desetinne(s.Setiny ? s.PresnaKvota / 100.0
                                                    : static_cast<double>(s.HlasuPostupujicich) / s.Delitel,
                                           s.Setiny ? 4 : 2) +
                                 ", zaokrouhleno " + Hlasy(s.Kvota, s.Setiny) + ".");
            TTabulkaPopisu t = Tabulka({"Strana", "Hlasů", "Celých čísel", "Zbytek", "Vrácen"});
            // Each returned seat is a record of its own, so counting the list's records gives the
            // number for the last column. The cell stays empty and unmarked when nothing was
            // returned.
            for (const TRadekKvoty& r : s.Radky) {
                const auto vraceno = std::count_if(s.Vraceno.begin(), s.Vraceno.end(),
                                                   [&](const TVraceni& v) { return v.Strana == r.Strana; });
                Radek(t,
                      {Strana(r.Strana), Hlasy(r.Hlasu, s.Setiny), Cele(r.Celych), Hlasy(r.Zbytek, s.Setiny),
                       vraceno ? "−" + std::to_string(vraceno) : ""},
                      {false, false, false, false, vraceno > 0});
            }
            o.Obsah.emplace_back(std::move(t));
            // One sentence for each returned seat, in the order recorded, with the excess and the
            // remainder stored for that return.
            for (const TVraceni& v : s.Vraceno)
                o.Obsah.emplace_back(
                    "Celá čísla převýšila mandáty " + std::string(obvody_ ? "obvodu" : "kraje") + " o " +
                    Cele(v.Prebyva) + "; mandát vrací " + Strana(v.Strana) + " s nejmenším zbytkem " +
                    Hlasy(v.Zbytek, s.Setiny) + (v.Losem ? " (ze shodných rozhodl los)." : "."));
        }
        HraniceKraje(o, s.Kraj);
    }

    // One list's seats that move, region by region: "SPOLU −3 (Hlavní město Praha −1, …)".
    std::string Presuny(const std::vector<TPresunMandatu>& presuny, int j) const {
        // Moves of other lists are skipped, so the caller can pass all the moves of one change and
        // ask for one list at a time.
        std::string kde;
        int celkem = 0;
        for (const TPresunMandatu& p : presuny) {
            if (p.Strana != j) continue;
            // A move without a region number is a seat counted only nationwide. The plus sign is
            // added here because Cele writes a sign only for negative numbers. Levelling seats
            // follow in brackets, and only when their number changed.
            kde += (kde.empty() ? "" : ", ") +
                   (p.Kraj > 0 ? NazevKraje(p.Kraj) : std::string("jen celostátně")) + " " +
                   (p.Zmena > 0 ? "+" : "") + Cele(p.Zmena) +
                   (p.Vyrovnavacich != 0 ? " [vyrovnávacích " + std::string(p.Vyrovnavacich > 0 ? "+" : "") +
                                               Cele(p.Vyrovnavacich) + "]"
                                         : "");
            // The total adds up the seat changes alone; the bracketed levelling seats are not
            // added to it.
            celkem += p.Zmena;
        }
        return Strana(j) + " " + (celkem > 0 ? "+" : "") + Cele(celkem) + " (" + kde + ")";
    }

    // Every seat that moves at the margin: the list's own, then those of every other list.
    std::string Zmena(const THranice& h, const TZmenaMandatu& z, bool zisk) const {
        // The seats after the change less the seats now. The words already say whether it is a
        // gain or a loss, so the number is given without a sign: going from 12 to 11 reads as
        // losing 1 seat.
        const int zmena = z.Mandatu - h.Mandatu;
        std::string text = (zisk ? "získá " : "ztratí ") + Mandatu(zmena < 0 ? -zmena : zmena) + ": " +
                           Presuny(z.Presuny, h.Strana);
        // Each other list is noted once, at its first move, because Presuny gathers all of its
        // regions by itself. Without the check, a list with two moves would be written out twice.
        std::vector<int> ostatni;
        for (const TPresunMandatu& p : z.Presuny)
            if (p.Strana != h.Strana && std::find(ostatni.begin(), ostatni.end(), p.Strana) == ostatni.end())
                ostatni.push_back(p.Strana);
        for (std::size_t i = 0; i < ostatni.size(); ++i)
            text += (i == 0 ? "; ostatní: " : ", ") + Presuny(z.Presuny, ostatni[i]);
        // Looks at the moves of all lists, the list's own included. A levelling seat that moves in
        // another region is easily taken for an error, so the text explains it.
        const bool jinde = std::any_of(z.Presuny.begin(), z.Presuny.end(), [&](const TPresunMandatu& p) {
            return p.Vyrovnavacich != 0 && p.Kraj != h.Kraj;
        });
        if (jinde)
            text += "; hlasy v tomto " + Kraj6() + " tak přesouvají vyrovnávací mandát v jiném " + Kraj6();
        return text;
    }

    // A gain: the votes it takes, marked where the region has fewer non-voters; or how far the search
    // went without finding one.
    std::string Chybi(const THranice& h) const {
        // Votes found by the search come first, even when they exceed the non-voters; such a gain
        // is shown and marked as out of reach.
        if (h.Chybi > 0)
            return Cele(h.Chybi) + (h.Nedosazitelny() ? " (nedosažitelné: víc než nevoličů)" : "");
        // The dash means that there is neither a gain nor a searched distance to report.
        return h.HledanoDo > 0 ? "ani +" + Cele(h.HledanoDo) : "—";
    }
    // How many votes the list can lose here and keep all its seats. The order of the cases
    // matters: a loss that was found gives an exact number; without one, a list with no seats has
    // nothing to lose and gets a dash. For the rest, a search that stopped early gives only a
    // lower bound. With 5000 votes searched up to 3000 the cell says "at least 3000", and searched
    // to the full 5000 it says that all the votes can go.
    std::string Rezerva(const THranice& h) const {
        if (h.Prebyva > 0) return Cele(h.Rezerva());
        if (h.Mandatu == 0) return "—";
        return h.ZtrataHledanaDo < h.Hlasu ? "aspoň " + Cele(h.ZtrataHledanaDo) : "všechny hlasy";
    }

    // Adds the margins of region `k` to the section that is already open. The rows are pointers
    // into the caller's list, which does not change while the document is being made.
    void HraniceKraje(TOddilPopisu& o, int k) {
        std::vector<const THranice*> radky;
        for (const THranice& h : hranice_)
            if (h.Kraj == k) radky.push_back(&h);
        // Margins may not have been asked for, or may not exist for this region. The section then
        // ends without the explanation and the table.
        if (radky.empty()) return;
        // The list that lacked the fewest votes, and the one with the fewest to spare: the seats at the
        // margin.
        const THranice* nejblizeZisku = nullptr;
        const THranice* nejblizeZtraty = nullptr;
        for (const THranice* h : radky) {
            // A value of 0 means that no such margin was found, so it must not win as the
            // smallest. Where two lists are level, the one listed first stays marked.
            if (h->Chybi > 0 && (!nejblizeZisku || h->Chybi < nejblizeZisku->Chybi)) nejblizeZisku = h;
            if (h->Prebyva > 0 && (!nejblizeZtraty || h->Prebyva < nejblizeZtraty->Prebyva))
                nejblizeZtraty = h;
        }
        o.Obsah.emplace_back(
            "Hranice: „Chybí hlasů“ je nejmenší počet hlasů, které by straně v tomto " + Kraj6() +
            " získaly další mandát; „Rezerva hlasů“ je nejvíc hlasů, o které tu může přijít a udržet všechny "
            "mandáty (o jeden hlas víc ji mandát stojí). Hlasy ostatních stran se nemění, každá zkouška je "
            "celý "
            "výpočet. Zisk větší než počet nevoličů " +
            std::string(obvody_ ? "obvodu" : "kraje") +
            " je nedosažitelný; „ani +N“: ani N hlasů navíc (tolik, kolik má voličů) mandát nezíská.");
        // PopisHtml recognises this table by its seven columns and gives row anchors only to such
        // a table. If a column is added or removed here, the number there has to change with it,
        // or the links to the rows stop working.
        TTabulkaPopisu t = Tabulka({"Strana", "Hlasů", "Mandátů celkem", "Chybí hlasů", "Co by získala",
                                    "Rezerva hlasů", "Co by ztratila"});
        for (const THranice* h : radky) {
            // The descriptions of a gain and of a loss are filled in only where one was found,
            // since otherwise there are no moves to describe. Cells 3 and 4 are marked for the
            // list closest to a gain, and 5 and 6 for the one closest to a loss.
            Radek(t,
                  {Strana(h->Strana), Cele(h->Hlasu), Cele(h->Mandatu), Chybi(*h),
                   h->Chybi > 0 ? Zmena(*h, h->Zisk, true) : "", Rezerva(*h),
                   h->Prebyva > 0 ? "o " + Cele(h->Prebyva) + " hlasů méně " + Zmena(*h, h->Ztrata, false)
                                  : ""},
                  {false, false, false, h == nejblizeZisku, h == nejblizeZisku, h == nejblizeZtraty,
                   h == nejblizeZtraty});
            // Must be added once for every row and in the same order, because PopisHtml hands the
            // anchors out to the rows one after another. The name is made of the region's number
            // and the party's index.
            o.KotvyRadku.push_back("hranice-" + std::to_string(k) + "-" + std::to_string(h->Strana));
        }
        o.Obsah.emplace_back(std::move(t));
    }

    // Each list's nearest seat to win and to lose over all regions: the region where the fewest votes do it.
    void HraniceRepubliky() {
        // Without any margins the whole section is left out, heading included.
        if (hranice_.empty()) return;
        TOddilPopisu& o = Oddil("Hranice celostátně", "hranice");
        o.Obsah.emplace_back(
            "Pro každou stranu " + std::string(obvody_ ? "obvod" : "kraj") +
            ", kde jí k dalšímu mandátu chybí nejméně hlasů, a ten, kde má nejmenší rezervu.");
        TTabulkaPopisu t =
            Tabulka({"Strana", "Mandátů", "Chybí hlasů", "V " + Kraj6(), "Rezerva hlasů", "V " + Kraj6()});
        // Every party gets a row, even one without a margin, which then has dashes and a seat
        // count of 0.
        for (std::size_t j = 0; j < postup_.Prahy.Podil.size(); ++j) {
            const THranice* zisk = nullptr;
            const THranice* ztrata = nullptr;
            int mandatu = 0;
            for (const THranice& h : hranice_) {
                if (h.Strana != static_cast<int>(j)) continue;
                // Any of the list's records will do for the seat count, so the last one read is
                // kept.
                mandatu = h.Mandatu;
                // Takes the region where the fewest votes are enough. Zero means not found and is
                // passed over; on equal numbers the region that comes first in the list stays.
                if (h.Chybi > 0 && (!zisk || h.Chybi < zisk->Chybi)) zisk = &h;
                if (h.Prebyva > 0 && (!ztrata || h.Prebyva < ztrata->Prebyva)) ztrata = &h;
            }
            Radek(t, {Strana(static_cast<int>(j)), Cele(mandatu), zisk ? Chybi(*zisk) : "—",
                      zisk ? NazevKraje(zisk->Kraj) : "", ztrata ? Rezerva(*ztrata) : "—",
                      ztrata ? NazevKraje(ztrata->Kraj) : ""});
        }
        o.Obsah.emplace_back(std::move(t));
    }

    // Explains the second round of the division, if there was one. The same record also serves
    // methods that divide all seats nationwide, and those are passed on to a section with its own
    // wording.
    void DruheSkrutinium() {
        const TPostupDruhehoSkrutinia& s = postup_.Druhe;
        if (!s.Probehlo) return;
        if (Metody[pravidla_.Metoda].Krajum == TMandatyKrajum::Zadne) {
            CelostatniKvota(s);
            return;
        }
        TOddilPopisu& o = Oddil("Druhé skrutinium", "druhe-skrutinium");
        // As with the region's quota, the addition in the divisor is worked back from the record:
        // the divisor less the open seats.
        o.Obsah.emplace_back("Otevřených mandátů " + Cele(s.Volnych) +
                             ". Republikové volební číslo: součet zbytků " + Hlasy(s.SoucetZbytku, s.Setiny) +
                             " ÷ (" + Cele(s.Volnych) + " + " + std::to_string(s.Delitel - s.Volnych) +
                             ") = " + Hlasy(s.Kvota, s.Setiny) +
                             (s.Setiny ? " (dolů)." : " (zaokrouhleno)."));
        TTabulkaPopisu t = Tabulka({"Strana", "Součet zbytků", "Celých čísel", "Zbytek", "Zbylé", "Vráceno"});
        // Leftover seats and returned seats are stored one record each, so both columns are counts
        // for this list. A zero count leaves the cell empty.
        for (const TRadekKvoty& r : s.Radky) {
            const auto zbylych = std::count(s.ZbyleMandaty.begin(), s.ZbyleMandaty.end(), r.Strana);
            const auto vraceno = std::count_if(s.Vraceno.begin(), s.Vraceno.end(),
                                               [&](const TVraceni& v) { return v.Strana == r.Strana; });
            Radek(t,
                  {Strana(r.Strana), Hlasy(r.Hlasu, s.Setiny), Cele(r.Celych), Hlasy(r.Zbytek, s.Setiny),
                   zbylych ? "+" + std::to_string(zbylych) : "",
                   vraceno ? "−" + std::to_string(vraceno) : ""},
                  {false, false, false, false, zbylych > 0, vraceno > 0});
        }
        o.Obsah.emplace_back(std::move(t));
        for (const TVraceni& v : s.Vraceno)
            o.Obsah.emplace_back("Celá čísla převýšila otevřené mandáty o " + std::to_string(v.Prebyva) +
                                 "; mandát vrací " + Strana(v.Strana) + " s nejmenším zbytkem " +
                                 Hlasy(v.Zbytek, s.Setiny) + (v.Losem ? " (ze shodných rozhodl los)." : "."));
        // With nothing placed into regions, the reason is given only if the method counts these
        // seats nationwide by design. Otherwise no sentence is written.
        if (s.Prikazani.empty() && Metody[pravidla_.Metoda].Zbyle == TZbyleMandaty::JenCelostatne)
            o.Obsah.emplace_back(std::string("Mandáty druhého skrutinia se počítají jen celostátně."));
        // For each list, first its regions in order of remainder with the numbers, then the
        // regions that got its seats. Having both lets the reader check the placement against the
        // order.
        for (const TPrikazani& p : s.Prikazani) {
            std::string text = Strana(p.Strana) + ": zbytky v " + Kraju6() + " od největšího:";
            for (std::size_t i = 0; i < p.Poradi.size(); ++i)
                text += (i ? ", " : " ") + NazevKraje(p.Poradi[i].Kraj) + " " + Cele(p.Poradi[i].Zbytek);
            text += std::string("; mandáty druhého skrutinia do ") + (obvody_ ? "obvodů:" : "krajů:");
            for (std::size_t i = 0; i < p.Kraje.size(); ++i)
                text += (i ? ", " : " ") + NazevKraje(p.Kraje[i]);
            o.Obsah.emplace_back(text + ".");
        }
    }

    // The one national division of a method whose whole country is one district.
    void CelostatniKvota(const TPostupDruhehoSkrutinia& s) {
        // The shared record has another meaning here: the field for the sum of remainders is
        // presented as the votes of the passing lists, and the field for open seats as the number
        // of seats being divided. The wording with + 1 and rounding up is fixed in the text, so it
        // fits only a method that divides this way.
        TOddilPopisu& o = Oddil("Celostátní dělení", "celostatni-deleni");
        o.Obsah.emplace_back("Republikové volební číslo: hlasy postupujících stran " + Cele(s.SoucetZbytku) +
                             " ÷ (" + Cele(s.Volnych) + " + 1), zaokrouhleno nahoru = " + Cele(s.Kvota) +
                             ".");
        TTabulkaPopisu t = Tabulka({"Strana", "Hlasů", "Celých čísel", "Zbytek", "Zbylé", "Vráceno"});
        for (const TRadekKvoty& r : s.Radky) {
            const auto zbylych = std::count(s.ZbyleMandaty.begin(), s.ZbyleMandaty.end(), r.Strana);
            const auto vraceno = std::count_if(s.Vraceno.begin(), s.Vraceno.end(),
                                               [&](const TVraceni& v) { return v.Strana == r.Strana; });
            Radek(t,
                  {Strana(r.Strana), Cele(r.Hlasu), Cele(r.Celych), Cele(r.Zbytek),
                   zbylych ? "+" + std::to_string(zbylych) : "",
                   vraceno ? "−" + std::to_string(vraceno) : ""},
                  {false, false, false, false, zbylych > 0, vraceno > 0});
        }
        o.Obsah.emplace_back(std::move(t));
        // The sentence on largest remainders appears only if the whole quotas left some seats
        // over.
        if (!s.ZbyleMandaty.empty())
            o.Obsah.emplace_back(
                "Mandáty zbylé po celých číslech (" + Cele(static_cast<std::int64_t>(s.ZbyleMandaty.size())) +
                ") dostaly strany s největšími zbytky (ze shodných zbytků ta s více hlasy, pak "
                "rozhodne los).");
        for (const TVraceni& v : s.Vraceno)
            o.Obsah.emplace_back("Celá čísla převýšila mandáty o " + std::to_string(v.Prebyva) +
                                 "; mandát vrací " + Strana(v.Strana) + " s nejmenším zbytkem " +
                                 Cele(v.Zbytek) + (v.Losem ? " (ze shodných rozhodl los)." : "."));
    }

    // The levelling tier: who takes part, the national apportionment round by round and the placement of
    // every levelling seat with the quotients it was compared with.
    void Vyrovnani() {
        // Nothing is written unless the calculation really went through the levelling step.
        const TPostupVyrovnani& s = postup_.Vyrovnani;
        if (!s.Probehlo) return;
        TOddilPopisu& o = Oddil("Vyrovnávací mandáty", "vyrovnani");
        // The opening depends on whether the record carries a levelling threshold of its own. If
        // it does, the percentage is named; if not, the lists that passed the ordinary thresholds
        // take part.
        o.Obsah.emplace_back(
            std::string(s.Prah ? "Vyrovnávání se účastní strany s aspoň " + Desetinne(*s.Prah, 2) +
                                     " % platných hlasů celostátně"
                               : "Vyrovnávání se účastní strany, které prošly minimy") +
            "; ostatní si ponechají mandáty z obvodů. Všechny mandáty obvodů (i vyrovnávací), bez mandátů "
            "z obvodů stran, které se neúčastní, se dělí mezi účastníky stejnými děliteli podle celostátních "
            "procent. Strana s více mandáty z obvodů, než je její podíl, se i s nimi odkládá a dělení se "
            "opakuje se zbylými mandáty.");
        // Each round has its own table, because lists set aside in one round change the number of
        // seats and the lists in the next.
        for (std::size_t i = 0; i < s.Kola.size(); ++i) {
            const TKoloVyrovnani& kolo = s.Kola[i];
            o.Obsah.emplace_back(std::to_string(i + 1) + ". kolo: dělí se " + Mandatu(kolo.Mandatu) + ".");
            TTabulkaPopisu t = Tabulka({"Strana", "Z obvodů", "Podíl", "Odložena"});
            // Two kinds of index meet here: `r` is the place within the round and fits the round's
            // shares, while `j` is the party's index and fits the list of district seats. Mixing
            // them up would show another party's numbers.
            for (std::size_t r = 0; r < kolo.Strany.size(); ++r) {
                const int j = kolo.Strany[r];
                const bool odlozena =
                    std::find(kolo.Odlozene.begin(), kolo.Odlozene.end(), j) != kolo.Odlozene.end();
                Radek(t, {Strana(j), Cele(s.Obvodnich[j]), Cele(kolo.Podil[r]), odlozena ? "ano" : ""},
                      {false, false, false, odlozena});
            }
            o.Obsah.emplace_back(std::move(t));
        }
        // The final result for all parties, including those that took no part in the levelling.
        TTabulkaPopisu t = Tabulka({"Strana", "Účast", "Z obvodů", "Vyrovnávacích"});
        for (std::size_t j = 0; j < s.Vyrovnava.size(); ++j)
            Radek(t, {Strana(static_cast<int>(j)), s.Vyrovnava[j] ? "ano" : "ne", Cele(s.Obvodnich[j]),
                      Cele(s.Vyrovnavacich[j])});
        o.Obsah.emplace_back(std::move(t));
        o.Obsah.emplace_back(
            "Vyrovnávací mandáty do obvodů: vždy nejvyšší podíl (hlasy strany v obvodu ÷ (2 × její mandáty z "
            "obvodu + 1)) ÷ (platné hlasy obvodu ÷ jeho mandáty z obvodu) mezi stranami, kterým vyrovnávací "
            "mandát ještě náleží, a obvody, které mají vyrovnávací mandát volný; o shodných podílech "
            "rozhodne los.");
        TTabulkaPopisu u = Tabulka({"Pořadí", "Strana", Kraj1(), "Podíl", "Další podíly"});
        for (std::size_t i = 0; i < s.Umisteni.size(); ++i) {
            const TUmisteniVyrovnavaciho& m = s.Umisteni[i];
            // At most three of the quotients that were compared are written out, to keep the row
            // short. With five compared, three are shown and an ellipsis tells that there were
            // more.
            std::string dalsi;
            for (std::size_t d = 0; d < m.Porovnano.size() && d < 3; ++d)
                dalsi += (d ? ", " : "") + Strana(m.Porovnano[d].Strana) + " " +
                         NazevKraje(m.Porovnano[d].Kraj) + " " + Desetinne(m.Porovnano[d].Podil, 4);
            if (m.Porovnano.size() > 3) dalsi += ", …";
            Radek(u, {std::to_string(i + 1) + ".", Strana(m.Vitez.Strana), NazevKraje(m.Vitez.Kraj),
                      Desetinne(m.Vitez.Podil, 4) + (m.Losem ? " (los)" : ""), dalsi});
        }
        o.Obsah.emplace_back(std::move(u));
    }

    // Lists every draw that the calculation recorded, so that a result decided by chance can be
    // recognised. Without draws there is no section.
    void Losy() {
        if (postup_.Losy.empty()) return;
        TOddilPopisu& o = Oddil("Losování", "losovani");
        for (const TLosPostupu& l : postup_.Losy) {
            // For these two steps the tied candidates and the winner are region numbers; for the
            // other steps they are party indexes. A new step that draws among regions has to be
            // added here as well as in the switch, or party names would be printed for region
            // numbers.
            const bool kraje = l.Krok == TKrokLosu::MandatKraji || l.Krok == TKrokLosu::MandatDoKraje;
            std::string krok;
            // There is no default branch, so a step that is not handled would leave the
            // description in brackets empty. Where the record number is used, it is the number of
            // the region concerned.
            switch (l.Krok) {
            case TKrokLosu::MandatKraje:
                krok = NazevKraje(l.Zaznam) + ", mandát";
                break;
            case TKrokLosu::VraceniVKraji:
                krok = NazevKraje(l.Zaznam) + ", vrácení mandátu";
                break;
            case TKrokLosu::MandatDruhehoSkrutinia:
                krok = "mandát druhého skrutinia";
                break;
            case TKrokLosu::VraceniDruhehoSkrutinia:
                krok = "vrácení mandátu ve druhém skrutiniu";
                break;
            case TKrokLosu::MandatKraji:
                krok = obvody_ ? "zbylý mandát obvodům" : "zbylý mandát krajům";
                break;
            case TKrokLosu::MandatDoKraje:
                // Here the list is already known and the draw is between regions, so the list's
                // name belongs to the description of the step and not to the tied candidates.
                krok = Strana(l.Strana) + ", mandát druhého skrutinia do " +
                       std::string(obvody_ ? "obvodu" : "kraje");
                break;
            case TKrokLosu::ZbylyMandatCelostatne:
                krok = "zbylý mandát celostátního dělení největšímu zbytku";
                break;
            case TKrokLosu::VraceniCelostatne:
                krok = "vrácení mandátu celostátního dělení s nejmenším zbytkem";
                break;
            case TKrokLosu::MandatVyrovnani:
                krok = "mandát celostátního dělení vyrovnání";
                break;
            case TKrokLosu::VyrovnavaciMandat:
                krok = NazevKraje(l.Zaznam) + ", vyrovnávací mandát";
                break;
            }
            std::string shodni;
            for (std::size_t i = 0; i < l.Shodni.size(); ++i)
                shodni += (i ? ", " : "") + (kraje ? NazevKraje(l.Shodni[i]) : Strana(l.Shodni[i]));
            // The closing words tell apart a draw that decided who got the seat and one that only
            // set the order, because all the tied candidates got a seat anyway.
            o.Obsah.emplace_back("Los (" + krok + "): shodní " + shodni + "; vylosován(a) " +
                                 (kraje ? NazevKraje(l.Vitez) : Strana(l.Vitez)) +
                                 (l.Rozhodl ? "." : " (los jen určil pořadí, mandát dostali všichni)."));
        }
    }

    const TVolby& volby_;
    const TPravidla& pravidla_;
    const TPostup& postup_;
    const std::vector<THranice>& hranice_;
    bool ceskaCisla_;
    // Affects wording only. Which sections and tables are written depends on the calculation's
    // record.
    bool obvody_;
    // The document so far. Vytvor moves it out, so it is not to be used after that.
    std::vector<TOddilPopisu> oddily_;
};

// Escapes the characters that have a meaning in HTML, so a party or region name with an ampersand
// or an angle bracket is shown as written. Going byte by byte is correct for UTF-8, since the
// bytes of its longer characters never equal any of these four.
std::string Html(const std::string& text) {
    std::string html;
    for (const char c : text) {
        switch (c) {
        case '&':
            html += "&amp;";
            break;
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        case '"':
            html += "&quot;";
            break;
        default:
            html += c;
        }
    }
    return html;
}

} // namespace

// The builder exists only for this one call, so the references it holds cannot outlive the
// arguments. An empty `hranice` gives the document without margins.
std::vector<TOddilPopisu> PopisPostupu(const TVolby& volby, const TPravidla& pravidla, const TPostup& postup,
                                       const std::vector<THranice>& hranice, bool ceskaCisla) {
    return TPopis(volby, pravidla, postup, hranice, ceskaCisla).Vytvor();
}

// Plain text form: a heading between equals signs, paragraphs on lines of their own, table cells
// parted by bars and an empty line after each section. Anchors have no use here and are left out.
std::string PopisTextem(const std::vector<TOddilPopisu>& popis) {
    std::string text;
    for (const TOddilPopisu& o : popis) {
        text += "== " + o.Nadpis + " ==\n";
        for (const auto& obsah : o.Obsah) {
            // The content of a section is either a paragraph or a table. Once it is known not to
            // be text, it is read as a table without a further check, so a third kind of content
            // would need its own branch here and in PopisHtml.
            if (const std::string* odstavec = std::get_if<std::string>(&obsah)) {
                text += *odstavec + "\n";
                continue;
            }
            const TTabulkaPopisu& t = std::get<TTabulkaPopisu>(obsah);
            // A marked cell gets a star after its text, in place of the colour used in HTML. The
            // heading row has no marks and passes a null pointer.
            auto radek = [&](const std::vector<std::string>& bunky, const std::vector<bool>* zvyraznit) {
                for (std::size_t i = 0; i < bunky.size(); ++i)
                    text += (i ? " | " : "") + bunky[i] + (zvyraznit && (*zvyraznit)[i] ? " *" : "");
                text += "\n";
            };
            radek(t.Hlavicka, nullptr);
            for (std::size_t r = 0; r < t.Radky.size(); ++r)
                radek(t.Radky[r], &t.Zvyraznit[r]);
        }
        text += "\n";
    }
    return text;
}

// Builds a complete page with its style inside, so it needs no other file. Everything that comes
// from the data goes through Html; anchor names do not, as they are built from fixed words and
// numbers.
std::string PopisHtml(const std::vector<TOddilPopisu>& popis) {
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"cs\"><head><meta charset=\"utf-8\"><title>Postup výpočtu</title>"
        "<style>body{font-family:sans-serif}table{border-collapse:collapse;margin:0.5em 0}"
        "td,th{border:1px solid #999;padding:2px 6px;text-align:right}td:first-child{text-align:left}"
        ".hranice{background:#ffe08a;font-weight:bold}</style></head><body>\n"
        "<h1>Postup výpočtu</h1>\n";
    for (const TOddilPopisu& o : popis) {
        html +=
            "<h2>" + (o.Kotva.empty() ? "" : "<a name=\"" + o.Kotva + "\"></a>") + Html(o.Nadpis) + "</h2>\n";
        // Counts the anchors handed out within the section. It stands outside the loop over the
        // contents and starts again at 0 for each section, just as each section has its own list
        // of anchors.
        std::size_t kotva = 0;
        for (const auto& obsah : o.Obsah) {
            if (const std::string* odstavec = std::get_if<std::string>(&obsah)) {
                html += "<p>" + Html(*odstavec) + "</p>\n";
                continue;
            }
            const TTabulkaPopisu& t = std::get<TTabulkaPopisu>(obsah);
            // Only the table of margins has row anchors. A region's section also holds the table
            // of the division, which comes first and would otherwise use them up.
            const bool hranice = !o.KotvyRadku.empty() && t.Hlavicka.size() == 7;
            // The head repeats on every page a long table is printed over.
            html += "<table><thead><tr>";
            for (const std::string& h : t.Hlavicka)
                html += "<th>" + Html(h) + "</th>";
            html += "</tr></thead>\n";
            for (std::size_t r = 0; r < t.Radky.size(); ++r) {
                html += "<tr>";
                for (std::size_t i = 0; i < t.Radky[r].size(); ++i) {
                    // The colour is given both by the style class and by the old attribute, so the
                    // marked cells stand out even where the page's style is not applied.
                    html += t.Zvyraznit[r][i] ? "<td class=\"hranice\" bgcolor=\"#ffe08a\">" : "<td>";
                    // The first cell of each row takes the next anchor, which keeps anchors and
                    // rows in step. The check of the count stops reading past the end of the list.
                    if (i == 0 && hranice && kotva < o.KotvyRadku.size())
                        html += "<a name=\"" + o.KotvyRadku[kotva++] + "\"></a>";
                    html += Html(t.Radky[r][i]) + "</td>";
                }
                html += "</tr>\n";
            }
            html += "</table>\n";
        }
    }
    return html + "</body></html>\n";
}
