// The steps and the margins of the shipped election of 2025 under the law of 2021: the computation
// with every step recorded, and the margins of every list in every region (each a search of whole
// computations), on one thread and on every core. Run from a Release build.

#include "volby/Hranice.h"
#include "volby/Postup.h"
#include "volby/Pracoviste.h"
#include "volby/Vypocet.h"
#include "volby/Vysledek.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

// The workbench with the election of 2025 computed as the window computes it.
TPracoviste& Volby2025() {
    static TPracoviste* p = [] {
        std::filesystem::current_path(TARNIK_DATA);
        auto* pracoviste = new TPracoviste;
        THlaseni hlaseni;
        const TZakon* zakon = pracoviste->Nacti(hlaseni) ? pracoviste->OtevriVolby(2025, hlaseni) : nullptr;
        if (zakon == nullptr || pracoviste->Spocti(zakon->Pravidla)) std::abort();
        return pracoviste;
    }();
    return *p;
}

// The same computation without steps, beside which the steps and the margins are measured.
void BezKroku(benchmark::State& state) {
    const TPracoviste& p = Volby2025();
    auto vysledek = std::make_unique<TVysledek>();
    for (auto _ : state) {
        TLosovani losovani;
        benchmark::DoNotOptimize(Spocti(p.Volby(), p.PravidlaVysledku(), losovani, *vysledek));
    }
}
BENCHMARK(BezKroku)->Unit(benchmark::kMicrosecond);

void SeZaznamemKroku(benchmark::State& state) {
    const TPracoviste& p = Volby2025();
    for (auto _ : state) {
        TPostup postup;
        benchmark::DoNotOptimize(p.PostupVysledku(postup));
    }
}
BENCHMARK(SeZaznamemKroku)->Unit(benchmark::kMicrosecond);

// The argument: the threads of the margins (0: one per core), measured in real time.
void KrokyAHranice(benchmark::State& state) {
    const TPracoviste& p = Volby2025();
    TPrubehVypoctu prubeh;
    prubeh.Vlaken = static_cast<int>(state.range(0));
    std::size_t hranic = 0;
    for (auto _ : state) {
        TPostup postup;
        benchmark::DoNotOptimize(p.PostupVysledku(postup));
        hranic = p.HraniceVysledku(prubeh).size();
    }
    state.counters["hranic"] = static_cast<double>(hranic);
}
BENCHMARK(KrokyAHranice)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
