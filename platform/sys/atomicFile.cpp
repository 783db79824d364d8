// Temporary file, fsync, rename: the one way the program replaces a file on disk.
#include "platform/sys/atomicFile.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <vector>

#include "platform/sys/fileChanges.h"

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

// Creates a fresh temporary next to the target, with the permissions a new file gets (the
// process umask applies); returns its descriptor or -1.
int createTemporary(const std::string& target, std::string& tempPath) {
    static std::atomic<unsigned> counter{0};
    const std::string stem = folderOf(target) + "/." + nameOf(target).substr(0, kTempNameKeep);
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[48];
        std::snprintf(suffix, sizeof suffix, ".%d.%u.tmp", static_cast<int>(::getpid()), counter.fetch_add(1));
        tempPath = stem + suffix;
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool allDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

AtomicFile::AtomicFile(std::string path, FlushMode flush) : _path(std::move(path)), _flush(flush) {
    if (_path.empty() || _path.back() == '/')
        return;
    struct stat existing {};
    const bool exists = ::stat(_path.c_str(), &existing) == 0;
    // Only a regular file is replaced: renaming over a folder fails anyway, and a device or pipe
    // must never be swapped for a plain file.
    if (exists && (!S_ISREG(existing.st_mode) || ::faccessat(AT_FDCWD, _path.c_str(), W_OK, AT_EACCESS) != 0))
        return;
    _fd = createTemporary(_path, _tempPath);
    if (_fd < 0)
        return;
    // A replaced file keeps its permissions.
    if (exists && ::fchmod(_fd, existing.st_mode & 07777) != 0)
        discard();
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
    const int fd = _fd;
    _fd = -1;
    if (::close(fd) != 0 || ::rename(_tempPath.c_str(), _path.c_str()) != 0) {
        ::unlink(_tempPath.c_str());
        return false;
    }
    noteFileChanged();
    if (flush)
        syncFolder(folderOf(_path));
    return true;
}

void AtomicFile::discard() {
    if (_fd < 0)
        return;
    ::close(_fd);
    _fd = -1;
    ::unlink(_tempPath.c_str());
}

namespace {

thread_local int t_scratchDepth = 0;

}  // namespace

ScratchWrites::ScratchWrites() { ++t_scratchDepth; }

ScratchWrites::~ScratchWrites() { --t_scratchDepth; }

bool ScratchWrites::active() { return t_scratchDepth > 0; }

bool flushFileSystemOf(const std::string& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool flushed = ::syncfs(fd) == 0;
    ::close(fd);
    return flushed;
}

bool writeFileAtomically(const std::string& path, std::string_view contents) {
    AtomicFile file(path);
    return file.write(contents) && file.commit();
}

namespace {

enum class KernelCopy { done, unsupported, failed };

// Both copies read at `offset`, which they move on, and leave the source's own offset alone.
KernelCopy copyWithKernel(int from, int to, loff_t& offset) {
    bool copiedAny = false;
    for (;;) {
        const ssize_t n = ::copy_file_range(from, &offset, to, nullptr, kKernelCopyChunk, 0);
        if (n > 0) {
            copiedAny = true;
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
    const bool copied = copyFileAtomically(from, target, flush);
    const int cause = errno;
    ::close(from);
    errno = cause;
    return copied;
}

bool copyFileAtomically(int from, const std::string& target, FlushMode flush) {
    AtomicFile to(target, flush);
    bool copied = false;
    loff_t offset = 0;
    if (to.isOpen()) {
        switch (copyWithKernel(from, to.fd(), offset)) {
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
