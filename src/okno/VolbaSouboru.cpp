#include "okno/VolbaSouboru.h"

#include "platforma/DatovaSlozka.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

QString TVolbaSouboruQt::Vyber(const TDialogSouboru& dialog) {
    // A data folder that cannot be written (the shipped data of an installed program) is no place
    // for the user's own files.
    const QString slozka = JeZapisovatelna(std::filesystem::current_path())
                               ? QDir::currentPath()
                               : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QFileDialog okno(okno_, dialog.titulek, slozka, dialog.filtr);
    okno.setDefaultSuffix(dialog.pripona);
    okno.setOption(QFileDialog::DontConfirmOverwrite, !dialog.ukladani);
    if (dialog.ukladani) {
        okno.setAcceptMode(QFileDialog::AcceptSave);
        okno.setFileMode(QFileDialog::AnyFile);
    } else {
        okno.setAcceptMode(QFileDialog::AcceptOpen);
        okno.setFileMode(QFileDialog::ExistingFile);
    }
    if (okno.exec() != QDialog::Accepted || okno.selectedFiles().isEmpty()) return {};
    return okno.selectedFiles().first();
}
