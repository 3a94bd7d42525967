#include "okno/Aplikace.h"

#include "okno/HlavniOkno.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void PripravAplikaci() {
    QApplication::setApplicationName(QStringLiteral("Tarnik"));
    // The desktop entry and the icon of an installed Tarnik carry this name.
    QApplication::setDesktopFileName(QStringLiteral("cz.tarnik.Tarnik"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("cz.tarnik.Tarnik")));
    // "Ano", "Ne" and the other standard buttons in Czech.
    static QTranslator preklad;
    if (preklad.load(QLocale(QLocale::Czech), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&preklad);
    // Wine's metric twins of MS Sans Serif and of Tahoma (for bold text) keep the captions within
    // the window's fixed places; without them the system's sans-serif font stands in.
    for (const char* pismo : {"ms_sans_serif.ttf", "tahoma.ttf", "tahomabd.ttf"}) {
        const QString soubor = QStringLiteral("/usr/share/wine/fonts/") + QString::fromLatin1(pismo);
        if (QFile::exists(soubor)) QFontDatabase::addApplicationFont(soubor);
    }
    QApplication::setFont(TForm1::PismoOkna());
}
