#pragma once
// What every dialog of the program keeps to: it fits a screen of 1280 × 720 with its buttons in
// sight, and at its smallest still shows its explanation whole and five rows of its tables; a table
// is one stop of the Tab chain, arrows move inside it; the wheel turns a number or a list only
// while it has the focus, so that a pointer resting on it changes nothing unseen.

#include <QSize>

class QAbstractItemView;
class QLabel;
class QTableView;
class QWidget;

// The smallest screen a dialog must fit, less a panel and the window's title bar.
inline constexpr QSize NejmensiObrazovka{1280, 720};
inline constexpr int RezervaObrazovky = 80;

// Sizes `dialog` to `chtena`, or less where its screen (and the smallest one) is smaller.
void VejdiSeNaObrazovku(QWidget* dialog, QSize chtena);
// The table shows at least `radku` rows however small its dialog gets.
void NejmeneRadku(QTableView* tabulka, int radku = 5);
// The explanation keeps room for all its lines at the width `sirka` of its dialog's smallest size.
void CelyPopis(QLabel* popis, int sirka);
// The table is one stop of the Tab chain.
void JednaZastavka(QAbstractItemView* tabulka);
// The wheel turns `ovladac` only while it has the focus, and does not give it the focus; without
// it the wheel goes to what lies below, as if the control were not there.
void KoleckoJenSFokusem(QWidget* ovladac);
