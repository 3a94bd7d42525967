#pragma once
// The map picture: shown unscaled at its own size, its pixels readable, reporting where a mouse
// button was released.

#include <QImage>
#include <QLabel>

class TMapa : public QLabel {
    Q_OBJECT
public:
    explicit TMapa(QWidget* rodic);

    // `klikaci`: the picture's colours are exact, so a click can tell the regions apart.
    void Zobraz(const QImage& obrazek, bool klikaci);
    const QImage& Obrazek() const { return obrazek_; }
    bool Klikaci() const { return klikaci_; }

signals:
    void MouseUp(int x, int y);

protected:
    void mousePressEvent(QMouseEvent* udalost) override;
    void mouseReleaseEvent(QMouseEvent* udalost) override;

private:
    QImage obrazek_;
    bool klikaci_ = false;
};
