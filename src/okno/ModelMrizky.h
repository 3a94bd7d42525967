#pragma once
// What a result grid shows, read afresh from the election every time the view asks: the
// parties with their entered shares and "?" before a computation, their effective shares and seats
// after it, the parties that failed the threshold in red, and a mark on a seat count that lot decided.

#include <QAbstractTableModel>

class TPracoviste;
struct TLosovanyMandat;

class TModelMrizky : public QAbstractTableModel {
    Q_OBJECT
public:
    // The pixels between a cell's edge and its text.
    static constexpr int RoleOkraj = Qt::UserRole;
    // What the mark of a seat count decided by lot means, for the status bar; empty elsewhere.
    static constexpr int RoleLos = Qt::UserRole + 1;
    // Some seat count of the column carries the mark, so every count leaves room for it.
    static constexpr int RoleZnackaVeSloupci = Qt::UserRole + 2;
    // The mark that tells a seat count decided by lot from one that the votes decided.
    static constexpr QChar ZnackaLosu = u'*';

    // The status bar's text for a seat count that lot decided.
    static QString VysvetleniLosu(const TLosovanyMandat& los);

    // `sloupcu`: 3 for a region's grid, 4 for the whole country's (with "% mand.").
    TModelMrizky(int sloupcu, QObject* rodic);

    // Shows records of the workbench's election and its result, the numbers with the decimal
    // separator `oddelovac`.
    void Zobrazuj(const TPracoviste& pracoviste, char oddelovac) {
        pracoviste_ = &pracoviste;
        oddelovac_ = oddelovac;
    }

    // The index into Kraje of the record shown.
    int Tag() const { return tag_; }
    void NastavTag(int tag) { tag_ = tag; }

    // Rows as the grid counts them: the header row and one row per party.
    int PocetRadku() const { return radku_; }
    void NastavPocetRadku(int radku);

    // Repaints every cell from the election.
    void Obnov();

    int rowCount(const QModelIndex& rodic = {}) const override;
    int columnCount(const QModelIndex& rodic = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int sloupec, Qt::Orientation smer, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QString Procenta(double hodnota) const;

    const TPracoviste* pracoviste_ = nullptr;
    char oddelovac_ = '.';
    int sloupcu_;
    int tag_ = 0;
    bool znackaVeSloupci_ = false; // as of the last Obnov
    int radku_ = 10;
};
