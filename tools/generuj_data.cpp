// Makes Tarnik's data files from the public data:
//   generuj-data <folder with geo/ and elections/> <output folder>

#include "tools/DataTarniku.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Použití: " << argv[0] << " <složka s geo/ a elections/> <výstupní složka>\n";
        return 2;
    }
    try {
        for (const std::string& soubor : VytvorData(argv[1], argv[2]))
            std::cout << soubor << '\n';
    } catch (const std::exception& chyba) {
        std::cerr << argv[0] << ": " << chyba.what() << '\n';
        return 1;
    }
    return 0;
}
