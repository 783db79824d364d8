// File stamps from the file system's own record of a file.
#include "platform/sys/fileStamp.h"

#include <sys/stat.h>

namespace zth::sys {

// One stat call on a path yields the size, inode and nanosecond times, which StampTextOf joins
// into a single key string.
std::optional<FileStamp> StampOfFile(const std::string& path) {
    struct stat info {};
    // stat follows symbolic links, so a link to a regular file gets its target's stamp.
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    // Seconds are widened before multiplying so the product is 64-bit: 2 s and 5 ns become
    // 2000000005.
    return FileStamp{
        .modifiedNs = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
        .changedNs = static_cast<std::int64_t>(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec,
        .size = static_cast<std::int64_t>(info.st_size),
        .inode = static_cast<std::uint64_t>(info.st_ino),
    };
}

std::string StampText(const std::string& path) { return StampTextOf(StampOfFile(path)); }

std::string StampTextOf(const std::optional<FileStamp>& stamp) {
    if (!stamp)
        return "-";
    // The colons keep neighbouring numbers apart: 1:23 and 12:3 would otherwise both read 123.
    return std::to_string(stamp->size) + ':' + std::to_string(stamp->modifiedNs) + ':' +
           std::to_string(stamp->changedNs) + ':' + std::to_string(stamp->inode);
}

}  // namespace zth::sys
