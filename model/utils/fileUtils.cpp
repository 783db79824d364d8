// The model's disk access: path text tests, files and folder trees, key=value files, XML
// documents and zip archives.
#include "model/utils/fileUtils.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <tinyxml2.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <string_view>
#include <unordered_set>

#include "model/utils/archiveCapture.h"
#include "model/utils/entryDeflater.h"
#include "model/utils/resultCodes.h"
#include "model/utils/zipMethods.h"
#include "platform/sys/atomicFile.h"
#include "platform/sys/fileChanges.h"
#include "platform/sys/utf.h"
#include "platform/sys/zassert.h"

namespace {

// Block in which an archive entry is read and written out.
constexpr size_t kExtractBlockSize = 64 * 1024;

// A zip archive without entries: only the end of central directory record.
constexpr std::string_view kEmptyArchive{"PK\x05\x06\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 22};

struct DirEntry {
    std::string name;
    bool isFolder;
    bool isLink;
};

// The entries of a folder in the file system's order, without "." and "..". A symbolic link is
// never taken for a folder, so no walk leaves the tree it was given or runs in a circle.
bool listEntries(const std::string& folder, std::vector<DirEntry>& entries) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return false;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (entry == nullptr)
            break;
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        bool isFolder = entry->d_type == DT_DIR;
        bool isLink = entry->d_type == DT_LNK;
        if (entry->d_type == DT_UNKNOWN) {
            struct stat st {};
            const bool known = ::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0;
            isFolder = known && S_ISDIR(st.st_mode);
            isLink = known && S_ISLNK(st.st_mode);
        }
        entries.push_back({std::string(name), isFolder, isLink});
    }
    const bool complete = errno == 0;
    ::closedir(dir);
    return complete;
}

bool isFolderEntry(const dirent* entry, int dirFd) {
    if (entry->d_type != DT_UNKNOWN)
        return entry->d_type == DT_DIR;
    struct stat st {};
    return ::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
}

// Deletes everything in the open folder; takes over the descriptor. Works through descriptors
// opened without following links, so a link met on the way is deleted, never what it points to.
bool removeContents(int folderFd) {
    DIR* dir = ::fdopendir(folderFd);
    if (dir == nullptr) {
        ::close(folderFd);
        return false;
    }
    const int fd = ::dirfd(dir);
    bool ok = true;
    while (ok) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (entry == nullptr) {
            ok = errno == 0;
            break;
        }
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        if (isFolderEntry(entry, fd)) {
            const int child = ::openat(fd, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            ok = child >= 0 && removeContents(child) && ::unlinkat(fd, entry->d_name, AT_REMOVEDIR) == 0;
        } else {
            ok = ::unlinkat(fd, entry->d_name, 0) == 0;
        }
    }
    ::closedir(dir);
    return ok;
}

// A failure the zip library reported: its own code, and errno when a system call caused it.
ZipResult libraryFailure(ZipResultCode code, zip_error_t* error) {
    const bool systemCause = zip_error_system_type(error) == ZIP_ET_SYS;
    return {code, zip_error_code_zip(error), systemCause ? zip_error_code_system(error) : 0};
}

ZipResult systemFailure(ZipResultCode code) { return {code, 0, errno}; }

// The method of the entry by the table of zipMethods.h, a sample of a JPEG's data taken from the
// file that holds its bytes.
bool deflates(const std::string& name, const std::string& path, bool nestedArchive) {
    const ZipMethod method = zipMethodFor(name, nestedArchive);
    return method == ZipMethod::deflate || (method == ZipMethod::deflateWhenItShrinks && sampleShrinks(path));
}

// Adds the source under the entry name. One that comes deflated already (`ready`) is copied as it
// is; otherwise libzip stores or deflates it as `deflated` says.
ZipResult addEntry(zip_t* archive, zip_source_t* source, const std::string& name, bool ready, bool deflated) {
    if (source == nullptr)
        return libraryFailure(ZipResultCode::kAddEntry, zip_get_error(archive));
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, 0);
    if (index < 0) {
        zip_source_free(source);
        return libraryFailure(ZipResultCode::kAddEntry, zip_get_error(archive));
    }
    if (!ready && zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                           deflated ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0) != 0)
        return libraryFailure(ZipResultCode::kAddEntry, zip_get_error(archive));
    return {};
}

// Adds the file at `path` under its entry name. A stored entry gets no deflate stream at all; a
// deflated one comes deflated already from the archive's one stream, or, too large for that, from
// libzip's own.
ZipResult addFileEntry(zip_t* archive, const std::string& path, const std::string& name, bool nestedArchive,
                       EntryDeflater& deflater) {
    const bool deflated = deflates(name, path, nestedArchive);
    zip_source_t* source = deflated ? deflater.deflatedFile(archive, path) : nullptr;
    const bool ready = source != nullptr;
    // Otherwise the file is only referenced here; its bytes are read once, when the archive is closed.
    if (!ready)
        source = zip_source_file(archive, path.c_str(), 0, 0);
    return addEntry(archive, source, name, ready, deflated);
}

// A folder entry holds no data: stored, it needs no deflate stream either.
ZipResult addFolderEntry(zip_t* archive, const std::string& name) {
    const zip_int64_t index = zip_dir_add(archive, name.c_str(), 0);
    if (index < 0 || zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0) != 0)
        return libraryFailure(ZipResultCode::kAddEntry, zip_get_error(archive));
    return {};
}

// Adds the files below base + relative (which ends with '/') under names relative to base. A
// sub-folder's own entry follows the entries of its contents; the top folder has none.
ZipResult zipFolderEntries(zip_t* archive, const std::string& base, const std::string& relative, bool isSubFolder,
                           const std::vector<std::string>& nestedArchives, EntryDeflater& deflater) {
    const std::string folder = base + relative;
    std::vector<DirEntry> entries;
    if (!ZASSERT(archive != nullptr) || folder.empty())
        return {ZipResultCode::kBadPath};
    errno = 0;
    if (!listEntries(folder, entries))
        return systemFailure(ZipResultCode::kReadFolder);
    for (const DirEntry& entry : entries) {
        const ZipResult added =
            entry.isFolder
                ? zipFolderEntries(archive, base, relative + entry.name + "/", true, nestedArchives, deflater)
                : addFileEntry(archive, folder + entry.name, relative + entry.name,
                               !isSubFolder && std::find(nestedArchives.begin(), nestedArchives.end(), entry.name) !=
                                                   nestedArchives.end(),
                               deflater);
        if (!added)
            return added;
    }
    return isSubFolder ? addFolderEntry(archive, relative) : ZipResult{};
}

// Adds a captured file: a copy from the file it was made from, as a file on the disk is added;
// written bytes (the model's text files) from memory, deflated unless the table stores their kind.
ZipResult addCapturedFile(zip_t* archive, const CapturedFile& file, const std::string& name,
                          EntryDeflater& deflater) {
    if (!file.source.empty())
        return addFileEntry(archive, file.source, name, false, deflater);
    const bool deflated = zipMethodFor(name, false) != ZipMethod::store;
    zip_source_t* source = deflated ? deflater.deflatedBytes(archive, file.bytes, file.mtime) : nullptr;
    const bool ready = source != nullptr;
    // The capture outlives the archive's closing, when libzip reads the bytes.
    if (!ready)
        source = zip_source_buffer(archive, file.bytes.data(), file.bytes.size(), 0);
    return addEntry(archive, source, name, ready, deflated);
}

// The captured tree in the order zipFolderEntries gives a folder on the disk: each folder's files
// and sub-folders, every sub-folder's own entry after its contents.
ZipResult zipCapturedEntries(zip_t* archive, const CapturedFolder& folder, const std::string& relative,
                             EntryDeflater& deflater) {
    for (const auto& [name, file] : folder.files) {
        const ZipResult added = addCapturedFile(archive, file, relative + name, deflater);
        if (!added)
            return added;
    }
    for (const auto& [name, sub] : folder.folders) {
        const std::string subRelative = relative + name + "/";
        ZipResult added = zipCapturedEntries(archive, sub, subRelative, deflater);
        if (added)
            added = addFolderEntry(archive, subRelative);
        if (!added)
            return added;
    }
    return {};
}

// Opens the archive as zip_open does, keeping the errno behind a failure that zip_open's plain
// error number drops.
zip_t* openArchive(const std::string& path, int flags, ZipResult& result) {
    zip_error_t error;
    zip_error_init(&error);
    zip_t* archive = nullptr;
    zip_source_t* source = zip_source_file_create(path.c_str(), 0, -1, &error);
    if (source != nullptr) {
        archive = zip_open_from_source(source, flags, &error);
        if (archive == nullptr)
            zip_source_free(source);
    }
    if (archive == nullptr)
        result = libraryFailure(ZipResultCode::kOpenArchive, &error);
    zip_error_fini(&error);
    return archive;
}

// A name that stays inside the target folder whatever the target is: relative, no drive and no
// ".." component, so that no normalising can take it above the target. The name is normalised
// (backslashes turned into '/') already.
bool isSafeEntryName(std::string_view name) {
    if (name.empty() || name.front() == '/')
        return false;
    if (name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':')
        return false;
    size_t start = 0;
    while (start <= name.size()) {
        const size_t slash = std::min(name.find('/', start), name.size());
        if (name.substr(start, slash - start) == "..")
            return false;
        start = slash + 1;
    }
    return true;
}

// Only regular files and folders are extracted. Archivers on Unix record the file type in the
// upper half of the external attributes; a link or device entry is refused.
ZipResult checkEntryType(zip_t* archive, zip_uint64_t index, bool isFolderName) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return libraryFailure(ZipResultCode::kReadArchive, zip_get_error(archive));
    if (system != ZIP_OPSYS_UNIX)
        return {};
    const mode_t type = (attributes >> 16) & S_IFMT;
    if (type == 0 || type == (isFolderName ? S_IFDIR : S_IFREG))
        return {};
    return {ZipResultCode::kUnsafeEntry};
}

// The entry's name with backslashes as '/': archivers on Windows write them as separators.
bool entryName(zip_t* archive, zip_uint64_t index, std::string& name) {
    const char* raw = zip_get_name(archive, index, ZIP_FL_ENC_RAW);
    if (raw == nullptr)
        return false;
    name = raw;
    std::replace(name.begin(), name.end(), '\\', '/');
    return true;
}

ZipResult overLimits(std::string detail) { return {ZipResultCode::kOverLimits, 0, 0, std::move(detail)}; }

std::string entryText(const std::string& name) { return "entry \"" + name + "\""; }

// The sizes an entry declares, packed and unpacked.
struct DeclaredSizes {
    uint64_t packed = 0;
    uint64_t unpacked = 0;
};

ZipResult declaredSizes(zip_t* archive, zip_uint64_t index, DeclaredSizes& sizes) {
    zip_stat_t st;
    if (zip_stat_index(archive, index, 0, &st) != 0)
        return libraryFailure(ZipResultCode::kReadArchive, zip_get_error(archive));
    if ((st.valid & ZIP_STAT_SIZE) == 0 || (st.valid & ZIP_STAT_COMP_SIZE) == 0)
        return {ZipResultCode::kReadArchive, ZIP_ER_INCONS};
    sizes = {st.comp_size, st.size};
    return {};
}

// Whether `unpacked` bytes of an entry of `packed` bytes stay within the expansion ratio.
bool withinRatio(uint64_t unpacked, uint64_t packed) {
    return unpacked <= kRatioCheckBytes || unpacked / kMaxEntryRatio <= packed;
}

std::string ratioText(const std::string& name, uint64_t packed) {
    return entryText(name) + " expands to more than " + std::to_string(kMaxEntryRatio) + " times its packed size of " +
           std::to_string(packed) + " bytes";
}

std::string totalText(const std::string& name, const UnzipLimits& limits) {
    return entryText(name) + " takes the unpacked size beyond the limit of " + std::to_string(limits.maxTotalBytes) +
           " bytes";
}

// Looks at every entry before anything is written, so a refused archive leaves no trace.
ZipResult checkEntries(zip_t* archive, zip_uint64_t count, const UnzipLimits& limits, const UnzipUsage& usage) {
    if (usage.entries > limits.maxEntries || count > limits.maxEntries - usage.entries)
        return overLimits(std::to_string(usage.entries + count) + " entries are beyond the limit of " +
                          std::to_string(limits.maxEntries));
    uint64_t declaredBytes = usage.bytes;
    std::string name;
    for (zip_uint64_t i = 0; i < count; ++i) {
        if (!entryName(archive, i, name))
            return libraryFailure(ZipResultCode::kReadArchive, zip_get_error(archive));
        if (!isSafeEntryName(name))
            return {ZipResultCode::kUnsafeEntry, 0, 0, entryText(name)};
        const ZipResult type = checkEntryType(archive, i, name.back() == '/');
        if (!type)
            return type;
        DeclaredSizes sizes;
        if (const ZipResult stat = declaredSizes(archive, i, sizes); !stat)
            return stat;
        if (!withinRatio(sizes.unpacked, sizes.packed))
            return overLimits(ratioText(name, sizes.packed));
        declaredBytes += std::min(sizes.unpacked, limits.maxTotalBytes + 1);
        if (declaredBytes > limits.maxTotalBytes)
            return overLimits(totalText(name, limits));
    }
    return {};
}

// Writes one entry whole, counting the bytes as they are written: more than the entry declares,
// more than the ratio allows or more than the limits leave fails it.
ZipResult extractEntry(zip_t* archive, zip_uint64_t index, const std::string& name, const std::string& outputPath,
                       const UnzipLimits& limits, UnzipUsage& usage, std::unordered_set<std::string>& madeFolders) {
    DeclaredSizes sizes;
    if (const ZipResult stat = declaredSizes(archive, index, sizes); !stat)
        return stat;
    zip_file_t* entry = zip_fopen_index(archive, index, 0);
    if (entry == nullptr)
        return libraryFailure(ZipResultCode::kReadArchive, zip_get_error(archive));
    ZipResult result;
    const std::string folder = parentDirOf(outputPath);
    if (madeFolders.count(folder) == 0) {
        if (makeDirs(folder))
            madeFolders.insert(folder);
        else
            result = systemFailure(ZipResultCode::kWriteFile);
    }
    zth::sys::AtomicFile output(result ? outputPath : std::string(), zth::sys::FlushMode::byCaller);
    if (result && !output.isOpen())
        result = systemFailure(ZipResultCode::kWriteFile);
    std::string block(kExtractBlockSize, '\0');
    uint64_t written = 0;
    while (result) {
        const zip_int64_t n = zip_fread(entry, block.data(), block.size());
        if (n == 0)
            break;
        if (n < 0) {
            result = libraryFailure(ZipResultCode::kReadArchive, zip_file_get_error(entry));
            break;
        }
        written += static_cast<uint64_t>(n);
        usage.bytes += static_cast<uint64_t>(n);
        if (written > sizes.unpacked)
            result = overLimits(entryText(name) + " holds more than the " + std::to_string(sizes.unpacked) +
                                " bytes it declares");
        else if (!withinRatio(written, sizes.packed))
            result = overLimits(ratioText(name, sizes.packed));
        else if (usage.bytes > limits.maxTotalBytes)
            result = overLimits(totalText(name, limits));
        else if (!output.write(std::string_view(block.data(), static_cast<size_t>(n))))
            result = systemFailure(ZipResultCode::kWriteFile);
    }
    // zip_fclose reports the entry's error and then frees it, so the cause is taken first.
    const ZipResult closing = libraryFailure(ZipResultCode::kReadArchive, zip_file_get_error(entry));
    if (zip_fclose(entry) != 0 && result)
        result = closing;
    if (result && !output.commit())
        result = systemFailure(ZipResultCode::kWriteFile);
    return result;
}

}  // namespace

bool readBoundedFile(const std::string& path, uint64_t maxSize, std::string& contents) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<uint64_t>(st.st_size) <= maxSize;
    if (ok) {
        // Room for the size the file has now and one byte more, grown (up to one byte past the
        // limit) when the file grew meanwhile, so that a file that outgrew the limit is refused.
        contents.resize(static_cast<size_t>(st.st_size) + 1);
        size_t filled = 0;
        for (;;) {
            if (filled == contents.size()) {
                if (filled > maxSize)
                    break;
                contents.resize(static_cast<size_t>(std::min<uint64_t>(maxSize + 1, uint64_t{filled} * 2)));
            }
            const ssize_t n = ::read(fd, contents.data() + filled, contents.size() - filled);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                ok = n == 0;
                break;
            }
            filled += static_cast<size_t>(n);
        }
        contents.resize(filled);
        ok = ok && filled <= maxSize;
    }
    ::close(fd);
    return ok;
}

std::wstring utf8ToUtf16(const std::string& text) { return zth::sys::utf8ToWide(text); }

std::string utf16ToUtf8(const std::wstring& text) { return zth::sys::wideToUtf8(text); }

bool pathExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

bool fileExists(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0)
        return false;
    if (S_ISDIR(st.st_mode))
        return true;
    if (::faccessat(AT_FDCWD, path.c_str(), R_OK | W_OK, AT_EACCESS) != 0)
        return false;
    // The superuser passes every access test; for it, a file that nobody may write (the Unix form
    // of a read-only file) still fails.
    return ::geteuid() != 0 || (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

bool isPrintableAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 32 && c <= 126; });
}

bool isPrintableAsciiFileName(const std::string& path) { return isPrintableAscii(fileNameOf(path)); }

bool isAllDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string parentDirOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string fileNameOf(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string fileStemOf(const std::string& path) {
    const std::string name = fileNameOf(path);
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string fileExtension(const std::string& path) {
    const size_t dot = path.rfind('.');
    return dot == std::string::npos ? std::string() : path.substr(dot);
}

uint64_t fileSize(const std::string& path) {
    if (path.empty())
        return 0;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return 0;
    struct stat st {};
    const bool known = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    return known ? static_cast<uint64_t>(st.st_size) : 0;
}

bool makeDirs(const std::string& folder) {
    if (ArchiveCapture::takeFolder(folder))
        return true;
    // Most calls find the whole path there: one look at it, not one per folder along it.
    std::string path = folder;
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) == 0)
        return true;
    // Up to the nearest folder that is there, then each missing one made from the top down.
    std::vector<size_t> missing{path.size()};
    for (size_t slash = path.rfind('/', path.size() - 1); slash != std::string::npos && slash > 0;
         slash = path.rfind('/', slash - 1)) {
        if (::stat(path.substr(0, slash).c_str(), &st) == 0)
            break;
        missing.push_back(slash);
    }
    for (auto end = missing.rbegin(); end != missing.rend(); ++end) {
        // EEXIST: someone else created it between the look and the call.
        if (::mkdir(path.substr(0, *end).c_str(), 0777) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

bool makeParentDir(const std::string& filePath) {
    const size_t slash = filePath.rfind('/');
    return slash != std::string::npos && makeDirs(filePath.substr(0, slash));
}

namespace {

// Whether the file open as `fd` (also reachable as `path` in `folderFd`) may be written: asked of
// the open file, and of its path where the kernel cannot answer for a descriptor. The superuser
// passes every access test; for it, a file or folder that nobody may write still fails.
bool mayWrite(int fd, const struct stat& st, int folderFd, const std::string& path) {
    int writable = ::faccessat(fd, "", W_OK, AT_EACCESS | AT_EMPTY_PATH);
    if (writable != 0 && (errno == EINVAL || errno == ENOSYS))
        writable = ::faccessat(folderFd, path.c_str(), W_OK, AT_EACCESS);
    return writable == 0 && ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 || ::geteuid() != 0);
}

}  // namespace

bool isWritableFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    const bool writable = ::fstat(fd, &st) == 0 && mayWrite(fd, st, AT_FDCWD, folder);
    ::close(fd);
    return writable;
}

CandidateFile::CandidateFile(const std::string& path) : CandidateFile(AT_FDCWD, path) {}

CandidateFile::CandidateFile(int folderFd, const std::string& path) {
    if (path.empty())
        return;
    // Non-blocking, so that a pipe or device in the path's place does not hold the open.
    _fd = ::openat(folderFd, path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat st {};
    if (_fd < 0 || ::fstat(_fd, &st) != 0)
        return;
    if (S_ISREG(st.st_mode))
        _size = static_cast<uint64_t>(st.st_size);
    // Reading is allowed, since the open succeeded.
    _readable = true;
    _exists = S_ISDIR(st.st_mode) || mayWrite(_fd, st, folderFd, path);
}

CandidateFile::~CandidateFile() {
    if (_fd >= 0)
        ::close(_fd);
}

CandidateFile::CopyResult CandidateFile::copyTo(const std::string& target, const std::string& folder) const {
    if (!_exists)
        return CopyResult::failed;
    // Theme pictures are copied by the hundred (a new theme, an export). The rename still keeps
    // every file whole; flushing each one to disk on its own made an export twenty times slower.
    // The folder is looked at only when the copy finds it missing.
    errno = 0;
    if (zth::sys::copyFileAtomically(_fd, target, zth::sys::FlushMode::byCaller, _size))
        return CopyResult::copied;
    // ENOTDIR: a file stands where a folder of the path should be, which makeDirs reports.
    if (errno != ENOENT && errno != ENOTDIR)
        return CopyResult::failed;
    if (!makeDirs(folder))
        return CopyResult::folderNotMade;
    return zth::sys::copyFileAtomically(_fd, target, zth::sys::FlushMode::byCaller, _size) ? CopyResult::copied
                                                                                           : CopyResult::failed;
}

namespace {

// A copy into scratch space (the export's work folder, packed once and deleted) may be a second
// name for the source's data: a hard link writes no data, and deleting it frees none. Freeing the
// blocks of hundreds of copied pictures made an export wait for disks that discard freed blocks.
// The link is made to the very file that was checked, through its descriptor; false when no link
// could be made (another file system, a target that exists), and the caller copies.
bool linkScratchCopy(const CandidateFile& from, const std::string& target, const std::string& folder) {
    if (!zth::sys::ScratchWrites::active())
        return false;
    const std::string checked = "/proc/self/fd/" + std::to_string(from.fd());
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (::linkat(AT_FDCWD, checked.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            zth::sys::noteFileChanged();
            return true;
        }
        // The folder is made only when the link finds it missing, as a copy does.
        if (errno != ENOENT || attempt > 0 || !makeDirs(folder))
            return false;
    }
    return false;
}

}  // namespace

bool copyFile(const std::string& source, const std::string& target) {
    const size_t slash = target.rfind('/');
    if (slash == std::string::npos)
        return false;
    const CandidateFile from(source);
    if (!from.exists())
        return false;
    if (source == target || ArchiveCapture::takeCopy(source, target))
        return true;
    const std::string folder = target.substr(0, slash);
    return linkScratchCopy(from, target, folder) ||
           from.copyTo(target, folder) == CandidateFile::CopyResult::copied;
}

bool copyFolder(const std::string& target, const std::string& source) {
    std::string from = source;
    std::replace(from.begin(), from.end(), '\\', '/');
    std::vector<DirEntry> entries;
    if (!listEntries(from, entries))
        return false;
    bool complete = true;
    // The target is made with its first file, once: a folder without files leaves none.
    bool targetMade = false;
    for (const DirEntry& entry : entries) {
        if (!entry.isFolder) {
            targetMade = targetMade || makeDirs(target);
            // Templates may be installed read-only: unlike copyFile, the source is only read here.
            // The copy is a new file the user may write, whatever the source's permissions.
            const bool copied = targetMade && zth::sys::copyFileAtomically(from + entry.name, target + entry.name,
                                                                           zth::sys::FlushMode::byCaller);
            complete = copied && complete;
            continue;
        }
        if (entry.name == "unlock_magazine")
            continue;
        // Both unlock styles of a template end up in the theme's one lock-screen folder.
        const bool isUnlockStyle = entry.name == "unlock_amazing" || entry.name == "unlock_slide";
        complete = copyFolder(target + (isUnlockStyle ? "unlock" : entry.name) + "/", from + entry.name + "/") && complete;
    }
    return complete;
}

bool removeFile(const std::string& path) {
    if (path.empty() || ::unlink(path.c_str()) != 0)
        return false;
    zth::sys::noteFileChanged();
    return true;
}

bool removeDir(const std::string& folder) {
    // An empty path would mean the current folder, which is the program folder.
    if (folder.empty())
        return false;
    std::string path = folder;
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR;
    if (S_ISLNK(st.st_mode))
        return ::unlink(path.c_str()) == 0;
    if (!S_ISDIR(st.st_mode))
        return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool removed = removeContents(fd) && ::rmdir(path.c_str()) == 0;
    // Noted even when only part of the folder went: any of its files may be gone.
    zth::sys::noteFileChanged();
    return removed;
}

std::vector<std::string> listFolders(const std::string& folder) {
    std::vector<DirEntry> entries;
    std::vector<std::string> names;
    if (!listEntries(folder, entries))
        return names;
    for (DirEntry& entry : entries)
        if (entry.isFolder)
            names.push_back(std::move(entry.name));
    return names;
}

std::vector<std::string> listFiles(const std::string& folder) {
    std::vector<DirEntry> entries;
    std::vector<std::string> names;
    if (!listEntries(folder, entries))
        return names;
    for (DirEntry& entry : entries)
        if (!entry.isFolder)
            names.push_back(std::move(entry.name));
    return names;
}

std::vector<std::string> listLinks(const std::string& folder) {
    std::vector<DirEntry> entries;
    std::vector<std::string> links;
    listEntries(folder, entries);
    for (const DirEntry& entry : entries) {
        if (entry.isLink) {
            links.push_back(entry.name);
        } else if (entry.isFolder) {
            for (const std::string& link : listLinks(folder + entry.name + "/"))
                links.push_back(entry.name + "/" + link);
        }
    }
    return links;
}

int64_t latestWriteTime(const std::string& folder) {
    std::vector<DirEntry> entries;
    int64_t newest = 0;
    if (!listEntries(folder, entries))
        return newest;
    for (const DirEntry& entry : entries) {
        if (entry.isFolder) {
            newest = std::max(newest, latestWriteTime(folder + entry.name + "/"));
            continue;
        }
        struct stat st {};
        if (::lstat((folder + entry.name).c_str(), &st) == 0)
            newest = std::max(newest, static_cast<int64_t>(st.st_mtim.tv_sec));
    }
    return newest;
}

StringMap readKeyValueFile(const std::string& path) {
    StringMap map;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return map;
    std::string line;
    while (std::getline(in, line)) {
        // A carriage return before the line feed belongs to the line end.
        if (!in.eof() && !line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.front() == '#')
            continue;
        const size_t equals = line.find('=');
        if (equals == std::string::npos || equals + 1 == line.size())
            continue;
        std::string value = line.substr(equals + 1);
        if (value.back() == '\r')
            value.pop_back();
        map[line.substr(0, equals)] = std::move(value);
    }
    return map;
}

bool writeKeyValueFile(const StringMap& map, const std::string& path) {
    std::string text;
    for (const auto& [key, value] : map) {
        text += key;
        text += '=';
        text += value;
        text += "\r\n";
    }
    return ArchiveCapture::takeBytes(path, text) || zth::sys::writeFileAtomically(path, text);
}

bool loadXml(tinyxml2::XMLDocument* document, const std::string& path) {
    return loadXmlFile(document, path, kMaxXmlFileSize) == kResultOk;
}

int32_t loadXmlFile(tinyxml2::XMLDocument* document, const std::string& path, uint64_t maxSize) {
    if (document == nullptr || path.empty())
        return kResultFileMissing;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? kResultFileMissing : kResultNotDone;
    std::string text;
    if (S_ISREG(st.st_mode) && static_cast<uint64_t>(st.st_size) > maxSize)
        return kResultXmlTooLarge;
    if (!readBoundedFile(path, maxSize, text))
        return kResultNotDone;
    switch (document->Parse(text.data(), text.size())) {
    case tinyxml2::XML_SUCCESS:
        return kResultOk;
    case tinyxml2::XML_ELEMENT_DEPTH_EXCEEDED:
        return kResultXmlTooDeep;
    default:
        return kResultXmlMalformed;
    }
}

int32_t xmlFileRefusal(const std::string& path) {
    tinyxml2::XMLDocument document;
    const int32_t result = loadXmlFile(&document, path);
    return result == kResultFileMissing ? kResultOk : result;
}

std::string xmlText(const tinyxml2::XMLDocument& document) {
    tinyxml2::XMLPrinter printer(nullptr, false);
    document.Print(&printer);
    // The printer's size counts the closing NUL.
    const std::string_view printed(printer.CStr(), static_cast<size_t>(std::max(printer.CStrSize() - 1, 0)));
    std::string text;
    text.reserve(printed.size() + printed.size() / 16);
    for (const char c : printed) {
        if (c == '\n')
            text += '\r';
        text += c;
    }
    return text;
}

bool saveXmlText(const std::string& text, const std::string& path) {
    if (path.empty())
        return false;
    return ArchiveCapture::takeBytes(path, text) || zth::sys::writeFileAtomically(path, text);
}

bool saveXml(tinyxml2::XMLDocument* document, const std::string& path) {
    if (document == nullptr || path.empty())
        return false;
    return saveXmlText(xmlText(*document), path);
}

namespace {

// libzip asks this while it writes the archive; a stop makes zip_close fail with ZIP_ER_CANCELLED.
int stopRequested(zip_t*, void* stop) { return (*static_cast<const StopCheck*>(stop))() ? 1 : 0; }

// Writes the archive that `addEntries` fills, or none when it fails or is stopped.
template <typename AddEntries>
ZipResult writeArchive(const std::string& archivePath, const StopCheck& stop, AddEntries addEntries) {
    ZipResult result;
    zip_t* archive = openArchive(archivePath, ZIP_CREATE | ZIP_TRUNCATE, result);
    if (archive == nullptr)
        return result;
    EntryDeflater deflater;
    result = addEntries(archive, deflater);
    if (result && stop && stop())
        result = {ZipResultCode::kCancelled};
    if (!result) {
        zip_discard(archive);
        return result;
    }
    // libzip writes no file at all for an archive without entries; an empty folder still gives
    // an archive, one that holds nothing.
    if (zip_get_num_entries(archive, 0) == 0) {
        zip_discard(archive);
        if (!zth::sys::writeFileAtomically(archivePath, kEmptyArchive))
            return systemFailure(ZipResultCode::kWriteArchive);
        return {};
    }
    // libzip writes a temporary and renames it on close, so a failure or a stop leaves an old
    // archive whole.
    if (stop)
        zip_register_cancel_callback_with_state(archive, &stopRequested, nullptr,
                                                const_cast<StopCheck*>(&stop));
    if (zip_close(archive) != 0) {
        result = zip_error_code_zip(zip_get_error(archive)) == ZIP_ER_CANCELLED
                     ? ZipResult{ZipResultCode::kCancelled}
                     : libraryFailure(ZipResultCode::kWriteArchive, zip_get_error(archive));
        zip_discard(archive);
        return result;
    }
    return {};
}

}  // namespace

ZipResult zipFolder(const std::string& folder, const std::string& archivePath,
                    const std::vector<std::string>& nestedArchives, const StopCheck& stop) {
    if (folder.empty() || archivePath.empty())
        return {ZipResultCode::kBadPath};
    return writeArchive(archivePath, stop, [&](zip_t* archive, EntryDeflater& deflater) {
        return zipFolderEntries(archive, folder, "", false, nestedArchives, deflater);
    });
}

ZipResult zipCapturedFolder(const CapturedFolder& folder, const std::string& archivePath, const StopCheck& stop) {
    if (archivePath.empty())
        return {ZipResultCode::kBadPath};
    return writeArchive(archivePath, stop, [&](zip_t* archive, EntryDeflater& deflater) {
        return zipCapturedEntries(archive, folder, "", deflater);
    });
}

ZipResult unzipFile(const std::string& archivePath, const std::string& target) {
    return unzipFile(archivePath, target, kUnzipLimits);
}

ZipResult unzipFile(const std::string& archivePath, const std::string& target, const UnzipLimits& limits) {
    UnzipUsage usage;
    return unzipFile(archivePath, target, limits, usage);
}

ZipResult unzipFile(const std::string& archivePath, const std::string& target, const UnzipLimits& limits,
                    UnzipUsage& usage) {
    if (archivePath.empty())
        return {ZipResultCode::kBadPath};
    ZipResult result;
    zip_t* archive = openArchive(archivePath, ZIP_RDONLY, result);
    if (archive == nullptr)
        return result;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0)
        result = libraryFailure(ZipResultCode::kReadArchive, zip_get_error(archive));
    else
        result = checkEntries(archive, static_cast<zip_uint64_t>(count), limits, usage);
    if (result)
        usage.entries += static_cast<uint64_t>(count);
    // Entries always land inside the target folder, also when its name is given without the separator.
    const std::string folder = target.empty() || target.back() == '/' ? target : target + '/';
    std::string name;
    // Each folder is made once in an unpacking, before its first file.
    std::unordered_set<std::string> madeFolders;
    for (zip_uint64_t i = 0; result && i < static_cast<zip_uint64_t>(count); ++i) {
        if (!entryName(archive, i, name))
            result = libraryFailure(ZipResultCode::kReadArchive, zip_get_error(archive));
        else if (name.back() != '/')
            result = extractEntry(archive, i, name, folder + name, limits, usage, madeFolders);
        else if (!makeDirs(folder + name))
            result = systemFailure(ZipResultCode::kWriteFile);
    }
    if (zip_close(archive) != 0) {
        if (result)
            result = libraryFailure(ZipResultCode::kReadArchive, zip_get_error(archive));
        zip_discard(archive);
        return result;
    }
    return result;
}
