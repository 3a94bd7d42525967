#pragma once
// File names. A name written in a data file (".\Kraje.ini") follows the Windows conventions of the
// data: Windows-1250 text, backslashes separate folders, relative names start from the working
// directory, and a name that does not exist in its letter case is looked up without regard to case
// in its folder. A name that the user chose in a dialog or gave on the command line is used exactly
// as the system gave it: Windows-1250 cannot hold every name, and no other file may stand in for it.

#include "platforma/AnsiString.h"

#include <filesystem>
#include <optional>
#include <string>

// The path to open (UTF-8) for a name from a data file. A name that matches nothing comes back with
// '/' separators only. Relative names start from `zaklad` when it is given; otherwise from the
// working directory, and when they match nothing there, from the folder of NastavNahradniSlozku.
std::string CestaSouboru(const AnsiString& jmeno, const std::filesystem::path& zaklad = {});

// The folder where relative names of data files that the working directory lacks are looked up:
// the shipped data, when the user's data folder could not be completed (DatovaSlozka.h). Like the
// working directory it belongs to the process (its environment, TARNIK_NAHRADNI_DATA), set at
// start before any other thread; empty: none.
void NastavNahradniSlozku(const std::filesystem::path& slozka);
std::filesystem::path NahradniSlozka();

// Paths are kept as UTF-8 text; these convert them for the file system, also on Windows, whose
// narrow names are in another code page.
std::filesystem::path CestaZUtf8(const std::string& utf8);
std::string CestaUtf8(const std::filesystem::path& cesta);

class TJmenoSouboru {
public:
    TJmenoSouboru() = default;
    // A name from a data file. Implicit: every AnsiString that names a file comes from the data.
    TJmenoSouboru(const AnsiString& jmenoZDat) : jmeno_(jmenoZDat.Bajty()) {}
    // A name as the system gives it, in UTF-8 (on Linux the bytes of the name as they are).
    static TJmenoSouboru ZeSystemu(std::string jmeno);

    // The path to open.
    std::string Cesta() const;
    // The name as it stands, in UTF-8, for messages.
    std::string Text() const;
    // The name in Windows-1250 to be stored in a data file; none when the code page lacks one of
    // its characters.
    std::optional<AnsiString> Ansi() const;
    bool IsEmpty() const { return jmeno_.empty(); }

    friend bool operator==(const TJmenoSouboru&, const TJmenoSouboru&) = default;

private:
    std::string jmeno_; // Windows-1250 bytes for a name from the data, the system's bytes otherwise
    bool zeSystemu_ = false;
};
