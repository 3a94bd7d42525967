/*
 * Replays a recorded seat count (TPostup) from its own figures and gathers each contradiction it
 * finds as a text, without stopping at the first. The steps follow the count: seats of the
 * regions, thresholds, the division in each region by divisors or by a quota, then the second
 * scrutiny. All steps add to one shared result, where index 0 is the whole country and the regions
 * start at 1. RozdilyPrehrani then compares that replay with a finished TVysledek, and an empty
 * list means that the two agree.
 */
#include "PrehraniPostupu.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

namespace {

// A region or list stands in such a list once for each seat it got, so the number of occurrences
// is a number of seats.
template <class T> int Pocet(const std::vector<T>& seznam, int hodnota) {
    return static_cast<int>(std::count(seznam.begin(), seznam.end(), hodnota));
}
int PocetVraceni(const std::vector<TVraceni>& vraceno, int strana) {
    return static_cast<int>(
        std::count_if(vraceno.begin(), vraceno.end(), [&](const TVraceni& v) { return v.Strana == strana; }));
}

// Serves one replay only, because Prehraj moves the result out of the object.
class TPrehravac {
public:
    TPrehravac(const TPostup& p, int pocetKraju, int pocetStran) : p_(p) {
        // pocetKraju includes index 0, the whole country, so a division with a single region has
        // size 2 here; JedinyObvod relies on that.
        r_.Prideleno.assign(pocetKraju, 0);
        r_.Mandaty.assign(pocetKraju, std::vector<int>(pocetStran, 0));
    }

    // Contradictions come out in the order of these steps. Druhe runs after the regions because it
    // adds its seats on top of theirs.
    TPrehrani Prehraj() {
        Krajum();
        Prahy();
        for (const TPostupKraje& kraj : p_.Kraje) {
            if (kraj.Delitelsky())
                Delitelsky(kraj);
            else
                Kvotovy(kraj);
        }
        Druhe();
        return std::move(r_);
    }

private:
    // Recording a contradiction does not end the step; callers that cannot go on with an entry
    // skip it themselves.
    void Rozpor(const std::string& text) { r_.Rozpory.push_back(text); }
    // The whole country is one district, and the division has that one region only.
    bool JedinyObvod() const { return p_.Krajum.Jak == TPostupKrajum::Zadne && r_.Prideleno.size() == 2; }

    // Fills Prideleno in one of two ways: copied from the record when the seats do not depend on
    // votes, otherwise worked out as whole quotas, seats left over and transfers for the minimum.
    void Krajum() {
        const TPostupKrajum& s = p_.Krajum;
        std::int64_t hlasu = 0;
        for (std::size_t k = 1; k < p_.HlasuKraju.size(); ++k)
            hlasu += p_.HlasuKraju[k];
        if (hlasu != s.Hlasu) Rozpor("hlasy republiky");
        // Fixed seats are the division's, not the votes': they only have to fill parliament. One
        // district takes them all when it is the division's only region, and none otherwise.
        if (s.Jak != TPostupKrajum::PodleHlasu) {
            int prideleno = 0;
            for (std::size_t k = 1; k < r_.Prideleno.size(); ++k)
                prideleno += r_.Prideleno[k] = s.Prideleno[k];
            if (prideleno != (s.Jak == TPostupKrajum::Pevne || JedinyObvod() ? s.Mandatu : 0))
                Rozpor("pevné mandáty krajů");
            return;
        }
        // Integer form of votes ÷ seats rounded to the nearest, halves up: 1100 votes and 200
        // seats are 5.5, and (2200 + 200) ÷ 400 gives 6. Under other rules the recorded quota is
        // taken as given.
        if (s.Od2021 && s.Kvota != (2 * s.Hlasu + s.Mandatu) / (2 * s.Mandatu))
            Rozpor("republiková kvóta 2021");
        for (std::size_t k = 1; k < r_.Prideleno.size(); ++k) {
            if (s.Celych[k] != p_.HlasuKraju[k] / s.Kvota || s.Zbytek[k] != p_.HlasuKraju[k] % s.Kvota)
                Rozpor("celé kvóty kraje " + std::to_string(k));
            const int kraj = static_cast<int>(k);
            int minimum = 0;
            // Net effect of the transfers: plus one for each seat the region received, minus one
            // for each it gave up. A region that received two seats ends with +2.
            for (const TPostupKrajum::TPresun& presun : s.Minimum)
                minimum += (presun.Kraj == kraj) - (presun.Darce == kraj);
            r_.Prideleno[k] = s.Celych[k] + Pocet(s.ZbyleMandaty, kraj) + minimum;
        }
        // The seats left over go to the largest remainders: none left out beats one taken.
        std::int64_t nejmensiVzaty = INT64_MAX;
        // With no seats left over the minimum stays at INT64_MAX, so the check below cannot report
        // anything.
        for (const int k : s.ZbyleMandaty)
            nejmensiVzaty = std::min(nejmensiVzaty, s.Zbytek[k]);
        // The comparison is strict, so equal remainders are accepted whichever region got the
        // seat.
        for (std::size_t k = 1; k < r_.Prideleno.size(); ++k)
            if (Pocet(s.ZbyleMandaty, static_cast<int>(k)) == 0 && s.Zbytek[k] > nejmensiVzaty)
                Rozpor("zbylý mandát kraji " + std::to_string(k));
    }

    void Prahy() {
        const TPostupPrahu& s = p_.Prahy;
        if (s.VKrajich.empty()) {
            Kola(s.Kola, "republika");
            // A share exactly at the threshold passes, and the flag must agree in both directions:
            // a list passing below its threshold is reported as well as one kept out above it.
            for (std::size_t j = 0; j < s.Prosla.size(); ++j)
                if (s.Prosla[j] != (s.Podil[j] >= s.Prah[j])) Rozpor("práh strany " + std::to_string(j));
            if (std::count(s.Prosla.begin(), s.Prosla.end(), true) < 2) Rozpor("prošly méně než dvě");
            return;
        }
        // With the thresholds in each region the national shares decide nothing: a list passed
        // nationally where it passed in some region, and each region lowered its own thresholds.
        if (s.VKrajich.size() != r_.Prideleno.size()) Rozpor("prahy krajů");
        for (std::size_t j = 0; j < s.Prosla.size(); ++j) {
            bool nekde = false;
            for (std::size_t k = 1; k < s.VKrajich.size(); ++k)
                nekde = nekde || s.VKrajich[k].Prosla[j];
            if (s.Prosla[j] != nekde) Rozpor("prošla v některém kraji " + std::to_string(j));
        }
        for (std::size_t k = 1; k < s.VKrajich.size(); ++k) {
            const TPrahyKraje& kraj = s.VKrajich[k];
            const std::string kde = "kraj " + std::to_string(k);
            Kola(kraj.Kola, kde);
            // Every threshold went down by a point a round, so the round before the last had each
            // list's threshold a point higher.
            int dosahlo = 0, predtim = 0;
            // Falls back to the given thresholds so that back() is not called on an empty list;
            // Kola has already reported the missing round.
            const TPrahy& posledni = kraj.Kola.empty() ? s.Zadane : kraj.Kola.back();
            for (std::size_t j = 0; j < kraj.Prosla.size(); ++j) {
                // The list's threshold must be one of the last round's values, either the party
                // one or one of those for coalitions.
                if (kraj.Prah[j] != posledni.Strany &&
                    std::find(std::begin(posledni.Koalice), std::end(posledni.Koalice), kraj.Prah[j]) ==
                        std::end(posledni.Koalice))
                    Rozpor("práh strany " + std::to_string(j) + " z posledního kola, " + kde);
                const bool dosahla = kraj.Podil[j] >= kraj.Prah[j];
                dosahlo += dosahla;
                // Example: after a lowering from 5 to 4, a share of 5.2 had already passed a round
                // earlier, while 4.5 had not.
                predtim += kraj.Podil[j] >= kraj.Prah[j] + 1.0;
                // An exempt list passes whatever its share, but it is not added to dosahlo, so it
                // cannot stand in for one of the two lists that must reach the thresholds.
                if (kraj.Prosla[j] != (dosahla || s.BezPrahu[j]))
                    Rozpor("práh strany " + std::to_string(j) + ", " + kde);
            }
            if (dosahlo < 2) Rozpor("prošly méně než dvě, " + kde);
            // The first round holds the given thresholds, so only a second one means a lowering,
            // and that needs fewer than two lists to have passed before it.
            if (kraj.Kola.size() > 1 && predtim >= 2) Rozpor("snížení bez potřeby, " + kde);
        }
    }

    // The given thresholds first, each later round a point lower.
    void Kola(const std::vector<TPrahy>& kola, const std::string& kde) {
        // From 5 / 7 / 9 / 11 the next round must be 4 / 6 / 8 / 10. The expected values go down
        // from the given ones, not from the recorded round, so one wrong round does not shift the
        // expectation for later ones.
        TPrahy ocekavane = p_.Prahy.Zadane;
        for (const TPrahy& kolo : kola) {
            if (kolo != ocekavane) Rozpor("kolo prahů, " + kde);
            ocekavane.Strany -= 1.0;
            for (double& prah : ocekavane.Koalice)
                prah -= 1.0;
        }
        if (kola.empty()) Rozpor("žádné kolo prahů, " + kde);
    }

    // A region divides its seats among the lists that passed there, and no other.
    const std::vector<bool>& Prosla(int kraj) const {
        const TPostupPrahu& s = p_.Prahy;
        return s.VKrajich.empty() ? s.Prosla : s.VKrajich[static_cast<std::size_t>(kraj)].Prosla;
    }
    // Takes the lists by value because it sorts them to match the ascending order of the expected
    // ones. A list entered twice therefore counts as a contradiction too.
    void PostupujiciVKraji(int kraj, std::vector<int> strany) {
        const std::vector<bool>& prosla = Prosla(kraj);
        std::vector<int> ocekavane;
        for (std::size_t j = 0; j < prosla.size(); ++j)
            if (prosla[j]) ocekavane.push_back(static_cast<int>(j));
        std::sort(strany.begin(), strany.end());
        if (strany != ocekavane) Rozpor("postupující v kraji " + std::to_string(kraj));
    }

    void Delitelsky(const TPostupKraje& s) {
        PostupujiciVKraji(s.Kraj, s.Strany);
        // Seats held so far, parallel to s.Strany. The same number is the index of the list's next
        // quotient, so each row of Podily must reach one quotient beyond the seats already won.
        std::vector<int> mandaty(s.Strany.size(), 0);
        // The pair a list competes with: its next quotient, then the seats it holds.
        auto dalsi = [&](std::size_t r) { return std::pair(s.Podily[r][mandaty[r]], mandaty[r]); };
        // Seats must be replayed in the order they were given. With quotients 50, 25 against 39,
        // the first seat goes to 50; that list then competes with 25, so the second goes to 39.
        for (const TMandatPodilem& m : s.Poradi) {
            const auto radek = std::find(s.Strany.begin(), s.Strany.end(), m.Strana);
            if (radek == s.Strany.end()) {
                Rozpor("mandát neprošlé straně");
                continue;
            }
            const auto r = static_cast<std::size_t>(radek - s.Strany.begin());
            if (m.Podil != s.Podily[r][mandaty[r]]) Rozpor("podíl mandátu");
            // Pairs compare the quotient first and the seats held second, so at equal quotients
            // the list with more seats goes first. When both are equal, either list is accepted.
            for (std::size_t i = 0; i < s.Strany.size(); ++i)
                if (dalsi(i) > dalsi(r))
                    Rozpor("mandát kraje " + std::to_string(s.Kraj) + " nejvyššímu podílu");
            ++mandaty[r];
        }
        for (std::size_t r = 0; r < s.Strany.size(); ++r) {
            r_.Mandaty[s.Kraj][s.Strany[r]] += mandaty[r];
            r_.Mandaty[0][s.Strany[r]] += mandaty[r];
        }
    }

    void Kvotovy(const TPostupKraje& s) {
        std::vector<int> mandaty;
        std::vector<std::int64_t> zbytky;
        // The law of 2021 lists every list that passed nationally, those below the threshold of this
        // region with no votes here.
        std::vector<int> strany;
        // A row with votes is kept even if its list did not pass, so that the comparison below
        // reports it.
        for (const TRadekKvoty& radek : s.Radky)
            if (radek.Hlasu != 0 || Prosla(s.Kraj)[static_cast<std::size_t>(radek.Strana)])
                strany.push_back(radek.Strana);
        PostupujiciVKraji(s.Kraj, strany);
        for (const TRadekKvoty& radek : s.Radky) {
            // A zero quota gives no whole seats and leaves all votes as the remainder. Otherwise
            // 50000 votes at a quota of 8182 make 6 seats and a remainder of 908.
            const std::int64_t celych = s.Kvota > 0 ? radek.Hlasu / s.Kvota : 0;
            if (radek.Celych != celych || radek.Zbytek != radek.Hlasu - celych * s.Kvota)
                Rozpor("celé kvóty v kraji " + std::to_string(s.Kraj));
            mandaty.push_back(radek.Celych);
            zbytky.push_back(radek.Zbytek);
        }
        // Changes mandaty and zbytky in place, so it has to come before the seats are added to the
        // result.
        Vraceni(s.Vraceno, s.Radky, mandaty, zbytky, s.Kvota, "kraj " + std::to_string(s.Kraj));
        for (std::size_t r = 0; r < s.Radky.size(); ++r) {
            r_.Mandaty[s.Kraj][s.Radky[r].Strana] += mandaty[r];
            r_.Mandaty[0][s.Radky[r].Strana] += mandaty[r];
            if (JedinyObvod()) r_.Mandaty[1][s.Radky[r].Strana] += mandaty[r];
        }
    }

    // Every seat given back comes from the smallest remainder among the lists that hold one.
    void Vraceni(const std::vector<TVraceni>& vraceno, const std::vector<TRadekKvoty>& radky,
                 std::vector<int>& mandaty, std::vector<std::int64_t>& zbytky, std::int64_t kvota,
                 const std::string& kde) {
        // Order matters, since each return changes the remainders that the next one is judged by.
        for (const TVraceni& v : vraceno) {
            std::size_t r = 0;
            while (r < radky.size() && radky[r].Strana != v.Strana)
                ++r;
            // The list must have a row, still hold a seat, and have just the remainder that the
            // record names at this moment.
            if (r == radky.size() || mandaty[r] == 0 || zbytky[r] != v.Zbytek) {
                Rozpor("vrácení " + kde);
                continue;
            }
            for (std::size_t i = 0; i < radky.size(); ++i)
                if (mandaty[i] > 0 && zbytky[i] < v.Zbytek) Rozpor("vrácení nejmenšího zbytku " + kde);
            --mandaty[r];
            // The votes that paid for the seat return to the remainder. At a quota of 100, a
            // remainder of 30 becomes 130, so the next seat may have to come from a list with 40.
            zbytky[r] += kvota;
        }
    }

    // Checks the second scrutiny and adds its seats to those of the first; when none took place,
    // the result stays as the regions left it.
    void Druhe() {
        const TPostupDruhehoSkrutinia& s = p_.Druhe;
        if (!s.Probehlo) return;
        std::vector<int> mandaty;
        std::vector<std::int64_t> zbytky;
        std::int64_t soucet = 0;
        for (const TRadekKvoty& radek : s.Radky) {
            soucet += radek.Hlasu;
            if (radek.Celych != radek.Hlasu / s.Kvota || radek.Zbytek != radek.Hlasu % s.Kvota)
                Rozpor("celé kvóty druhého skrutinia");
            mandaty.push_back(radek.Celych + Pocet(s.ZbyleMandaty, radek.Strana));
            zbytky.push_back(radek.Zbytek);
        }
        if (soucet != s.SoucetZbytku) Rozpor("součet zbytků");
        // Only the giving back is replayed from the remainders: a seat left over may spend one.
        std::vector<int> vracene(s.Radky.size(), 0);
        for (std::size_t r = 0; r < s.Radky.size(); ++r)
            vracene[r] = PocetVraceni(s.Vraceno, s.Radky[r].Strana);
        int rozdano = 0;
        for (std::size_t r = 0; r < s.Radky.size(); ++r) {
            mandaty[r] -= vracene[r];
            rozdano += mandaty[r];
            // The country gets the seats here. The regions get theirs from the assignments below,
            // except a sole region, which takes them directly.
            r_.Mandaty[0][s.Radky[r].Strana] += mandaty[r];
            if (JedinyObvod()) r_.Mandaty[1][s.Radky[r].Strana] += mandaty[r];
        }
        // Whole quotas and seats left over, less those given back, must fill exactly the seats
        // that were free.
        if (rozdano != s.Volnych) Rozpor("mandáty druhého skrutinia");
        for (const TPrikazani& prikazani : s.Prikazani) {
            std::size_t r = 0;
            while (r < s.Radky.size() && s.Radky[r].Strana != prikazani.Strana)
                ++r;
            if (r == s.Radky.size() || static_cast<int>(prikazani.Kraje.size()) != mandaty[r])
                Rozpor("přikázané mandáty strany " + std::to_string(prikazani.Strana));
            // Within the first round no region left out has a larger remainder than one taken.
            std::int64_t nejmensiVzaty = INT64_MAX;
            // A list can win more seats than it has regions in Poradi. With 5 seats and 3 regions
            // only the first 3 assignments form the first round; with 2 seats both do.
            const std::size_t prvniKolo = std::min(prikazani.Kraje.size(), prikazani.Poradi.size());
            for (std::size_t i = 0; i < prvniKolo; ++i)
                for (const TPrikazani::TZbytekKraje& z : prikazani.Poradi)
                    if (z.Kraj == prikazani.Kraje[i]) nejmensiVzaty = std::min(nejmensiVzaty, z.Zbytek);
            // Only a strictly larger remainder outside the first round is reported, so ties may go
            // either way.
            for (const TPrikazani::TZbytekKraje& z : prikazani.Poradi)
                if (z.Zbytek > nejmensiVzaty &&
                    std::find(prikazani.Kraje.begin(), prikazani.Kraje.begin() + static_cast<long>(prvniKolo),
                              z.Kraj) == prikazani.Kraje.begin() + static_cast<long>(prvniKolo))
                    Rozpor("přikázání kraji " + std::to_string(z.Kraj));
            // A region named twice gets two seats. Index 0 is left alone because these seats were
            // already counted for the country.
            for (const int k : prikazani.Kraje)
                ++r_.Mandaty[k][prikazani.Strana];
        }
    }

    // Held by reference, so the record must outlive this object.
    const TPostup& p_;
    TPrehrani r_;
};

} // namespace

TPrehrani PrehrajPostup(const TPostup& postup, int pocetKraju, int pocetStran) {
    return TPrehravac(postup, pocetKraju, pocetStran).Prehraj();
}

// Lists the record's own contradictions first, then each place where the replayed seats differ
// from the result.
std::vector<std::string> RozdilyPrehrani(const TPostup& postup, const TVysledek& vysledek) {
    TPrehrani r = PrehrajPostup(postup, vysledek.PocetKraju, vysledek.PocetStran);
    // Only the texts are moved out; the seats in r are still read below.
    std::vector<std::string> rozdily = std::move(r.Rozpory);
    for (int k = 0; k < vysledek.PocetKraju; ++k) {
        // The replay keeps no allotment for the whole country, so index 0 is left out of this
        // comparison.
        if (k > 0 && r.Prideleno[k] != vysledek.Kraje[k].Prideleno)
            rozdily.push_back("přiděleno kraji " + std::to_string(k));
        int zvoleno = 0;
        for (int j = 0; j < vysledek.PocetStran; ++j) {
            zvoleno += r.Mandaty[k][j];
            if (r.Mandaty[k][j] != vysledek.Kraje[k].Mandaty[j])
                rozdily.push_back("kraj " + std::to_string(k) + " strana " + std::to_string(j) + ": " +
                                  std::to_string(r.Mandaty[k][j]) + " místo " +
                                  std::to_string(vysledek.Kraje[k].Mandaty[j]));
        }
        // A second scrutiny counted only nationally leaves the regions their allotted seats.
        const bool jenCelostatne = k > 0 && postup.Druhe.Probehlo && postup.Druhe.Prikazani.empty();
        // Seats of a second scrutiny without assignments are not credited to several regions, so
        // the sum over the lists could fall short of the region's total.
        if ((jenCelostatne ? r.Prideleno[k] : zvoleno) != vysledek.Kraje[k].Mandatu)
            rozdily.push_back("zvoleno v kraji " + std::to_string(k));
    }
    return rozdily;
}
