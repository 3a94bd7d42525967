// Starts the window as the program does, on the data files of the working directory, and ends at
// its first paint, writing the time of the paint (CLOCK_REALTIME, ns) and the resident memory (kB).

#include "okno/Aplikace.h"
#include "okno/HlavniOkno.h"
#include "okno/ZpravyQt.h"
#include "platforma/Cisla.h"
#include "platforma/Zpravy.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {

class TPrvniKresleni : public QObject {
protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override {
        if (udalost->type() == QEvent::Paint && !hotovo_) {
            hotovo_ = true;
            timespec ted;
            clock_gettime(CLOCK_REALTIME, &ted);
            std::printf("nakresleno %lld\n", static_cast<long long>(ted.tv_sec) * 1000000000LL + ted.tv_nsec);
            QFile stav("/proc/self/status");
            if (stav.open(QIODevice::ReadOnly))
                for (const QByteArray& radek : stav.readAll().split('\n'))
                    if (radek.startsWith("VmRSS:") || radek.startsWith("VmHWM:"))
                        std::printf("%s\n", radek.simplified().constData());
            // The paint in progress ends first.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(objekt, udalost);
    }

private:
    bool hotovo_ = false;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication aplikace(argc, argv);
    PripravAplikaci();
    TZpravyQt zpravy;
    TForm1 okno(zpravy, OddelovacZLocale(""));
    if (okno.PozadovanoUkonceni()) return 1;
    TPrvniKresleni hlidka;
    okno.installEventFilter(&hlidka);
    okno.show();
    return QApplication::exec();
}
