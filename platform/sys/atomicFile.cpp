// Temporary file, fsync, then a link or a rename: the one way the program replaces a file on disk;
// and the flushes of the folders and trees that such files were written into.
#include "platform/sys/atomicFile.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <string_view>
#include <vector>

#include "platform/sys/backgroundClose.h"
#include "platform/sys/fileChanges.h"
#include "platform/sys/sideBySide.h"

namespace zth::sys {

namespace {

// Fall-back copy block when the kernel cannot copy between the two files itself.
constexpr size_t kCopyBlockSize = 256 * 1024;
// The kernel copies at most this much per call; the loop goes on until the end of the source.
constexpr size_t kKernelCopyChunk = size_t{1} << 30;
// A temporary's name keeps at most this much of the target's name, so that it stays within the
// file system's name limit.
constexpr size_t kTempNameKeep = 96;

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Gives a fresh temporary name next to the target to a file: `create` makes the file under the
// name (or links an existing one to it) and fails with EEXIST when the name is taken. Returns
// create's last result.
template <typename Create>
int nameTemporary(const std::string& target, std::string& tempPath, Create create) {
    static std::atomic<unsigned> counter{0};
    const std::string stem = folderOf(target) + "/." + nameOf(target).substr(0, kTempNameKeep);
    int result = -1;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[48];
        std::snprintf(suffix, sizeof suffix, ".%d.%u.tmp", static_cast<int>(::getpid()), counter.fetch_add(1));
        tempPath = stem + suffix;
        result = create(tempPath);
        if (result >= 0 || errno != EEXIST)
            return result;
    }
    return -1;
}

// The path through which the kernel reaches the file open as `fd`, for linking it under a name.
std::string descriptorPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// Whether the file system of the target's folder refused an unnamed temporary (or the kernel
// knows none), so that a named one must do.
bool unnamedRefused(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

bool allDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

AtomicFile::AtomicFile(std::string path, FlushMode flush) : _path(std::move(path)), _flush(flush) {
    if (_path.empty() || _path.back() == '/')
        return;
    // A target that exists is held from here on (see replaceable()) and replaced by a rename, for
    // which the temporary is made with a name at once. A new target gets an unnamed temporary
    // (with the permissions a new file gets: the process umask applies), which one link puts in
    // place and of which nothing is left when it is not committed.
    _replaced = ::open(_path.c_str(), O_PATH | O_CLOEXEC);
    if (_replaced < 0) {
        _fd = ::open(folderOf(_path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (_fd >= 0 || !unnamedRefused(errno))
            return;
    }
    _fd = nameTemporary(_path, _tempPath, [](const std::string& name) {
        return ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    });
}

AtomicFile::~AtomicFile() { discard(); }

bool AtomicFile::write(std::string_view bytes) {
    if (!isOpen() || _failed)
        return false;
    while (!bytes.empty()) {
        const ssize_t written = ::write(_fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            _failed = true;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

bool AtomicFile::commit() {
    const bool flush = _flush == FlushMode::eachFile && !ScratchWrites::active();
    if (!isOpen() || _failed || (flush && ::fsync(_fd) != 0)) {
        discard();
        return false;
    }
    // An unnamed temporary becomes a new target by one link, which fails when the target exists;
    // an existing target is replaced by a rename, for which the temporary takes a name.
    bool placed = false;
    if (_tempPath.empty()) {
        placed = ::linkat(AT_FDCWD, descriptorPath(_fd).c_str(), AT_FDCWD, _path.c_str(), AT_SYMLINK_FOLLOW) == 0;
        if (!placed && (errno != EEXIST || !replaceable() || !nameUnnamed())) {
            discard();
            return false;
        }
    } else if (!replaceable()) {
        discard();
        return false;
    }
    const int fd = _fd;
    _fd = -1;
    if (::close(fd) != 0 || (!placed && ::rename(_tempPath.c_str(), _path.c_str()) != 0)) {
        if (!_tempPath.empty())
            ::unlink(_tempPath.c_str());
        releaseReplaced(false);
        return false;
    }
    releaseReplaced(true);
    noteFileChanged();
    // The file is complete already; a folder that cannot be flushed does not undo its commit.
    if (flush)
        flushFolder(folderOf(_path));
    return true;
}

bool AtomicFile::replaceable() {
    // The target is held open through its replacement, so that the rename does not free its blocks
    // (see backgroundClose.h); opening a path touches neither its contents nor its times. One that
    // appeared since the temporary was made is opened now.
    if (_replaced < 0)
        _replaced = ::open(_path.c_str(), O_PATH | O_CLOEXEC);
    struct stat existing {};
    if (_replaced < 0 || ::fstat(_replaced, &existing) != 0)
        return errno == ENOENT;
    // Only a regular file is replaced: renaming over a folder fails anyway, and a device or pipe
    // must never be swapped for a plain file. A replaced file keeps its permissions.
    return S_ISREG(existing.st_mode) && ::faccessat(AT_FDCWD, _path.c_str(), W_OK, AT_EACCESS) == 0 &&
           ::fchmod(_fd, existing.st_mode & 07777) == 0;
}

void AtomicFile::releaseReplaced(bool replaced) {
    if (_replaced < 0)
        return;
    if (replaced)
        closeInBackground(_replaced);
    else
        ::close(_replaced);
    _replaced = -1;
}

bool AtomicFile::nameUnnamed() {
    const std::string linkedFile = descriptorPath(_fd);
    if (nameTemporary(_path, _tempPath, [&](const std::string& name) {
            return ::linkat(AT_FDCWD, linkedFile.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
        }) == 0)
        return true;
    _tempPath.clear();
    return false;
}

void AtomicFile::discard() {
    releaseReplaced(false);
    if (_fd < 0)
        return;
    ::close(_fd);
    _fd = -1;
    if (!_tempPath.empty())
        ::unlink(_tempPath.c_str());
    _tempPath.clear();
}

namespace {

thread_local int t_scratchDepth = 0;

}  // namespace

ScratchWrites::ScratchWrites() { ++t_scratchDepth; }

ScratchWrites::~ScratchWrites() { --t_scratchDepth; }

bool ScratchWrites::active() { return t_scratchDepth > 0; }

bool flushFolder(const std::string& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool flushed = ::fsync(fd) == 0;
    const int cause = errno;
    ::close(fd);
    errno = cause;
    return flushed;
}

namespace {

// A flush mostly waits for the disk: more flushes at once than the machine has cores let the
// journal gather more of them into one commit.
constexpr std::size_t kFlushThreads = 16;
constexpr std::size_t kFlushesPerThread = 8;

// Every regular file and folder below `folder`, each folder after what it holds, the folder last;
// false when a folder cannot be read.
bool collectTree(const std::string& folder, std::vector<std::string>& paths) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return false;
    bool complete = true;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (entry == nullptr) {
            complete = errno == 0;
            break;
        }
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        const std::string path = folder + "/" + entry->d_name;
        bool isFolder = entry->d_type == DT_DIR;
        bool isFile = entry->d_type == DT_REG;
        if (entry->d_type == DT_UNKNOWN) {
            struct stat st {};
            const bool known = ::lstat(path.c_str(), &st) == 0;
            isFolder = known && S_ISDIR(st.st_mode);
            isFile = known && S_ISREG(st.st_mode);
        }
        if (isFolder)
            complete = collectTree(path, paths) && complete;
        else if (isFile)
            paths.push_back(path);
    }
    ::closedir(dir);
    paths.push_back(folder);
    return complete;
}

}  // namespace

bool flushTree(const std::string& folder) {
    std::string top = folder;
    while (top.size() > 1 && top.back() == '/')
        top.pop_back();
    std::vector<std::string> paths;
    if (!collectTree(top, paths))
        return false;
    std::atomic<int> failure{0};
    runWaitingSideBySide(paths.size(), kFlushesPerThread, kFlushThreads, [&](std::size_t i) {
        const int fd = ::open(paths[i].c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0 || ::fsync(fd) != 0) {
            int expected = 0;
            failure.compare_exchange_strong(expected, errno != 0 ? errno : EIO);
        }
        if (fd >= 0)
            ::close(fd);
    });
    errno = failure.load();
    return errno == 0;
}

bool writeFileAtomically(const std::string& path, std::string_view contents) {
    AtomicFile file(path);
    return file.write(contents) && file.commit();
}

namespace {

enum class KernelCopy { done, unsupported, failed };

// Both copies read at `offset`, which they move on, and leave the source's own offset alone. The
// kernel's copy stops at the source's end, or once it reached `size` when that is not 0.
KernelCopy copyWithKernel(int from, int to, loff_t& offset, uint64_t size) {
    bool copiedAny = false;
    for (;;) {
        const ssize_t n = ::copy_file_range(from, &offset, to, nullptr, kKernelCopyChunk, 0);
        if (n > 0) {
            copiedAny = true;
            if (size != 0 && static_cast<uint64_t>(offset) >= size)
                return KernelCopy::done;
            continue;
        }
        if (n == 0)
            // Files that report no size (such as those of /proc) copy nothing here; read them.
            return copiedAny ? KernelCopy::done : KernelCopy::unsupported;
        if (errno == EINTR)
            continue;
        const bool unsupported = errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP;
        return unsupported && !copiedAny ? KernelCopy::unsupported : KernelCopy::failed;
    }
}

bool copyWithBuffer(int from, AtomicFile& to, loff_t& offset) {
    std::vector<char> buffer(kCopyBlockSize);
    for (;;) {
        ssize_t n = ::pread(from, buffer.data(), buffer.size(), offset);
        // A pipe has no offsets: it is read as it comes.
        if (n < 0 && errno == ESPIPE)
            n = ::read(from, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        if (!to.write(std::string_view(buffer.data(), static_cast<size_t>(n))))
            return false;
        offset += n;
    }
}

}  // namespace

bool copyFileAtomically(const std::string& source, const std::string& target, FlushMode flush) {
    const int from = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (from < 0)
        return false;
    const bool copied = copyFileAtomically(from, target, flush, 0);
    const int cause = errno;
    ::close(from);
    errno = cause;
    return copied;
}

bool copyFileAtomically(int from, const std::string& target, FlushMode flush, uint64_t size) {
    AtomicFile to(target, flush);
    bool copied = false;
    loff_t offset = 0;
    if (to.isOpen()) {
        switch (copyWithKernel(from, to.fd(), offset, size)) {
        case KernelCopy::done:
            copied = true;
            break;
        case KernelCopy::unsupported:
            copied = copyWithBuffer(from, to, offset);
            break;
        case KernelCopy::failed:
            break;
        }
    }
    return copied && to.commit();
}

bool isTemporaryName(std::string_view name) {
    constexpr std::string_view kEnd = ".tmp";
    if (name.size() < 2 || name.front() != '.' || name.size() <= kEnd.size() ||
        name.substr(name.size() - kEnd.size()) != kEnd)
        return false;
    // What is left ends with ".[pid].[n]" after at least one character of the target's name.
    const std::string_view rest = name.substr(1, name.size() - 1 - kEnd.size());
    const size_t counterDot = rest.rfind('.');
    if (counterDot == std::string_view::npos || !allDigits(rest.substr(counterDot + 1)))
        return false;
    const size_t pidDot = rest.rfind('.', counterDot == 0 ? 0 : counterDot - 1);
    return pidDot != std::string_view::npos && pidDot > 0 && pidDot < counterDot &&
           allDigits(rest.substr(pidDot + 1, counterDot - pidDot - 1));
}

}  // namespace zth::sys
