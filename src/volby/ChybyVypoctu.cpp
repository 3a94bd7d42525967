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

std::string OznaceniKraje(const TKraj& kraj) {
    if (kraj.Nazev.IsEmpty()) return "č. " + std::to_string(kraj.Cislo);
    return "„" + kraj.Nazev.ToUtf8() + "“";
}
