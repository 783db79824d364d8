// Wide-text path helpers over the platform's program folder and std::filesystem.
#include "model/utils/pathUtils.h"

#include <filesystem>

#include "model/utils/resultCodes.h"
#include "model/utils/textUtils.h"
#include "platform/sys/programFolder.h"
#include "platform/sys/utf.h"

namespace fs = std::filesystem;

namespace {

// Removes what lies below `folder` and then the folder; failures are passed over.
void removeTree(const fs::path& folder) {
    std::error_code ec;
    // The loop tests ec, so a folder that cannot be opened or read further ends the listing
    // without an exception. The final remove then fails on a folder that still holds something.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // A separate code for each entry, because a failed deletion written into ec would stop the
        // loop.
        std::error_code statusError;
        // The type of the entry itself is asked for, so a link to a folder goes to fs::remove and
        // its target stays.
        if (it->symlink_status(statusError).type() == fs::file_type::directory)
            removeTree(it->path());
        else
            fs::remove(it->path(), statusError);
    }
    fs::remove(folder, ec);
}

}  // namespace

std::wstring GetModuleDir() { return zth::sys::pathToWide(zth::sys::programFolder()); }

std::wstring GetModuleDirectory() { return GetModuleDir(); }

std::wstring ResolveModulePath(const std::wstring& path) {
    const bool backslashes = path.find(L".\\") != std::wstring::npos;
    if (!backslashes && path.find(L"./") == std::wstring::npos)
        return path;
    std::wstring resolved = path;
    // L".\\res\\a.png" becomes L"./res/a.png", then L"res/a.png", which fits behind a folder
    // ending with '/'.
    if (backslashes)
        ReplaceAllW(resolved, L"\\", L"/");
    ReplaceAllW(resolved, L"./", L"");
    return GetModuleDir() + resolved;
}

std::wstring GetFileNameW(const std::wstring& path) {
    const std::size_t separator = path.find_last_of(L"/\\");
    return separator == std::wstring::npos ? path : path.substr(separator + 1);
}

int DeleteDirectoryTree(const std::wstring& folder) {
    if (folder.empty())
        return kResultNotDone;
    const fs::path root(WstringToUtf8(folder));
    std::error_code ec;
    if (fs::symlink_status(root, ec).type() != fs::file_type::directory)
        return kResultNotDone;
    // Opened only to learn whether the folder can be listed, before anything is deleted.
    fs::directory_iterator probe(root, ec);
    if (ec)
        return kResultNotDone;
    removeTree(root);
    return 0;
}

std::string orCurrentDir(const std::string& baseDir) { return baseDir.empty() ? "./" : baseDir; }
