#pragma once
// Parliamentary elections of other countries, shipped as examples of laws that fix the seats of
// every district: each country's districts with their seats, its lists with their customary short
// names, and the official votes as a situation.

#include "Rozdeleni.h"
#include "VerejnaData.h"

#include <filesystem>
#include <string>
#include <vector>

// A list as the public data name it, and as Tarnik's party list names it.
struct TListinaZeme {
    const char* VeVysledcich;
    const char* Zkratka;
    const char* Nazev;
    bool BezPrahu = false; // exempt from the thresholds, as a national minority's list can be
};

struct TVolbyZeme {
    const char* Data; // world/<Data>.csv with the districts, world/<Data>-national.csv with the lists
    const char* Zeme; // in the names of the files, e.g. "Polsko"
    int Rok;
    const char* Rozdeleni; // the division as Rozdel.ini names it
    const char* KodObvodu; // the region sections are this and the district's number: PL01, PL02, …
    // The texts of the threshold items that the situation selects.
    const char* MinStrany;
    const char* MinKoalice;
    std::vector<TListinaZeme> Listiny; // every list of the national results

    std::string SouborObvodu() const { return std::string("Obvody") + Zeme; } // without ".ini"
    std::string SouborStran() const { return "Strany" + std::string(Zeme) + std::to_string(Rok) + ".ini"; }
    std::string SouborSituace() const { return Zeme + std::to_string(Rok) + ".trk"; }
};

// Poland 2023 and Portugal 2024, in the order of Rozdel.ini.
extern const std::vector<TVolbyZeme> VolbyJinychZemi;

// The lists in the order of the national results (member counts of coalitions from there) and the
// districts in the order of the data, each with its valid votes, its lists' votes and seats. Raises
// std::runtime_error on data that do not add up: a district's lists that do not give its valid
// votes or its seats, districts that do not give a list's national votes and seats, a list that
// `volby` does not name or names twice.
TVysledkyVoleb NactiVolbyZeme(const std::filesystem::path& vstup, const TVolbyZeme& volby);

// The districts as a division of fixed seats: every region gets the seats its lists won. The data
// give no registered voters, so each district's voters are its valid votes and its turnout is 100 %.
TRozdeleni RozdeleniZeme(const TVysledkyVoleb& vysledky, const TVolbyZeme& volby);
