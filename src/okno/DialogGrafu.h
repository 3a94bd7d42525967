#pragma once
// The parliament chart of the national result shown, with a button that saves it as a picture.

#include <QDialog>

class TGrafParlamentu;
class TVolbaSouboru;
struct TVolby;
class TZpravy;

class TDialogGrafu : public QDialog {
    Q_OBJECT
public:
    // The national result of `volby`; `titulek`: the chart's title; `volbaSouboru` asks for the
    // picture's name, `zpravy` tells when it cannot be saved.
    TDialogGrafu(const TVolby& volby, const QString& titulek, TVolbaSouboru& volbaSouboru, TZpravy& zpravy,
                 QWidget* rodic);

    TGrafParlamentu* Graf() const { return graf_; }
    // Asks for a file name and saves the chart: SVG when the name ends in ".svg", PNG otherwise.
    void UlozitObrazekClick();

private:
    TGrafParlamentu* graf_;
    TVolbaSouboru& volbaSouboru_;
    TZpravy& zpravy_;
};
