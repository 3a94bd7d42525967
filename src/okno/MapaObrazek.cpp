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

// Taking the press makes the release come here, also when it ends outside the picture.
void TMapa::mousePressEvent(QMouseEvent* udalost) {
    udalost->accept();
}

void TMapa::mouseReleaseEvent(QMouseEvent* udalost) {
    const QPoint bod = udalost->position().toPoint();
    emit MouseUp(bod.x(), bod.y());
    QLabel::mouseReleaseEvent(udalost);
}
