#pragma once
// Writing a file that the user chose, all or nothing: the new content goes to a temporary file that
// replaces the old one only when it is complete, so a failure never leaves half a file behind.

#include <QByteArray>
#include <QString>

class TZpravy;

// False after an error box in `zpravy` that says what went wrong; the old file, if any, is then
// unchanged.
bool UlozSoubor(TZpravy& zpravy, const QString& soubor, const QByteArray& obsah);
