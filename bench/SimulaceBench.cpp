// The simulation of a poll on the shipped Czech election: data/Volby2025.trk when it is there (14
// regions, 26 lists), data/Volby2017.trk otherwise (14 regions, 31 lists); 200 seats, thresholds 5
// and 7 %, the method "Imperiali (od r.2021)" when the table has it, "Imperiali" otherwise.
// Counters: runs per second; the process's peak memory after the benchmark, which must not grow
// with the number of runs. Variants with "sledovano" read the progress ten times a second from
// another thread, as the window does.
//
// BM_SimulaceMnohaStran is the shape in which every run gives seats to another set of parties: the 31
// lists of 2017 polled at 3.2 % each, 16 seats, thresholds 0, "Imperiali (od r.2021)", one thread.
// The peak memory is the process's and only grows, so run it alone, from the fewest runs up:
//   bench_simulace --benchmark_filter=MnohaStran

#include "ZpravyJadra.h"
#include "platforma/Zpravy.h"
#include "volby/Model.h"
#include "volby/NacitaniDat.h"
#include "volby/Pruzkum.h"
#include "volby/ScitaciMetoda.h"
#include "volby/Simulace.h"
#include "volby/Situace.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sys/resource.h>
#include <thread>

namespace {

struct TCeskeVolby {
    std::unique_ptr<TVolby> volby = std::make_unique<TVolby>();
    std::string soubor;
    int metoda = -1;
};

TCeskeVolby NactiVolby(const char* soubor) {
    TCeskeVolby c;
    std::filesystem::current_path(TARNIK_DATA);
    c.soubor = soubor;
    TZpravyNaStderr zpravy(std::cerr);
    std::vector<AnsiString> rozdeleni;
    TNastaveniSituace nastaveni;
    TVolby& v = *c.volby;
    if (!NactiStrany(v, zpravy, AnsiString::Ascii(VychoziStrany)) || !NactiRozdeleni(v, zpravy, rozdeleni) ||
        !NactiKraje(v, zpravy, v.SouboryRozdeleni[0]) ||
        !OtevriSituaci(
            v, zpravy, AnsiString::Ascii(c.soubor), rozdeleni,
            [&](int i) { return NactiKraje(v, zpravy, v.SouboryRozdeleni[i]); }, nastaveni))
        std::abort();
    for (int m = 0; m < PocetMetod; ++m)
        if (std::strcmp(Metody[m].Nazev, "Imperiali (od r.2021)") == 0) c.metoda = m;
    for (int m = 0; m < PocetMetod && c.metoda < 0; ++m)
        if (std::strcmp(Metody[m].Klic, "imperiali") == 0) c.metoda = m;
    return c;
}

const TCeskeVolby& CeskeVolby() {
    static const TCeskeVolby ceske = NactiVolby(
        std::filesystem::exists(std::filesystem::path(TARNIK_DATA) / "Volby2025.trk") ? "Volby2025.trk"
                                                                                      : "Volby2017.trk");
    return ceske;
}

double SpickaPametiMB() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_maxrss) / 1024.0;
}

void BM_Simulace(benchmark::State& stav) {
    const TCeskeVolby& ceske = CeskeVolby();
    TZadaniSimulace z;
    z.Behu = stav.range(0);
    z.Mandatu = 200;
    z.Prahy = {5, 7};
    z.Metoda = ceske.metoda;
    z.Seminko = 1;
    const int vlaken = static_cast<int>(stav.range(1));
    const bool sledovano = stav.range(2) != 0;
    std::int64_t behu = 0;
    for (auto _ : stav) {
        std::atomic<std::int64_t> hotovo{0};
        std::jthread sledovani;
        if (sledovano)
            sledovani = std::jthread([&](std::stop_token stop) {
                while (!stop.stop_requested()) {
                    benchmark::DoNotOptimize(hotovo.load());
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
            });
        const TVysledekSimulace v = Simuluj(*ceske.volby, z, vlaken, {}, &hotovo);
        if (v.Spoctenych() != z.Behu) stav.SkipWithError(v.Zprava.c_str());
        behu += v.Behu;
    }
    stav.SetLabel(ceske.soubor + ", " + Metody[ceske.metoda].Nazev);
    stav.counters["behu_za_s"] = benchmark::Counter(static_cast<double>(behu), benchmark::Counter::kIsRate);
    stav.counters["pamet_MB"] = SpickaPametiMB();
}

void BM_SimulaceMnohaStran(benchmark::State& stav) {
    TCeskeVolby c = NactiVolby("Volby2017.trk");
    TZpravyNaStderr zpravy(std::cerr);
    if (!PromitniPruzkum(*c.volby, zpravy, std::vector<double>(c.volby->PocetStran, 3.2))) std::abort();
    TZadaniSimulace z;
    z.Behu = stav.range(0);
    z.Mandatu = 16;
    z.Prahy = {0, 0};
    z.Metoda = c.metoda;
    z.Seminko = 1;
    for (auto _ : stav) {
        const TVysledekSimulace v = Simuluj(*c.volby, z, 1);
        if (v.Spoctenych() != z.Behu) stav.SkipWithError(v.Zprava.c_str());
    }
    stav.SetLabel(std::to_string(c.volby->PocetStran) + " stran po 3,2 %, 16 mandátů, " +
                  Metody[c.metoda].Nazev);
    stav.counters["pamet_MB"] = SpickaPametiMB();
}

} // namespace

BENCHMARK(BM_SimulaceMnohaStran)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_Simulace)
    ->ArgNames({"behu", "vlaken", "sledovano"})
    ->Args({100000, 1, 0})
    ->Args({100000, 2, 0})
    ->Args({100000, 2, 1})
    ->Args({1000000, 2, 1})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
