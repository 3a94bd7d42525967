#pragma once
// Reading a whole file that the program was told to read: only a regular file of a sensible size.
// A pipe, a device or a folder could block the program or feed it without end, so such a file is
// refused without being opened for long, and so is a file larger than any data file can be.

#include <cstddef>
#include <cstdint>
#include <string>

// Far above any real data file (the largest situation holds about 200 kB).
constexpr std::size_t MaxVelikostSouboru = 64u << 20;

enum class TStavSouboru {
    Precten,    // a regular file of at most MaxVelikostSouboru bytes, read whole
    Chybi,      // no such file
    NeniSoubor, // a folder, pipe, device or socket
    PrilisVelky,
    Necitelny, // the system refused to open or read it
};

struct TObsahSouboru {
    TStavSouboru stav = TStavSouboru::Chybi;
    std::string bajty; // empty unless Precten
};

// `cesta` in UTF-8 (on Linux the bytes of the name as they are).
TObsahSouboru PrectiSoubor(const std::string& cesta);
// How many files PrectiSoubor has read whole on this thread since it started: what an operation
// costs in reading, for the tests that hold operations to reading nothing again.
std::uint64_t PrectenychSouboru();
// What PrectiSoubor would say, without reading the content.
TStavSouboru StavSouboru(const std::string& cesta);

// Why the file `jmeno` (UTF-8) cannot be read, as a Czech sentence; empty for Precten.
std::string ProcNelzePrecist(TStavSouboru stav, const std::string& jmeno);
