// tarnik-cli: the computation of Tarnik from the command line, on the same data files.

#include "cli/Prikaz.h"

#include <iostream>

#ifdef _WIN32
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <shellapi.h> // needs windows.h first

namespace {

// The arguments in UTF-8, as on Linux: the narrow ones are in the system's code page, which lacks
// many letters of file names.
std::vector<std::string> ArgumentyUtf8() {
    int pocet = 0;
    wchar_t** argumenty = CommandLineToArgvW(GetCommandLineW(), &pocet);
    std::vector<std::string> utf8;
    for (int i = 1; i < pocet; ++i) {
        const int delka = WideCharToMultiByte(CP_UTF8, 0, argumenty[i], -1, nullptr, 0, nullptr, nullptr);
        std::string arg(static_cast<std::size_t>(std::max(delka, 1)), '\0');
        WideCharToMultiByte(CP_UTF8, 0, argumenty[i], -1, arg.data(), delka, nullptr, nullptr);
        arg.pop_back();
        utf8.push_back(std::move(arg));
    }
    LocalFree(argumenty);
    return utf8;
}

} // namespace
#endif

int main([[maybe_unused]] int argc, [[maybe_unused]] char** argv) {
#ifdef _WIN32
    // The output is the same bytes as on Linux: UTF-8 text with LF line ends.
    SetConsoleOutputCP(CP_UTF8);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    const std::vector<std::string> slova = ArgumentyUtf8();
#else
    const std::vector<std::string> slova(argv + 1, argv + argc);
#endif
    return TarnikCli(slova, std::cout, std::cerr);
}
