// The entry of the window's Google Benchmark programs: the benchmarks need a Qt application with
// the program's own settings.

#include "okno/Aplikace.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char* argv[]) {
    QApplication aplikace(argc, argv);
    PripravAplikaci();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
