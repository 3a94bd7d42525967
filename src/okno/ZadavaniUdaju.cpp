// Typing shares and turnouts, and the choices that make a shown result out of date.

#include "okno/HlavniOkno.h"

#include "okno/MrizkaVysledku.h"
#include "okno/PrevodTextu.h"
#include "platforma/Cisla.h"
#include "volby/Model.h"
#include "volby/Zadavani.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

void TForm1::EditUcastEnter(QLineEdit* Sender) {
    tagBtnCislo_ = Sender == EditProc ? 1 : 2;
    // "OK" stands beside the field that it stores.
    BtnCislo->move(BtnCislo->x(), Sender->y());
}

void TForm1::BtnCisloClick() {
    if (tagBtnCislo_ == 0) return;
    const bool procenta = tagBtnCislo_ == 1;
    QLineEdit* pole = procenta ? EditProc : EditUcast;
    if (pole->text().isEmpty()) return;
    const int kraj = CBNazevKraje->currentIndex();
    const int radek = GridKraj->Row();
    const TUdaj udaj = procenta ? TUdaj::Procenta : TUdaj::Ucast;
    const std::variant<double, TChyba> hodnota =
        pracoviste_.PrectiUdaj(udaj, DoAnsi(pole->text()), kraj, radek - 1, DecimalSeparator);
    if (const TChyba* chyba = std::get_if<TChyba>(&hodnota)) {
        ::Ukaz(zpravy_, Oznameni(*chyba));
        return;
    }
    if (pracoviste_.PrepiseKraje(kraj) && !Zeptej(zpravy_, Oznameni(TOtazka::PrepsatKraje))) return;
    const bool vysledekBylPlatny = pracoviste_.ZadejUdaj(udaj, std::get<double>(hodnota), kraj, radek - 1);

    if (procenta && radek < GridKraj->RowCount() - 1) GridKraj->NastavRow(radek + 1);
    // The field is entered anew with its text selected, so that the next number types over it.
    BtnCislo->setFocus();
    pole->setFocus();
    pole->selectAll();
    if (vysledekBylPlatny || kraj == 0) GridCelkem->Model()->Obnov();
    GridKraj->Model()->Obnov();
}

void TForm1::CBMetodaChange() {
    if (!pracoviste_.Vysledek()) return;
    pracoviste_.ZneplatniVysledek();
    ObnovMrizky();
}

void TForm1::UkazZadanaProcenta() {
    GridKrajSelectCell(GridKraj->Row());
}

void TForm1::GridKrajSelectCell(int ARow) {
    if (ARow <= 0) return;
    const int kraj = CBNazevKraje->currentIndex();
    if (kraj < 0) return;
    EditProc->setText(ZAnsi(FloatToStrF(volby_.Kraje[kraj].Vysledky[ARow - 1].ZadanaProcenta, ffFixed, 5, 2, DecimalSeparator)));
}
