/*
 * Sends boxes through a sink and implements the two sinks that turn a box into one line; both
 * share JednimRadkem, so their text is the same and only the answers differ.
 */
#include "platforma/Zpravy.h"

#include <ostream>

std::string TZpravyNaStderr::JednimRadkem(const std::string& text, const std::string& titulek) {
    std::string radek = titulek + ": ";
    for (char c : text) {
        // A run of breaks gives one space: "a\n\nb" with title "T" becomes "T: a b". The prefix
        // ends in a space, so leading breaks add nothing, and back() has a character to read.
        if (c == '\n') {
            if (radek.back() != ' ') radek += ' ';
        } else if (c != '\r') {
            radek += c;
        }
    }
    while (!radek.empty() && radek.back() == ' ') radek.pop_back();
    return radek;
}

int TZpravyDoPameti::MessageBox(const std::string& text, const std::string& titulek, int priznaky) {
    Posledni = TZpravyNaStderr::JednimRadkem(text, titulek);
    return (priznaky & MB_YESNO) == MB_YESNO ? IDNO : IDOK;
}

int TZpravyNaStderr::MessageBox(const std::string& text, const std::string& titulek, int priznaky) {
    proud_ << JednimRadkem(text, titulek) << '\n';
    return (priznaky & MB_YESNO) == MB_YESNO ? IDYES : IDOK;
}

void Ukaz(TZpravy& zpravy, const TOznameni& oznameni) {
    zpravy.MessageBox(oznameni.Text, oznameni.Titulek, oznameni.Priznaky);
}

void Ukaz(TZpravy& zpravy, const std::vector<TOznameni>& oznameni) {
    for (const TOznameni& o : oznameni)
        Ukaz(zpravy, o);
}

bool Zeptej(TZpravy& zpravy, const TOznameni& otazka) {
    return zpravy.MessageBox(otazka.Text, otazka.Titulek, otazka.Priznaky) != IDNO;
}
