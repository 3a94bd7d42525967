#pragma once
// The summary of a simulation as a table: its inputs, a row per party and a row per coalition.

#include <string>
#include <vector>

struct TSeznamKoalic;
struct TVysledekSimulace;

// How a table is written: for a Czech spreadsheet (';', decimal comma, a byte order mark, CRLF) or
// for programs (',', decimal point, LF).
struct TTvarCsv {
    char Pole;
    char Desetinna;
    bool ProTabulkovyProcesor;
};
inline constexpr TTvarCsv CsvProTabulku{';', ',', true};
inline constexpr TTvarCsv CsvProProgramy{',', '.', false};

// Three tables, each with its header, separated by an empty line: the inputs (runs, respondents,
// seed, method, thresholds, seats, regional scatter, runs the computation refused, the minimal
// coalitions found and listed); per party its poll share, mean and median seats, the 90 % interval,
// the probabilities of passing and of being the largest; the coalitions of Koalice() with their
// probabilities of a majority and of a minimal one. A spreadsheet gets the Czech headers of the
// dialog, probabilities in percent as the results export, and the computed numbers with the
// dialog's decimals; programs the keys and fractions of tarnik-cli's JSON with every digit.
// `metoda`: the method's name.
std::string CsvSimulace(const TVysledekSimulace& vysledek, const std::string& metoda, const TTvarCsv& tvar);

// "A + B + C": the coalition's parties by their short names.
std::string NazevKoalice(const TVysledekSimulace& vysledek, const std::vector<int>& strany);

// "Vypsáno 1000 nejpravděpodobnějších z 1234." when the list of coalitions was cut; empty otherwise.
std::string PoznamkaKoalic(const TSeznamKoalic& koalice);
