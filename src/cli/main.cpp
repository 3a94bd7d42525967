// tarnik-cli: the computation of Tarnik from the command line, on the same data files.

#include "cli/Prikaz.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <optional>
#include <string>

#ifndef _WIN32
#include <unistd.h>
#endif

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

namespace {

// The margins' progress on a terminal: one line, rewritten at most ten times a second, wiped when all
// are done (before the result is printed) or when the object goes.
class TPrubehNaTerminalu {
public:
    explicit TPrubehNaTerminalu(std::ostream& terminal) : terminal_(terminal) {}
    TPrubehNaTerminalu(const TPrubehNaTerminalu&) = delete;
    TPrubehNaTerminalu& operator=(const TPrubehNaTerminalu&) = delete;
    ~TPrubehNaTerminalu() { Smaz(); }

    void operator()(int hotovo, int celkem) {
        if (hotovo >= celkem) return Smaz();
        const auto ted = std::chrono::steady_clock::now();
        if (delka_ > 0 && ted - posledni_ < std::chrono::milliseconds(100)) return;
        posledni_ = ted;
        const std::string radek =
            "Hranice mandátů: " + std::to_string(hotovo) + " z " + std::to_string(celkem);
        // Bytes, not columns: a few spaces too many where the line is wiped.
        delka_ = std::max(delka_, radek.size());
        terminal_ << '\r' << radek << std::flush;
    }

private:
    void Smaz() {
        if (delka_ > 0) terminal_ << '\r' << std::string(delka_, ' ') << '\r' << std::flush;
        delka_ = 0;
    }

    std::ostream& terminal_;
    std::chrono::steady_clock::time_point posledni_;
    std::size_t delka_ = 0;
};

} // namespace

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
    // Progress only for a person watching: a redirected standard error stays as it was.
#ifdef _WIN32
    const bool terminal = _isatty(_fileno(stderr));
#else
    const bool terminal = isatty(STDERR_FILENO);
#endif
    std::optional<TPrubehNaTerminalu> naTerminalu;
    TPrubehVypoctu prubeh;
    if (terminal) {
        naTerminalu.emplace(std::cerr);
        prubeh.Hlaseni = [&naTerminalu](int hotovo, int celkem) { (*naTerminalu)(hotovo, celkem); };
    }
    return TarnikCli(slova, std::cout, std::cerr, prubeh);
}
