// Writing a file whole or not at all: the bytes go to a temporary file in the target's folder,
// which is flushed to disk and then linked in as a new target or renamed over the old one, so the
// old file stays whole until the new one is complete.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zth::sys {

// When the new contents reach the disk. A caller that writes many files at once into a new folder
// (extracting an archive) flushes them together with flushTree() before it publishes the folder;
// one flush after another would make that many times slower.
enum class FlushMode { eachFile, byCaller };

// One pending replacement of a file. Write into it, then commit(); a file that is never
// committed (or whose commit fails) leaves no temporary behind and the target untouched.
class AtomicFile {
public:
    // Creates the temporary: an unnamed file in the target's folder for a new target, or one under
    // a temporary name for a target that exists or where the file system has no unnamed files.
    // isOpen() is false when it cannot be created (errno then tells why: ENOENT for a missing
    // folder).
    explicit AtomicFile(std::string path, FlushMode flush = FlushMode::eachFile);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool isOpen() const { return _fd >= 0; }
    // The temporary's descriptor, for callers that fill it with the kernel's copy calls.
    int fd() const { return _fd; }
    // Writes every byte or returns false; after a failure the file can only be discarded.
    bool write(std::string_view bytes);
    // Flushes the temporary and puts it in the target's place; false on any failure, after which
    // the temporary is gone and the target is as it was. A target that exists and is not a
    // regular file, or may not be written by this process, is refused (a read-only file stays
    // read-only); a replaced one keeps its permissions.
    bool commit();

private:
    // Whether an existing target may be replaced; its permissions are given to the temporary.
    bool replaceable();
    // Links the unnamed temporary under a temporary name, for the rename over an existing target.
    bool nameUnnamed();
    // Lets go of the target held by replaceable(): off this thread once the temporary took its place.
    void releaseReplaced(bool replaced);
    void discard();

    std::string _path;
    // Empty while the temporary has no name.
    std::string _tempPath;
    FlushMode _flush;
    int _fd = -1;
    // The target being replaced, open as a path while replaceable() holds it.
    int _replaced = -1;
    bool _failed = false;
};

// Marks what this thread writes while the object lives as scratch: each file still replaces its
// target whole by a rename, but nothing is flushed to disk. For a work folder that is rebuilt from
// nothing each time it is used (the export's), where a crash costs only the work in progress;
// never for a theme's own files. Scopes nest.
class ScratchWrites {
public:
    ScratchWrites();
    ~ScratchWrites();
    ScratchWrites(const ScratchWrites&) = delete;
    ScratchWrites& operator=(const ScratchWrites&) = delete;

    static bool active();
};

// Whether a file name is that of a temporary this class makes (".[name].[pid].[n].tmp"), so that
// listings pass over it and a temporary that a killed program left can be found.
bool isTemporaryName(std::string_view name);

// Writes the folder's own entries out to the disk (the names of files made, renamed or deleted
// in it); false when it cannot be opened or flushed.
bool flushFolder(const std::string& folder);

// Writes every file below the folder and every folder of the tree (the folder itself included)
// out to the disk: what was written into a new folder without flushing, before a rename publishes
// it. Only that tree is flushed, not the rest of the file system; its files are flushed many at a
// time, so that the file system's journal takes many of them in one commit. Symbolic links are
// not followed. False, with errno set, when any of them could not be opened or flushed.
bool flushTree(const std::string& folder);

bool writeFileAtomically(const std::string& path, std::string_view contents);

// Copies the source's bytes into a new file that replaces the target whole. The source is read
// with the kernel's copy call where the file systems allow it, else in large blocks.
bool copyFileAtomically(const std::string& source, const std::string& target,
                        FlushMode flush = FlushMode::eachFile);
// The same from a descriptor open for reading, from its first byte to its end, whatever its
// offset (which stays as it is); the caller closes it. When the target cannot be made, nothing is
// read and errno tells why. A caller that knows the source's size (not 0) passes it, which saves
// asking the kernel for more once that much was copied.
bool copyFileAtomically(int sourceFd, const std::string& target, FlushMode flush = FlushMode::eachFile,
                        uint64_t size = 0);

}  // namespace zth::sys
