#pragma once
// The map picture: shown unscaled at its own size, its pixels readable, reporting where a mouse
// button was released.

#include <QImage>
#include <QLabel>

#include <string>

// Reads the map picture at `cesta` (a path as the system takes it) into `obrazek`, and its format
// (such as "bmp") into `format`. Only a regular file of a data file's size is read, as every data
// file is; false when it is none or holds no picture.
bool NactiObrazekMapy(const std::string& cesta, QImage& obrazek, QByteArray& format);

class TMapa : public QLabel {
    Q_OBJECT
public:
    explicit TMapa(QWidget* rodic);

    // `klikaci`: the picture's colours are exact, so a click can tell the regions apart.
    void Zobraz(const QImage& obrazek, bool klikaci);
    // A text in place of a picture, for a division that has none.
    void ZobrazOznameni(const QString& text);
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
