// Unpacking a theme package and its nested module archives.
#include "model/theme/themePackage.h"

#include <errno.h>
#include <sys/stat.h>

#include <cstdio>

#include "platform/sys/atomicFile.h"

ZipResult unpackPackage(const std::string& packagePath, const std::string& folder, const UnzipLimits& limits) {
    // One running count for the package and every nested archive: each archive adds what it
    // unpacks, so the nested archives share the package's limits and nothing is counted twice.
    UnzipUsage usage;
    const ZipResult unpacked = unzipFile(packagePath, folder, limits, usage);
    if (!unpacked)
        return unpacked;
    for (const std::string& name : listFiles(folder)) {
        if (fileExtension(name) == ".xml")
            continue;
        ZipResult expanded = expandNestedZip(folder + name + ".zip", folder + name, limits, usage);
        if (!expanded) {
            if (!expanded.detail.empty())
                expanded.detail = "nested archive \"" + name + "\": " + expanded.detail;
            return expanded;
        }
    }
    // Only what stays is flushed: the nested archives were unpacked and deleted unflushed.
    errno = 0;
    if (!zth::sys::flushTree(folder))
        return {ZipResultCode::kWriteFile, 0, errno};
    return {};
}

ZipResult expandNestedZip(const std::string& archivePath, const std::string& folder) {
    UnzipUsage usage;
    return expandNestedZip(archivePath, folder, kUnzipLimits, usage);
}

ZipResult expandNestedZip(const std::string& archivePath, const std::string& folder, const UnzipLimits& limits,
                          UnzipUsage& usage) {
    if (archivePath.empty() || folder.empty())
        return {ZipResultCode::kBadPath};
    // Renaming over an existing archivePath would silently drop what it holds.
    struct stat st {};
    if (::lstat(archivePath.c_str(), &st) == 0)
        return {ZipResultCode::kBadPath, 0, EEXIST};
    if (std::rename(folder.c_str(), archivePath.c_str()) != 0 || !makeDirs(folder + "/"))
        return {ZipResultCode::kWriteFile, 0, errno};
    const ZipResult unpacked = unzipFile(archivePath, folder + "/", limits, usage);
    if (!unpacked)
        return unpacked;
    if (!removeFile(archivePath))
        return {ZipResultCode::kWriteFile, 0, errno};
    return {};
}
