#pragma once
// A result grid: one header row that does not scroll, fixed column widths, rows as high as the
// font asks, text placed at the cell's edges as the model says, and the mouse position reported
// in the grid's own coordinates (the header row starts at 0) for the hint of the party under it.

#include "okno/ModelMrizky.h"

#include <QTableView>

#include <initializer_list>

class TMrizkaVysledku : public QTableView {
    Q_OBJECT
public:
    TMrizkaVysledku(std::initializer_list<int> sirkySloupcu, QWidget* rodic);

    TModelMrizky* Model() const { return model_; }
    int Tag() const { return model_->Tag(); }
    void NastavTag(int tag) { model_->NastavTag(tag); }

    // The height of a row without its grid line.
    int DefaultRowHeight() const { return vyskaRadku_; }
    void NastavDefaultRowHeight(int vyska);

    // Rows as the grid counts them, the header row being row 0.
    int RowCount() const { return model_->PocetRadku(); }
    // Keeps the current row where it can, without announcing it as a new choice.
    void NastavRowCount(int radku);
    // The current row (1 for the first party); setting it announces the choice (RowChanged).
    int Row() const;
    void NastavRow(int radek);
    // The first row below the header that is visible: 1 when the grid is not scrolled.
    int TopRow() const;

    // Whether the cell's text is shown whole rather than cut at the cell's edge.
    bool TextSeVejde(const QModelIndex& index) const;

    // Shows `text` in the status bar as the grid's hint while the mouse is over it.
    void NastavHint(const QString& text);

signals:
    void MouseMove(int x, int y);
    void RowChanged(int radek);

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    TModelMrizky* model_;
    int vyskaRadku_ = 0;
    bool tichaZmena_ = false;
};
