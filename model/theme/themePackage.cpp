// Unpacking a theme package and its nested module archives.
#include "model/theme/themePackage.h"

#include <errno.h>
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

ZipResult unpackPackage(const std::string& packagePath, const std::string& folder, const UnzipLimits& limits) {
    const ZipResult unpacked = unzipFile(packagePath, folder, limits);
    if (!unpacked)
        return unpacked;
    for (const std::string& name : listFiles(folder)) {
        if (fileExtension(name) == ".xml")
            continue;
        // The nested archives share the package's limits: each may use what the package and the
        // archives before it left over.
        const FolderUsage used = usageOf(folder);
        const UnzipLimits left{remainder(limits.maxEntries, used.entries), remainder(limits.maxTotalBytes, used.bytes)};
        const ZipResult expanded = expandNestedZip(folder + name + ".zip", folder + name, left);
        if (!expanded)
            return expanded;
    }
    return {};
}

ZipResult expandNestedZip(const std::string& archivePath, const std::string& folder) {
    return expandNestedZip(archivePath, folder, kUnzipLimits);
}

ZipResult expandNestedZip(const std::string& archivePath, const std::string& folder, const UnzipLimits& limits) {
    if (archivePath.empty() || folder.empty())
        return {ZipResultCode::kBadPath};
    // Renaming over an existing archivePath would silently drop what it holds.
    struct stat st {};
    if (::lstat(archivePath.c_str(), &st) == 0)
        return {ZipResultCode::kBadPath, 0, EEXIST};
    if (std::rename(folder.c_str(), archivePath.c_str()) != 0 || !makeDirs(folder + "/"))
        return {ZipResultCode::kWriteFile, 0, errno};
    const ZipResult unpacked = unzipFile(archivePath, folder + "/", limits);
    if (!unpacked)
        return unpacked;
    if (!removeFile(archivePath))
        return {ZipResultCode::kWriteFile, 0, errno};
    return {};
}
