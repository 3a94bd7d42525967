#pragma once
// Choosing a file to open or to save. The window asks through this interface, so that tests can
// give a file name without a real dialog.

#include <QString>

class QWidget;

struct TDialogSouboru {
    QString titulek;
    QString filtr;         // as Qt writes it: "Text (*.ext)"
    QString pripona;       // the default extension, without the dot
    bool ukladani = false; // a save dialog, which asks before overwriting a file
};

class TVolbaSouboru {
public:
    virtual ~TVolbaSouboru() = default;
    // The chosen file, or an empty text when the user cancelled.
    virtual QString Vyber(const TDialogSouboru& dialog) = 0;
};

// The system's file dialogs, starting in the working directory, or in the user's documents when
// that cannot be written.
class TVolbaSouboruQt : public TVolbaSouboru {
public:
    explicit TVolbaSouboruQt(QWidget* okno) : okno_(okno) {}
    QString Vyber(const TDialogSouboru& dialog) override;

private:
    QWidget* okno_;
};
