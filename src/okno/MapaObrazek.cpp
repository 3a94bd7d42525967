/*
 * Decodes a map picture from bytes read into memory and shows it in a label fixed to the picture's
 * size, or shows a text instead. Either way the stored picture, click flag, margin and size change
 * together. With no margin, the released point's coordinates are the picture's pixel coordinates.
 */
#include "okno/MapaObrazek.h"

#include "platforma/CteniSouboru.h"

#include <QBuffer>
#include <QImageReader>
#include <QMouseEvent>
#include <QPixmap>

bool NactiObrazekMapy(const std::string& cesta, QImage& obrazek, QByteArray& format) {
    TObsahSouboru soubor = PrectiSoubor(cesta);
    if (soubor.stav != TStavSouboru::Precten) return false;
    // The bytes are not copied, so `soubor` has to outlive the buffer and the reader.
    QByteArray data =
        QByteArray::fromRawData(soubor.bajty.data(), static_cast<qsizetype>(soubor.bajty.size()));
    QBuffer zdroj(&data);
    zdroj.open(QIODevice::ReadOnly);
    QImageReader ctecka(&zdroj);
    // The format is known only before the reading.
    format = ctecka.format();
    return ctecka.read(&obrazek);
}

TMapa::TMapa(QWidget* rodic) : QLabel(rodic) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setContentsMargins(0, 0, 0, 0);
}

void TMapa::Zobraz(const QImage& obrazek, bool klikaci) {
    obrazek_ = obrazek;
    klikaci_ = klikaci;
    setMargin(0);
    setPixmap(QPixmap::fromImage(obrazek_));
    setFixedSize(obrazek_.size());
}

void TMapa::ZobrazOznameni(const QString& text) {
    obrazek_ = QImage();
    klikaci_ = false;
    setPixmap(QPixmap());
    setText(text);
    setMargin(8);
    setFixedSize(sizeHint());
}

// Taking the press makes the release come here, also when it ends outside the picture.
void TMapa::mousePressEvent(QMouseEvent* udalost) {
    udalost->accept();
}

// The point can lie outside the picture, even be negative, so a receiver must check it before
// reading a pixel.
void TMapa::mouseReleaseEvent(QMouseEvent* udalost) {
    const QPoint bod = udalost->position().toPoint();
    emit MouseUp(bod.x(), bod.y());
    QLabel::mouseReleaseEvent(udalost);
}
