#pragma once
// Text between the model (Windows-1250 bytes) and Qt (Unicode), and file names from Qt's dialogs.

#include "platforma/AnsiString.h"
#include "platforma/CestaSouboru.h"

#include <QFile>
#include <QString>

inline QString ZAnsi(const AnsiString& text) {
    return QString::fromStdString(text.ToUtf8());
}
inline AnsiString DoAnsi(const QString& text) {
    return AnsiString::FromUtf8(text.toStdString());
}
// A file name that the user chose, as the file system spells it; never through Windows-1250.
inline TJmenoSouboru JmenoSouboru(const QString& soubor) {
    return TJmenoSouboru::ZeSystemu(QFile::encodeName(soubor).toStdString());
}
