/*
 * Repeats an election many times around its own national shares and tallies the outcomes. Each run
 * draws national shares, may scatter the regional profiles, projects the one onto the other,
 * counts the seats and adds them to the tallies of its thread, which are summed at the end. A
 * run's random numbers depend only on the seed and the run's number, so the counts are the same
 * however the runs are split among threads or blocks. Blocks can be written as JSON and joined
 * again if they cover the runs exactly once. The last functions turn the tallies into averages,
 * quantiles and a ranked list of coalitions.
 */
#include "volby/Simulace.h"

#include "platforma/Cisla.h"
#include "volby/Model.h"
#include "volby/Nahoda.h"
#include "volby/Pruzkum.h"
#include "volby/Vypocet.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <string_view>
#include <thread>

namespace {

// Runs a thread takes at a time: few enough for a prompt stop, enough to make taking them cheap.
constexpr std::int64_t VelikostBloku = 64;

// The tallies get their full size here, because adding results and reading blocks rely on equal
// lengths. Mandaty holds one row per party with a counter for each result from 0 to Mandatu: with
// 200 seats a row has 201 counters, and 30 seats of party 2 are counted at 2 × 201 + 30 = 432.
TVysledekSimulace PrazdnyVysledek(const TVolby& volby, const TZadaniSimulace& zadani,
                                  std::vector<double> pruzkum) {
    TVysledekSimulace v;
    v.Zadani = zadani;
    for (int j = 0; j < volby.PocetStran; ++j)
        v.Zkratky.push_back(volby.Strany[j].Zkratka.ToUtf8());
    v.Pruzkum = std::move(pruzkum);
    const std::size_t moznosti = static_cast<std::size_t>(zadani.Mandatu) + 1;
    v.Mandaty.assign(moznosti * volby.PocetStran, 0);
    v.Prosla.assign(volby.PocetStran, 0);
    v.Nejvetsi.assign(volby.PocetStran, 0);
    v.MandatyKoalice.assign(zadani.SledovanaKoalice.empty() ? 0 : moznosti, 0);
    return v;
}

// One thread's runs: its own election, projection and counts.
class TBehy {
public:
    // The election is copied because each run overwrites its regional shares. The projection base
    // and the settings are held by reference and must outlive this object. The profile starts as
    // the base's shares and stays so when the regions are not scattered.
    TBehy(const TVolby& zaklad, const TZakladProjekce& projekce, const TZadaniSimulace& zadani)
        : volby_(std::make_unique<TVolby>(zaklad)), zaklad_(projekce), zadani_(zadani), projekce_(projekce),
          pruzkum_(projekce.Celostatni), cil_(projekce.Sloupcu), profil_(projekce.Podily),
          podily_(projekce.Podily.size()), pravidla_{.Mandatu = zadani.Mandatu,
                                                     .Prahy = zadani.Prahy,
                                                     .Metoda = zadani.Metoda,
                                                     .PrahVKraji = zadani.PrahVKraji,
                                                     .PrvniDelitel = zadani.PrvniDelitel,
                                                     .Vyrovnani = {.Prah = zadani.PrahVyrovnani}},
          vysledekVolby_(std::make_unique<TVysledek>()), vysledek_(PrazdnyVysledek(zaklad, zadani, {})),
          koalice_(zadani.Mandatu) {}

    void Spocti(std::int64_t beh);
    // The majorities are gathered in the separate counter during the runs and reach the result
    // only here, so call this after the last run.
    TVysledekSimulace& Vysledek() {
        vysledek_.Vetsiny = koalice_.Vysledek();
        return vysledek_;
    }

private:
    void Zapocti();

    std::unique_ptr<TVolby> volby_;
    const TZakladProjekce& zaklad_;
    const TZadaniSimulace& zadani_;
    TProjekce projekce_;
    std::vector<double> pruzkum_;
    std::vector<double> cil_;
    std::vector<double> profil_;
    std::vector<double> podily_;
    TPravidla pravidla_;
    TLosovani losovani_;
    std::unique_ptr<TVysledek> vysledekVolby_;
    TVysledekSimulace vysledek_;
    TPocitadloKoalic koalice_;
};

// The stream is made anew from the seed and the run's number, so the run does not depend on what
// this thread computed before. The order of the draws is part of the result: moving one changes
// every run.
void TBehy::Spocti(std::int64_t beh) {
    TNahodnyProud proud(zadani_.Seminko, static_cast<std::uint64_t>(beh));
    TahniPodily(proud, pruzkum_, zadani_.Respondentu, cil_.data());
    if (zadani_.RozptylKraju > 0) {
        const double s = zadani_.RozptylKraju;
        // Each share is multiplied by a log-normal factor; taking off s²/2 keeps its mean at 1 for
        // standard normal draws. With s = 0.1 and a draw of 1 the factor is exp(0.095), about
        // 1.10. It starts from the base's shares, not from the last profile, so the scatter does
        // not pile up over runs, and a zero share stays zero.
        for (std::size_t i = 0; i < profil_.size(); ++i)
            profil_[i] = zaklad_.Podily[i] * std::exp(s * proud.Normalni() - 0.5 * s * s);
    }
    projekce_.Promitni(cil_.data(), profil_.data(), podily_.data());
    ZapisPodilyKraju(*volby_, podily_.data(), zaklad_.Sloupcu);
    // Reseeded in each run from the run's own stream; otherwise a draw by lot would depend on
    // which runs the thread had done before.
    losovani_.Randomize(static_cast<std::uint32_t>(proud.Dalsi() >> 32));
    ++vysledek_.Behu;
    // A run that cannot be counted stays in Behu and is added to Nespocteno, but enters no other
    // tally. The message of this thread's first such run is kept.
    if (const std::optional<TChyba> chyba = ::Spocti(*volby_, pravidla_, losovani_, *vysledekVolby_)) {
        if (vysledek_.Nespocteno++ == 0) vysledek_.Zprava = JednimRadkem(*chyba);
        return;
    }
    Zapocti();
}

void TBehy::Zapocti() {
    const TVysledek& volby = *vysledekVolby_;
    const int stran = volby.PocetStran;
    const std::size_t moznosti = static_cast<std::size_t>(zadani_.Mandatu) + 1;
    int mandaty[MaxStran];
    int nejvic = 0;
    for (int j = 0; j < stran; ++j) {
        // The regions' seats may exceed parliament's when too few votes fall on a seat.
        mandaty[j] = std::min(volby.Kraje[0].Mandaty[j], zadani_.Mandatu);
        // The maximum is taken from the capped seats, the same values the second loop compares
        // with it.
        nejvic = std::max(nejvic, mandaty[j]);
        ++vysledek_.Mandaty[j * moznosti + mandaty[j]];
        if (volby.Prosla[j]) ++vysledek_.Prosla[j];
    }
    // A second pass, since the maximum is known only after the first. Parties tied for the most
    // seats are each counted, so the sum over parties can exceed the number of runs.
    for (int j = 0; j < stran; ++j)
        if (mandaty[j] == nejvic) ++vysledek_.Nejvetsi[j];
    if (!zadani_.SledovanaKoalice.empty()) {
        int soucet = 0;
        for (int j : zadani_.SledovanaKoalice)
            soucet += mandaty[j];
        // Each party is capped, but their sum may still pass parliament's size: 120 + 90 of 200
        // seats gives 210, which is counted in the last slot, 200.
        ++vysledek_.MandatyKoalice[std::min<std::size_t>(soucet, moznosti - 1)];
    }
    koalice_.Zapocti(mandaty, stran);
}

} // namespace

void TVysledekSimulace::Pricti(const TVysledekSimulace& dalsi) {
    Behu += dalsi.Behu;
    // Must come before Nespocteno is raised: the test asks whether this result had a failure of
    // its own, whose message then stays.
    if (Nespocteno == 0) Zprava = dalsi.Zprava;
    Nespocteno += dalsi.Nespocteno;
    // The target's length governs the loop, so both results must come from the same parties, seats
    // and watched coalition.
    auto pricti = [](std::vector<std::int64_t>& cil, const std::vector<std::int64_t>& zdroj) {
        for (std::size_t i = 0; i < cil.size(); ++i)
            cil[i] += zdroj[i];
    };
    pricti(Mandaty, dalsi.Mandaty);
    pricti(Prosla, dalsi.Prosla);
    pricti(Nejvetsi, dalsi.Nejvetsi);
    pricti(MandatyKoalice, dalsi.MandatyKoalice);
    Vetsiny.Pricti(dalsi.Vetsiny);
}

// Independent gamma draws divided by their sum give Dirichlet shares, with the poll as their mean
// and a spread that shrinks as the respondents grow. With 1000 respondents a party at 25 % gets
// the shape 250, and its share varies with a standard deviation of about 1.4 points. A party at
// zero stays at zero. At least one share must be positive, as the sum is the divisor.
void TahniPodily(TNahodnyProud& proud, const std::vector<double>& pruzkum, double respondentu, double* cil) {
    double soucet = 0;
    for (std::size_t j = 0; j < pruzkum.size(); ++j) {
        cil[j] = pruzkum[j] > 0 ? proud.Gama(respondentu * pruzkum[j] / 100.0) : 0.0;
        soucet += cil[j];
    }
    for (std::size_t j = 0; j < pruzkum.size(); ++j)
        cil[j] = 100.0 * cil[j] / soucet;
}

std::variant<TZadaniSimulace, TChyba> ZadaniSimulace(const TVolby& zaklad, const TPravidla& pravidla) {
    auto vysledek = std::make_unique<TVysledek>();
    TLosovani losovani;
    // A trial count: rules or an election that cannot be counted are reported here, before any run
    // is started. The counted result itself is dropped.
    if (auto chyba = Spocti(zaklad, pravidla, losovani, *vysledek)) return *chyba;
    TZakladProjekce projekce;
    if (auto chyba = ZakladProjekce(zaklad, projekce)) return *chyba;
    // Only the counting rules are taken over; the other settings, such as the seed and the number
    // of runs, keep their defaults for the caller to fill in.
    TZadaniSimulace zadani;
    zadani.Mandatu = pravidla.Mandatu;
    zadani.Prahy = pravidla.Prahy;
    zadani.Metoda = pravidla.Metoda;
    zadani.PrahVKraji = pravidla.PrahVKraji;
    zadani.PrahVyrovnani = pravidla.Vyrovnani.Prah;
    zadani.PrvniDelitel = pravidla.PrvniDelitel;
    return zadani;
}

namespace {

// Runs od … po − 1 on `vlaken` threads.
TVysledekSimulace SimulujRozsah(const TVolby& zaklad, const TZadaniSimulace& zadani, std::int64_t od,
                                std::int64_t po, int vlaken, TZastaveni stop,
                                std::atomic<std::int64_t>* hotovo) {
    TZakladProjekce projekce;
    // Without a base to project from, the result has no runs and carries the reason in Zprava.
    if (const std::optional<TChyba> chyba = ZakladProjekce(zaklad, projekce)) {
        TVysledekSimulace v = PrazdnyVysledek(zaklad, zadani, {});
        v.Zprava = JednimRadkem(*chyba);
        return v;
    }
#if TARNIK_VLAKNA
    // hardware_concurrency may return 0 when the number is not known, hence at least one thread.
    if (vlaken <= 0) vlaken = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
#else
    vlaken = 1;
#endif
    std::vector<std::unique_ptr<TBehy>> behy;
    for (int v = 0; v < vlaken; ++v)
        behy.push_back(std::make_unique<TBehy>(zaklad, projekce, zadani));
    std::atomic<std::int64_t> dalsiBlok{0};
    auto pracuj = [&](TBehy& mojeBehy) {
        // The stop is looked at only between blocks, so a block once taken is finished. As blocks
        // are handed out in ascending order, the runs done after a stop still form one unbroken
        // range from `od`.
        while (!stop.stop_requested()) {
            // The atomic increment gives each block to one thread only. With od = 0, block 3 is
            // the runs 192 to 255; the last block is cut at `po`.
            const std::int64_t prvni = od + dalsiBlok.fetch_add(1) * VelikostBloku;
            if (prvni >= po) return;
            const std::int64_t konec = std::min(prvni + VelikostBloku, po);
            for (std::int64_t beh = prvni; beh < konec; ++beh)
                mojeBehy.Spocti(beh);
            // Relaxed order is enough for a progress figure: no other data is read on the strength
            // of it.
            if (hotovo) hotovo->fetch_add(konec - prvni, std::memory_order_relaxed);
        }
    };
#if TARNIK_VLAKNA
    {
        // The threads join when this scope closes, so their tallies are read below only after all
        // have ended.
        std::vector<std::jthread> vlakna;
        // Starts at 1 because the calling thread works through the first set itself.
        for (int v = 1; v < vlaken; ++v)
            vlakna.emplace_back(pracuj, std::ref(*behy[v]));
        pracuj(*behy[0]);
    }
#else
    pracuj(*behy[0]);
#endif
    TVysledekSimulace vysledek = PrazdnyVysledek(zaklad, zadani, projekce.Celostatni);
    // The last column is the rest for parties outside the list; without it Pruzkum has one share
    // per party.
    vysledek.Pruzkum.pop_back();
    // Counts do not depend on the order of adding, but the message does: it comes from the first
    // set here with a failed run.
    for (const auto& b : behy)
        vysledek.Pricti(b->Vysledek());
    return vysledek;
}

using Json = nlohmann::json;

// What a block must have been computed with: everything of the simulation but its length.
Json JsonZadani(const TZadaniSimulace& z) {
    Json j;
    j["seminko"] = z.Seminko;
    j["respondentu"] = z.Respondentu;
    j["rozptyl_kraju"] = z.RozptylKraju;
    j["mandatu"] = z.Mandatu;
    j["min_strany"] = z.Prahy.Strany;
    j["min_koalice"] = z.Prahy.Koalice;
    j["metoda"] = z.Metoda;
    // Only when on, so that blocks of the national thresholds read as before.
    if (z.PrahVKraji) j["prah_v_kraji"] = true;
    // Left out when not set, so a block with the value and one without it compare as different
    // simulations.
    if (z.PrahVyrovnani) j["prah_vyrovnani"] = *z.PrahVyrovnani;
    if (z.PrvniDelitel) j["prvni_delitel"] = *z.PrvniDelitel;
    j["sledovana_koalice"] = z.SledovanaKoalice;
    return j;
}

// Reads a block into `cast`, an empty result of the simulation it must belong to; false when it
// does not.
bool CtiBlok(std::string_view text, TVysledekSimulace& cast, std::int64_t& od) {
    // With exceptions turned off a syntax error gives a discarded value, which is not an object
    // and is refused on the next line.
    const Json j = Json::parse(text, nullptr, false);
    if (!j.is_object()) return false;
    try {
        // The whole settings object is compared, so a different seed, threshold or watched
        // coalition refuses the block. The number of runs is not in it, since a block is only a
        // part of them.
        if (j.at("zadani") != JsonZadani(cast.Zadani)) return false;
        od = j.at("od").get<std::int64_t>();
        cast.Behu = j.at("behu").get<std::int64_t>();
        cast.Nespocteno = j.at("nespocteno").get<std::int64_t>();
        cast.Zprava = j.at("zprava").get<std::string>();
        auto pocty = [&](const char* klic, std::vector<std::int64_t>& cil) {
            auto hodnoty = j.at(klic).get<std::vector<std::int64_t>>();
            // Compared before the move, which replaces the target and with it the expected length.
            const bool sedi = hodnoty.size() == cil.size();
            cil = std::move(hodnoty);
            return sedi;
        };
        if (!pocty("mandaty", cast.Mandaty) || !pocty("prosla", cast.Prosla) ||
            !pocty("nejvetsi", cast.Nejvetsi) || !pocty("mandaty_koalice", cast.MandatyKoalice))
            return false;
        const Json& vetsiny = j.at("vetsiny");
        TVetsinyKoalic& v = cast.Vetsiny;
        v.Spocteny = vetsiny.at("spocteny").get<bool>();
        v.Strany = vetsiny.at("strany").get<std::vector<int>>();
        v.Mobius = vetsiny.at("mobius").get<std::vector<std::int64_t>>();
        v.Minimalni = vetsiny.at("minimalni").get<std::vector<std::int32_t>>();
        // The parties in list order, each once; a table entry for each of their subsets, or nothing
        // at all when the coalitions were not counted.
        for (std::size_t i = 0; i < v.Strany.size(); ++i)
            if (v.Strany[i] < 0 || v.Strany[i] >= cast.PocetStran() ||
                (i > 0 && v.Strany[i] <= v.Strany[i - 1]))
                return false;
        if (v.Strany.size() > (v.Spocteny ? std::size_t{MaxStranVypisuKoalic} : 0)) return false;
        // The tables are indexed by a bit mask of parties: three parties need 2³ = 8 entries. The
        // limit on the number of parties checked above keeps the shift in range.
        const std::size_t mnozin = v.Spocteny ? std::size_t{1} << v.Strany.size() : 0;
        if (v.Mobius.size() != mnozin || v.Minimalni.size() != mnozin) return false;
    } catch (const Json::exception&) {
        return false;
    }
    // Written as a subtraction so that huge numbers from the text cannot overflow a sum; `od` is
    // already known to lie within 0 to MaxBehu by then.
    return od >= 0 && od <= MaxBehu && cast.Behu >= 0 && cast.Behu <= MaxBehu - od && cast.Nespocteno >= 0 &&
           cast.Nespocteno <= cast.Behu;
}

} // namespace

TVysledekSimulace Simuluj(const TVolby& zaklad, const TZadaniSimulace& zadani, int vlaken, TZastaveni stop,
                          std::atomic<std::int64_t>* hotovo) {
    // Zero or fewer threads means one for each hardware thread, where threads are built in.
    return SimulujRozsah(zaklad, zadani, 0, zadani.Behu, vlaken, stop, hotovo);
}

TVysledekSimulace SimulujBehy(const TVolby& zaklad, const TZadaniSimulace& zadani, std::int64_t od,
                              std::int64_t po) {
    return SimulujRozsah(zaklad, zadani, od, po, 1, {}, nullptr);
}

// The shares drawn around are not written; joining the blocks computes them again from the base
// election.
std::string ZapisBlok(const TVysledekSimulace& v, std::int64_t od) {
    const Json j = {{"od", od},
                    {"behu", v.Behu},
                    {"zadani", JsonZadani(v.Zadani)},
                    {"nespocteno", v.Nespocteno},
                    {"zprava", v.Zprava},
                    {"mandaty", v.Mandaty},
                    {"prosla", v.Prosla},
                    {"nejvetsi", v.Nejvetsi},
                    {"mandaty_koalice", v.MandatyKoalice},
                    {"vetsiny",
                     {{"spocteny", v.Vetsiny.Spocteny},
                      {"strany", v.Vetsiny.Strany},
                      {"mobius", v.Vetsiny.Mobius},
                      {"minimalni", v.Vetsiny.Minimalni}}}};
    return j.dump();
}

std::optional<TVysledekSimulace> SlozBloky(const TVolby& zaklad, const TZadaniSimulace& zadani,
                                           const std::vector<std::string>& bloky, std::string& chyba) {
    // The result of no run has the parties and the shares drawn around.
    TVysledekSimulace vysledek = SimulujBehy(zaklad, zadani, 0, 0);
    std::vector<std::pair<std::int64_t, TVysledekSimulace>> casti;
    for (std::size_t i = 0; i < bloky.size(); ++i) {
        // Carries the expected settings and lengths against which the block's text is checked.
        TVysledekSimulace cast = PrazdnyVysledek(zaklad, zadani, {});
        std::int64_t od = 0;
        if (!CtiBlok(bloky[i], cast, od)) {
            chyba = "Blok " + std::to_string(i + 1) + " není výsledkem této simulace.";
            return std::nullopt;
        }
        casti.emplace_back(od, std::move(cast));
    }
    // Blocks may come in any order; sorted by first run, they can be checked for gaps in one pass.
    std::stable_sort(casti.begin(), casti.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::size_t pricteno = 0;
    for (const auto& [od, cast] : casti) {
        // The runs added so far are also the number of the next expected run. After the block 0 to
        // 63 it is 64, so a block starting at 128 leaves a gap and one starting at 32 overlaps;
        // either ends the loop.
        if (od != vysledek.Behu) break;
        vysledek.Pricti(cast);
        ++pricteno;
    }
    // The first test catches gaps and overlaps, the second a sequence that ends too early or too
    // late.
    if (pricteno != casti.size() || vysledek.Behu != zadani.Behu) {
        chyba = "Bloky nepokrývají běhy 0 až " + std::to_string(zadani.Behu - 1) + " právě jednou.";
        return std::nullopt;
    }
    return vysledek;
}

// `pocty` must hold mandatu + 1 counters, and `behu` be the number of runs counted in them.
// Without runs the summary keeps its defaults.
TSouhrnRozdeleni Souhrn(const std::int64_t* pocty, int mandatu, std::int64_t behu) {
    TSouhrnRozdeleni s;
    if (behu <= 0) return s;
    // The smallest count of seats reached by at least the part `citatel / jmenovatel` of the runs.
    auto kvantil = [&](std::int64_t citatel, std::int64_t jmenovatel) {
        std::int64_t kumulativne = 0;
        for (int m = 0; m <= mandatu; ++m) {
            kumulativne += pocty[m];
            // Multiplied out in whole numbers, so no rounding decides a boundary. If 10 runs gave
            // 0, 1 and 2 seats 2, 3 and 5 times, the median is 1, as 5 × 2 reaches 1 × 10.
            if (kumulativne * jmenovatel >= citatel * behu) return m;
        }
        return mandatu;
    };
    double soucet = 0;
    for (int m = 0; m <= mandatu; ++m)
        soucet += static_cast<double>(m) * static_cast<double>(pocty[m]);
    s.Prumer = soucet / static_cast<double>(behu);
    s.Median = kvantil(1, 2);
    // The bounds at 5 % and 95 % enclose the middle nine tenths of the runs; in the same example
    // they are 0 and 2.
    s.Od = kvantil(1, 20);
    s.Do = kvantil(19, 20);
    return s;
}

TSouhrnRozdeleni SouhrnStrany(const TVysledekSimulace& vysledek, int strana) {
    const int mandatu = vysledek.Zadani.Mandatu;
    // Divided by the runs that were counted, because failed runs never reach Mandaty.
    return Souhrn(&vysledek.Mandaty[static_cast<std::size_t>(strana) * (mandatu + 1)], mandatu,
                  vysledek.Spoctenych());
}

double PstVetsiny(const TVysledekSimulace& vysledek, const std::vector<int>& strany) {
    if (vysledek.Spoctenych() <= 0) return 0;
    return static_cast<double>(vysledek.Vetsiny.Vetsin(strany)) / static_cast<double>(vysledek.Spoctenych());
}

TSeznamKoalic Koalice(const TVysledekSimulace& vysledek, double minPst) {
    const TVetsinyKoalic& v = vysledek.Vetsiny;
    TSeznamKoalic seznam;
    if (!v.Spocteny || vysledek.Spoctenych() <= 0) return seznam;
    const double behu = static_cast<double>(vysledek.Spoctenych());
    // At least one run is required even when minPst is 0, so coalitions with a zero count are not
    // listed. With 10000 runs and minPst 0.01 the limit is 100.
    const double prah = std::max(minPst * behu, 1.0);
    std::vector<std::uint32_t> kandidati;
    // The index is the coalition as a bit mask, where bit i stands for v.Strany[i]; 0, the empty
    // coalition, is skipped.
    for (std::uint32_t c = 1; c < v.Minimalni.size(); ++c)
        if (v.Minimalni[c] >= prah) kandidati.push_back(c);
    // Taken before the list is cut, so the caller can tell how many coalitions are not shown.
    seznam.Celkem = static_cast<std::int64_t>(kandidati.size());
    const std::vector<std::int64_t> vetsin = v.VsechnyVetsiny();
    // Ties fall through to the majorities, then to fewer parties, and last to the mask itself.
    // That last step makes the order complete, which matters because partial_sort does not keep
    // equal elements in order.
    const auto pred = [&](std::uint32_t a, std::uint32_t b) {
        if (v.Minimalni[a] != v.Minimalni[b]) return v.Minimalni[a] > v.Minimalni[b];
        if (vetsin[a] != vetsin[b]) return vetsin[a] > vetsin[b];
        if (std::popcount(a) != std::popcount(b)) return std::popcount(a) < std::popcount(b);
        return a < b;
    };
    const auto konec =
        kandidati.begin() + std::min<std::ptrdiff_t>(MaxVypsanychKoalic, std::ssize(kandidati));
    std::partial_sort(kandidati.begin(), konec, kandidati.end(), pred);
    for (auto it = kandidati.begin(); it != konec; ++it) {
        TKoalice k;
        // Each step clears the lowest set bit, so the parties come out in list order: mask 5
        // (binary 101) gives v.Strany[0] and v.Strany[2].
        for (std::uint32_t m = *it; m != 0; m &= m - 1)
            k.Strany.push_back(v.Strany[static_cast<std::size_t>(std::countr_zero(m))]);
        k.Vetsina = static_cast<double>(vetsin[*it]) / behu;
        k.Minimalni = static_cast<double>(v.Minimalni[*it]) / behu;
        seznam.Vypsane.push_back(std::move(k));
    }
    return seznam;
}
