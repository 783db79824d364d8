// Folders written into memory instead of onto the disk, to be packed as archives straight from
// there: the export packs the theme's module folders so, and never writes and then deletes them.
#pragma once

#include <ctime>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A file of a captured folder: either bytes written, at `mtime`, or the file a copy was made
// from, read (with its own time) only when the archive is written.
struct CapturedFile {
    std::string bytes;
    std::string source;
    time_t mtime = 0;
};

// A captured folder's tree, by name; sub-folders made without files in them are kept too.
struct CapturedFolder {
    std::map<std::string, CapturedFolder> folders;
    std::map<std::string, CapturedFile> files;
};

// While it lives, what this thread's model writes (makeDirs, copyFile, saveXml,
// writeKeyValueFile) below the sub-folders of `parent`, a folder path ending with '/', goes into
// one CapturedFolder per sub-folder instead of onto the disk. Files in `parent` itself and the
// sub-folders named in `passedOver` are written as always. Scopes nest; the innermost captures.
class ArchiveCapture {
public:
    ArchiveCapture(std::string parent, std::vector<std::string> passedOver);
    ~ArchiveCapture();
    ArchiveCapture(const ArchiveCapture&) = delete;
    ArchiveCapture& operator=(const ArchiveCapture&) = delete;

    // The captured sub-folders by name, in the order in which each was first written to.
    const std::vector<std::pair<std::string, CapturedFolder>>& folders() const { return _folders; }

    // The writers' side: each returns true when the active capture took the write, and false when
    // the path is not captured and the caller writes to the disk. `folder` may end with '/'.
    static bool takeFolder(const std::string& folder);
    static bool takeBytes(const std::string& path, std::string_view bytes);
    static bool takeCopy(const std::string& source, const std::string& target);

private:
    // The captured folder that holds `path` (made along the way) and the last name of the path;
    // null when the path is not captured. With `isFolder`, the whole path is a folder to make.
    CapturedFolder* locate(std::string_view path, bool isFolder, std::string& leaf);

    std::string _parent;
    std::vector<std::string> _passedOver;
    std::vector<std::pair<std::string, CapturedFolder>> _folders;
    ArchiveCapture* _outer;
};
