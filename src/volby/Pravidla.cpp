/*
 * Turns the edited settings into the rules of a computation or the first error found, and picks or
 * writes out coalition thresholds. The overload for settings calls the one for the seat text, then
 * adds what that leaves at its defaults.
 */
#include "volby/Pravidla.h"

#include "platforma/Cisla.h"
#include "volby/Model.h"

#include <algorithm>

double TPrahy::Prah(const TStrana& strana) const {
    if (!strana.Koalice) return Strany;
    // The clamp keeps the index within 0 to 2: a size of 1 counts as 2 and gives 0, a size of 6
    // counts as 4 and gives 2.
    return Koalice[std::clamp(strana.ClenuKoalice, 2, VelikostiKoalic + 1) - 2];
}

std::string PrahyKoalicTextem(const TPrahy& prahy, char oddelovac) {
    // Equal thresholds at the end are dropped: 8, 11, 11 is written "8/11" and 10, 10, 10 is "10",
    // but 7, 7, 10 stays whole.
    int velikosti = VelikostiKoalic;
    while (velikosti > 1 && prahy.Koalice[velikosti - 1] == prahy.Koalice[velikosti - 2]) --velikosti;
    std::string text;
    for (int i = 0; i < velikosti; ++i)
        text += (i > 0 ? "/" : "") + FloatToStr(prahy.Koalice[i], oddelovac).ToUtf8();
    return text;
}

std::variant<TPravidla, TChyba> PrectiPravidla(const AnsiString& textMandatu, const std::optional<TPrahy>& prahy,
                                               int metoda) {
    TPravidla pravidla;
    // Text that is no number becomes -1 and gets the same error as zero.
    pravidla.Mandatu = StrToIntDef(textMandatu, -1);
    if (pravidla.Mandatu <= 0) return TChyba{TKodChyby::PoslancuNeniKladne};
    if (pravidla.Mandatu > pravidla.NejvicePoslancu)
        return TChyba{.Kod = TKodChyby::PrilisMnohoPoslancu, .A = pravidla.NejvicePoslancu};
    if (!prahy) return TChyba{TKodChyby::NevybranePrahy};
    pravidla.Prahy = *prahy;
    pravidla.Metoda = metoda;
    return pravidla;
}

std::variant<TPravidla, TChyba> PrectiPravidla(const TNastaveniPravidel& nastaveni) {
    std::variant<TPravidla, TChyba> pravidla = PrectiPravidla(
        nastaveni.Poslancu, PrahyPolozek(nastaveni.MinStrany, nastaveni.MinKoalice), nastaveni.Metoda);
    // On an error the pointer is null and the error passes through unchanged.
    if (TPravidla* p = std::get_if<TPravidla>(&pravidla)) {
        p->PrahVKraji = nastaveni.PrahVKraji;
        p->SnizeniPrahu = nastaveni.SnizeniPrahu;
        p->Vyrovnani.Prah = nastaveni.PrahVyrovnani;
        p->PrvniDelitel = nastaveni.PrvniDelitel;
    }
    return pravidla;
}
