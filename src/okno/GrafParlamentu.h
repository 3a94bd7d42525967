#pragma once
// The parliament as a hemicycle: one dot per seat in rows of a half circle, the parties filled
// from left to right in the order of the party list, each in its colour, with a legend and the
// majority marked. Drawn to whatever size it is given, on screen or into a picture.

#include <QColor>
#include <QRectF>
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

// Where the parts of the chart stand in a given area.
struct TRozvrhGrafu {
    double Velikost = 0; // of the type of the title and the labels
    QRectF Titulek;
    QRectF Oblouk;      // the half circle with its dots
    QPointF Stred;      // of the half circle
    double Meritko = 0; // pixels per unit of the layout's radius
    double PismoLegendy = 0;
    double SirkaNazvu = 0, SirkaMandatu = 0;
    std::vector<QRectF> Legenda; // one entry per party with seats, in list order
};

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
    const std::vector<TStranaGrafu>& Strany() const { return strany_; }
    int Mandatu() const { return static_cast<int>(rozlozeni_.Sedadla.size()); }
    // More than half of the seats.
    int Vetsina() const { return Mandatu() / 2 + 1; }

    // Lays the chart out in `plocha`: the title at the top, the legend in columns at the bottom,
    // its type smaller as the parties grow many, so that the half circle keeps at least half the
    // height (while the width allows) and fills what is left.
    TRozvrhGrafu Rozvrhni(const QRectF& plocha) const;
    // Draws the chart with its title and legend to fill `plocha`, on a white ground.
    void Kresli(QPainter& p, const QRectF& plocha) const;

    QSize sizeHint() const override { return navrh_; }
    QSize minimumSizeHint() const override { return {320, 240}; }

protected:
    void paintEvent(QPaintEvent* udalost) override;

private:
    void KresliLegendu(QPainter& p, const TRozvrhGrafu& rozvrh) const;
    // 640 × 440, taller while a long legend would need smaller type than reads well.
    QSize NavrhniVelikost() const;

    std::vector<TStranaGrafu> strany_;
    QString titulek_;
    TRozlozeniParlamentu rozlozeni_;
    QSize navrh_{640, 440};
};
