#pragma once
// The parliament as a hemicycle: one dot per seat in rows of a half circle, the parties filled
// from left to right in the order of the party list, each in its colour, with a legend and the
// majority marked. Drawn to whatever size it is given, on screen or into a picture.

#include <QColor>
#include <QString>
#include <QWidget>

#include <vector>

class QPainter;

// A seat: its centre with the hemicycle's centre at (0, 0), the outer radius 1 and y upwards, and
// the index of its party.
struct TSedadlo {
    double X;
    double Y;
    int Strana;
};

struct TRozlozeniParlamentu {
    std::vector<TSedadlo> Sedadla; // from left to right
    double Polomer = 0;            // of one dot, in the same units
    int Rad = 0;
};

// The standard layout: rows of increasing radius between 0.4 and 1, as few as hold the seats, each
// row taking seats in proportion to its length; the seats taken by angle, left first, party by party.
// `mandatyStran`: the seats of each party, in list order.
TRozlozeniParlamentu RozlozParlament(const std::vector<int>& mandatyStran);

struct TStranaGrafu {
    QString Zkratka;
    QColor Barva;
    int Mandaty;
};

class TGrafParlamentu : public QWidget {
    Q_OBJECT
public:
    explicit TGrafParlamentu(QWidget* rodic = nullptr);

    void NastavStrany(std::vector<TStranaGrafu> strany, const QString& titulek);
    const TRozlozeniParlamentu& Rozlozeni() const { return rozlozeni_; }
    int Mandatu() const { return static_cast<int>(rozlozeni_.Sedadla.size()); }
    // More than half of the seats.
    int Vetsina() const { return Mandatu() / 2 + 1; }

    // Draws the chart with its title and legend to fill `plocha`, on a white ground.
    void Kresli(QPainter& p, const QRectF& plocha) const;

    QSize sizeHint() const override { return {640, 440}; }
    QSize minimumSizeHint() const override { return {320, 240}; }

protected:
    void paintEvent(QPaintEvent* udalost) override;

private:
    double KresliLegendu(QPainter& p, const QRectF& plocha, double velikost) const;

    std::vector<TStranaGrafu> strany_;
    QString titulek_;
    TRozlozeniParlamentu rozlozeni_;
};
