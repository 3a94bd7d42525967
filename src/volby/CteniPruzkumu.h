#pragma once
// A poll as text: from a file of tarnik-cli or pasted from a spreadsheet.

#include <optional>
#include <string>
#include <vector>

struct TVolby;

// Reads lines "zkratka;procenta" (a tab may stand for the semicolon, as spreadsheets copy cells):
// a party's short name from the list of `volby` and its share, with a decimal comma or point and
// an optional "%". The short name is compared as the data files compare names, without regard to
// letter case (Czech letters too). Lines end in LF, CR LF or CR; empty lines are skipped, and so
// is a first line that is the header "zkratka;procenta". UTF-8, or Windows-1250 as Czech
// spreadsheets save it. Parties not named get 0. nullopt with a Czech message in `chyba` that names
// the line and quotes at most a short, printable part of it: an unknown or repeated party, a name
// that fits two parties, a share that is no number or lies outside 0 to 100, shares adding up to
// more than 100; and, naming no line, a poll that gives no party a positive share.
std::optional<std::vector<double>> PrectiPruzkum(const TVolby& volby, const std::string& text,
                                                 std::string& chyba);
