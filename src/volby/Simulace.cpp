#include "volby/Simulace.h"

#include "platforma/Cisla.h"
#include "volby/Model.h"
#include "volby/Nahoda.h"
#include "volby/Pruzkum.h"
#include "volby/Vypocet.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <thread>

namespace {

// Runs a thread takes at a time: few enough for a prompt stop, enough to make taking them cheap.
constexpr std::int64_t VelikostBloku = 64;

bool JeVMnozine(const TMnozinaStran& mnozina, int strana) {
    return (mnozina[strana / 64] >> (strana % 64)) & 1u;
}
void PridejDoMnoziny(TMnozinaStran& mnozina, int strana) {
    mnozina[strana / 64] |= std::uint64_t{1} << (strana % 64);
}

std::vector<int> StranyMnoziny(const TMnozinaStran& mnozina) {
    std::vector<int> strany;
    for (int j = 0; j < MaxStran; ++j)
        if (JeVMnozine(mnozina, j)) strany.push_back(j);
    return strany;
}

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
    TBehy(const TVolby& zaklad, const TZakladProjekce& projekce, const TZadaniSimulace& zadani)
        : volby_(std::make_unique<TVolby>(zaklad)), zaklad_(projekce), zadani_(zadani), projekce_(projekce),
          pruzkum_(projekce.Celostatni), cil_(projekce.Sloupcu), profil_(projekce.Podily),
          podily_(projekce.Podily.size()), pravidla_{.Mandatu = zadani.Mandatu, .Prahy = zadani.Prahy, .Metoda = zadani.Metoda},
          vysledekVolby_(std::make_unique<TVysledek>()), vysledek_(PrazdnyVysledek(zaklad, zadani, {})) {}

    void Spocti(std::int64_t beh);
    TVysledekSimulace& Vysledek() { return vysledek_; }

private:
    void Zapocti();
    void ZapoctiVetsiny(const int* mandaty, int stran, const TMnozinaStran& mnozina);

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
    std::vector<int> souctyPodmnozin_;
    // The counts of the set of parties met last, which the next run most likely meets again.
    TMnozinaStran posledniMnozina_{};
    std::vector<std::int64_t>* posledniPocty_ = nullptr;
};

void TBehy::Spocti(std::int64_t beh) {
    TNahodnyProud proud(zadani_.Seminko, static_cast<std::uint64_t>(beh));
    TahniPodily(proud, pruzkum_, zadani_.Respondentu, cil_.data());
    if (zadani_.RozptylKraju > 0) {
        const double s = zadani_.RozptylKraju;
        for (std::size_t i = 0; i < profil_.size(); ++i)
            profil_[i] = zaklad_.Podily[i] * std::exp(s * proud.Normalni() - 0.5 * s * s);
    }
    projekce_.Promitni(cil_.data(), profil_.data(), podily_.data());
    ZapisPodilyKraju(*volby_, podily_.data(), zaklad_.Sloupcu);
    losovani_.Randomize(static_cast<std::uint32_t>(proud.Dalsi() >> 32));
    ++vysledek_.Behu;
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
    TMnozinaStran sMandaty{};
    for (int j = 0; j < stran; ++j) {
        // The regions' seats may exceed parliament's when too few votes fall on a seat.
        mandaty[j] = std::min(volby.Kraje[0].Mandaty[j], zadani_.Mandatu);
        nejvic = std::max(nejvic, mandaty[j]);
        ++vysledek_.Mandaty[j * moznosti + mandaty[j]];
        if (volby.Prosla[j]) ++vysledek_.Prosla[j];
        if (mandaty[j] > 0) PridejDoMnoziny(sMandaty, j);
    }
    for (int j = 0; j < stran; ++j)
        if (mandaty[j] == nejvic) ++vysledek_.Nejvetsi[j];
    if (!zadani_.SledovanaKoalice.empty()) {
        int soucet = 0;
        for (int j : zadani_.SledovanaKoalice)
            soucet += mandaty[j];
        ++vysledek_.MandatyKoalice[std::min<std::size_t>(soucet, moznosti - 1)];
    }
    if (vysledek_.KoaliceSpocteny) ZapoctiVetsiny(mandaty, stran, sMandaty);
}

void TBehy::ZapoctiVetsiny(const int* mandaty, int stran, const TMnozinaStran& mnozina) {
    int clenu = 0;
    int mandatyClenu[MaxStranKoalic];
    for (int j = 0; j < stran; ++j)
        if (mandaty[j] > 0) {
            if (clenu == MaxStranKoalic) {
                vysledek_.KoaliceSpocteny = false;
                vysledek_.Vetsiny.clear();
                posledniPocty_ = nullptr;
                return;
            }
            mandatyClenu[clenu++] = mandaty[j];
        }
    const std::size_t podmnozin = std::size_t{1} << clenu;
    if (posledniPocty_ == nullptr || mnozina != posledniMnozina_) {
        auto [polozka, nova] = vysledek_.Vetsiny.try_emplace(mnozina);
        if (nova) polozka->second.assign(podmnozin, 0);
        posledniMnozina_ = mnozina;
        posledniPocty_ = &polozka->second;
    }
    // Each subset's seats from those of the subset without its lowest party.
    souctyPodmnozin_.resize(std::max(souctyPodmnozin_.size(), podmnozin));
    souctyPodmnozin_[0] = 0;
    std::int64_t* pocty = posledniPocty_->data();
    for (std::size_t t = 1; t < podmnozin; ++t) {
        const int soucet = souctyPodmnozin_[t & (t - 1)] + mandatyClenu[std::countr_zero(t)];
        souctyPodmnozin_[t] = soucet;
        if (2 * soucet > zadani_.Mandatu) ++pocty[t];
    }
}

} // namespace

void TVysledekSimulace::Pricti(const TVysledekSimulace& dalsi) {
    Behu += dalsi.Behu;
    if (Nespocteno == 0) Zprava = dalsi.Zprava;
    Nespocteno += dalsi.Nespocteno;
    auto pricti = [](std::vector<std::int64_t>& cil, const std::vector<std::int64_t>& zdroj) {
        for (std::size_t i = 0; i < cil.size(); ++i)
            cil[i] += zdroj[i];
    };
    pricti(Mandaty, dalsi.Mandaty);
    pricti(Prosla, dalsi.Prosla);
    pricti(Nejvetsi, dalsi.Nejvetsi);
    pricti(MandatyKoalice, dalsi.MandatyKoalice);
    KoaliceSpocteny = KoaliceSpocteny && dalsi.KoaliceSpocteny;
    if (!KoaliceSpocteny) {
        Vetsiny.clear();
        return;
    }
    for (const auto& [mnozina, pocty] : dalsi.Vetsiny) {
        auto [polozka, nova] = Vetsiny.try_emplace(mnozina, pocty);
        if (!nova) pricti(polozka->second, pocty);
    }
}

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
    if (auto chyba = Spocti(zaklad, pravidla, losovani, *vysledek)) return *chyba;
    TZakladProjekce projekce;
    if (auto chyba = ZakladProjekce(zaklad, projekce)) return *chyba;
    TZadaniSimulace zadani;
    zadani.Mandatu = pravidla.Mandatu;
    zadani.Prahy = pravidla.Prahy;
    zadani.Metoda = pravidla.Metoda;
    return zadani;
}

TVysledekSimulace Simuluj(const TVolby& zaklad, const TZadaniSimulace& zadani, int vlaken,
                          std::stop_token stop, std::atomic<std::int64_t>* hotovo) {
    TZakladProjekce projekce;
    if (const std::optional<TChyba> chyba = ZakladProjekce(zaklad, projekce)) {
        TVysledekSimulace v = PrazdnyVysledek(zaklad, zadani, {});
        v.Zprava = JednimRadkem(*chyba);
        return v;
    }
    if (vlaken <= 0) vlaken = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::unique_ptr<TBehy>> behy;
    for (int v = 0; v < vlaken; ++v)
        behy.push_back(std::make_unique<TBehy>(zaklad, projekce, zadani));
    std::atomic<std::int64_t> dalsiBlok{0};
    auto pracuj = [&](TBehy& mojeBehy) {
        while (!stop.stop_requested()) {
            const std::int64_t prvni = dalsiBlok.fetch_add(1) * VelikostBloku;
            if (prvni >= zadani.Behu) return;
            const std::int64_t konec = std::min(prvni + VelikostBloku, zadani.Behu);
            for (std::int64_t beh = prvni; beh < konec; ++beh)
                mojeBehy.Spocti(beh);
            if (hotovo) hotovo->fetch_add(konec - prvni, std::memory_order_relaxed);
        }
    };
    {
        std::vector<std::jthread> vlakna;
        for (int v = 1; v < vlaken; ++v)
            vlakna.emplace_back(pracuj, std::ref(*behy[v]));
        pracuj(*behy[0]);
    }
    TVysledekSimulace vysledek = PrazdnyVysledek(zaklad, zadani, projekce.Celostatni);
    vysledek.Pruzkum.pop_back();
    for (const auto& b : behy)
        vysledek.Pricti(b->Vysledek());
    return vysledek;
}

TSouhrnRozdeleni Souhrn(const std::int64_t* pocty, int mandatu, std::int64_t behu) {
    TSouhrnRozdeleni s;
    if (behu <= 0) return s;
    // The smallest count of seats reached by at least the part `citatel / jmenovatel` of the runs.
    auto kvantil = [&](std::int64_t citatel, std::int64_t jmenovatel) {
        std::int64_t kumulativne = 0;
        for (int m = 0; m <= mandatu; ++m) {
            kumulativne += pocty[m];
            if (kumulativne * jmenovatel >= citatel * behu) return m;
        }
        return mandatu;
    };
    double soucet = 0;
    for (int m = 0; m <= mandatu; ++m)
        soucet += static_cast<double>(m) * static_cast<double>(pocty[m]);
    s.Prumer = soucet / static_cast<double>(behu);
    s.Median = kvantil(1, 2);
    s.Od = kvantil(1, 20);
    s.Do = kvantil(19, 20);
    return s;
}

TSouhrnRozdeleni SouhrnStrany(const TVysledekSimulace& vysledek, int strana) {
    const int mandatu = vysledek.Zadani.Mandatu;
    return Souhrn(&vysledek.Mandaty[static_cast<std::size_t>(strana) * (mandatu + 1)], mandatu,
                  vysledek.Spoctenych());
}

double PstVetsiny(const TVysledekSimulace& vysledek, const std::vector<int>& strany) {
    if (vysledek.Spoctenych() <= 0) return 0;
    TMnozinaStran koalice{};
    for (int j : strany)
        PridejDoMnoziny(koalice, j);
    std::int64_t behu = 0;
    for (const auto& [mnozina, pocty] : vysledek.Vetsiny) {
        std::size_t podmnozina = 0;
        int bit = 0;
        for (int j : StranyMnoziny(mnozina)) {
            if (JeVMnozine(koalice, j)) podmnozina |= std::size_t{1} << bit;
            ++bit;
        }
        behu += pocty[podmnozina];
    }
    return static_cast<double>(behu) / static_cast<double>(vysledek.Spoctenych());
}

std::vector<TKoalice> Koalice(const TVysledekSimulace& vysledek, double minPst) {
    TMnozinaStran sjednoceni{};
    for (const auto& [mnozina, pocty] : vysledek.Vetsiny)
        for (std::size_t w = 0; w < mnozina.size(); ++w)
            sjednoceni[w] |= mnozina[w];
    const std::vector<int> strany = StranyMnoziny(sjednoceni);
    const int m = static_cast<int>(strany.size());
    if (!vysledek.KoaliceSpocteny || m > MaxStranVypisuKoalic || vysledek.Spoctenych() <= 0) return {};

    // Majorities of every combination C of these parties: each set's count of the subset C has in it.
    // The index of that subset is looked up in two halves of C's bits.
    const int dolnich = std::min(m, 10);
    std::vector<std::int64_t> vetsin(std::size_t{1} << m, 0);
    std::vector<std::uint32_t> dolni(std::size_t{1} << dolnich), horni(std::size_t{1} << (m - dolnich));
    for (const auto& [mnozina, pocty] : vysledek.Vetsiny) {
        std::vector<std::uint32_t> bitClena(m, 0);
        int bit = 0;
        for (int i = 0; i < m; ++i)
            if (JeVMnozine(mnozina, strany[i])) bitClena[i] = 1u << bit++;
        auto tabulka = [&](std::vector<std::uint32_t>& t, int posun) {
            for (std::size_t c = 0; c < t.size(); ++c) {
                std::uint32_t index = 0;
                for (int i = 0; (c >> i) != 0; ++i)
                    if ((c >> i) & 1u) index |= bitClena[posun + i];
                t[c] = index;
            }
        };
        tabulka(dolni, 0);
        tabulka(horni, dolnich);
        const std::size_t maska = dolni.size() - 1;
        for (std::size_t c = 0; c < vetsin.size(); ++c)
            vetsin[c] += pocty[dolni[c & maska] | horni[c >> dolnich]];
    }

    const double behu = static_cast<double>(vysledek.Spoctenych());
    std::vector<TKoalice> koalice;
    for (std::size_t c = 1; c < vetsin.size(); ++c) {
        const double prah = std::max(minPst * behu, 1.0);
        if (static_cast<double>(vetsin[c]) < prah) continue;
        bool potrebna = true;
        for (int i = 0; i < m && potrebna; ++i)
            if ((c >> i) & 1u)
                potrebna = static_cast<double>(vetsin[c] - vetsin[c & ~(std::size_t{1} << i)]) >= prah;
        if (!potrebna) continue;
        TKoalice k;
        for (int i = 0; i < m; ++i)
            if ((c >> i) & 1u) k.Strany.push_back(strany[i]);
        k.Vetsina = static_cast<double>(vetsin[c]) / behu;
        koalice.push_back(std::move(k));
    }
    std::stable_sort(koalice.begin(), koalice.end(), [](const TKoalice& a, const TKoalice& b) {
        return a.Vetsina != b.Vetsina ? a.Vetsina > b.Vetsina : a.Strany.size() < b.Strany.size();
    });
    return koalice;
}
