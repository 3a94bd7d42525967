#pragma once
// The same votes under all seven counting methods: the national seats of every party side by side,
// the differences to the method in force highlighted, the parties below the threshold greyed, and
// the proportionality indices of each method below them.

#include <QDialog>

#include <vector>

class QTableWidget;
struct TVysledekMetody;

class TDialogPorovnani : public QDialog {
    Q_OBJECT
public:
    // `vysledky`: one per method, in the order of Metody; `metodaVPlatnosti`: the method of the
    // result shown, the one the others are compared with.
    TDialogPorovnani(const std::vector<TVysledekMetody>& vysledky, int metodaVPlatnosti, QWidget* rodic);

    QTableWidget* Tabulka() const { return tabulka_; }
    // Where a method's seats and indices stand in the table.
    static int SloupecMetody(int metoda) { return metoda + 1; }
    static int RadekIndexu(int index);
    static constexpr int PocetIndexu = 5;

private:
    QTableWidget* tabulka_;
};
