#pragma once
// The folder whose data files the program works on. Started in a folder that holds "Strany.ini" and
// "Rozdel.ini", the program works there; otherwise in the user's own data folder, which takes a copy
// of every shipped file it lacks, so that the user can edit them and an update never overwrites them.
// Both front ends make the chosen folder their working directory, so the data files keep their
// names relative to it (".\Strany.ini").

#include <filesystem>

struct TDatovaSlozka {
    std::filesystem::path Cesta;
    bool Zapisovatelna = false; // the open and save dialogs start elsewhere when it is not
};

// `pracovni` when it holds the data; otherwise `uzivatelska`, filled from `dodana`; otherwise, when
// that folder cannot be made or filled, `dodana` itself, which the program never writes to. Without
// shipped data the user's folder serves if it holds the data, and `pracovni` (as always) if not.
TDatovaSlozka VyberDatovouSlozku(const std::filesystem::path& pracovni, const std::filesystem::path& dodana,
                                 const std::filesystem::path& uzivatelska);

// `$XDG_DATA_HOME/tarnik`, or `~/.local/share/tarnik` when that variable is unset or not absolute;
// empty without a home folder. The arguments are the two environment variables (null when unset).
std::filesystem::path UzivatelskaSlozkaXdg(const char* xdgDataHome, const char* home);

// The user's data folder of this system: the one above on Linux, %APPDATA%\Tarnik on Windows.
std::filesystem::path UzivatelskaDatovaSlozka();

// The shipped data of an installed program: `<prefix>/share/tarnik` beside its `bin/`.
std::filesystem::path DodanaData();

// Whether a file can be created in `slozka` (tried, not judged from the permission bits).
bool JeZapisovatelna(const std::filesystem::path& slozka);

// Chooses the folder for this start and makes it the working directory.
TDatovaSlozka PrejdiDoDatoveSlozky();
