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

// Wine's metric twin of MS Sans Serif keeps the captions within the window's fixed places;
// without it the system's sans-serif font stands in.
void NactiPismo() {
    const QString wine = QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf");
    if (QFile::exists(wine)) QFontDatabase::addApplicationFont(wine);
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
    NactiPismo();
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
