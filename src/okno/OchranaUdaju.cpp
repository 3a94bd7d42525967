// Entered data are not lost without a question: closing the window, "Nové volby" and opening
// another situation first offer to save what was entered since the last open or save.

#include "okno/HlavniOkno.h"

#include "okno/PrevodTextu.h"
#include "okno/VypocetPostupu.h"
#include "platforma/CestaSouboru.h"
#include "platforma/Zpravy.h"
#include "volby/Chyby.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>

namespace {

const TDialogSouboru DialogUlozitSituaci{QString::fromUtf8("Uložit aktuální situaci"),
                                         QString::fromUtf8("Volební výsledky (*.trk)"), QStringLiteral("trk"),
                                         true, QStringLiteral("situace")};

} // namespace

bool TForm1::Uloz() {
    TDialogSouboru dialog = DialogUlozitSituaci;
    dialog.navrh = NavrhJmena(QString(), NazevSituace(), dialog.pripona);
    const QString soubor = volbaSouboru_->Vyber(dialog);
    if (soubor.isEmpty()) return false;
    PrevezmiNastaveni();
    if (const std::optional<TChyba> chyba = pracoviste_.UlozSituaci(JmenoSouboru(soubor))) {
        ::Ukaz(zpravy_, Oznameni(*chyba));
        return false;
    }
    return true;
}

bool TForm1::SmiZahoditUdaje() {
    if (!pracoviste_.NeulozeneUdaje()) return true;
    const TOznameni otazka = Oznameni(TOtazka::NeulozeneUdaje);
    switch (zpravy_.MessageBox(otazka.Text, otazka.Titulek, otazka.Priznaky)) {
    case IDYES:
        // A save that failed keeps the data, and the command that asked does not go on.
        return Uloz();
    case IDNO:
        return true;
    default:
        return false;
    }
}

void TForm1::closeEvent(QCloseEvent* udalost) {
    if (!SmiZahoditUdaje()) return udalost->ignore();
    // The steps under way go with the window.
    vypocetPostupu_.reset();
    QMainWindow::closeEvent(udalost);
}
