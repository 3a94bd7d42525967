#pragma once
// Number conversions between text and numbers. The decimal separator is the caller's: the front
// ends keep the user's own (OddelovacZLocale), files use their fixed one.

#include "platforma/AnsiString.h"

#include <optional>

// The decimal separator of the numeric locale `jmeno` ("" is the user's, from LC_NUMERIC/LANG);
// '.' when that locale does not exist or has no one-byte separator.
char OddelovacZLocale(const char* jmeno);

// Integer reading: blanks, then a signed decimal within 32 bits, or a hexadecimal number after
// "$", "x", "X", "0x" or "0X" up to FFFFFFFF (top bit set gives a negative value); nothing may follow.
std::optional<int> CtiCeleCislo(const AnsiString& text);
int StrToIntDef(const AnsiString& text, int vychozi);
AnsiString IntToStr(long long hodnota);

// Number reading: blanks, sign, digits with the separator `oddelovac`, optional exponent, blanks.
std::optional<double> CtiCislo(const AnsiString& text, char oddelovac);
// As CtiCislo, but raises Exception for any other text.
double StrToFloat(const AnsiString& text, char oddelovac);

enum TFloatFormat { ffGeneral, ffFixed };
// ffFixed: rounded to `presnost` significant digits and at most `cislic` decimals, written with
// exactly `cislic` decimals (a number with more integer digits than `presnost` falls back to the
// general form). ffGeneral: up to `presnost` significant digits, shortest form, exponent below
// 1E-4 and from 10^presnost up.
AnsiString FloatToStrF(double hodnota, TFloatFormat format, int presnost, int cislic, char oddelovac);
// The general form with 15 significant digits, as in "71,5", "1E-5" or "2,5E20".
AnsiString FloatToStr(double hodnota, char oddelovac);
// The general form with as few digits as read back to exactly `hodnota`: FloatToStr's form when
// its 15 digits do, up to 17 digits otherwise (1,7976931348623157E308 instead of a form beyond the
// largest double).
AnsiString FloatToStrPresne(double hodnota, char oddelovac);
