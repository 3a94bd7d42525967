/*
 * Runs a command through popen, collects its stdout from the pipe and its stderr from a file, and
 * returns both with the exit status.
 */
#include "Proces.h"

#include "Soubory.h"

#include <array>
#include <cstdio>
#include <sys/wait.h>

TBehProgramu SpustProgram(const std::string& program, const std::string& argumenty) {
    const std::string prikaz = program + " " + argumenty + " 2>chyby.txt";
    FILE* roura = popen(prikaz.c_str(), "r");
    TBehProgramu beh{-1, "", ""};
    if (roura == nullptr) return beh;
    std::array<char, 4096> buf;
    std::size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), roura)) > 0)
        beh.vystup.append(buf.data(), n);
    // pclose waits for the command to end, so chyby.txt is read only afterwards.
    const int stav = pclose(roura);
    beh.kod = WIFEXITED(stav) ? WEXITSTATUS(stav) : -1;
    beh.chyby = PrectiBajty("chyby.txt");
    return beh;
}
