// Tarnik: the window on the data files of the working directory.

#include "okno/HlavniOkno.h"
#include "okno/ZpravyQt.h"
#include "platforma/Zpravy.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QTranslator>

#include <exception>

namespace {

// Wine's metric twins of MS Sans Serif and of Tahoma (for bold text) keep the captions within the
// window's fixed places; without them the system's sans-serif font stands in.
void NactiPisma() {
    for (const char* pismo : {"ms_sans_serif.ttf", "tahoma.ttf", "tahomabd.ttf"}) {
        const QString soubor = QStringLiteral("/usr/share/wine/fonts/") + QString::fromLatin1(pismo);
        if (QFile::exists(soubor)) QFontDatabase::addApplicationFont(soubor);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication aplikace(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarnik"));
    QTranslator preklad;
    // "Ano", "Ne" and the other standard buttons in Czech.
    if (preklad.load(QLocale(QLocale::Czech), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&preklad);
    NactiPisma();
    QApplication::setFont(TForm1::PismoOkna());

    TZpravyQt zpravy;
    Application = &zpravy;
    try {
        TForm1 okno;
        zpravy.NastavOkno(&okno);
        // A data file that failed has been reported; the program ends without showing the window.
        if (okno.PozadovanoUkonceni()) return 0;
        okno.show();
        QApplication::exec();
    } catch (const std::exception& chyba) {
        zpravy.MessageBox(chyba.what(), "Tarnik", MB_ICONERROR);
    }
    return 0;
}
