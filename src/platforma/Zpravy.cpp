#include "platforma/Zpravy.h"

#include <iostream>

namespace {
TZpravyNaStderr vychoziZpravy;
}

TZpravy* Application = &vychoziZpravy;

std::string TZpravyNaStderr::JednimRadkem(const std::string& text, const std::string& titulek) {
    std::string radek = titulek + ": ";
    for (char c : text) {
        if (c == '\n') {
            if (radek.back() != ' ') radek += ' ';
        } else if (c != '\r') {
            radek += c;
        }
    }
    while (!radek.empty() && radek.back() == ' ')
        radek.pop_back();
    return radek;
}

int TZpravyNaStderr::MessageBox(const std::string& text, const std::string& titulek, int priznaky) {
    std::cerr << JednimRadkem(text, titulek) << '\n';
    return (priznaky & MB_YESNO) == MB_YESNO ? IDYES : IDOK;
}
