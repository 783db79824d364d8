// What packing, unpacking or importing a zip archive came to: success, or the step that failed
// together with the zip library's own error code and the system's errno behind it, so that a
// message can say why; and the check by which a caller stops a long packing early.
#pragma once

#include <functional>
#include <string>
#include <vector>

enum class ZipResultCode {
    kOk = 0,
    // An empty path, a package that is missing or not readable and writable, a package name that
    // is no theme name, or a target that is there already.
    kBadPath,
    // No theme is loaded, so there is nothing to pack.
    kNoTheme,
    // The archive cannot be opened or created.
    kOpenArchive,
    // The archive or one of its entries cannot be read.
    kReadArchive,
    // A folder to be packed cannot be listed.
    kReadFolder,
    // A file or folder cannot be added to the archive.
    kAddEntry,
    // The archive cannot be written.
    kWriteArchive,
    // An entry whose name or type could reach outside the target folder.
    kUnsafeEntry,
    // More entries or bytes than the limits allow.
    kOverLimits,
    // A file or folder on disk cannot be written, made, renamed or removed.
    kWriteFile,
    // The theme holds a file that is not packed as it stands: a symbolic link, or an XML file that
    // could not be read; the detail names each with its cause.
    kThemeFileRefused,
    // The caller asked the work to stop before it was done; the archive was not written.
    kCancelled,
    // The theme could not be written as it fails the theme check; checkErrors names why.
    kThemeCheckFailed,
};

struct ZipResult {
    ZipResultCode code = ZipResultCode::kOk;
    // The zip library's ZIP_ER_* code, 0 when the library was not at fault.
    int zipError = 0;
    // The errno of the failed system call, 0 when there was none or it is not known.
    int sysError = 0;
    // What was refused and why, in words (an entry's name and the limit it broke); may be empty.
    std::string detail;
    // Behind kThemeCheckFailed: the theme check's items (ThemeResource::checkTheme), which the
    // error page shows in the UI language; detail holds them joined.
    std::vector<std::string> checkErrors;

    bool ok() const { return code == ZipResultCode::kOk; }
    explicit operator bool() const { return ok(); }
    // The failed step in words, followed by the zip library's and the system's texts of the cause.
    std::string text() const;
};

// Asked now and then during long work (a theme's export, its archives) whether the caller wants it
// to stop: true ends the work early with kCancelled. Empty: never asked.
using StopCheck = std::function<bool()>;
