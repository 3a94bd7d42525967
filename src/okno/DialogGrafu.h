#pragma once
// The parliament chart of the national result shown, with a button that saves it as a picture.

#include <QDialog>
#include <QString>

class TGrafParlamentu;
class TVolbaSouboru;
struct TVolby;
class TZpravy;

class TDialogGrafu : public QDialog {
    Q_OBJECT
public:
    // The national result of `volby`; `titulek`: the chart's title; `volbaSouboru` asks for the
    // picture's name (suggested from `nazevSituace`), `zpravy` tells when it cannot be saved.
    TDialogGrafu(const TVolby& volby, const QString& titulek, TVolbaSouboru& volbaSouboru, TZpravy& zpravy,
                 const QString& nazevSituace, QWidget* rodic);

    TGrafParlamentu* Graf() const { return graf_; }
    // Asks for a file name and saves the chart: SVG when the name ends in ".svg" (the filter chosen
    // gives a name its extension), PNG otherwise.
    void UlozitObrazekClick();

private:
    TGrafParlamentu* graf_;
    TVolbaSouboru& volbaSouboru_;
    TZpravy& zpravy_;
    QString nazevSituace_;
};
