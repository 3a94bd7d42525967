// tarnik-cli: the computation of Tarnik from the command line, on the same data files.

#include "cli/Argumenty.h"
#include "cli/Prikaz.h"

#include <iostream>

int main(int argc, char** argv) {
    std::string chyba;
    const auto argumenty = RozeberArgumenty(std::vector<std::string>(argv + 1, argv + argc), chyba);
    if (!argumenty) {
        std::cerr << "tarnik-cli: " << chyba << "\n\n" << Pouziti();
        return KodChybaPouziti;
    }
    if (argumenty->napoveda) {
        std::cout << Pouziti();
        return KodSpocteno;
    }
    return SpustCli(*argumenty, std::cout);
}
