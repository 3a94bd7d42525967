/*
 * Answers a table view's questions about text, alignment, colour and spacing from the election and
 * its result at the moment of asking, so no cell text is stored here. Whether a result exists
 * decides between entered and computed values. Only the mark flag is cached, by Obnov, which
 * therefore has to run after the result or the tag changes; it also tells the view to ask again.
 * The view's header and cell delegate fetch pixel offsets and mark information through the extra
 * roles.
 */
#include "okno/ModelMrizky.h"

#include "okno/PrevodTextu.h"
#include "platforma/Cisla.h"
#include "volby/Pracoviste.h"
#include "volby/Model.h"

#include <QColor>

namespace {

struct TSloupec {
    const char* nadpis;
    int odsazeniNadpisu;
    int okraj; // from the left edge in column 0, from the right edge elsewhere
};

// Indexed by column number: a region's grid uses the first three entries, and a model with more
// than four columns would read past the end.
const TSloupec Sloupce[] = {{"Strana", 13, 2}, {"%", 15, 2}, {"Mandátů", 5, 4}, {"% mand.", 3, 4}};

} // namespace

QString TModelMrizky::VysvetleniLosu(const TLosovanyMandat& los) {
    return QString::fromUtf8(los.Vracen ? "Mandát odebrán losem mezi %1 stranami."
                                        : "Mandát přidělen losem mezi %1 stranami.")
        .arg(los.Kandidatu);
}

QString TModelMrizky::Procenta(double hodnota) const {
    return ZAnsi(FloatToStrF(hodnota, ffFixed, 5, 2, oddelovac_));
}

TModelMrizky::TModelMrizky(int sloupcu, QObject* rodic) : QAbstractTableModel(rodic), sloupcu_(sloupcu) {}

// The reset drops the view's current cell, which TMrizkaVysledku::NastavRowCount then sets again.
void TModelMrizky::NastavPocetRadku(int radku) {
    beginResetModel();
    radku_ = radku;
    endResetModel();
}

void TModelMrizky::Obnov() {
    znackaVeSloupci_ = false;
    if (const TVysledek* vysledek = pracoviste_ ? pracoviste_->Vysledek() : nullptr)
        for (int j = 0; j < vysledek->PocetStran && !znackaVeSloupci_; ++j)
            znackaVeSloupci_ = LosMandatu(*vysledek, tag_, j) != nullptr;
    // With no party rows there is no valid index to announce.
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, sloupcu_ - 1));
}

// `radku_` includes the header row, so 10 gives 9 model rows, and 0 gives 0 rather than -1.
int TModelMrizky::rowCount(const QModelIndex& rodic) const {
    return rodic.isValid() ? 0 : std::max(0, radku_ - 1);
}

int TModelMrizky::columnCount(const QModelIndex& rodic) const {
    return rodic.isValid() ? 0 : sloupcu_;
}

QVariant TModelMrizky::data(const QModelIndex& index, int role) const {
    const int radek = index.row() + 1;
    const int sloupec = index.column();
    // The row count is set separately from the election, so rows beyond the last party stay blank
    // instead of reading a record that belongs to none.
    if (pracoviste_ == nullptr || radek > pracoviste_->Volby().PocetStran || tag_ < 0 || tag_ >= MaxKraju) return {};
    const TVolby& volby = pracoviste_->Volby();
    const TStranaVKraji& e = volby.Kraje[tag_].Vysledky[radek - 1];
    const TVysledek* vysledek = pracoviste_->Vysledek();
    const bool platne = vysledek != nullptr;
    const TLosovanyMandat* los = platne && sloupec == 2 ? LosMandatu(*vysledek, tag_, radek - 1) : nullptr;
    // Of the seats, the levelling ones, marked after the count where the division has them.
    const int vyrovnavacich =
        platne && sloupec == 2 && vysledek->Vyrovnani ? vysledek->Kraje[tag_].Vyrovnavacich[radek - 1] : 0;

    switch (role) {
    case Qt::DisplayRole:
        switch (sloupec) {
        case 0:
            return ZAnsi(volby.Strany[e.Strana].Zkratka);
        case 1:
            return Procenta(platne ? e.Procenta : e.ZadanaProcenta);
        case 2:
            if (!platne) return QStringLiteral("?");
            // The mark has to come last, as in "12 (v3)*", because the cell delegate looks for it
            // at the end of the text and draws it apart.
            return QString::number(e.Mandaty) +
                   (vyrovnavacich > 0 ? QStringLiteral(" (v%1)").arg(vyrovnavacich) : QString()) +
                   (los ? QString(ZnackaLosu) : QString());
        case 3:
            // The seats of parliament are at least one whenever a result is shown.
            if (!platne || volby.Kraje[0].Mandatu <= 0) return QStringLiteral("?");
            // Record 0 holds the seats of the whole country: 30 seats out of 200 give 15 percent.
            return Procenta(e.Mandaty * 100.0 / volby.Kraje[0].Mandatu);
        default:
            return {};
        }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue((sloupec == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop);
    case Qt::ForegroundRole:
        // With the thresholds in each region a region's grid tells who took part there.
        if (platne && !(tag_ > 0 ? vysledek->ProslaV(tag_) : vysledek->Prosla)[radek - 1])
            return QColor(Qt::red);
        return {};
    case RoleOkraj:
        return Sloupce[sloupec].okraj;
    case RoleLos:
        if (los) return VysvetleniLosu(*los);
        return vyrovnavacich > 0 ? QString::fromUtf8("Z toho vyrovnávacích mandátů: %1.").arg(vyrovnavacich)
                                 : QString();
    // True for each cell of the seat column once one of them has a mark, so that unmarked counts
    // are shifted by the same width.
    case RoleZnackaVeSloupci:
        return sloupec == 2 && znackaVeSloupci_;
    default:
        return {};
    }
}

QVariant TModelMrizky::headerData(int sloupec, Qt::Orientation smer, int role) const {
    // The check against `sloupcu_` also keeps the index within `Sloupce`.
    if (smer != Qt::Horizontal || sloupec < 0 || sloupec >= sloupcu_) return {};
    if (role == Qt::DisplayRole) return QString::fromUtf8(Sloupce[sloupec].nadpis);
    if (role == RoleOkraj) return Sloupce[sloupec].odsazeniNadpisu;
    return {};
}

Qt::ItemFlags TModelMrizky::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
