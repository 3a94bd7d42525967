/*
 * Draws a histogram of how many runs gave each count of seats. Nastav stores the data and asks for
 * a repaint; paintEvent then hands the widget's whole area to Kresli, which reads the stored
 * fields without changing them and so can serve another painter too. Kresli works downwards from
 * the type size: title, range of seats, height of the axis, grid, bars, labels and the majority
 * line, each step placed by the measures found before it.
 */
#include "okno/GrafRozdeleni.h"

#include "okno/SpolecneGrafu.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

const QColor BarvaTextu(0x33, 0x33, 0x33);
const QColor BarvaMrizky(0xdd, 0xdd, 0xdd);
const QColor BarvaVetsiny(0x55, 0x55, 0x55);
// The axis shows at least this many counts of seats, so that a sure result is one bar among others.
constexpr int NejmensiRozsah = 11;

// A step of 1, 2 or 5 times a power of ten that labels at most `nejvic` values of `rozsah`.
int KrokPopisku(int rozsah, int nejvic) {
    // The quotient is rounded down, so a range can hold one multiple more than it says; the strict
    // comparison leaves room for that one. With 41 values and at most 10 labels, 41/1 and 41/2 are
    // too many, 41/5 = 8 fits, and the step is 5. `nejvic` must be at least 1, or the loop would
    // not end.
    for (int rad = 1;; rad *= 10)
        for (int nasobek : {1, 2, 5})
            if (rozsah / (nasobek * rad) < nejvic) return nasobek * rad;
}

} // namespace

TGrafRozdeleni::TGrafRozdeleni(QWidget* rodic) : QWidget(rodic) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TGrafRozdeleni::Nastav(std::vector<std::int64_t> pocty, const QColor& barva, const QString& titulek,
                            int vetsina) {
    pocty_ = std::move(pocty);
    barva_ = barva;
    titulek_ = titulek;
    vetsina_ = vetsina;
    update();
}

void TGrafRozdeleni::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Kresli(p, rect());
}

void TGrafRozdeleni::Kresli(QPainter& p, const QRectF& plocha) const {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(plocha, Qt::white);
    // The tighter dimension decides: 560 × 240 gives min(12.4, 13.3) = 12.4. Margins and gaps are
    // multiples of this size, so they scale with the type.
    const double velikost = std::clamp(std::min(plocha.width() / 45, plocha.height() / 18), 8.0, 30.0);
    QRectF zbytek = plocha.adjusted(velikost, velikost * 0.6, -velikost, -velikost * 0.4);
    p.setPen(BarvaTextu);
    p.setFont(PismoGrafu(velikost * 1.2, true));
    const double vyskaTitulku = QFontMetricsF(p.font()).height();
    p.drawText(QRectF(zbytek.left(), zbytek.top(), zbytek.width(), vyskaTitulku), Qt::AlignCenter, titulek_);
    zbytek.setTop(zbytek.top() + vyskaTitulku + velikost * 0.5);

    // Zero covers an empty vector as well as one full of zeros; the early return below keeps both
    // from the indexing and the divisions by `behu`.
    const std::int64_t behu = std::accumulate(pocty_.begin(), pocty_.end(), std::int64_t{0});
    p.setFont(PismoGrafu(velikost));
    const QFontMetricsF miry(p.font());
    if (behu == 0) {
        p.drawText(zbytek, Qt::AlignCenter, QString::fromUtf8("Zatím žádné běhy."));
        p.restore();
        return;
    }
    // The counts of seats that occurred, widened around them to the smallest range.
    const int posledni = static_cast<int>(pocty_.size()) - 1;
    int od = 0, po = posledni;
    // Neither search checks the bounds: a sum other than zero means that some element stops it.
    while (pocty_[od] == 0)
        ++od;
    while (pocty_[po] == 0)
        --po;
    // A result of 50 in every run widens to 45–55; one of 0 can only grow upwards, to 0–10. The
    // second test of the width stops the range from passing the minimum by one.
    while (po - od + 1 < NejmensiRozsah && (od > 0 || po < posledni)) {
        if (od > 0) --od;
        if (po - od + 1 < NejmensiRozsah && po < posledni) ++po;
    }
    const double nejvyssi =
        static_cast<double>(*std::max_element(pocty_.begin() + od, pocty_.begin() + po + 1)) / behu;
    // The axis goes up to the next tenth of the runs (a hundredth below one tenth).
    const double krokOsy = nejvyssi > 0.1 ? 0.1 : 0.01;
    // A highest share of 0.34 gives 0.4. The small subtraction keeps a rounding error just above a
    // whole step from adding another, and the maximum keeps the divisor in `y` above zero.
    const double vrchol = std::max(krokOsy, std::ceil(nejvyssi / krokOsy - 1e-9) * krokOsy);

    const double sirkaOsy = miry.horizontalAdvance(QStringLiteral("100 %")) + velikost * 0.5;
    const QRectF graf(zbytek.left() + sirkaOsy, zbytek.top() + miry.height() * 0.5, zbytek.width() - sirkaOsy,
                      zbytek.height() - miry.height() * 2.2);
    const auto y = [&](double podil) { return graf.bottom() - graf.height() * podil / vrchol; };
    p.setPen(QPen(BarvaMrizky, 1));
    const int car = static_cast<int>(std::lround(vrchol / krokOsy));
    // Up to nine steps get a line each; ten get every second one, as 0, 20, … 100 %.
    const int krokCar = std::max(1, car / 5);
    for (int i = 0; i <= car; i += krokCar) {
        const double podil = i * krokOsy;
        p.setPen(QPen(BarvaMrizky, 1));
        p.drawLine(QPointF(graf.left(), y(podil)), QPointF(graf.right(), y(podil)));
        p.setPen(BarvaTextu);
        p.drawText(
            QRectF(zbytek.left(), y(podil) - miry.height() / 2, sirkaOsy - velikost * 0.4, miry.height()),
            Qt::AlignRight | Qt::AlignVCenter, QString::number(std::lround(podil * 100)) + " %");
    }

    const int sloupcu = po - od + 1;
    const double sirka = graf.width() / sloupcu;
    const int krok = KrokPopisku(sloupcu, std::max(2, static_cast<int>(graf.width() / (velikost * 3.5))));
    p.setPen(QPen(barva_.darker(130), 1));
    p.setBrush(barva_);
    for (int m = od; m <= po; ++m) {
        const double podil = static_cast<double>(pocty_[m]) / behu;
        const double x = graf.left() + (m - od) * sirka;
        // An empty count is skipped because its outline would still leave a flat mark on the axis.
        if (podil > 0) p.drawRect(QRectF(x + sirka * 0.1, y(podil), sirka * 0.8, graf.bottom() - y(podil)));
    }
    p.setPen(BarvaTextu);
    // Labels stand at multiples of the step, not at steps from `od`. Their box spans five columns
    // centred on the bar, so a number may be wider than its column.
    for (int m = od; m <= po; ++m)
        if (m % krok == 0)
            p.drawText(QRectF(graf.left() + (m - od) * sirka - sirka * 2, graf.bottom() + velikost * 0.3,
                              sirka * 5, miry.height()),
                       Qt::AlignHCenter | Qt::AlignTop, QString::number(m));
    p.drawText(QRectF(graf.left(), graf.bottom() + miry.height() * 1.1, graf.width(), miry.height()),
               Qt::AlignHCenter | Qt::AlignTop, QString::fromUtf8("mandátů"));
    p.drawLine(QPointF(graf.left(), graf.bottom()), QPointF(graf.right(), graf.bottom()));

    // The line runs along the left edge of the majority's own column, so the bars to its right are
    // the winning ones. A `vetsina_` of 0 never passes, as `od` is at least 0.
    if (vetsina_ > od && vetsina_ <= po) {
        const double x = graf.left() + (vetsina_ - od) * sirka;
        p.setPen(QPen(BarvaVetsiny, std::max(1.0, velikost / 9), Qt::DashLine));
        p.drawLine(QPointF(x, graf.top()), QPointF(x, graf.bottom()));
        p.setPen(BarvaTextu);
        p.drawText(QRectF(x + velikost * 0.3, graf.top(), graf.width(), miry.height()),
                   Qt::AlignLeft | Qt::AlignTop, QString::fromUtf8("většina: %1").arg(vetsina_));
    }
    p.restore();
}
