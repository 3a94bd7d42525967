/*
 * Turns the seats of each party into a half circle of coloured dots with a title, a legend, the
 * majority line and the size of the house. NastavStrany must come before drawing: it keeps the
 * parties and has RozlozParlament place the seats in a unit half circle, which does not depend on
 * the size of the picture. Each drawing then calls Rozvrhni to fit title, legend and half circle
 * into the given area, and Kresli scales the unit positions into it. Rozvrhni, KresliLegendu and
 * Kresli repeat the same font factors and gaps, so a change in one has to be made in the others.
 */
#include "okno/GrafParlamentu.h"

#include "okno/SpolecneGrafu.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// In units of the outer radius, which is 1; the rows of dots share the remaining 0.6.
constexpr double VnitrniPolomer = 0.4;
// A dot fills this part of the distance between two rows.
constexpr double VyplnTecky = 0.84;

const QColor BarvaTextu(0x33, 0x33, 0x33);
const QColor BarvaVetsiny(0x55, 0x55, 0x55);

// The radius of row k of `rad` rows: the rows fill the band from the inner radius to 1 evenly.
double PolomerRady(int k, int rad) {
    // Adding 0.5 puts the row in the middle of its strip: two rows lie at 0.55 and 0.85, a single
    // one at 0.7.
    return VnitrniPolomer + (k + 0.5) * (1 - VnitrniPolomer) / rad;
}

// How many dots fit into row k when neighbours keep the rows' distance.
int KapacitaRady(int k, int rad) {
    const double rozestup = (1 - VnitrniPolomer) / rad;
    // The half circle's length over the spacing gives the gaps, and dots at both ends make one
    // more than that. With two rows the spacing is 0.3, so the inner row takes floor(5.76) + 1 = 6
    // dots and the outer floor(8.90) + 1 = 9.
    return static_cast<int>(std::floor(std::numbers::pi * PolomerRady(k, rad) / rozestup)) + 1;
}

// Seats per row in proportion to the rows' lengths, by the largest remainders, none over its capacity.
std::vector<int> MandatyRad(int mandatu, int rad) {
    // The rows together must have room for `mandatu`, or the loop that hands out the rest would
    // never end; RozlozParlament picks `rad` so that they do.
    double soucetPolomeru = 0;
    for (int k = 0; k < rad; ++k)
        soucetPolomeru += PolomerRady(k, rad);
    std::vector<int> pocty(rad);
    std::vector<std::pair<double, int>> zbytky;
    int rozdano = 0;
    for (int k = 0; k < rad; ++k) {
        // Ten seats in two rows give shares of 3.93 and 6.07, so 3 and 6 at first; the seat left
        // goes to the inner row, whose remainder 0.93 is larger, and the result is 4 and 6.
        const double podil = mandatu * PolomerRady(k, rad) / soucetPolomeru;
        pocty[k] = std::min(static_cast<int>(podil), KapacitaRady(k, rad));
        rozdano += pocty[k];
        zbytky.push_back({podil - pocty[k], k});
    }
    std::sort(zbytky.begin(), zbytky.end(), std::greater<>());
    // One pass may not be enough, since full rows are skipped; passes repeat in the order of
    // remainders until the seats run out.
    while (rozdano < mandatu)
        for (const auto& [zbytek, k] : zbytky)
            if (rozdano < mandatu && pocty[k] < KapacitaRady(k, rad)) {
                ++pocty[k];
                ++rozdano;
            }
    return pocty;
}

} // namespace

// Finds the fewest rows that hold the seats, spreads the seats over them, sorts the places by
// angle and deals them to the parties in the order given, so each party gets a connected wedge.
// Negative counts are taken as zero, and without seats the layout stays as constructed.
// Coordinates have their origin at the centre of the circle, with Y pointing up.
TRozlozeniParlamentu RozlozParlament(const std::vector<int>& mandatyStran) {
    TRozlozeniParlamentu rozlozeni;
    int mandatu = 0;
    for (int m : mandatyStran)
        mandatu += std::max(m, 0);
    if (mandatu == 0) return rozlozeni;

    // More rows mean both more arcs and smaller dots, so capacity grows: one row holds 4 seats and
    // two hold 15, hence ten seats need two rows.
    int rad = 1;
    for (;; ++rad) {
        int kapacita = 0;
        for (int k = 0; k < rad; ++k)
            kapacita += KapacitaRady(k, rad);
        if (kapacita >= mandatu) break;
    }
    rozlozeni.Rad = rad;
    // Half of the filled part of the row distance: with two rows 0.42 * 0.3 = 0.126.
    rozlozeni.Polomer = VyplnTecky / 2 * (1 - VnitrniPolomer) / rad;

    // Places stay in polar form until they are dealt out, because the dealing order depends on the
    // angle.
    struct TMisto {
        double uhel, polomer;
    };
    std::vector<TMisto> mista;
    const std::vector<int> pocty = MandatyRad(mandatu, rad);
    for (int k = 0; k < rad; ++k)
        for (int i = 0; i < pocty[k]; ++i) {
            // Angles run from pi at the left end to 0 at the right. A row with one dot has no gap
            // to divide by, so its dot goes to the top.
            const double uhel =
                pocty[k] == 1 ? std::numbers::pi / 2 : std::numbers::pi * (1 - double(i) / (pocty[k] - 1));
            mista.push_back({uhel, PolomerRady(k, rad)});
        }
    // Left to right; where rows meet at one angle, the inner seat first.
    std::sort(mista.begin(), mista.end(), [](const TMisto& a, const TMisto& b) {
        // Exact comparison is enough for the ends, where rows of two or more dots meet at exactly
        // pi and 0.
        return a.uhel != b.uhel ? a.uhel > b.uhel : a.polomer < b.polomer;
    });
    // There are as many places as positive seats, and a negative count makes no pass through the
    // inner loop, so the iterator cannot run past the end.
    auto misto = mista.begin();
    for (int j = 0; j < static_cast<int>(mandatyStran.size()); ++j)
        for (int m = 0; m < mandatyStran[j]; ++m, ++misto)
            rozlozeni.Sedadla.push_back(
                {misto->polomer * std::cos(misto->uhel), misto->polomer * std::sin(misto->uhel), j});
    return rozlozeni;
}

TGrafParlamentu::TGrafParlamentu(QWidget* rodic) : QWidget(rodic) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// The order matters: the layout is needed by NavrhniVelikost, which measures through Rozvrhni, and
// the new size must be known before updateGeometry() makes the parent layout ask again.
void TGrafParlamentu::NastavStrany(std::vector<TStranaGrafu> strany, const QString& titulek) {
    strany_ = std::move(strany);
    titulek_ = titulek;
    std::vector<int> mandaty;
    for (const TStranaGrafu& s : strany_)
        mandaty.push_back(s.Mandaty);
    rozlozeni_ = RozlozParlament(mandaty);
    navrh_ = NavrhniVelikost();
    updateGeometry();
    update();
}

// Raises the height from 440 in steps of 40 until the legend's type reaches 10. At 880 it gives
// up, so with very many parties the legend may still be smaller.
QSize TGrafParlamentu::NavrhniVelikost() const {
    constexpr int Sirka = 640, Vyska = 440, NejvyssiVyska = 880;
    constexpr double CitelnePismo = 10;
    int vyska = Vyska;
    while (vyska < NejvyssiVyska && Rozvrhni(QRectF(0, 0, Sirka, vyska)).PismoLegendy < CitelnePismo)
        vyska += 40;
    return {Sirka, vyska};
}

void TGrafParlamentu::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Kresli(p, rect());
}

// Works from the outside in: the title takes the top, the legend is sized against a height
// reserved for the half circle and set at the bottom, and the half circle gets what lies between.
// It only measures, so NavrhniVelikost can try sizes without painting.
TRozvrhGrafu TGrafParlamentu::Rozvrhni(const QRectF& plocha) const {
    TRozvrhGrafu rozvrh;
    // Type and margins grow with the picture, so that a large picture is the small one magnified.
    const double velikost = std::clamp(std::min(plocha.width(), plocha.height() * 1.4) / 42, 9.0, 30.0);
    rozvrh.Velikost = velikost;
    const double okraj = velikost;
    QRectF zbytek = plocha.adjusted(okraj, okraj * 0.8, -okraj, -okraj);
    const double vyskaTitulku = QFontMetricsF(PismoGrafu(velikost * 1.3, true)).height();
    rozvrh.Titulek = QRectF(zbytek.left(), zbytek.top(), zbytek.width(), vyskaTitulku);
    zbytek.setTop(zbytek.top() + vyskaTitulku + velikost * 0.6);
    // The majority's label stands above the half circle, a gap below it.
    const double vyskaPopisku = QFontMetricsF(PismoGrafu(velikost)).height() * 1.3;
    const double mezera = velikost * 1.2;
    const double r = rozlozeni_.Polomer;
    // With dots of radius r the unit half circle is 2 * (1 + r) wide and 1 + 2 * r high, as the
    // dots on the base line reach r below it. This is its height when the full width is used.
    const double vyskaPriSirce = zbytek.width() / (2 * (1 + r)) * (1 + 2 * r);
    // The reserve is at most half the picture, so a wide, low picture still leaves room for the
    // legend. `mistoLegendy` can turn negative in a tiny one; the loop below then ends at the
    // smallest type.
    const double nejnizsiOblouk = std::min(plocha.height() / 2, vyskaPriSirce);
    const double mistoLegendy = zbytek.height() - vyskaPopisku - nejnizsiOblouk - mezera;

    std::vector<int> vLegende;
    for (int j = 0; j < static_cast<int>(strany_.size()); ++j)
        if (strany_[j].Mandaty > 0) vLegende.push_back(j);
    const int polozek = static_cast<int>(vLegende.size());
    // The legend's type shrinks until its rows fit below the half circle; a window too small for
    // many parties gets a legend too small to read rather than a half circle too small to see.
    constexpr double NejmensiPismo = 1;
    double pismo = velikost;
    double sirkaPolozky = 0, vyskaRadku = 0, ctverec = 0;
    int sloupcu = 1, radku = 0;
    for (;; pismo = std::max(pismo * 0.92, NejmensiPismo)) {
        const QFontMetricsF miry(PismoGrafu(pismo)), miryMandatu(PismoGrafu(pismo, true));
        rozvrh.SirkaNazvu = rozvrh.SirkaMandatu = 0;
        for (int j : vLegende) {
            rozvrh.SirkaNazvu = std::max(rozvrh.SirkaNazvu, miry.horizontalAdvance(strany_[j].Zkratka));
            rozvrh.SirkaMandatu = std::max(
                rozvrh.SirkaMandatu, miryMandatu.horizontalAdvance(QString::number(strany_[j].Mandaty)));
        }
        ctverec = miry.height() * 0.75;
        sirkaPolozky =
            ctverec + pismo * 0.5 + rozvrh.SirkaNazvu + pismo * 0.6 + rozvrh.SirkaMandatu + pismo * 1.6;
        vyskaRadku = miry.height() * 1.45;
        // The upper bound is kept at 1 or more because std::clamp needs its bounds in order, even
        // when no party has a seat.
        sloupcu = std::clamp(static_cast<int>(zbytek.width() / sirkaPolozky), 1, std::max(polozek, 1));
        radku = (polozek + sloupcu - 1) / sloupcu;
        if (radku * vyskaRadku <= mistoLegendy || pismo <= NejmensiPismo) break;
    }
    rozvrh.PismoLegendy = pismo;
    // Column by column, so the list reads downwards as the party list does.
    const double levaLegendy = zbytek.center().x() - sloupcu * sirkaPolozky / 2 + pismo * 0.8;
    const double hornaLegendy = zbytek.bottom() - radku * vyskaRadku;
    for (int i = 0; i < polozek; ++i)
        rozvrh.Legenda.push_back(QRectF(levaLegendy + (i / radku) * sirkaPolozky,
                                        hornaLegendy + (i % radku) * vyskaRadku, sirkaPolozky - pismo * 0.8,
                                        vyskaRadku));

    // The half circle fills what is left above the legend, below the majority's label.
    const QRectF oblouk(zbytek.left(), zbytek.top() + vyskaPopisku, zbytek.width(),
                        hornaLegendy - mezera - zbytek.top() - vyskaPopisku);
    // Pixels per unit, limited by the tighter of width and height. The floor of 1 keeps the scale
    // positive when the legend leaves no height.
    rozvrh.Meritko = std::max(std::min(oblouk.width() / (2 * (1 + r)), oblouk.height() / (1 + 2 * r)), 1.0);
    rozvrh.Stred = QPointF(oblouk.center().x(), oblouk.top() + rozvrh.Meritko * (1 + r));
    rozvrh.Oblouk = QRectF(rozvrh.Stred.x() - rozvrh.Meritko * (1 + r), oblouk.top(),
                           2 * rozvrh.Meritko * (1 + r), rozvrh.Meritko * (1 + 2 * r));
    return rozvrh;
}

// Must skip the same parties in the same order as Rozvrhni does, since the rectangles in `Legenda`
// are matched to parties only by position.
void TGrafParlamentu::KresliLegendu(QPainter& p, const TRozvrhGrafu& rozvrh) const {
    const QFont pismoLegendy = PismoGrafu(rozvrh.PismoLegendy);
    const QFont pismoMandatu = PismoGrafu(rozvrh.PismoLegendy, true);
    const double ctverec = QFontMetricsF(pismoLegendy).height() * 0.75;
    auto polozka = rozvrh.Legenda.begin();
    for (const TStranaGrafu& s : strany_) {
        if (s.Mandaty <= 0) continue;
        const QRectF& misto = *polozka++;
        p.setPen(s.Barva.darker(130));
        p.setBrush(s.Barva);
        p.drawRoundedRect(
            QRectF(misto.left(), misto.top() + (misto.height() - ctverec) / 2, ctverec, ctverec),
            ctverec * 0.2, ctverec * 0.2);
        p.setPen(BarvaTextu);
        p.setFont(pismoLegendy);
        const double xNazvu = misto.left() + ctverec + rozvrh.PismoLegendy * 0.5;
        p.drawText(QRectF(xNazvu, misto.top(), rozvrh.SirkaNazvu, misto.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, s.Zkratka);
        p.setFont(pismoMandatu);
        p.drawText(QRectF(xNazvu + rozvrh.SirkaNazvu + rozvrh.PismoLegendy * 0.6, misto.top(),
                          rozvrh.SirkaMandatu, misto.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(s.Mandaty));
    }
}

void TGrafParlamentu::Kresli(QPainter& p, const QRectF& plocha) const {
    const TRozvrhGrafu rozvrh = Rozvrhni(plocha);
    const double velikost = rozvrh.Velikost;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(plocha, Qt::white);
    p.setPen(BarvaTextu);
    p.setFont(PismoGrafu(velikost * 1.3, true));
    p.drawText(rozvrh.Titulek, Qt::AlignCenter, titulek_);
    KresliLegendu(p, rozvrh);

    const double r = rozlozeni_.Polomer;
    const double meritko = rozvrh.Meritko;
    const QPointF stred = rozvrh.Stred;
    const double tecka = r * meritko;
    // The seat's party is an index into `strany_`, valid because NastavStrany replaces the parties
    // and the layout together. Y is subtracted as the painter's axis points down.
    for (const TSedadlo& sedadlo : rozlozeni_.Sedadla) {
        const QColor& barva = strany_[sedadlo.Strana].Barva;
        p.setPen(QPen(barva.darker(135), std::max(0.5, tecka * 0.12)));
        p.setBrush(barva);
        p.drawEllipse(QPointF(stred.x() + sedadlo.X * meritko, stred.y() - sedadlo.Y * meritko), tecka,
                      tecka);
    }
    // Without seats there is no majority or house size to write; this exit needs its own restore()
    // to pair with save().
    if (Mandatu() == 0) {
        p.restore();
        return;
    }

    // The majority: a dashed line through the middle, where the seats of one half end.
    p.setFont(PismoGrafu(velikost));
    const double vyskaPopisku = QFontMetricsF(p.font()).height() * 1.3;
    const double vrchol = stred.y() - meritko * (1 + r) - velikost * 0.2;
    p.setPen(QPen(BarvaVetsiny, std::max(1.0, velikost / 9), Qt::DashLine));
    p.drawLine(QPointF(stred.x(), stred.y() - meritko * (VnitrniPolomer - r)), QPointF(stred.x(), vrchol));
    p.setPen(BarvaTextu);
    p.drawText(QRectF(rozvrh.Oblouk.left(), vrchol - vyskaPopisku, rozvrh.Oblouk.width(), vyskaPopisku),
               Qt::AlignHCenter | Qt::AlignBottom, QString::fromUtf8("Většina: %1").arg(Vetsina()));

    // The size of the house in the middle.
    const double vnitrni = meritko * (VnitrniPolomer - r);
    p.setFont(PismoGrafu(vnitrni * 0.42, true));
    p.drawText(QRectF(stred.x() - vnitrni, stred.y() - vnitrni * 0.72, 2 * vnitrni, vnitrni * 0.5),
               Qt::AlignCenter, QString::number(Mandatu()));
    p.setFont(PismoGrafu(vnitrni * 0.16));
    p.drawText(QRectF(stred.x() - vnitrni, stred.y() - vnitrni * 0.24, 2 * vnitrni, vnitrni * 0.24),
               Qt::AlignCenter, QString::fromUtf8("mandátů"));
    p.restore();
}
