#pragma once
// The program's message boxes as Qt dialogs, with the icon and buttons that the flags ask for.

#include "platforma/Zpravy.h"

class QWidget;

class TZpravyQt : public TZpravy {
public:
    // The boxes stand over `okno` once it is set.
    void NastavOkno(QWidget* okno) { okno_ = okno; }
    int MessageBox(const std::string& text, const std::string& titulek, int priznaky) override;

private:
    QWidget* okno_ = nullptr;
};
