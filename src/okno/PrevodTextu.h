#pragma once
// Text between the model (Windows-1250 bytes) and Qt (Unicode).

#include "platforma/AnsiString.h"

#include <QString>

inline QString ZAnsi(const AnsiString& text) {
    return QString::fromStdString(text.ToUtf8());
}
inline AnsiString DoAnsi(const QString& text) {
    return AnsiString::FromUtf8(text.toStdString());
}
