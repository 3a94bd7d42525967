/*
 * NahradSoubor settles which file is really meant and whether it may be replaced, then passes its
 * path and status to the platform's ZapisANahrad. That function fills a temporary file in the same
 * directory, flushes and closes it, and moves it over the target as the last step. Any failure
 * after the temporary file exists removes it and returns false.
 */
#include "platforma/NahradaSouboru.h"

#include <system_error>

#ifdef _WIN32
#include <algorithm>
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32

bool ZapisANahrad(const fs::path& cil, const std::string& obsah, const fs::file_status&) {
    // A name of our own beside the file: the process id keeps two programs apart.
    const fs::path docasny = cil.wstring() + L"." + std::to_wstring(GetCurrentProcessId()) + L".tmp";
    HANDLE soubor = CreateFileW(docasny.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (soubor == INVALID_HANDLE_VALUE) return false;
    bool ok = true;
    for (std::size_t zapsano = 0; ok && zapsano < obsah.size();) {
        DWORD n = 0;
        // WriteFile takes a 32-bit count, so 2.5 GiB goes out in three calls.
        const auto kus = static_cast<DWORD>(std::min<std::size_t>(obsah.size() - zapsano, 1u << 30));
        ok = WriteFile(soubor, obsah.data() + zapsano, kus, &n, nullptr) && n > 0;
        zapsano += n;
    }
    // The call stands before `&& ok` so that it runs even after a failed write; the unshared
    // handle must be closed before the move or delete.
    ok = FlushFileBuffers(soubor) && ok;
    ok = CloseHandle(soubor) && ok;
    if (!ok ||
        !MoveFileExW(docasny.c_str(), cil.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(docasny.c_str());
        return false;
    }
    return true;
}

#else

bool ZapisANahrad(const fs::path& cil, const std::string& obsah, const fs::file_status& stav) {
    mode_t prava;
    if (fs::exists(stav)) {
        // rename() asks only for rights to the directory, so the file's own are checked here.
        if (::access(cil.c_str(), W_OK) != 0) return false;
        prava = static_cast<mode_t>(stav.permissions()) & 07777;
    } else {
        // The mask can be read only by setting it, hence the second call; 022 gives a new file
        // 0644.
        const mode_t maska = ::umask(0);
        ::umask(maska);
        prava = 0666 & ~maska;
    }
    std::string docasny = cil.string() + ".XXXXXX";
    const int fd = ::mkstemp(docasny.data());
    if (fd < 0) return false;
    // mkstemp creates the file with 0600, whatever the target had.
    bool ok = ::fchmod(fd, prava) == 0;
    for (std::size_t zapsano = 0; ok && zapsano < obsah.size();) {
        const ssize_t n = ::write(fd, obsah.data() + zapsano, obsah.size() - zapsano);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) zapsano += static_cast<std::size_t>(n);
    }
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(docasny.c_str(), cil.c_str()) != 0) {
        ::unlink(docasny.c_str());
        return false;
    }
    return true;
}

#endif

} // namespace

bool NahradSoubor(const fs::path& cesta, const std::string& obsah) {
    std::error_code chyba;
    fs::path cil = cesta;
    // Renaming onto a link would replace the link itself.
    if (fs::is_symlink(cil, chyba)) cil = fs::canonical(cil, chyba);
    const fs::file_status stav = fs::status(cil, chyba);
    if (fs::exists(stav) &&
        (!fs::is_regular_file(stav) || (stav.permissions() & fs::perms::owner_write) == fs::perms::none))
        return false;
    return ZapisANahrad(cil, obsah, stav);
}
