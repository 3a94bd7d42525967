/*
 * Names the counting methods, creates and frees their objects and forms message texts; a name and
 * its object share one index, so both lists must keep the same order.
 */
#include "volby/ScitaciMetoda.h"

#include "platforma/Zpravy.h"
#include "volby/DelitelskeMetody.h"
#include "volby/KvotoveMetody.h"

const char* const NazvyMetod[PocetMetod] = {
    "Droop (před r.2002)", "d´Hondt (od r.2002)", "d´Hondt (upr.)",
    "Sainte-Laguë",        "Sainte-Laguë (upr.)", "Hare",
    "Imperiali",
};

void VytvorMetody() {
    Metody[0] = new TMetodaSoucasna();
    Metody[1] = new TMetodaDHondt();
    Metody[2] = new TMetodaModDHondt();
    Metody[3] = new TMetodaSainteLague();
    Metody[4] = new TMetodaModSainteLague();
    Metody[5] = new TMetodaHare();
    Metody[6] = new TMetodaImperiali();
}

void UvolniMetody() {
    // Taken by reference, so the table's own entry becomes null and a second call deletes nothing.
    for (TScitaciMetoda*& metoda : Metody) {
        delete metoda;
        metoda = nullptr;
    }
}

bool ChybaProgramu(const std::string& text) {
    Application->MessageBox(text, "Chyba programu", MB_OK);
    return false;
}

std::string OznaceniKraje(const TKraj& kraj) {
    // A region without a name is shown by its number, such as č. 7.
    if (kraj.Nazev.IsEmpty()) return "č. " + std::to_string(kraj.Cislo);
    return "„" + kraj.Nazev.ToUtf8() + "“";
}
