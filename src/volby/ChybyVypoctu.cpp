/*
 * Shows the computation's refusals as message boxes and returns false, so that a caller can report
 * and fail in one return statement. The two specific refusals only put their numbers into a
 * sentence and hand it to one of the two general functions, which fix the title and the style.
 */
#include "volby/ChybyVypoctu.h"

#include "volby/Model.h"

bool SpatnyVstup(TZpravy& zpravy, const std::string& text) {
    zpravy.MessageBox(text, "Špatný vstup", MB_ICONERROR);
    return false;
}

bool ChybaProgramu(TZpravy& zpravy, const std::string& text) {
    zpravy.MessageBox(text, "Chyba programu", MB_OK);
    return false;
}

bool MaloHlasuNaMandat(TZpravy& zpravy, int rozdano, int mandatu) {
    return SpatnyVstup(zpravy, "Na jeden mandát připadá příliš málo hlasů: kraje by dostaly " +
                                   std::to_string(rozdano) + " mandátů, ale poslanců je jen " +
                                   std::to_string(mandatu) +
                                   ". Snižte počet poslanců, nebo zvyšte účast či počet voličů.");
}

bool NulovaKvotaDruhehoSkrutinia(TZpravy& zpravy, int volnych) {
    return ChybaProgramu(zpravy, "Kvóta 2. skrutinia vyšla nulová: zbytky hlasů nestačí na rozdělení " +
                                     std::to_string(volnych) + " neobsazených mandátů.");
}

std::string OznaceniKraje(const TKraj& kraj) {
    // A nameless region with number 7 reads "č. 7".
    if (kraj.Nazev.IsEmpty()) return "č. " + std::to_string(kraj.Cislo);
    return "„" + kraj.Nazev.ToUtf8() + "“";
}
