/*
 * Gives the charts their font and colours and turns a drawing function into a file. UlozObrazek
 * runs the same `kresli` over an SVG or a PNG painter, collects the bytes in memory and hands them
 * to UlozSoubor, so the file is written only once the picture is complete.
 */
#include "okno/SpolecneGrafu.h"

#include "okno/UlozeniSouboru.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace {

// A PNG is this wide, whatever the window's size, with the proportions seen on screen.
constexpr int SirkaPng = 1600;

} // namespace

QFont PismoGrafu(double velikost, bool tucne) {
    QFont pismo;
    pismo.setFamilies({"DejaVu Sans", "Liberation Sans", "Arial"});
    pismo.setStyleHint(QFont::SansSerif);
    // Qt takes only pixel sizes above zero: 0.4 rounds to 0 and is raised to 1.
    pismo.setPixelSize(std::max(1, static_cast<int>(std::lround(velikost))));
    pismo.setBold(tucne);
    return pismo;
}

QColor BarvaStrany(std::int32_t barva) {
    // Red is in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255.
    return QColor(barva & 0xFF, (barva >> 8) & 0xFF, (barva >> 16) & 0xFF);
}

bool UlozObrazek(TZpravy& zpravy, const QString& soubor, QSize velikost, const QString& titulek,
                 const std::function<void(QPainter&, const QRectF&)>& kresli) {
    QByteArray obsah;
    QBuffer buffer(&obsah);
    buffer.open(QIODevice::WriteOnly);
    if (soubor.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(velikost);
        svg.setViewBox(QRect(QPoint(0, 0), velikost));
        svg.setTitle(titulek);
        QPainter p(&svg);
        kresli(p, QRectF(QPointF(0, 0), velikost));
    } else {
        // A chart of 800 × 500 becomes 1600 × 1000. The image starts uninitialised, so `kresli`
        // must paint its whole background.
        QImage obrazek(QSize(SirkaPng, SirkaPng * velikost.height() / std::max(velikost.width(), 1)),
                       QImage::Format_RGB32);
        {
            QPainter p(&obrazek);
            kresli(p, obrazek.rect());
        }
        obrazek.save(&buffer, "PNG");
    }
    return UlozSoubor(zpravy, soubor, obsah);
}
