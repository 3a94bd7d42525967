// Opening the dialogs of the menu "Výsledky" on the largest model (127 regions, 128 parties,
// 999 seats): from the menu command to the dialog's first paint. The comparison computes all eight
// methods on the way. bench/dialogy-prehledu runs it under a virtual X server.

#include "okno/DialogGrafu.h"
#include "okno/DialogPorovnani.h"
#include "okno/HlavniOkno.h"
#include "platforma/ZpravyZeScenare.h"
#include "podpora/NejvetsiModel.h"
#include "volby/Model.h"
#include "volby/ScitaciMetoda.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

class TPrvniKresleni : public QObject {
public:
    bool nakresleno = false;

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override {
        if (udalost->type() == QEvent::Paint) nakresleno = true;
        return QObject::eventFilter(objekt, udalost);
    }
};

class TOknoNejvetsihoModelu {
public:
    TOknoNejvetsihoModelu() {
        QDir::setCurrent(slozka_.path());
        ZapisNejvetsiModel();
        okno_ = std::make_unique<TForm1>(zpravy_, ',');
        okno_->show();
        while (!okno_->windowHandle()->isExposed())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        ZadejProcentaNejvetsihoModelu(okno_->Volby());
        okno_->EditMandaty->setText(QStringLiteral("999"));
        okno_->BtnSpoctiRep->click();
    }
    ~TOknoNejvetsihoModelu() { okno_.reset(); }

    bool Spocteno() const {
        const TVolby& volby = okno_->Volby();
        return okno_->Pracoviste().Vysledek() && zpravy_.zobrazene.empty() && volby.PocetKraju == MaxKraju;
    }
    TForm1& Okno() { return *okno_; }

private:
    TZpravyZeScenare zpravy_;
    QTemporaryDir slozka_;
    std::unique_ptr<TForm1> okno_;
};

// Every method computed the largest model: none refused, as a slow one might have hidden.
bool VsechnyMetodySpocteny(const TDialogPorovnani& dialog) {
    for (int m = 0; m < PocetMetod; ++m)
        if (dialog.Mandaty()->item(0, TDialogPorovnani::SloupecMetody(m))->text().toInt() <= 0) return false;
    return true;
}
bool VsechnyMetodySpocteny(const TDialogGrafu&) {
    return true;
}

// Seconds from the command to the first paint of the dialog `TDialog` it opens, or -1 when it did not
// open or show the whole result; the dialog is closed.
template <class TDialog> double OtevriAZavri(TForm1& okno, QAction* prikaz) {
    const auto zacatek = std::chrono::steady_clock::now();
    prikaz->trigger();
    auto* dialog = okno.findChild<TDialog*>();
    if (dialog == nullptr) return -1;
    TPrvniKresleni hlidka;
    dialog->installEventFilter(&hlidka);
    while (!hlidka.nakresleno)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const std::chrono::duration<double> doba = std::chrono::steady_clock::now() - zacatek;
    dialog->removeEventFilter(&hlidka);
    const bool uplny = VsechnyMetodySpocteny(*dialog);
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return uplny ? doba.count() : -1;
}

template <class TDialog> void OtevreniDialogu(benchmark::State& stav, QAction* TForm1::*prikaz) {
    TOknoNejvetsihoModelu model;
    if (!model.Spocteno()) {
        stav.SkipWithError("výpočet největšího modelu selhal");
        return;
    }
    for (auto _ : stav) {
        const double doba = OtevriAZavri<TDialog>(model.Okno(), model.Okno().*prikaz);
        if (doba < 0) {
            stav.SkipWithError("dialog se neotevřel nebo některá metoda odmítla počítat");
            return;
        }
        stav.SetIterationTime(doba);
    }
    const TVolby& volby = model.Okno().Volby();
    stav.counters["kraju"] = volby.PocetKraju - 1;
    stav.counters["stran"] = volby.PocetStran;
    stav.counters["mandatu"] = volby.Kraje[0].Mandatu;
}

void PorovnaniMetod(benchmark::State& stav) {
    OtevreniDialogu<TDialogPorovnani>(stav, &TForm1::Porovnatmetody1);
}
BENCHMARK(PorovnaniMetod)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(9);

void GrafParlamentu(benchmark::State& stav) {
    OtevreniDialogu<TDialogGrafu>(stav, &TForm1::Grafparlamentu1);
}
BENCHMARK(GrafParlamentu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(9);

} // namespace
