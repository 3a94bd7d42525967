#include "okno/VolbaSouboru.h"

#include <QDir>
#include <QFileDialog>

QString TVolbaSouboruQt::Vyber(const TDialogSouboru& dialog) {
    QFileDialog okno(okno_, dialog.titulek, QDir::currentPath(), dialog.filtr);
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
