// "Spočti!" in the window on the shipped data (14 regions, the 2017 election opened from
// Volby2017.trk), with the repaint of both grids. Run it in data/ with QT_QPA_PLATFORM=offscreen.

#include "okno/HlavniOkno.h"
#include "okno/MrizkaVysledku.h"
#include "platforma/ZpravyZeScenare.h"
#include "volby/Model.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Counts the paints of a grid, to show that each round really paints.
class TPocitadloKresleni : public QObject {
public:
    int kresleni = 0;

protected:
    // The event is only counted: the base class returns false, so the grid still receives it and
    // paints.
    bool eventFilter(QObject* objekt, QEvent* udalost) override {
        if (udalost->type() == QEvent::Paint) ++kresleni;
        return QObject::eventFilter(objekt, udalost);
    }
};

// Answers every file dialog with the same path, so that the menu command opens the situation
// without waiting for a user.
class TVolbaSouboruPevna : public TVolbaSouboru {
public:
    explicit TVolbaSouboruPevna(QString soubor) : soubor_(std::move(soubor)) {}
    QString Vyber(const TDialogSouboru&) override { return soubor_; }

private:
    QString soubor_;
};

void SpoctiSPrekreslenim(benchmark::State& stav) {
    TZpravyZeScenare zpravy;
    TForm1 okno(zpravy, ',', std::make_unique<TVolbaSouboruPevna>(QDir::current().filePath("Volby2017.trk")));
    okno.show();
    // Qt does not paint a widget that is not shown, so the rounds must not begin before the window
    // is exposed.
    while (!okno.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    okno.Otevrit1->trigger();
    const TVolby& volby = okno.Volby();
    TPocitadloKresleni pocitadlo;
    // A table paints in its viewport, so the filter belongs there and not on the grid itself.
    okno.GridCelkem->viewport()->installEventFilter(&pocitadlo);
    // PocetKraju includes index 0, the whole republic, so a value below 2 means that no region was
    // loaded.
    if (!zpravy.zobrazene.empty() || volby.PocetKraju < 2) {
        stav.SkipWithError("Volby2017.trk se neotevřel: spusťte v data/");
        return;
    }
    for (auto _ : stav) {
        okno.BtnSpoctiRep->click();
        // repaint() paints before it returns; update() would leave the painting to the event loop,
        // outside the measured round.
        okno.GridCelkem->viewport()->repaint();
        okno.GridKraj->viewport()->repaint();
    }
    if (!okno.Pracoviste().Vysledek() || !zpravy.zobrazene.empty()) stav.SkipWithError("výpočet selhal");
    // Paints of GridCelkem per round: 500 paints in 500 rounds show as 1.
    stav.counters["kresleni"] = benchmark::Counter(pocitadlo.kresleni, benchmark::Counter::kAvgIterations);
    stav.counters["kraju"] = volby.PocetKraju - 1;
    stav.counters["stran"] = volby.PocetStran;
}
BENCHMARK(SpoctiSPrekreslenim)->Unit(benchmark::kMillisecond);

} // namespace
