#pragma once
// tarnik-cli's work: what the window does at start-up, opening a situation and "Spočti!".

#include "cli/Argumenty.h"
#include "platforma/Zpravy.h"
#include "volby/Hranice.h"
#include "volby/Situace.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

enum : int { KodSpocteno = 0, KodOdmitnuto = 1, KodChybaPouziti = 2 };

class TPracoviste;
struct TVolby;
struct TZadaniSimulace;
struct TVysledekSimulace;

// What --simulace does once the simulation is set up (`zaklad` after any poll; the seats, thresholds
// and method as for "Spočti!", the runs, respondents, scatter and seed of the command line): runs it
// and prints its summary. Returns the exit status.
using TKrokSimulace = std::function<int(const TVolby& zaklad, const TZadaniSimulace& zadani)>;

// The whole of tarnik-cli: its command line, --help, a wrong command line, or SpustCli.
int TarnikCli(const std::vector<std::string>& slova, std::ostream& out, std::ostream& chyby,
              const TPrubehVypoctu& prubehHranic = {});

// tarnik-cli's start-up in the working directory, as the window's: the party list, the divisions and
// the regions of the first division, then the situation `situace` (unless empty) opened as
// „Otevřít...“ opens it, each step's messages shown on `zpravy`. Returns KodSpocteno, or the exit
// status after a message.
int OtevriVPracovisti(TPracoviste& pracoviste, TZpravy& zpravy, const std::string& situace);

// Prints the result to `out` and every message box to `chyby`; returns the exit status. The
// simulation runs on the threads of --vlaken unless `simulace` runs it otherwise. `prubehHranic` is
// told how far the margins of --postup got.
int SpustCli(const TArgumentyCli& argumenty, std::ostream& out, std::ostream& chyby,
             const TKrokSimulace& simulace = {}, const TPrubehVypoctu& prubehHranic = {});

// The summary of a simulation as --simulace prints it, after a line on `chyby` when the computation
// refused some runs; returns the exit status.
int VypisVysledekSimulace(const TVysledekSimulace& vysledek, TFormatVystupu format, std::ostream& out,
                          std::ostream& chyby);
