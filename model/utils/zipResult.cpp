// Texts of the zip results.
#include "model/utils/zipResult.h"

#include <zip.h>

#include <system_error>

namespace {

const char* stepText(ZipResultCode code) {
    switch (code) {
        case ZipResultCode::kOk:
            return "done";
        case ZipResultCode::kBadPath:
            return "the path cannot be used";
        case ZipResultCode::kNoTheme:
            return "no theme is loaded";
        case ZipResultCode::kOpenArchive:
            return "the archive cannot be opened";
        case ZipResultCode::kReadArchive:
            return "the archive cannot be read";
        case ZipResultCode::kReadFolder:
            return "a folder to pack cannot be read";
        case ZipResultCode::kAddEntry:
            return "a file cannot be added to the archive";
        case ZipResultCode::kWriteArchive:
            return "the archive cannot be written";
        case ZipResultCode::kUnsafeEntry:
            return "the archive holds an entry that is not a plain file or folder inside the target";
        case ZipResultCode::kOverLimits:
            return "the archive holds more entries or bytes than allowed";
        case ZipResultCode::kWriteFile:
            return "a file or folder cannot be written";
        case ZipResultCode::kThemeFileRefused:
            return "the theme holds a file that cannot be packed";
        case ZipResultCode::kCancelled:
            return "cancelled";
        case ZipResultCode::kThemeCheckFailed:
            return "the theme fails its check";
    }
    return "unknown failure";
}

// The zip library's text of its code; for a code that comes from a system call it ends with the
// system's text of errno.
std::string libraryText(int zipError, int sysError) {
    zip_error_t error;
    zip_error_init(&error);
    zip_error_set(&error, zipError, 0);
    const int causeType = zip_error_system_type(&error);
    const bool withCause = causeType == ZIP_ET_SYS && sysError != 0;
    if (withCause)
        zip_error_set(&error, zipError, sysError);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    // Without a known cause the library would still append a text for cause 0; its own text stays.
    if (causeType != ZIP_ET_NONE && !withCause)
        text = text.substr(0, text.rfind(": "));
    return text;
}

}  // namespace

std::string ZipResult::text() const {
    std::string text = stepText(code);
    if (!detail.empty())
        text += ": " + detail;
    if (zipError != 0)
        text += ": " + libraryText(zipError, sysError);
    else if (sysError != 0)
        text += ": " + std::generic_category().message(sysError);
    return text;
}
