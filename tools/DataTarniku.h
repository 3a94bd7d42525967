#pragma once
// Tarnik's shipped data files, made from the public data: the party lists, the divisions with
// their region files and maps, and the 2017 election as a situation.

#include <filesystem>
#include <string>
#include <vector>

// Reads `vstup` (the folder with geo/ and elections/) and writes the files into `vystup`, which
// must exist. Returns the names of the files written. Raises std::runtime_error on bad input.
std::vector<std::string> VytvorData(const std::filesystem::path& vstup, const std::filesystem::path& vystup);
