// The whole computation behind "Spočti!", for every method, on three shapes of election: the Czech
// one (14 regions, 20 parties, 200 seats) and the two largest the program allows. The counter
// "alokaci" is the number of heap allocations per computation, which must be 0.

#include "platforma/Cisla.h"
#include "volby/Model.h"
#include "volby/ScitaciMetoda.h"
#include "volby/Vypocet.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> alokaci{0};
}

// The replaced operator new takes its memory from malloc, so free is the right way to give it back;
// the compiler cannot see that.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t velikost) {
    ++alokaci;
    if (void* pamet = std::malloc(velikost > 0 ? velikost : 1)) return pamet;
    throw std::bad_alloc();
}
void operator delete(void* pamet) noexcept {
    std::free(pamet);
}
void operator delete(void* pamet, std::size_t) noexcept {
    std::free(pamet);
}
#pragma GCC diagnostic pop

namespace {

struct TTvar {
    const char* nazev;
    int kraju;
    int stran;
    int poslancu;
};

const TTvar Tvary[] = {
    {"14 krajů, 20 stran, 200 poslanců", 14, 20, 200},
    {"127 krajů, 128 stran, 999 poslanců", 127, 128, 999},
    {"1 kraj, 128 stran, 999 poslanců", 1, 128, 999},
};

// Regions of unequal size; each party's share falls with its index (a few large parties, a long
// tail below the thresholds) and varies a little from region to region.
void PripravVolby(TVolby& volby, const TTvar& tvar) {
    volby.PocetStran = tvar.stran;
    for (int j = 0; j < volby.PocetStran; ++j)
        volby.Strany[j].Koalice = j % 7 == 3;
    volby.PocetKraju = tvar.kraju + 1;
    volby.Kraje[0].Volicu = 0;
    for (int k = 1; k < volby.PocetKraju; ++k) {
        TKraj& kraj = volby.Kraje[k];
        kraj.VynulujVysledky();
        // About 8.4 million voters in all, as in the Czech Republic.
        kraj.Volicu = static_cast<int>(8400000.0 / tvar.kraju * (0.6 + 0.8 * (k % 13) / 12.0));
        kraj.Ucast = 55.0 + k % 17;
        double vahy[MaxStran];
        double soucet = 0.0;
        for (int j = 0; j < volby.PocetStran; ++j) {
            vahy[j] = (1.0 + 0.05 * ((j + k) % 5)) / (j + 1.5);
            soucet += vahy[j];
        }
        // The last party takes the rest.
        for (int j = 0; j + 1 < volby.PocetStran; ++j) {
            kraj.Vysledky[j].ZadanaProcenta = 99.0 * vahy[j] / soucet;
            kraj.Vysledky[j].JeZadana = true;
        }
        volby.Kraje[0].Volicu += kraj.Volicu;
    }
}

void SpoctiVolbyBench(benchmark::State& stav) {
    const TTvar& tvar = Tvary[stav.range(0)];
    const int metoda = static_cast<int>(stav.range(1));
    auto volbyBenchmarku = std::make_unique<TVolby>();
    TVolby& volby = *volbyBenchmarku;
    PripravVolby(volby, tvar);
    TPravidla pravidla;
    pravidla.Mandatu = tvar.poslancu;
    pravidla.Prahy = TPrahy{5, 7};
    pravidla.Metoda = metoda;
    TLosovani losovani;
    auto vysledek = std::make_unique<TVysledek>();

    const long predtim = alokaci;
    for (auto _ : stav) {
        const std::optional<TChyba> chyba = Spocti(volby, pravidla, losovani, *vysledek);
        benchmark::DoNotOptimize(vysledek->Kraje[0].Mandaty[0]);
        if (chyba) {
            stav.SkipWithError(JednimRadkem(*chyba).c_str());
            break;
        }
    }
    stav.counters["alokaci"] =
        benchmark::Counter(static_cast<double>(alokaci - predtim), benchmark::Counter::kAvgIterations);
    stav.SetLabel(std::string(Metody[metoda].Nazev) + "; " + tvar.nazev);
}

} // namespace

BENCHMARK(SpoctiVolbyBench)->ArgsProduct({{0, 1, 2}, benchmark::CreateDenseRange(0, PocetMetod - 1, 1)})->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
