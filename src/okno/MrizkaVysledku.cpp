#include "okno/MrizkaVysledku.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusTipEvent>
#include <QStyledItemDelegate>

namespace {

// Writes the header text at the column's own offset from the left edge, at the top.
class THlavicka : public QHeaderView {
public:
    explicit THlavicka(QWidget* rodic) : QHeaderView(Qt::Horizontal, rodic) {}

protected:
    void paintSection(QPainter* p, const QRect& rect, int sloupec) const override {
        QStyleOptionHeader volba;
        initStyleOption(&volba);
        volba.rect = rect;
        volba.section = sloupec;
        style()->drawControl(QStyle::CE_HeaderSection, &volba, p, this);
        const int odsazeni = model()->headerData(sloupec, orientation(), TModelMrizky::RoleOkraj).toInt();
        p->setPen(palette().color(QPalette::ButtonText));
        p->drawText(rect.adjusted(odsazeni, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                    model()->headerData(sloupec, orientation(), Qt::DisplayRole).toString());
    }
};

// Writes a cell's text at the model's distance from its edge, over the view's usual background
// and marking of the current cell.
class TBunka : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& puvodni, const QModelIndex& index) const override {
        QStyleOptionViewItem volba = puvodni;
        initStyleOption(&volba, index);
        const QString text = volba.text;
        volba.text.clear();
        const QWidget* mrizka = volba.widget;
        mrizka->style()->drawControl(QStyle::CE_ItemViewItem, &volba, p, mrizka);

        // The chosen cell reads in the selection's own contrast, whatever colour the row has.
        const QVariant barva = index.data(Qt::ForegroundRole);
        const bool vybrana = volba.state & QStyle::State_Selected;
        p->setPen(vybrana           ? volba.palette.color(QPalette::HighlightedText)
                  : barva.isValid() ? barva.value<QColor>()
                                    : volba.palette.color(QPalette::Text));
        const int okraj = index.data(TModelMrizky::RoleOkraj).toInt();
        QRect misto = volba.rect.adjusted(okraj, 0, -okraj, 0);
        if (!index.data(TModelMrizky::RoleZnackaVeSloupci).toBool()) {
            p->drawText(misto, volba.displayAlignment, text);
            return;
        }
        // The mark stands after the digits, in room every count of the column keeps, so that the
        // digits stay aligned.
        const int sirkaZnacky = volba.fontMetrics.horizontalAdvance(TModelMrizky::ZnackaLosu);
        const bool znacka = text.endsWith(TModelMrizky::ZnackaLosu);
        p->drawText(misto.adjusted(0, 0, -sirkaZnacky, 0), volba.displayAlignment, znacka ? text.chopped(1) : text);
        if (znacka) p->drawText(misto, volba.displayAlignment, QString(TModelMrizky::ZnackaLosu));
    }
};

} // namespace

TMrizkaVysledku::TMrizkaVysledku(std::initializer_list<int> sirkySloupcu, QWidget* rodic)
    : QTableView(rodic), model_(new TModelMrizky(static_cast<int>(sirkySloupcu.size()), this)) {
    setHorizontalHeader(new THlavicka(this));
    setModel(model_);
    setItemDelegate(new TBunka(this));
    verticalHeader()->hide();
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectItems);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(ScrollPerItem);
    setWordWrap(false);
    // Tab leaves the grid for the next control; the arrows move within it.
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);

    QHeaderView* hlavicka = horizontalHeader();
    hlavicka->setSectionsClickable(false);
    hlavicka->setHighlightSections(false);
    hlavicka->setMinimumSectionSize(1);
    hlavicka->setSectionResizeMode(QHeaderView::Fixed);
    int sloupec = 0;
    // A grid line of one pixel follows every cell.
    for (int sirka : sirkySloupcu)
        hlavicka->resizeSection(sloupec++, sirka + 1);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    // The pointer over the header row moves over the header's own viewport.
    for (QWidget* plocha : {viewport(), hlavicka->viewport()}) {
        plocha->setMouseTracking(true);
        plocha->installEventFilter(this);
    }
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& index) {
                if (index.isValid() && !tichaZmena_) emit RowChanged(index.row() + 1);
            });
}

void TMrizkaVysledku::NastavDefaultRowHeight(int vyska) {
    vyskaRadku_ = vyska;
    verticalHeader()->setDefaultSectionSize(vyska + 1);
    horizontalHeader()->setFixedHeight(vyska + 1);
}

void TMrizkaVysledku::NastavRowCount(int radku) {
    const int radek = Row();
    const int sloupec = std::max(currentIndex().column(), 0);
    model_->NastavPocetRadku(radku);
    // A new row count is no choice of the user's: the current cell stays, moved up if it must.
    const int novy = std::clamp(radek, 1, std::max(radku - 1, 1));
    tichaZmena_ = true;
    if (novy < radku) setCurrentIndex(model_->index(novy - 1, sloupec));
    tichaZmena_ = false;
}

int TMrizkaVysledku::Row() const {
    return currentIndex().isValid() ? currentIndex().row() + 1 : 1;
}

void TMrizkaVysledku::NastavRow(int radek) {
    setCurrentIndex(model_->index(radek - 1, std::max(currentIndex().column(), 0)));
}

bool TMrizkaVysledku::TextSeVejde(const QModelIndex& index) const {
    const int okraj = index.data(TModelMrizky::RoleOkraj).toInt();
    // The cell's width includes its grid line.
    return fontMetrics().horizontalAdvance(index.data().toString()) <=
           columnWidth(index.column()) - 1 - 2 * okraj;
}

int TMrizkaVysledku::TopRow() const {
    const int prvni = rowAt(0);
    return prvni < 0 ? 1 : prvni + 1;
}

void TMrizkaVysledku::NastavHint(const QString& text) {
    if (statusTip() == text) return;
    setStatusTip(text);
    QStatusTipEvent tip(text);
    QApplication::sendEvent(this, &tip);
}

bool TMrizkaVysledku::eventFilter(QObject* objekt, QEvent* udalost) {
    if (udalost->type() == QEvent::MouseMove) {
        QPoint bod = static_cast<QMouseEvent*>(udalost)->position().toPoint();
        // The header row and the cells below it make one area, as the grid counts its rows.
        if (objekt == viewport()) bod.ry() += horizontalHeader()->height();
        emit MouseMove(bod.x(), bod.y());
    }
    return QTableView::eventFilter(objekt, udalost);
}
