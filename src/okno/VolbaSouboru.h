#pragma once
// Choosing a file to open or to save. The window asks through this interface, so that tests can
// give a file name without a real dialog.

#include <QString>

class QWidget;

struct TDialogSouboru {
    QString titulek;
    // As Qt writes it: "Text (*.ext)", several separated by ";;". Where there are several, the one
    // chosen decides the extension a name without one of them gets, and so the file's format.
    QString filtr;
    QString pripona;       // the default extension, without the dot
    bool ukladani = false; // a save dialog, which asks before overwriting a file
    // The kind of file ("situace", "tabulka", "obrazek", …): the dialog starts in the folder where
    // the user last chose a file of the same kind.
    QString druh{};
    // The name a save dialog suggests, without a folder.
    QString navrh{};
};

class TVolbaSouboru {
public:
    virtual ~TVolbaSouboru() = default;
    // The chosen file, or an empty text when the user cancelled.
    virtual QString Vyber(const TDialogSouboru& dialog) = 0;
};

// The name a save dialog suggests for a file of the kind `co` ("simulace", "vysledky", …) of the
// situation `nazev`, with the extension `pripona`: "simulace-2025.csv", "simulace.csv" without a
// situation's name, "2025.trk" without a kind; empty without both.
QString NavrhJmena(const QString& co, const QString& nazev, const QString& pripona);

// The name `soubor` as a save under the filter `vybrany` of `filtry` writes it: a name that ends
// in the extension of one of the filters stays, any other gets the extension of the chosen filter.
QString JmenoPodleFiltru(const QString& soubor, const QString& filtry, const QString& vybrany);

// The system's file dialogs. Each kind of file starts in the folder where the user last chose
// one, kept in Qt's settings of the user; the first time in the working directory, or in the
// user's documents when that cannot be written.
class TVolbaSouboruQt : public TVolbaSouboru {
public:
    explicit TVolbaSouboruQt(QWidget* okno) : okno_(okno) {}
    QString Vyber(const TDialogSouboru& dialog) override;

private:
    QWidget* okno_;
};
