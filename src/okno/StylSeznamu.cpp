/*
 * Shortens the text of a closed list just before it is drawn and leaves all other drawing to the
 * base style; Pouzij() applies this to a list.
 */
#include "okno/StylSeznamu.h"

#include "okno/RozvrhDialogu.h"

#include <QStyleOptionComboBox>

void TStylSeznamu::drawControl(ControlElement prvek, const QStyleOption* volba, QPainter* p,
                               const QWidget* ovladac) const {
    if (const auto* seznam = qstyleoption_cast<const QStyleOptionComboBox*>(volba);
        seznam && prvek == CE_ComboBoxLabel) {
        // The option is passed as const, so the shortened text goes into a copy and the list's
        // real text stays whole.
        QStyleOptionComboBox zkraceny = *seznam;
        const QRect pole = subControlRect(CC_ComboBox, seznam, SC_ComboBoxEditField, ovladac);
        // The style writes the text a few pixels into the field.
        zkraceny.currentText =
            seznam->fontMetrics.elidedText(seznam->currentText, Qt::ElideRight, pole.width() - 4);
        QProxyStyle::drawControl(prvek, &zkraceny, p, ovladac);
        return;
    }
    QProxyStyle::drawControl(prvek, volba, p, ovladac);
}

void TStylSeznamu::Pouzij(QWidget* seznam) {
    // setStyle() does not take ownership: this style must outlive the list.
    seznam->setStyle(this);
    KoleckoJenSFokusem(seznam);
}
