#pragma once
// Drop-down lists as narrow as the window's design: a closed list whose item is wider than its
// field shows it shortened with "…" rather than cut off, and the open list is as wide as its
// longest item. The wheel turns a list only while it has the focus, so that a pointer resting on
// it cannot change the choice unseen.

#include <QProxyStyle>

class TStylSeznamu : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement prvek, const QStyleOption* volba, QPainter* p,
                     const QWidget* ovladac = nullptr) const override;

    // Gives `seznam` this style and its rule for the wheel.
    void Pouzij(QWidget* seznam);
};
