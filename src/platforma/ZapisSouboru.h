#pragma once
// Writing a whole file all or nothing, the one way every file of the program is written. The content
// goes to a new file in the target's folder, which is written, put on the disk and only then renamed
// over the target: whenever the program stops, the target holds either its old or its new content.
// On Linux the new file has no name while it is written (O_TMPFILE), so a program killed meanwhile
// leaves nothing behind; the name it gets for the instant of the rename is removed by the next save
// of the same file. Elsewhere the new file has a hidden name from the start.

#include <string>
#include <string_view>

enum class TChybaZapisu {
    Zadna,
    JenProCteni,  // the target has no write permission for its owner
    NeniSoubor,   // the target is a folder, pipe, device or socket
    BezOpravneni, // the system does not let us write the target or create a file in its folder
    SlozkaChybi,
    ZapisSelhal, // writing or putting the data on the disk failed, e.g. on a full disk
};

// `cesta` in UTF-8 (on Linux the bytes of the name as they are). A symbolic link is followed to the
// file it names, which is written (created, when it does not exist); the link stays a link. A new
// file gets the permissions that the user's umask gives, a replaced one keeps its own.
TChybaZapisu ZapisSoubor(const std::string& cesta, std::string_view obsah);

// The reason in Czech, as it ends the sentence "Soubor X nelze uložit: ...".
std::string ProcNelzeZapsat(TChybaZapisu chyba);
