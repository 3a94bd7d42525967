#pragma once
// The same votes under every counting method: the national seats of every party side by side,
// the differences to the method in force highlighted, the parties below the threshold greyed, and
// the proportionality indices of each method below them.

#include <QDialog>

#include <vector>

class QTableWidget;
struct TVolby;
struct TVysledekMetody;

class TDialogPorovnani : public QDialog {
    Q_OBJECT
public:
    // `volby`: the result shown, with its parties and their vote shares; `vysledky`: one per
    // method, in the order of Metody; `metodaVPlatnosti`: the method of the result shown, the one
    // the others are compared with; `oddelovac`: the user's decimal separator.
    TDialogPorovnani(const TVolby& volby, const std::vector<TVysledekMetody>& vysledky, int metodaVPlatnosti,
                     char oddelovac, QWidget* rodic);

    // A row per party and a column per method, after the column of the vote shares.
    QTableWidget* Mandaty() const { return mandaty_; }
    // A row per index, the columns as above; a method that refused has its message there instead.
    QTableWidget* Indexy() const { return indexy_; }
    static int SloupecMetody(int metoda) { return metoda + 1; }
    static constexpr int PocetIndexu = 5;

private:
    QTableWidget* mandaty_;
    QTableWidget* indexy_;
};
