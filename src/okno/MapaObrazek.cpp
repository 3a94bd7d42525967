#include "okno/MapaObrazek.h"

#include <QMouseEvent>
#include <QPixmap>

TMapa::TMapa(QWidget* rodic) : QLabel(rodic) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setContentsMargins(0, 0, 0, 0);
}

void TMapa::Zobraz(const QImage& obrazek, bool klikaci) {
    obrazek_ = obrazek;
    klikaci_ = klikaci;
    setPixmap(QPixmap::fromImage(obrazek_));
    setFixedSize(obrazek_.size());
}

void TMapa::mouseReleaseEvent(QMouseEvent* udalost) {
    const QPoint bod = udalost->position().toPoint();
    emit MouseUp(bod.x(), bod.y());
    QLabel::mouseReleaseEvent(udalost);
}
