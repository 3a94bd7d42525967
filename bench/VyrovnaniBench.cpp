// An election as large as the Storting's: 19 districts of 150 district seats and 19 levelling seats,
// 25 lists with shares drawn from a fixed seed, under Norway's rules. The computation alone, and the
// steps with the margins of every list in every district. Run on one core from a Release build.

#include "volby/Hranice.h"
#include "volby/Postup.h"
#include "volby/ScitaciMetoda.h"
#include "volby/Vypocet.h"
#include "volby/Vysledek.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

struct TNorsko {
    std::unique_ptr<TVolby> volby = std::make_unique<TVolby>();
    TPravidla pravidla;

    TNorsko() {
        constexpr int Obvodnich[] = {8, 18, 18, 6, 6, 8, 6, 5, 3, 5, 13, 15, 3, 7, 9, 4, 8, 5, 3};
        constexpr int Stran = 25;
        std::mt19937 nahoda(2021);
        std::uniform_real_distribution<double> podil(0.2, 1.0);
        TVolby& v = *volby;
        v.PocetStran = Stran;
        v.PocetKraju = 20;
        for (int k = 1; k < v.PocetKraju; ++k) {
            TKraj& kraj = v.Kraje[k];
            kraj.Volicu = 50000 + 20000 * Obvodnich[k - 1];
            kraj.Ucast = 77.2;
            kraj.PevnychMandatu = Obvodnich[k - 1];
            kraj.VyrovnavacichMandatu = 1;
            // A few large lists and many small ones, each district leaning its own way.
            double vahy[Stran], soucet = 0;
            for (int j = 0; j < Stran; ++j)
                soucet += vahy[j] = podil(nahoda) * (j < 9 ? 20.0 / (j + 1) : 0.3);
            for (int j = 0; j < Stran; ++j) {
                kraj.Vysledky[j].ZadanaProcenta = 99.0 * vahy[j] / soucet;
                kraj.Vysledky[j].JeZadana = true;
            }
            v.Kraje[0].Volicu += kraj.Volicu;
        }
        pravidla.Mandatu = SoucetPevnychMandatu(v);
        pravidla.Prahy = TPrahy{0, 0};
        pravidla.SnizeniPrahu = TSnizeniPrahu::Zadne;
        pravidla.Metoda = *IndexMetody("sainte-lague-upr");
        pravidla.PrvniDelitel = 1.4;
        pravidla.Vyrovnani.Prah = 4.0;
    }
};

const TNorsko& Norsko() {
    static const TNorsko norsko;
    return norsko;
}

// Target: under 1 ms.
void Vypocet(benchmark::State& state) {
    const TNorsko& n = Norsko();
    auto vysledek = std::make_unique<TVysledek>();
    for (auto _ : state) {
        TLosovani losovani;
        if (Spocti(*n.volby, n.pravidla, losovani, *vysledek)) state.SkipWithError("refused");
        benchmark::DoNotOptimize(vysledek->Kraje[0].Mandaty[0]);
    }
    state.counters["vyrovnavacich"] = vysledek->Kraje[0].Vyrovnavacich[0];
}
BENCHMARK(Vypocet)->Unit(benchmark::kMicrosecond);

// Target: under 200 ms.
void KrokyAHranice(benchmark::State& state) {
    const TNorsko& n = Norsko();
    auto vysledek = std::make_unique<TVysledek>();
    std::size_t hranic = 0;
    for (auto _ : state) {
        TLosovani losovani;
        TPostup postup;
        if (Spocti(*n.volby, n.pravidla, losovani, *vysledek, &postup)) state.SkipWithError("refused");
        hranic = SpoctiHranice(*n.volby, n.pravidla, TLosovani{}, *vysledek).size();
    }
    state.counters["hranic"] = static_cast<double>(hranic);
}
BENCHMARK(KrokyAHranice)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
