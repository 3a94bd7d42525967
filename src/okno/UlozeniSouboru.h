#pragma once
// Writing a file that the user chose, all or nothing, as every file of the program is written
// (ZapisSouboru.h): a failure never leaves half a file or a remnant behind.

#include <QByteArray>
#include <QString>

class TZpravy;

// False after an error box in `zpravy` that says what went wrong; the old file, if any, is then
// unchanged.
bool UlozSoubor(TZpravy& zpravy, const QString& soubor, const QByteArray& obsah);
