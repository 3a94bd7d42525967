#pragma once
// Message boxes for tests: every box is recorded, and questions are answered from a script.

#include "platforma/Zpravy.h"

#include <deque>
#include <string>
#include <vector>

class TZpravyZeScenare : public TZpravy {
public:
    struct Zprava {
        std::string text;
        std::string titulek;
        int priznaky;
    };

    // The answer to the next question (IDYES or IDNO); a question without one is answered IDNO
    // and counted in `nezodpovezene`.
    void Odpovez(int odpoved) { odpovedi_.push_back(odpoved); }

    int MessageBox(const std::string& text, const std::string& titulek, int priznaky) override;

    std::vector<Zprava> zobrazene;
    int nezodpovezene = 0;

private:
    std::deque<int> odpovedi_;
};
