/*
 * Turns a word of flags into a modal QMessageBox and the button pressed back into an ID code; the
 * upper four bits of the low byte choose the icon, the lower four the buttons.
 */
#include "okno/ZpravyQt.h"

#include <QMessageBox>

namespace {

QMessageBox::Icon Ikona(int priznaky) {
    // The icon bits are compared as one value, so a combination without a case gives a box with no
    // icon.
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
    const int tlacitka = priznaky & 0x0F;
    QMessageBox box(Ikona(priznaky), QString::fromStdString(titulek), QString::fromStdString(text),
                    tlacitka == MB_YESNO ? QMessageBox::Yes | QMessageBox::No
                    : tlacitka == MB_SAVEDISCARDCANCEL
                        ? QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel
                        : QMessageBox::Ok,
                    okno_);
    if (tlacitka == MB_SAVEDISCARDCANCEL) box.setDefaultButton(QMessageBox::Save);
    // Plain text keeps the blanks that indent a line, as in the about box.
    box.setTextFormat(Qt::PlainText);
    // Save answers as Yes does and Discard as No does, so both sets of buttons share their codes.
    switch (box.exec()) {
    case QMessageBox::Yes:
    case QMessageBox::Save:
        return IDYES;
    case QMessageBox::No:
    case QMessageBox::Discard:
        return IDNO;
    case QMessageBox::Cancel:
        return IDCANCEL;
    // OK has no case of its own: a box with only that button ends here and gives IDOK.
    default:
        // Escape or the window's close button on a question: the harmless answer.
        return tlacitka == MB_SAVEDISCARDCANCEL ? IDCANCEL : tlacitka == MB_YESNO ? IDNO : IDOK;
    }
}
