#pragma once
// The result shown, as a table for a spreadsheet: the whole country and every region, a row per party.

#include <string>

struct TVolby;

// CSV as Czech spreadsheets open it without asking: UTF-8 with a byte order mark, fields separated by
// ';', decimal comma, CRLF line ends, a header row. Columns: record (0 the whole country), region,
// party, entered share (empty when none was entered), effective share, passed ("ano"/"ne"), seats.
// Shares with the two decimals of the grids. Needs a computed result (VysledkyPlatne).
std::string CsvVysledku(const TVolby& volby);

// A CSV field: in quotes, its quotes doubled, when it holds the separator, a quote or a line break.
std::string PoleCsv(const std::string& text, char oddelovac);

// The name of a record in tables: the region's name, "Celá republika" for record 0.
std::string NazevZaznamu(const TVolby& volby, int zaznam);
