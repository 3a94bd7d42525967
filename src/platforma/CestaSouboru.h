#pragma once
// File names as the data files give them (".\Kraje.ini"): backslashes separate folders, relative
// names start from the working directory, and a name that does not exist in its letter case is
// looked up without regard to case in its folder, as on Windows.

#include "platforma/AnsiString.h"

#include <string>

// The path to open (UTF-8). A name that matches nothing comes back with '/' separators only.
std::string CestaSouboru(const AnsiString& jmeno);
