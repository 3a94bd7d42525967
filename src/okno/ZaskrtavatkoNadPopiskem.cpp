/*
 * Sizes and paints a check box in two stacked parts, both placed from the indicator size that the
 * current style gives.
 */
#include "okno/ZaskrtavatkoNadPopiskem.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace {

constexpr int Mezera = 1; // between the box and the caption

QSize VelikostCtverecku(const QWidget* w) {
    return {w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w),
            w->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, w)};
}

} // namespace

QSize TZaskrtavatkoNadPopiskem::sizeHint() const {
    const QSize ctverecek = VelikostCtverecku(this);
    const QSize popisek = fontMetrics().size(Qt::TextShowMnemonic, text());
    // A box of 13 by 13 over a caption of 40 by 15 asks for 40 by 29.
    return {std::max(ctverecek.width(), popisek.width()), ctverecek.height() + Mezera + popisek.height()};
}

QRect TZaskrtavatkoNadPopiskem::Ctverecek() const {
    const QSize velikost = VelikostCtverecku(this);
    return {QPoint((width() - velikost.width()) / 2, 0), velikost};
}

QRect TZaskrtavatkoNadPopiskem::RadekPopisku() const {
    // QRect::bottom() is the last row inside the rectangle, hence the 1: a box 13 high ends at row
    // 12 and the caption starts at 14.
    const int y = Ctverecek().bottom() + 1 + Mezera;
    return {0, y, width(), height() - y};
}

void TZaskrtavatkoNadPopiskem::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton volby;
    initStyleOption(&volby);
    // initStyleOption sets the rectangle of the whole widget, so it is narrowed to the box only
    // after that call.
    volby.rect = Ctverecek();
    p.drawPrimitive(QStyle::PE_IndicatorCheckBox, volby);
    const QRect popisek = RadekPopisku();
    p.drawItemText(popisek, Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic, palette(), isEnabled(),
                   text(), QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect ramecek;
        ramecek.initFrom(this);
        ramecek.rect = popisek;
        p.drawPrimitive(QStyle::PE_FrameFocusRect, ramecek);
    }
}
