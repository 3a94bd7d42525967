// Saving and opening a situation of the largest model: 127 regions and 128 parties, over 16,000
// keys in one file.

#include "ZpravyJadra.h"
#include "platforma/Cisla.h"
#include "platforma/ZpravyZeScenare.h"
#include "volby/Model.h"
#include "volby/NacitaniDat.h"
#include "volby/Situace.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A folder with 128 parties and one division of 127 regions, every share entered.
class NejvetsiSituace {
public:
    // The process id in the folder name keeps two runs at the same time apart. The working
    // directory moves there because every file is named relatively, "s.trk" as well as
    // ".\Kraje.ini" in the division.
    NejvetsiSituace() : slozka_(fs::temp_directory_path() / ("tarnik-bench-" + std::to_string(::getpid()))) {
        fs::create_directories(slozka_);
        fs::current_path(slozka_);
        std::ofstream strany("Strany.ini"), kraje("Kraje.ini"), rozdel("Rozdel.ini");
        for (int j = 0; j < MaxStran; ++j) strany << "[S" << j << "]\r\n";
        // Index 0 of the regions stands for the whole republic, so the numbering starts at 1: K1
        // gets 50001 voters, K2 gets 50002.
        for (int k = 1; k < MaxKraju; ++k) kraje << "[K" << k << "]\r\nVolicu=" << 50000 + k << "\r\n";
        rozdel << "[Velke]\r\nSoubor=.\\Kraje.ini\r\n";
        // Closing writes out the buffers; the reading below would otherwise find files that are
        // empty or cut short.
        strany.close();
        kraje.close();
        rozdel.close();
        // The order matters: the regions are read from SouboryRozdeleni[0], which is asked for
        // only after the divisions were read.
        NactiStrany(volby, zpravy, AnsiString::Ascii(VychoziStrany));
        NactiRozdeleni(volby, zpravy, rozdeleni);
        NactiKraje(volby, zpravy, volby.SouboryRozdeleni[0]);
        for (int k = 0; k < volby.PocetKraju; ++k)
            for (int j = 0; j < volby.PocetStran; ++j) {
                // The shares run 33.33…, 16.66…, 11.11… and none has a finite decimal form,
                // because 3 never cancels out of the denominator.
                volby.Kraje[k].Vysledky[j].ZadanaProcenta = 100.0 / 3 / (j + 1);
                volby.Kraje[k].Vysledky[j].JeZadana = true;
            }
    }
    ~NejvetsiSituace() {
        // The process leaves the folder before the folder is deleted.
        fs::current_path(fs::temp_directory_path());
        fs::remove_all(slozka_);
    }

    std::unique_ptr<TVolby> volbyBenchmarku = std::make_unique<TVolby>();
    // Refers to the object owned by the pointer above and must stay declared after it, because
    // members are initialized in the order of declaration.
    TVolby& volby = *volbyBenchmarku;
    TZpravyZeScenare zpravy;
    std::vector<AnsiString> rozdeleni;
    TNastaveniSituace nastaveni{AnsiString::Ascii("Velke"), AnsiString::Ascii("999"), 2, 3};

private:
    fs::path slozka_;
};

void UlozeniSituace(benchmark::State& state) {
    NejvetsiSituace situace;
    for (auto _ : state) {
        // Each round saves to a new file instead of over the last one; the removal counts in the
        // measured time.
        fs::remove("s.trk");
        UlozSituaci(situace.volby, situace.zpravy, AnsiString::Ascii("s.trk"), situace.nastaveni);
    }
}
BENCHMARK(UlozeniSituace)->Unit(benchmark::kMillisecond);

void OtevreniSituace(benchmark::State& state) {
    NejvetsiSituace situace;
    TVolby& volby = situace.volby;
    TZpravyZeScenare& zpravy = situace.zpravy;
    // Saved once before the loop, so that only the opening is timed.
    UlozSituaci(volby, zpravy, AnsiString::Ascii("s.trk"), situace.nastaveni);
    // Opening a situation can call this with the index of a division, to load that division's
    // regions into the same model.
    auto zmenRozdeleni = [&](int i) { return NactiKraje(volby, zpravy, volby.SouboryRozdeleni[i]); };
    for (auto _ : state) {
        TNastaveniSituace nastaveni;
        if (!OtevriSituaci(volby, zpravy, AnsiString::Ascii("s.trk"), situace.rozdeleni, zmenRozdeleni, nastaveni))
            state.SkipWithError("the situation did not open");
    }
}
BENCHMARK(OtevreniSituace)->Unit(benchmark::kMillisecond);

// Resident memory of the process in MB.
double PametMB() {
    // The first two numbers of statm are the total and the resident pages. With pages of 4096
    // bytes, 2560 resident pages give 10 MB.
    std::ifstream statm("/proc/self/statm");
    long stranek = 0, rezidentnich = 0;
    statm >> stranek >> rezidentnich;
    return static_cast<double>(rezidentnich) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// A situation of 15 MB: the largest model's keys, then sections of records that no division has,
// as in a file saved over by many divisions or made by hand. Opening reads it whole; the memory that
// the reading took must be given back afterwards.
void OtevreniSituace15MB(benchmark::State& state) {
    NejvetsiSituace situace;
    TVolby& volby = situace.volby;
    TZpravyZeScenare& zpravy = situace.zpravy;
    UlozSituaci(volby, zpravy, AnsiString::Ascii("s.trk"), situace.nastaveni);
    {
        std::ofstream soubor("s.trk", std::ios::binary | std::ios::app);
        // The records are numbered from MaxKraju up, so they never repeat the section of a region.
        // A batch of 100 records takes about 196 kB, so the file passes 15 MB by less than that.
        for (int zaznam = MaxKraju; fs::file_size("s.trk") < (15u << 20); zaznam += 100) {
            for (int k = zaznam; k < zaznam + 100; ++k) {
                soubor << '[' << k << "]\r\nUcast=71,5\r\n";
                for (int j = 0; j < MaxStran; ++j)
                    soubor << j << "=12,3456789\r\n";
            }
            // Without the flush, file_size in the loop's condition would miss what is still in the
            // buffer.
            soubor.flush();
        }
    }
    auto zmenRozdeleni = [&](int i) { return NactiKraje(volby, zpravy, volby.SouboryRozdeleni[i]); };
    // Taken after the file is built and before the first opening, so that its difference from
    // pametPoMB belongs to the openings.
    const double pred = PametMB();
    for (auto _ : state) {
        TNastaveniSituace nastaveni;
        if (!OtevriSituaci(volby, zpravy, AnsiString::Ascii("s.trk"), situace.rozdeleni, zmenRozdeleni,
                           nastaveni))
            state.SkipWithError("the situation did not open");
    }
    // The peak is that of the whole process since its start, in kB on Linux, so benchmarks run
    // earlier in the same process count in it too.
    struct rusage vyuziti {};
    ::getrusage(RUSAGE_SELF, &vyuziti);
    state.counters["souborMB"] = static_cast<double>(fs::file_size("s.trk")) / (1 << 20);
    state.counters["pametPredMB"] = pred;
    state.counters["pametPoMB"] = PametMB();
    state.counters["spickaMB"] = static_cast<double>(vyuziti.ru_maxrss) / 1024;
}
BENCHMARK(OtevreniSituace15MB)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
