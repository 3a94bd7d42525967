#pragma once
// Runs a built program of the project as a user would, through the shell.

#include <string>

struct TBehProgramu {
    int kod; // the exit status, −1 when the program did not end normally
    std::string vystup;
    std::string chyby;
};

// Runs `program` with `argumenty`; its stderr goes through the file chyby.txt of the working directory.
TBehProgramu SpustProgram(const std::string& program, const std::string& argumenty);
