#pragma once
// The core's operations as a front end calls them, for the tests and benchmarks: what they report is
// shown as message boxes in `zpravy`, so that a test can expect the very boxes the user sees.

#include "platforma/Losovani.h"
#include "platforma/Zpravy.h"
#include "volby/Model.h"
#include "volby/Pravidla.h"
#include "volby/Situace.h"
#include "volby/Vysledek.h"

#include <functional>
#include <optional>
#include <vector>

// "Spočti!": the rules read from the seat field's text and the thresholds, the computation, its
// result written into `volby`; an error is shown in `zpravy`.
bool SpoctiVolby(TVolby& volby, TZpravy& zpravy, const AnsiString& textMandatu, const std::optional<TPrahy>& prahy,
                 int metoda, TLosovani& losovani, TVysledek& vysledek);

// The loaders, the situation files and the projection of a poll as a front end calls them: what
// they report is shown in `zpravy`.
bool NactiStrany(TVolby& volby, TZpravy& zpravy, const TJmenoSouboru& soubor);
bool NactiRozdeleni(TVolby& volby, TZpravy& zpravy, std::vector<AnsiString>& nazvy);
bool NactiKraje(TVolby& volby, TZpravy& zpravy, const AnsiString& soubor);
bool OtevriSituaci(TVolby& volby, TZpravy& zpravy, const TJmenoSouboru& soubor,
                   const std::vector<AnsiString>& rozdeleni, const std::function<bool(int)>& zmenRozdeleni,
                   TNastaveniSituace& nastaveni);
bool UlozSituaci(const TVolby& volby, TZpravy& zpravy, const TJmenoSouboru& soubor,
                 const TNastaveniSituace& nastaveni);
bool PromitniPruzkum(TVolby& volby, TZpravy& zpravy, const std::vector<double>& pruzkum);

