#pragma once
// Message boxes: the program's one way of telling the user something or asking a question.
// The window shows them as dialogs, the command line writes them to stderr, the tests answer
// them from a script and record them.

#include <iosfwd>
#include <string>
#include <vector>

// Flags and results as the Windows message box takes and gives them.
enum : int {
    MB_OK = 0x00,
    MB_YESNO = 0x04,
    // Ours, not Windows': whether to save before something is lost, with the standard buttons Save
    // (IDYES), Discard (IDNO) and Cancel (IDCANCEL). A sink that answers questions by itself takes it
    // for a Yes/No question.
    MB_SAVEDISCARDCANCEL = 0x07,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
};
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

class TZpravy {
public:
    virtual ~TZpravy() = default;
    // Text and title in UTF-8; line breaks are "\n". Returns IDOK, IDYES, IDNO or IDCANCEL.
    virtual int MessageBox(const std::string& text, const std::string& titulek, int priznaky) = 0;
};

// A box to show: the texts in UTF-8, and the icon and buttons.
struct TOznameni {
    std::string Text;
    std::string Titulek;
    int Priznaky = MB_OK;
};

// Shows the boxes in order.
void Ukaz(TZpravy& zpravy, const std::vector<TOznameni>& oznameni);
void Ukaz(TZpravy& zpravy, const TOznameni& oznameni);
// Asks the question `otazka` (MB_YESNO); true unless the answer was No.
bool Zeptej(TZpravy& zpravy, const TOznameni& otazka);

// Keeps the last box as one line "<title>: <text>" instead of showing it; questions are answered No.
// A computation on a copy of the election tells this sink, and its message comes back as data.
class TZpravyDoPameti : public TZpravy {
public:
    int MessageBox(const std::string& text, const std::string& titulek, int priznaky) override;
    std::string Posledni;
};

// One line "<title>: <text>" per box on the stream given (tarnik-cli's stderr), line breaks folded to
// spaces; questions are answered Yes, as nobody is there to answer them.
class TZpravyNaStderr : public TZpravy {
public:
    explicit TZpravyNaStderr(std::ostream& proud) : proud_(proud) {}
    int MessageBox(const std::string& text, const std::string& titulek, int priznaky) override;
    static std::string JednimRadkem(const std::string& text, const std::string& titulek);

private:
    std::ostream& proud_;
};
