// The coalition threshold list is as narrow as the window's design, so a threshold by coalition
// size shows shortened ("7/9…"); its tooltip and the status bar name it whole.

#include "okno/HlavniOkno.h"

#include "okno/PrevodTextu.h"
#include "platforma/Cisla.h"
#include "volby/Vypocet.h"

#include <QComboBox>

QString TForm1::PrahyPolozkyKoalice(int polozka) const {
    if (polozka < PocetPolozekMinima || polozka >= PocetPolozekMinimaKoalice) return {};
    const TPolozkaMinima& p = PolozkyMinima[polozka];
    const auto procenta = [this](double hodnota) {
        return ZAnsi(FloatToStr(hodnota, DecimalSeparator)) + " %";
    };
    return p.Tri == p.Ctyr ? QString::fromUtf8("koalice 2 stran %1, 3 a více %2")
                                 .arg(procenta(p.Procenta), procenta(p.Tri))
                           : QString::fromUtf8("koalice 2 stran %1, 3 stran %2, 4 a více %3")
                                 .arg(procenta(p.Procenta), procenta(p.Tri), procenta(p.Ctyr));
}

void TForm1::PopisMinimaKoalice() {
    // The list's own hint stands for an item of one threshold.
    static const char* const Napoveda = "napovedaSeznamu";
    if (!CBMinKoalice->property(Napoveda).isValid())
        CBMinKoalice->setProperty(Napoveda, CBMinKoalice->statusTip());
    const QString prahy = PrahyPolozkyKoalice(CBMinKoalice->currentIndex());
    CBMinKoalice->setToolTip(prahy.isEmpty() ? QString() : prahy.at(0).toUpper() + prahy.mid(1));
    CBMinKoalice->setStatusTip(prahy.isEmpty() ? CBMinKoalice->property(Napoveda).toString()
                                               : QString::fromUtf8("Min. pro koalici: %1.").arg(prahy));
    if (CBMinKoalice->hasFocus()) ApplicationHint(CBMinKoalice->statusTip());
}
