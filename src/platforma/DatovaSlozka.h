#pragma once
// The folder whose data files the program works on. Started in a folder that holds "Strany.ini" and
// "Rozdel.ini", the program works there; otherwise in the user's own data folder, which takes a copy
// of every shipped file it lacks, so that the user can edit them and an update never overwrites them.
// Both front ends make the chosen folder their working directory, so the data files keep their
// names relative to it (".\Strany.ini").

#include <filesystem>
#include <string>

struct TDatovaSlozka {
    std::filesystem::path Cesta;
    bool Zapisovatelna = false; // the open and save dialogs start elsewhere when it is not
    // The user's folder could not take a copy of every shipped file (it cannot be written, or the
    // disk is full): its own files are used, the shipped ones for what it lacks, found in this folder.
    std::filesystem::path Nahradni{};
    // The user's folder lacks no shipped file, but this data file of it cannot be read (a link to a
    // device or to nothing, a folder): the reason it is incomplete.
    std::filesystem::path Necitelny{};
};

// `pracovni` when it holds the data; otherwise `uzivatelska`, filled from `dodana` with every file it
// lacks (a file already there, edited by the user or not, stays); when some cannot be copied, the
// user's folder still, with `dodana` for what is missing; when that folder cannot be made at all,
// `dodana` itself, which the program never writes to. Without shipped data the user's folder serves
// if it holds the data, and `pracovni` (as always) if not. Each copy is written whole or not at all
// (ZapisSoubor.h), so that a start cut short, or two at once, never leave a part of a file that would
// pass for the user's own; the remnants of a copy cut short by an earlier version go.
TDatovaSlozka VyberDatovouSlozku(const std::filesystem::path& pracovni, const std::filesystem::path& dodana,
                                 const std::filesystem::path& uzivatelska);

// `$XDG_DATA_HOME/tarnik`, or `~/.local/share/tarnik` when that variable is unset or not absolute;
// empty without a home folder. The arguments are the two environment variables (null when unset).
std::filesystem::path UzivatelskaSlozkaXdg(const char* xdgDataHome, const char* home);

// The user's data folder of this system: the one above on Linux, %APPDATA%\Tarnik on Windows.
std::filesystem::path UzivatelskaDatovaSlozka();

// The shipped data of an installed program: `<prefix>/share/tarnik` beside its `bin/`.
std::filesystem::path DodanaData();

// Whether a file can be created in `slozka`: tried, not judged from the permission bits, with a new
// file of a name of its own that is created only if it does not exist, and removed; no existing file
// or link is touched.
bool JeZapisovatelna(const std::filesystem::path& slozka);

// Chooses the folder for this start and makes it the working directory; names of data files that it
// lacks are then looked up in TDatovaSlozka::Nahradni (CestaSouboru.h).
TDatovaSlozka PrejdiDoDatoveSlozky();

// The one message that the folder chosen could not be completed, naming the file that cannot be
// read when that is why; empty when it was complete.
std::string ZpravaNeuplneSlozky(const TDatovaSlozka& slozka);
