/*
 * Builds a read-only comparison of how the methods split the same votes: an upper table of seats
 * per party and a lower one of proportionality indices, with a column per method in both. The
 * constructor does all the work: it fills the cells from results handed over ready, measures gains
 * and losses against the method in force, and then derives widths and heights from the headers and
 * contents. `vysledky` is indexed by method number and needs an entry for each method, a refused
 * one included. No reference to the arguments is kept.
 */
#include "okno/DialogPorovnani.h"

#include "okno/PrevodTextu.h"
#include "okno/RozvrhDialogu.h"
#include "platforma/Cisla.h"
#include "volby/Model.h"
#include "volby/PorovnaniMetod.h"
#include "volby/ScitaciMetoda.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QColor BarvaZisku(0xd8, 0xef, 0xd3);
const QColor BarvaZtraty(0xf8, 0xd7, 0xd4);
const QColor BarvaMetodyVPlatnosti(0xe8, 0xef, 0xf8);
const QColor BarvaNeproslych(0x9a, 0x9a, 0x9a);

// In the same order as the values in HodnotaIndexu: a row's name and its number meet only through
// their index, so the two lists must change together.
const char* const NazvyIndexu[TDialogPorovnani::PocetIndexu] = {
    "Gallagherův index",
    "Loosemoreův–Hanbyho index",
    "Efektivní počet stran (hlasy)",
    "Efektivní počet stran (mandáty)",
    "Bonus nejsilnější strany (p. b.)",
};

QString DveDesetinna(double hodnota, char oddelovac) {
    return ZAnsi(FloatToStrF(hodnota, ffFixed, 5, 2, oddelovac));
}

double HodnotaIndexu(const TIndexyProporcionality& indexy, int i) {
    const double hodnoty[] = {indexy.Gallagher, indexy.LoosemoreHanby, indexy.EnpHlasy, indexy.EnpMandaty,
                              indexy.BonusNejvetsi};
    return hodnoty[i];
}

// There is no range check here: callers pass a loop index or a method already checked through
// `srovnat` or `vzor`.
QString NazevMetody(int metoda) {
    return QString::fromUtf8(Metody[metoda].Nazev);
}

QTableWidgetItem* Bunka(const QString& text, Qt::Alignment zarovnani = Qt::AlignRight | Qt::AlignVCenter) {
    auto* bunka = new QTableWidgetItem(text);
    bunka->setTextAlignment(zarovnani);
    // Enabled only, so the cell can be neither selected nor edited; without this flag its text
    // would be drawn as disabled.
    bunka->setFlags(Qt::ItemIsEnabled);
    return bunka;
}

// A read-only table with a column per method after the first one, its rows named in `radky`.
QTableWidget* Tabulka(const QString& prvniSloupec, const QStringList& radky, int vyskaRadku, QWidget* rodic) {
    auto* tabulka = new QTableWidget(static_cast<int>(radky.size()), PocetMetod + 1, rodic);
    QStringList nadpisy{prvniSloupec};
    // The note in brackets goes to a second line, so that the columns stay narrow.
    for (int m = 0; m < PocetMetod; ++m)
        nadpisy << NazevMetody(m).replace(QStringLiteral(" ("), QStringLiteral("\n("));
    tabulka->setHorizontalHeaderLabels(nadpisy);
    tabulka->setVerticalHeaderLabels(radky);
    tabulka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabulka->setSelectionMode(QAbstractItemView::NoSelection);
    // Nothing to choose, but the arrows and Page Down reach the rows below those in sight.
    JednaZastavka(tabulka);
    tabulka->setWordWrap(true);
    tabulka->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Shown even when there is nothing to scroll, so that it takes the same width in both tables
    // and their columns stay aligned.
    tabulka->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    tabulka->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tabulka->verticalHeader()->setDefaultSectionSize(vyskaRadku);
    tabulka->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    tabulka->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tabulka->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    return tabulka;
}

// The height at which no row needs scrolling. It relies on the rows being fixed at the default
// size: a header of 34, five rows of 22 and a frame of 1 give 34 + 110 + 2 = 146.
int VyskaObsahu(const QTableWidget* tabulka) {
    return tabulka->horizontalHeader()->sizeHint().height() +
           tabulka->rowCount() * tabulka->verticalHeader()->defaultSectionSize() + 2 * tabulka->frameWidth();
}

} // namespace

TDialogPorovnani::TDialogPorovnani(const TVolby& volby, const std::vector<TVysledekMetody>& vysledky,
                                   int metodaVPlatnosti, char oddelovac, QWidget* rodic)
    : QDialog(rodic) {
    setWindowTitle(QString::fromUtf8("Porovnání metod"));
    // The range is tested before the results are indexed, so a number outside the methods just
    // turns the comparison off. A method in force that refused does the same, as it has no seats
    // to compare with; `vzor` is then null.
    const bool srovnat =
        metodaVPlatnosti >= 0 && metodaVPlatnosti < PocetMetod && vysledky[metodaVPlatnosti].Spocteno;
    const TVysledekMetody* vzor = srovnat ? &vysledky[metodaVPlatnosti] : nullptr;
    const int vyskaRadku = fontMetrics().height() + 6;

    QStringList strany, indexy;
    for (int j = 0; j < volby.PocetStran; ++j)
        strany << ZAnsi(volby.Strany[j].Zkratka);
    for (const char* nazev : NazvyIndexu)
        indexy << QString::fromUtf8(nazev);
    mandaty_ = Tabulka(QString::fromUtf8("% hlasů"), strany, vyskaRadku, this);
    indexy_ = Tabulka(QString(), indexy, vyskaRadku, this);
    // The indices have no vote share; their names take its place.
    indexy_->setColumnHidden(0, true);
    QFont tucne = font();
    tucne.setBold(true);

    for (int j = 0; j < volby.PocetStran; ++j) {
        auto* procenta = Bunka(DveDesetinna(volby.Kraje[0].Vysledky[j].Procenta, oddelovac));
        procenta->setToolTip(ZAnsi(volby.Strany[j].Nazev));
        mandaty_->setItem(j, 0, procenta);
    }
    for (int m = 0; m < PocetMetod; ++m) {
        const TVysledekMetody& v = vysledky[m];
        const int sloupec = SloupecMetody(m);
        for (int j = 0; j < volby.PocetStran; ++j) {
            auto* bunka = Bunka(v.Spocteno ? QString::number(v.Mandaty[j]) : QString::fromUtf8("–"));
            if (m == metodaVPlatnosti) bunka->setBackground(BarvaMetodyVPlatnosti);
            // The test of Spocteno comes first, so the party flags of a refused method are not
            // read; its dashes are grey throughout.
            if (!v.Spocteno || !v.Prosla[j]) bunka->setForeground(BarvaNeproslych);
            // The gain or loss colour replaces the background set above, while the grey of a party
            // below the threshold stays. With 12 seats against 10 the cell turns green and its tip
            // starts with "+2"; with 8 it turns red and "-2" brings its own sign. The method in
            // force never differs from itself and keeps its blue.
            if (v.Spocteno && vzor && v.Mandaty[j] != vzor->Mandaty[j]) {
                const int rozdil = v.Mandaty[j] - vzor->Mandaty[j];
                bunka->setBackground(rozdil > 0 ? BarvaZisku : BarvaZtraty);
                bunka->setFont(tucne);
                bunka->setToolTip(QString::fromUtf8("%1%2 oproti metodě %3")
                                      .arg(rozdil > 0 ? "+" : "")
                                      .arg(rozdil)
                                      .arg(NazevMetody(metodaVPlatnosti)));
            }
            mandaty_->setItem(j, sloupec, bunka);
        }
        if (v.Spocteno) {
            for (int i = 0; i < PocetIndexu; ++i)
                indexy_->setItem(i, sloupec, Bunka(DveDesetinna(HodnotaIndexu(v.Indexy, i), oddelovac)));
        } else {
            // A method that refused says why in place of its indices.
            auto* zprava = Bunka(QString::fromStdString(v.Zprava), Qt::AlignLeft | Qt::AlignTop);
            zprava->setToolTip(zprava->text());
            // The message sits in the top row and spans the rows of the indices, which gives it
            // room to wrap. The tip repeats it in case the narrow column cuts it off.
            indexy_->setItem(0, sloupec, zprava);
            indexy_->setSpan(0, sloupec, PocetIndexu, 1);
        }
    }
    if (srovnat) {
        const int sloupec = SloupecMetody(metodaVPlatnosti);
        for (QTableWidget* tabulka : {mandaty_, indexy_})
            tabulka->horizontalHeaderItem(sloupec)->setFont(tucne);
        // `srovnat` guarantees that this method was computed, so each row has its item. In a
        // refused method's column only the top row has one, and item() would return null for the
        // rest.
        for (int i = 0; i < PocetIndexu; ++i)
            indexy_->item(i, sloupec)->setBackground(BarvaMetodyVPlatnosti);
    }

    // The methods' columns of both tables stand one below the other: the methods as wide as their
    // longest word, the names of the indices as wide as the party names with the shares.
    const int sirkaSloupce =
        std::max(fontMetrics().horizontalAdvance(QStringLiteral("Sainte-Laguë")) + 16, 72);
    // The lower table hides its first column, so its row names may also use that width. With
    // columns of 72, party names needing 60 and index names needing 200, this is max(60, 128) =
    // 128; the methods then start at 128 + 72 = 200 in the upper table and at 200 in the lower
    // one.
    const int sirkaNazvu = std::max(mandaty_->verticalHeader()->sizeHint().width(),
                                    indexy_->verticalHeader()->sizeHint().width() - sirkaSloupce);
    // One column more than there are methods, for the shares above and for the widened names
    // below. The horizontal scroll bar is off, so a narrower table would hide its last methods.
    const int sirka = sirkaNazvu + (PocetMetod + 1) * sirkaSloupce +
                      mandaty_->verticalScrollBar()->sizeHint().width() + 2 * mandaty_->frameWidth();
    for (QTableWidget* tabulka : {mandaty_, indexy_}) {
        tabulka->verticalHeader()->setFixedWidth(tabulka == indexy_ ? sirkaNazvu + sirkaSloupce : sirkaNazvu);
        tabulka->horizontalHeader()->setDefaultSectionSize(sirkaSloupce);
        tabulka->setMinimumWidth(sirka);
    }
    indexy_->setFixedHeight(VyskaObsahu(indexy_));
    // The table may shrink to eight row heights, header included, and then scrolls; a short list
    // asks for no more than its contents. The maximum keeps empty space from opening under the
    // last party.
    mandaty_->setMinimumHeight(std::min(VyskaObsahu(mandaty_), 8 * vyskaRadku));
    mandaty_->setMaximumHeight(VyskaObsahu(mandaty_));

    // The method's name stays on one line: "d´Hondt" would otherwise break after its "d".
    auto* popis = new QLabel(
        srovnat
            ? QString::fromUtf8("Mandáty v celé republice, jak by je z týchž hlasů rozdělila každá metoda. "
                                "Zeleně strany, které by získaly víc mandátů, a červeně ty, které by "
                                "získaly méně než podle metody <span style=\"white-space:nowrap\">%1</span>; "
                                "šedě strany, které neprošly klauzulí.")
                  .arg(NazevMetody(metodaVPlatnosti).toHtmlEscaped())
            : QString::fromUtf8("Mandáty v celé republice, jak by je z týchž hlasů rozdělila každá "
                                "metoda; šedě strany, které neprošly klauzulí."));
    popis->setTextFormat(Qt::RichText);
    popis->setWordWrap(true);
    // Without a limit the long text could widen the dialog beyond the tables.
    popis->setMaximumWidth(sirka);
    auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Close);
    tlacitka->button(QDialogButtonBox::Close)->setText(QString::fromUtf8("&Zavřít"));
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Each table's heading carries its access key; a heading in rich text could not.
    const auto nadpis = [&](const char* text, QTableWidget* tabulka) {
        auto* popisek = new QLabel(QString::fromUtf8(text), this);
        popisek->setFont(tucne);
        // The buddy makes the letter after "&" move the focus to the table.
        popisek->setBuddy(tabulka);
        return popisek;
    };
    auto* radekIndexu = new QHBoxLayout;
    radekIndexu->addWidget(nadpis("&Indexy proporcionality", indexy_));
    radekIndexu->addWidget(
        new QLabel(QString::fromUtf8("(podíly mandátů proti podílům hlasů celé republiky)"), this), 1);
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->addWidget(popis);
    rozvrh->addWidget(nadpis("&Mandáty podle metod", mandaty_));
    rozvrh->addWidget(mandaty_, 1);
    rozvrh->addSpacing(vyskaRadku / 2);
    rozvrh->addLayout(radekIndexu);
    rozvrh->addWidget(indexy_);
    // Takes the height left over once the seat table has reached its maximum.
    rozvrh->addStretch();
    rozvrh->addWidget(tlacitka);

    // Every party in sight where the screen allows; a long list scrolls.
    const int navic = std::max(VyskaObsahu(mandaty_) - mandaty_->minimumHeight(), 0);
    // `navic` is the gap between the table's minimum and its full height: with 20 parties, rows of
    // 22, a header of 34 and a frame of 1 it is 476 - 176 = 300.
    VejdiSeNaObrazovku(this, QSize(sizeHint().width(), sizeHint().height() + navic));
}
