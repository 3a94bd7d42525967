#pragma once
// Test fixtures on disk: a temporary working folder and data files written in Windows-1250.

#include <filesystem>
#include <string>

// A fresh folder that becomes the working directory for the life of the object.
class DocasnaSlozka {
public:
    DocasnaSlozka();
    ~DocasnaSlozka();
    DocasnaSlozka(const DocasnaSlozka&) = delete;
    DocasnaSlozka& operator=(const DocasnaSlozka&) = delete;

    const std::filesystem::path& Cesta() const { return cesta_; }

private:
    std::filesystem::path cesta_;
    std::filesystem::path puvodni_;
};

// Writes UTF-8 text as Windows-1250 bytes; "\n" becomes CRLF when `crlf`.
void ZapisSoubor1250(const std::filesystem::path& cesta, const std::string& utf8, bool crlf = true);
// Writes bytes as they are.
void ZapisBajty(const std::filesystem::path& cesta, const std::string& bajty);
std::string PrectiBajty(const std::filesystem::path& cesta);
