// Unpacking a theme package and its nested module archives.
#include "model/theme/themePackage.h"

#include <sys/stat.h>

#include <cstdio>
#include <system_error>
#include <filesystem>

namespace {

struct FolderUsage {
    uint64_t entries = 0;
    uint64_t bytes = 0;
};

// What lies below a folder: every file and folder counted once, the bytes of the regular files
// summed. Links are not followed (extraction makes none).
FolderUsage usageOf(const std::string& folder) {
    FolderUsage usage;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        ++usage.entries;
        if (it->is_regular_file(error) && !error)
            usage.bytes += it->file_size(error);
    }
    return usage;
}

uint64_t remainder(uint64_t limit, uint64_t used) { return used < limit ? limit - used : 0; }

}  // namespace

bool unpackPackage(const std::string& packagePath, const std::string& folder, const UnzipLimits& limits) {
    if (!unzipFile(packagePath, folder, limits))
        return false;
    for (const std::string& name : listFiles(folder)) {
        if (fileExtension(name) == ".xml")
            continue;
        // The nested archives share the package's limits: each may use what the package and the
        // archives before it left over.
        const FolderUsage used = usageOf(folder);
        const UnzipLimits left{remainder(limits.maxEntries, used.entries), remainder(limits.maxTotalBytes, used.bytes)};
        if (!expandNestedZip(folder + name + ".zip", folder + name, left))
            return false;
    }
    return true;
}

bool expandNestedZip(const std::string& archivePath, const std::string& folder) {
    return expandNestedZip(archivePath, folder, kUnzipLimits);
}

bool expandNestedZip(const std::string& archivePath, const std::string& folder, const UnzipLimits& limits) {
    // Renaming over an existing archivePath would silently drop what it holds.
    struct stat st {};
    if (archivePath.empty() || folder.empty() || ::lstat(archivePath.c_str(), &st) == 0)
        return false;
    if (std::rename(folder.c_str(), archivePath.c_str()) != 0)
        return false;
    if (!makeDirs(folder + "/") || !unzipFile(archivePath, folder + "/", limits))
        return false;
    return removeFile(archivePath);
}
