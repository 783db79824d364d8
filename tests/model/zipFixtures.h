// Archives made by the test itself, hostile ones included, and a picture of a folder tree to
// compare before and after.
#pragma once

#include <sys/stat.h>
#include <zip.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/tempDir.h"

namespace zth::test {

struct ZipEntry {
    std::string name;  // a name ending with '/' is a folder entry
    std::string data;
    bool link = false;  // a symbolic link whose target is data
};

// Writes the entries in order under their names exactly as given.
inline bool writeZip(const std::string& path, const std::vector<ZipEntry>& entries) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr)
        return false;
    for (const ZipEntry& entry : entries) {
        zip_int64_t index = -1;
        if (!entry.name.empty() && entry.name.back() == '/') {
            index = zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_RAW);
        } else {
            zip_source_t* source = zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
            index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_RAW);
        }
        if (index < 0 || (entry.link && zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0,
                                                                         ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16) != 0)) {
            zip_discard(archive);
            return false;
        }
    }
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        return false;
    }
    return true;
}

// The bytes of an archive of the entries, to be stored as a nested archive.
inline std::string zipBytes(const std::vector<ZipEntry>& entries) {
    TempDir dir;
    return writeZip(dir / "a.zip", entries) ? TempDir::read(dir / "a.zip") : std::string();
}

// The archive with every central directory record claiming an uncompressed size just below 4 GiB.
inline std::string withHugeDeclaredSizes(std::string archive) {
    const uint32_t huge = 0xFFFFFFF0u;
    for (size_t at = archive.find("PK\x01\x02"); at != std::string::npos; at = archive.find("PK\x01\x02", at + 4))
        std::memcpy(archive.data() + at + 24, &huge, sizeof huge);
    return archive;
}

// Every file (with its bytes) and folder (with a trailing '/') below root.
inline std::map<std::string, std::string> snapshot(const std::string& root) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> tree;
    if (!fs::exists(root))
        return tree;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string relative = fs::relative(entry.path(), root).string();
        if (entry.is_directory())
            tree[relative + "/"] = "";
        else
            tree[relative] = TempDir::read(entry.path());
    }
    return tree;
}

}  // namespace zth::test
