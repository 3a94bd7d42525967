#pragma once
// tarnik-cli's work: what the window does at start-up, opening a situation and "Spočti!".

#include "cli/Argumenty.h"

#include <ostream>

enum : int { KodSpocteno = 0, KodOdmitnuto = 1, KodChybaPouziti = 2 };

// Prints the result to `out` and every message box to stderr; returns the exit status.
int SpustCli(const TArgumentyCli& argumenty, std::ostream& out);
