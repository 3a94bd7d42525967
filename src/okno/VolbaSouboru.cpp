/*
 * Suggests names for saved files and runs Qt's open and save dialogs. Vyber takes the starting
 * folder from the settings, falls back when that folder is gone, runs the dialog and stores the
 * folder of the accepted file for the next call. The extension of a saved name is settled in two
 * steps: the dialog adds its default suffix, then JmenoPodleFiltru checks the result against the
 * filters.
 */
#include "okno/VolbaSouboru.h"

#include "platforma/DatovaSlozka.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

namespace {

// The extensions a filter "Text (*.a *.b)" names, without their dots.
QStringList PriponyFiltru(const QString& filtr) {
    QStringList pripony;
    // The capture runs up to a blank or the closing bracket and needs at least one character, so
    // an empty extension is never listed.
    static const QRegularExpression maska(QStringLiteral("\\*\\.([^ )]+)"));
    for (auto it = maska.globalMatch(filtr); it.hasNext();)
        pripony << it.next().captured(1);
    return pripony;
}

QString KlicSlozky(const QString& druh) {
    return QStringLiteral("slozky/") + druh;
}

} // namespace

QString NavrhJmena(const QString& co, const QString& nazev, const QString& pripona) {
    const QString jmeno = co.isEmpty() || nazev.isEmpty() ? co + nazev : co + '-' + nazev;
    return jmeno.isEmpty() ? QString() : jmeno + '.' + pripona;
}

QString JmenoPodleFiltru(const QString& soubor, const QString& filtry, const QString& vybrany) {
    // suffix() is the part after the last dot: volby.2025 has the suffix 2025, and if no filter
    // names it, a chosen filter that starts with *.csv gives volby.2025.csv.
    const QString pripona = QFileInfo(soubor).suffix();
    for (const QString& filtr : filtry.split(QStringLiteral(";;")))
        if (PriponyFiltru(filtr).contains(pripona, Qt::CaseInsensitive)) return soubor;
    const QStringList vybrane = PriponyFiltru(vybrany);
    return vybrane.isEmpty() ? soubor : soubor + '.' + vybrane.first();
}

QString TVolbaSouboruQt::Vyber(const TDialogSouboru& dialog) {
    QSettings nastaveni(QStringLiteral("tarnik"), QStringLiteral("tarnik"));
    // A kind not stored yet reads as an empty path, which is no folder, so it takes the same
    // fallback as a folder since deleted.
    QString slozka = nastaveni.value(KlicSlozky(dialog.druh)).toString();
    // A data folder that cannot be written (the shipped data of an installed program) is no place
    // for the user's own files.
    if (dialog.druh.isEmpty() || !QFileInfo(slozka).isDir())
        slozka = JeZapisovatelna(std::filesystem::current_path())
                     ? QDir::currentPath()
                     : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QFileDialog okno(okno_, dialog.titulek, slozka, dialog.filtr);
    okno.setDefaultSuffix(dialog.pripona);
    okno.setOption(QFileDialog::DontConfirmOverwrite, !dialog.ukladani);
    if (dialog.ukladani) {
        okno.setAcceptMode(QFileDialog::AcceptSave);
        okno.setFileMode(QFileDialog::AnyFile);
        if (!dialog.navrh.isEmpty()) okno.selectFile(dialog.navrh);
        // A name typed without an extension gets the one of the filter chosen, not the default.
        QObject::connect(&okno, &QFileDialog::filterSelected, &okno, [&okno](const QString& filtr) {
            const QStringList pripony = PriponyFiltru(filtr);
            if (!pripony.isEmpty()) okno.setDefaultSuffix(pripony.first());
        });
    } else {
        okno.setAcceptMode(QFileDialog::AcceptOpen);
        okno.setFileMode(QFileDialog::ExistingFile);
    }
    if (okno.exec() != QDialog::Accepted || okno.selectedFiles().isEmpty()) return {};
    QString soubor = okno.selectedFiles().first();
    if (dialog.ukladani) soubor = JmenoPodleFiltru(soubor, dialog.filtr, okno.selectedNameFilter());
    // Reached only after an accepted choice, so a cancelled dialog leaves the remembered folder as
    // it was.
    if (!dialog.druh.isEmpty()) nastaveni.setValue(KlicSlozky(dialog.druh), QFileInfo(soubor).absolutePath());
    return soubor;
}
