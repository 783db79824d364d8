// The single-instance lock: flock on "<name>.lock" in the user's runtime folder. The kernel drops
// the lock with the last descriptor of the open file, so an exit or a crash releases it; the
// descriptor is close-on-exec so that child programs (an adb server outlives us) never keep it.
#include "platform/sys/singleInstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace zth::sys {

SingleInstanceLock::~SingleInstanceLock() { release(); }

std::string SingleInstanceLock::lockFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtime[0] == '/') {
        std::string folder = runtime;
        if (folder.back() != '/')
            folder += '/';
        return folder;
    }
    // /tmp is shared: use the folder only when it is a real folder of ours that nobody else can
    // write to. The sticky bit of /tmp keeps others from replacing it after the check.
    const uid_t user = ::getuid();
    const std::string folder = "/tmp/zthTool-" + std::to_string(user);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return {};
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != user)
        return {};
    if ((info.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0)
        return {};
    return folder + '/';
}

SingleInstanceLock::Result SingleInstanceLock::acquire(const std::string& name) {
    release();
    if (name.empty() || name == "." || name == ".." || name.find_first_of(std::string("/\0", 2)) != std::string::npos)
        return Result::Unavailable;
    const std::string folder = lockFolder();
    if (folder.empty())
        return Result::Unavailable;
    const int fd = ::open((folder + name + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return Result::Unavailable;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return error == EWOULDBLOCK ? Result::HeldElsewhere : Result::Unavailable;
    }
    _fd = fd;
    return Result::Acquired;
}

void SingleInstanceLock::release() {
    if (_fd < 0)
        return;
    // The file stays: removing it could let a second process lock a fresh file of the same name
    // while a third still holds the old one.
    ::close(_fd);
    _fd = -1;
}

}  // namespace zth::sys
