#include "okno/DialogPorovnani.h"

#include "okno/PrevodTextu.h"
#include "platforma/Cisla.h"
#include "volby/Model.h"
#include "volby/PorovnaniMetod.h"
#include "volby/ScitaciMetoda.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QColor BarvaZisku(0xd8, 0xef, 0xd3);
const QColor BarvaZtraty(0xf8, 0xd7, 0xd4);
const QColor BarvaMetodyVPlatnosti(0xe8, 0xef, 0xf8);
const QColor BarvaNadpisuIndexu(0xf0, 0xf0, 0xf0);
const QColor BarvaNeproslych(0x9a, 0x9a, 0x9a);

const char* const NazvyIndexu[TDialogPorovnani::PocetIndexu] = {
    "Gallagherův index",
    "Loosemoreův–Hanbyho index",
    "Efektivní počet stran (hlasy)",
    "Efektivní počet stran (mandáty)",
    "Bonus nejsilnější strany (p. b.)",
};

QString DveDesetinna(double hodnota) {
    return ZAnsi(FloatToStrF(hodnota, ffFixed, 5, 2));
}

double HodnotaIndexu(const TIndexyProporcionality& indexy, int i) {
    const double hodnoty[] = {indexy.Gallagher, indexy.LoosemoreHanby, indexy.EnpHlasy, indexy.EnpMandaty,
                              indexy.BonusNejvetsi};
    return hodnoty[i];
}

// A method's name in the column header, its note in brackets on a second line.
QString NadpisMetody(int metoda) {
    return QString::fromUtf8(NazvyMetod[metoda]).replace(QStringLiteral(" ("), QStringLiteral("\n("));
}

QTableWidgetItem* Bunka(const QString& text, Qt::Alignment zarovnani = Qt::AlignRight | Qt::AlignVCenter) {
    auto* bunka = new QTableWidgetItem(text);
    bunka->setTextAlignment(zarovnani);
    bunka->setFlags(Qt::ItemIsEnabled);
    return bunka;
}

QString RozdilOprotiMetode(int rozdil, int metodaVPlatnosti) {
    return QString::fromUtf8("%1%2 oproti metodě %3")
        .arg(rozdil > 0 ? "+" : "")
        .arg(rozdil)
        .arg(QString::fromUtf8(NazvyMetod[metodaVPlatnosti]));
}

} // namespace

int TDialogPorovnani::RadekIndexu(int index) {
    return PocetStran + 1 + index;
}

TDialogPorovnani::TDialogPorovnani(const std::vector<TVysledekMetody>& vysledky, int metodaVPlatnosti,
                                   QWidget* rodic)
    : QDialog(rodic), tabulka_(new QTableWidget(RadekIndexu(PocetIndexu), PocetMetod + 1, this)) {
    setWindowTitle(QString::fromUtf8("Porovnání metod"));
    const bool srovnat =
        metodaVPlatnosti >= 0 && metodaVPlatnosti < PocetMetod && vysledky[metodaVPlatnosti].Spocteno;
    const TVysledekMetody* vzor = srovnat ? &vysledky[metodaVPlatnosti] : nullptr;

    QStringList nadpisy{QString::fromUtf8("% hlasů")};
    for (int m = 0; m < PocetMetod; ++m)
        nadpisy << NadpisMetody(m);
    tabulka_->setHorizontalHeaderLabels(nadpisy);
    QStringList radky;
    for (int j = 0; j < PocetStran; ++j) {
        radky << ZAnsi(Strany[j].Zkratka);
        auto* procenta = Bunka(DveDesetinna(Kraje[0]->Vysledky[j].Procenta));
        procenta->setToolTip(ZAnsi(Strany[j].Nazev));
        tabulka_->setItem(j, 0, procenta);
    }
    radky << QString();
    for (const char* nazev : NazvyIndexu)
        radky << QString::fromUtf8(nazev);
    tabulka_->setVerticalHeaderLabels(radky);

    auto* nadpisIndexu = Bunka(QString::fromUtf8("Indexy proporcionality"), Qt::AlignLeft | Qt::AlignVCenter);
    QFont tucne = nadpisIndexu->font();
    tucne.setBold(true);
    nadpisIndexu->setFont(tucne);
    nadpisIndexu->setBackground(BarvaNadpisuIndexu);
    tabulka_->setItem(PocetStran, 0, nadpisIndexu);
    tabulka_->setSpan(PocetStran, 0, 1, PocetMetod + 1);

    for (int m = 0; m < PocetMetod; ++m) {
        const TVysledekMetody& v = vysledky[m];
        const int sloupec = SloupecMetody(m);
        for (int j = 0; j < PocetStran; ++j) {
            auto* bunka = Bunka(v.Spocteno ? QString::number(v.Mandaty[j]) : QString::fromUtf8("–"));
            if (m == metodaVPlatnosti) bunka->setBackground(BarvaMetodyVPlatnosti);
            if (!v.Spocteno || !v.Prosla[j]) bunka->setForeground(BarvaNeproslych);
            if (v.Spocteno && vzor && v.Mandaty[j] != vzor->Mandaty[j]) {
                const int rozdil = v.Mandaty[j] - vzor->Mandaty[j];
                bunka->setBackground(rozdil > 0 ? BarvaZisku : BarvaZtraty);
                bunka->setFont(tucne);
                bunka->setToolTip(RozdilOprotiMetode(rozdil, metodaVPlatnosti));
            }
            tabulka_->setItem(j, sloupec, bunka);
        }
        if (v.Spocteno) {
            for (int i = 0; i < PocetIndexu; ++i)
                tabulka_->setItem(RadekIndexu(i), sloupec, Bunka(DveDesetinna(HodnotaIndexu(v.Indexy, i))));
        } else {
            // A method that refused says why in place of its indices.
            auto* zprava = Bunka(QString::fromStdString(v.Zprava), Qt::AlignLeft | Qt::AlignTop);
            zprava->setToolTip(zprava->text());
            tabulka_->setItem(RadekIndexu(0), sloupec, zprava);
            tabulka_->setSpan(RadekIndexu(0), sloupec, PocetIndexu, 1);
        }
    }
    if (srovnat) {
        QTableWidgetItem* nadpis = tabulka_->horizontalHeaderItem(SloupecMetody(metodaVPlatnosti));
        QFont pismo = nadpis->font();
        pismo.setBold(true);
        nadpis->setFont(pismo);
    }

    tabulka_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabulka_->setSelectionMode(QAbstractItemView::NoSelection);
    tabulka_->setWordWrap(true);
    tabulka_->setFocusPolicy(Qt::NoFocus);
    tabulka_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tabulka_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    tabulka_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    const int sirkaSloupce =
        std::max(fontMetrics().horizontalAdvance(QStringLiteral("Sainte-Laguë")) + 16, 72);
    tabulka_->horizontalHeader()->setDefaultSectionSize(sirkaSloupce);
    tabulka_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);

    auto* popis = new QLabel(
        srovnat
            ? QString::fromUtf8("Mandáty v celé republice, jak by je z týchž hlasů rozdělila každá metoda. "
                                "Zeleně a červeně jsou strany, které by získaly víc nebo méně mandátů "
                                "než podle metody %1; šedě strany, které neprošly klauzulí.")
                  .arg(QString::fromUtf8(NazvyMetod[metodaVPlatnosti]))
            : QString::fromUtf8("Mandáty v celé republice, jak by je z týchž hlasů rozdělila každá "
                                "metoda; šedě strany, které neprošly klauzulí."));
    popis->setWordWrap(true);
    auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->addWidget(popis);
    rozvrh->addWidget(tabulka_);
    rozvrh->addWidget(tlacitka);

    // As large as the table, within the screen's reach: a long party list scrolls.
    const int sirka = tabulka_->verticalHeader()->sizeHint().width() + (PocetMetod + 1) * sirkaSloupce +
                      tabulka_->verticalScrollBar()->sizeHint().width() + 2 * tabulka_->frameWidth();
    const int vyska = tabulka_->horizontalHeader()->sizeHint().height() +
                      tabulka_->rowCount() * tabulka_->verticalHeader()->defaultSectionSize() +
                      2 * tabulka_->frameWidth();
    tabulka_->setMinimumSize(sirka, std::min(vyska, 520));
    popis->setMaximumWidth(sirka);
}
