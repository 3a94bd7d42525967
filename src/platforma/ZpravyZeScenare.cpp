/*
 * Records the box before answering, so unanswered questions are recorded too; a box without
 * MB_YESNO uses up no scripted answer.
 */
#include "platforma/ZpravyZeScenare.h"

int TZpravyZeScenare::MessageBox(const std::string& text, const std::string& titulek, int priznaky) {
    zobrazene.push_back({text, titulek, priznaky});
    if ((priznaky & MB_YESNO) != MB_YESNO) return IDOK;
    if (odpovedi_.empty()) {
        ++nezodpovezene;
        return IDNO;
    }
    int odpoved = odpovedi_.front();
    odpovedi_.pop_front();
    return odpoved;
}
