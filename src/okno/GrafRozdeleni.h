#pragma once
// The distribution of the seats of a party or a coalition over the runs of a simulation: a bar per
// count of seats, its height the share of the runs, in the party's colour; for a coalition the
// majority is marked. Drawn to whatever size it is given, on screen or into a picture.

#include <QColor>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

class QPainter;

class TGrafRozdeleni : public QWidget {
    Q_OBJECT
public:
    explicit TGrafRozdeleni(QWidget* rodic = nullptr);

    // `pocty`: the runs with 0, 1, … seats; `vetsina`: the seats of a majority, 0 when not marked.
    void Nastav(std::vector<std::int64_t> pocty, const QColor& barva, const QString& titulek,
                int vetsina = 0);
    const std::vector<std::int64_t>& Pocty() const { return pocty_; }
    const QString& Titulek() const { return titulek_; }
    const QColor& Barva() const { return barva_; }

    // Draws the chart with its title and axes to fill `plocha`, on a white ground.
    void Kresli(QPainter& p, const QRectF& plocha) const;

    QSize sizeHint() const override { return {560, 240}; }
    QSize minimumSizeHint() const override { return {280, 160}; }

protected:
    void paintEvent(QPaintEvent* udalost) override;

private:
    std::vector<std::int64_t> pocty_;
    QColor barva_;
    QString titulek_;
    int vetsina_ = 0;
};
