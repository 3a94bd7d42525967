#include "okno/UlozeniSouboru.h"

#include "platforma/Zpravy.h"

#include <QDir>
#include <QSaveFile>

namespace {

const char* Duvod(QFileDevice::FileError chyba) {
    switch (chyba) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        return "soubor nelze otevřít pro zápis (složka neexistuje, chybí oprávnění, nebo je to složka)";
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError:
        return "zápis se nezdařil (není místo na disku?)";
    default:
        return "soubor se nepodařilo dokončit";
    }
}

} // namespace

bool UlozSoubor(TZpravy& zpravy, const QString& soubor, const QByteArray& obsah) {
    QSaveFile vystup(soubor);
    // Qt's commit reports success after a short write (a full disk), so the flush is checked first;
    // an uncommitted file is discarded and the old one stays.
    if (vystup.open(QIODevice::WriteOnly) && vystup.write(obsah) == obsah.size() && vystup.flush() &&
        vystup.commit())
        return true;
    const QString text =
        QString::fromUtf8("Soubor %1 se nepodařilo uložit: %2.\nPokud už existoval, zůstal beze změny.")
            .arg(QDir::toNativeSeparators(soubor), QString::fromUtf8(Duvod(vystup.error())));
    zpravy.MessageBox(text.toStdString(), "Chyba při ukládání", MB_ICONERROR);
    return false;
}
