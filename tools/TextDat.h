#pragma once
// Writing the data files: Windows-1250 text in INI files made anew.

#include "platforma/AnsiString.h"
#include "platforma/TIniFile.h"

#include <filesystem>
#include <string>

// Raises std::runtime_error for a character that Windows-1250 lacks, rather than let it become '?'.
AnsiString Text1250(const std::string& utf8);

// An empty INI file in place of whatever `soubor` held; UpdateFile writes it.
TIniFile NovySoubor(const std::filesystem::path& soubor);
