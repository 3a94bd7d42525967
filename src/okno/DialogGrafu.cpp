/*
 * Shows how the seats in Kraje[0] are split and saves the same chart as a picture. The constructor
 * settles colours that tell the parties with seats apart, hands the chart its own list of
 * abbreviations, colours and seats, and does not keep the election. It does keep references to the
 * file chooser and to the messages, so both must outlive the dialog.
 */
#include "okno/DialogGrafu.h"

#include "okno/GrafParlamentu.h"
#include "okno/PrevodTextu.h"
#include "okno/SpolecneGrafu.h"
#include "okno/VolbaSouboru.h"
#include "volby/Model.h"
#include "volby/PaletaStran.h"

#include <QDialogButtonBox>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const TDialogSouboru DialogObrazku{QString::fromUtf8("Uložit graf parlamentu"),
                                   QString::fromUtf8("Obrázek PNG (*.png);;Obrázek SVG (*.svg)"),
                                   QStringLiteral("png"), true, QStringLiteral("obrazek")};

} // namespace

TDialogGrafu::TDialogGrafu(const TVolby& volby, const QString& titulek, TVolbaSouboru& volbaSouboru,
                           TZpravy& zpravy, const QString& nazevSituace, QWidget* rodic)
    : QDialog(rodic), graf_(new TGrafParlamentu(this)), volbaSouboru_(volbaSouboru), zpravy_(zpravy),
      nazevSituace_(nazevSituace) {
    setWindowTitle(QString::fromUtf8("Graf parlamentu"));
    // The parties with seats get colours that tell them apart, their own ones where they can.
    std::vector<int> sMandaty;
    std::vector<std::int32_t> barvy;
    std::vector<bool> dane;
    std::vector<int> mandaty;
    for (int j = 0; j < volby.PocetStran; ++j)
        if (volby.Kraje[0].Vysledky[j].Mandaty > 0) {
            sMandaty.push_back(j);
            barvy.push_back(volby.Strany[j].Barva);
            // A colour equal to the palette's for the party's place is taken for the palette's.
            dane.push_back(volby.Strany[j].Barva != BarvaZPalety(j));
            mandaty.push_back(volby.Kraje[0].Vysledky[j].Mandaty);
        }
    // The three lists run in step, one entry per party with seats, and the result is read back in
    // the same order.
    barvy = RozlisitelneBarvy(barvy, dane, mandaty);
    std::vector<TStranaGrafu> strany;
    for (int j = 0; j < volby.PocetStran; ++j)
        strany.push_back({ZAnsi(volby.Strany[j].Zkratka), BarvaStrany(volby.Strany[j].Barva),
                          volby.Kraje[0].Vysledky[j].Mandaty});
    // Here i counts only parties with seats, so sMandaty leads back to the party: with seats for
    // parties 0 and 2, barvy[1] goes to strany[2]. The others keep their own colour.
    for (std::size_t i = 0; i < sMandaty.size(); ++i)
        strany[sMandaty[i]].Barva = BarvaStrany(barvy[i]);
    graf_->NastavStrany(std::move(strany), titulek);

    auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Close);
    // The action role neither accepts nor rejects, so the dialog stays open after saving.
    QPushButton* ulozit =
        tlacitka->addButton(QString::fromUtf8("Uložit obrázek..."), QDialogButtonBox::ActionRole);
    connect(ulozit, &QPushButton::clicked, this, &TDialogGrafu::UlozitObrazekClick);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->addWidget(graf_, 1);
    rozvrh->addWidget(tlacitka);
}

void TDialogGrafu::UlozitObrazekClick() {
    // A copy, since the suggested name depends on this dialog's situation and the constant is
    // shared.
    TDialogSouboru dialog = DialogObrazku;
    dialog.navrh = NavrhJmena(QStringLiteral("parlament"), nazevSituace_, dialog.pripona);
    const QString soubor = volbaSouboru_.Vyber(dialog);
    if (soubor.isEmpty()) return;
    // The chart paints itself again through the painter it is given; the widget's pixels are not
    // copied.
    UlozObrazek(zpravy_, soubor, graf_->size(), windowTitle(),
                [this](QPainter& p, const QRectF& plocha) { graf_->Kresli(p, plocha); });
}
