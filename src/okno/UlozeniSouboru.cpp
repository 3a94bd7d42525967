/*
 * Passes the bytes to ZapisSoubor and turns a failure into an error box with the file's name and
 * the reason.
 */
#include "okno/UlozeniSouboru.h"

#include "okno/PrevodTextu.h"
#include "platforma/ZapisSouboru.h"
#include "platforma/Zpravy.h"

#include <QDir>

bool UlozSoubor(TZpravy& zpravy, const QString& soubor, const QByteArray& obsah) {
    // The length is passed explicitly, so zero bytes inside a PNG do not cut it short.
    const TChybaZapisu chyba =
        ZapisSoubor(JmenoSouboru(soubor).Cesta(), std::string_view(obsah.constData(), obsah.size()));
    if (chyba == TChybaZapisu::Zadna) return true;
    const QString text =
        QString::fromUtf8("Soubor %1 se nepodařilo uložit: %2.\nPokud už existoval, zůstal beze změny.")
            .arg(QDir::toNativeSeparators(soubor), QString::fromStdString(ProcNelzeZapsat(chyba)));
    zpravy.MessageBox(text.toStdString(), "Chyba při ukládání", MB_ICONERROR);
    return false;
}
