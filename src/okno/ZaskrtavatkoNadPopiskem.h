#pragma once
// A check box drawn with its box above its caption, for a column too narrow for the two side by
// side. It behaves as any check box: a click anywhere on it, Space and its caption's mnemonic
// toggle it, and its caption is its accessible name.

#include <QCheckBox>

class TZaskrtavatkoNadPopiskem : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* udalost) override;
    bool hitButton(const QPoint& bod) const override { return rect().contains(bod); }

private:
    // The box of the indicator, centred at the top, and the caption's line below it.
    QRect Ctverecek() const;
    QRect RadekPopisku() const;
};
