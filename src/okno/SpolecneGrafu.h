#pragma once
// What the charts share: the parties' colours, the type, and saving a chart as a picture.

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>

class QPainter;
class TZpravy;

// A Windows colour 0x00BBGGRR, as the party list gives it.
QColor BarvaStrany(std::int32_t barva);

// A sans-serif type of `velikost` pixels, as the charts scale it with their size.
QFont PismoGrafu(double velikost, bool tucne = false);

// Saves what `kresli` draws into the rectangle it gets: SVG of `velikost` when the file name ends in
// ".svg", otherwise PNG 1600 pixels wide with the proportions of `velikost`. False after an error
// box in `zpravy`.
bool UlozObrazek(TZpravy& zpravy, const QString& soubor, QSize velikost, const QString& titulek,
                 const std::function<void(QPainter&, const QRectF&)>& kresli);
