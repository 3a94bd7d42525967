#pragma once
// Writing a file in one step: the new content goes to a temporary file beside it, reaches the disk,
// and only then takes the old file's place, so that a failure never leaves half a file behind.

#include <filesystem>
#include <string>

// False when the file cannot be written; the old file, if any, is then unchanged. A read-only file
// stays unwritten, as on Windows, even for the administrator. A link is followed and its target
// replaced; the file keeps its permissions.
bool NahradSoubor(const std::filesystem::path& cesta, const std::string& obsah);
