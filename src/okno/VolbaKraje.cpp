// The record shown, the division and its map: choosing them and loading their files.

#include "okno/HlavniOkno.h"

#include "okno/BarvaPixelu.h"
#include "okno/MapaObrazek.h"
#include "okno/MrizkaVysledku.h"
#include "okno/PrevodTextu.h"
#include "platforma/CestaSouboru.h"
#include "platforma/Cisla.h"
#include "platforma/Zpravy.h"
#include "volby/MapaKraju.h"
#include "volby/Model.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

#include <vector>

namespace {

// Formats whose pixels keep the exact colours they were painted with; in the others (JPEG) the
// colours of a region drift, and a click could find the wrong one.
bool ZachovavaBarvy(const QByteArray& format) {
    static const QByteArrayList bezztratove = {"bmp", "png", "gif", "pbm", "pgm",
                                               "ppm", "xbm", "xpm", "ico", "cur"};
    return bezztratove.contains(format.toLower());
}

} // namespace

bool TForm1::NactiStrany(const TJmenoSouboru& soubor) {
    THlaseni hlaseni;
    const bool nacteno = pracoviste_.NactiStrany(soubor, hlaseni);
    Ukaz(hlaseni);
    if (nacteno) SrovnejRadkyMrizek();
    return nacteno;
}

void TForm1::SrovnejRadkyMrizek() {
    // A failed load leaves no parties and the grids as they were.
    if (volby_.PocetStran == 0) return;
    GridKraj->NastavRowCount(volby_.PocetStran + 1);
    GridCelkem->NastavRowCount(volby_.PocetStran + 1);
}

void TForm1::ZobrazNacteneUdaje() {
    SrovnejRadkyMrizek();
    CBRozdeleni->clear();
    for (const AnsiString& nazev : pracoviste_.NazvyRozdeleni())
        CBRozdeleni->addItem(ZAnsi(nazev));
    ZobrazRozdeleni();
}

void TForm1::ZobrazRozdeleni() {
    const int i = pracoviste_.RozdeleniVPlatnosti();
    CBRozdeleni->setCurrentIndex(i);
    if (i < 0) return;
    NactiMapu(i);
    CBNazevKraje->clear();
    CBNazevKraje->addItem(QStringLiteral("... Editace republiky ..."));
    for (int k = 1; k < volby_.PocetKraju; ++k)
        CBNazevKraje->addItem(ZAnsi(volby_.Kraje[k].Nazev));
    CBNazevKraje->setCurrentIndex(0);
    CBNazevKrajeChange();
    GridCelkem->Model()->Obnov();
    UkazNastaveni();
}

void TForm1::NactiMapu(int index) {
    const AnsiString& soubor = volby_.MapyRozdeleni[index];
    QImage obrazek;
    QByteArray format;
    if (soubor.IsEmpty()) {
        // The Czech outline of the placeholder would be untrue of a division that has no map at all.
        Mapa->ZobrazOznameni(QString::fromUtf8("Rozdělení „%1“ nemá mapu.\nKraj vyber v seznamu vpravo.")
                                 .arg(ZAnsi(pracoviste_.NazvyRozdeleni()[index])));
        MapaAktivni = false;
    } else if (NactiObrazekMapy(CestaSouboru(soubor), obrazek, format)) {
        Mapa->Zobraz(obrazek, ZachovavaBarvy(format));
        MapaAktivni = true;
    } else {
        Mapa->Zobraz(QImage(QStringLiteral(":/MapaCR.bmp")), false);
        MapaAktivni = false;
    }
}

void TForm1::CBNazevKrajeChange() {
    const int i = CBNazevKraje->currentIndex();
    if (i < 0) return;
    GridKraj->NastavTag(i);
    BtnVlevo->setEnabled(i > 0);
    BtnVpravo->setEnabled(i < volby_.PocetKraju - 1);
    GridKraj->Model()->Obnov();
    EditUcast->setText(ZAnsi(FloatToStrF(volby_.Kraje[i].Ucast, ffFixed, 5, 2, DecimalSeparator)));
}

void TForm1::BtnVlevoClick() {
    CBNazevKraje->setCurrentIndex(CBNazevKraje->currentIndex() - 1);
    CBNazevKrajeChange();
}

void TForm1::BtnVpravoClick() {
    CBNazevKraje->setCurrentIndex(CBNazevKraje->currentIndex() + 1);
    CBNazevKrajeChange();
}

void TForm1::CBRozdeleniChange() {
    if (pracoviste_.ZmenaRozdeleniZtratiUdaje() &&
        zpravy_.MessageBox(
            "Změnou rozdělení krajů se ztratí všechna tebou vložená data.\n\nPřesto chceš "
            "pokračovat?",
            "Jseš si fakt jistý?", MB_ICONQUESTION | MB_YESNO) == IDNO) {
        CBRozdeleni->setCurrentIndex(pracoviste_.RozdeleniVPlatnosti());
        return;
    }
    ZmenRozdeleni(CBRozdeleni->currentIndex());
}

bool TForm1::ZmenRozdeleni(int j) {
    THlaseni hlaseni;
    PrevezmiNastaveni();
    const bool zmeneno = pracoviste_.ZmenRozdeleni(j, hlaseni);
    // The loader says why it failed; the user can still save what is there.
    Ukaz(hlaseni);
    if (!zmeneno) {
        CBRozdeleni->setCurrentIndex(pracoviste_.RozdeleniVPlatnosti());
        return false;
    }
    // The data entered or opened went with the division.
    ZobrazRozdeleni();
    UkazZadanaProcenta();
    return true;
}

void TForm1::MapaMouseUp(int X, int Y) {
    // A button released after a drag can lie outside the picture.
    if (!MapaAktivni || !Mapa->Klikaci() || !Mapa->Obrazek().valid(X, Y)) return;
    const int kraj = KrajPodleBarvy(volby_, BarvaPixelu(Mapa->Obrazek(), X, Y));
    if (kraj == 0) return;
    CBNazevKraje->setCurrentIndex(kraj);
    CBNazevKrajeChange();
}
