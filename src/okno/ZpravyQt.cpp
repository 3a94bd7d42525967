#include "okno/ZpravyQt.h"

#include <QMessageBox>

namespace {

QMessageBox::Icon Ikona(int priznaky) {
    switch (priznaky & 0xF0) {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONWARNING:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

int TZpravyQt::MessageBox(const std::string& text, const std::string& titulek, int priznaky) {
    const bool otazka = (priznaky & 0x0F) == MB_YESNO;
    QMessageBox box(Ikona(priznaky), QString::fromStdString(titulek), QString::fromStdString(text),
                    otazka ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, okno_);
    // Plain text keeps the blanks that indent a line, as in the about box.
    box.setTextFormat(Qt::PlainText);
    const int odpoved = box.exec();
    if (!otazka) return IDOK;
    return odpoved == QMessageBox::Yes ? IDYES : IDNO;
}
