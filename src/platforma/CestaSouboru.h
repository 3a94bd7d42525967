#pragma once
// File names as the data files give them (".\Kraje.ini"): backslashes separate folders, relative
// names start from the working directory, and a name that does not exist in its letter case is
// looked up without regard to case in its folder, as on Windows.

#include "platforma/AnsiString.h"

#include <filesystem>
#include <string>

// The path to open (UTF-8). A name that matches nothing comes back with '/' separators only.
// Relative names start from `zaklad` when it is given.
std::string CestaSouboru(const AnsiString& jmeno, const std::filesystem::path& zaklad = {});

// Paths are kept as UTF-8 text; these convert them for the file system, also on Windows, whose
// narrow names are in another code page.
std::filesystem::path CestaZUtf8(const std::string& utf8);
std::string CestaUtf8(const std::filesystem::path& cesta);
