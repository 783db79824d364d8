// What tells one state of a file from another without reading it: a file replaced by another (a
// new inode, as atomic writes do) or written in place (a new modification or change time, or size)
// has another stamp.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zth::sys {

struct FileStamp {
    std::int64_t modifiedNs = -1;
    std::int64_t changedNs = -1;
    std::int64_t size = -1;
    std::uint64_t inode = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of a regular file; none for anything else or no file.
std::optional<FileStamp> StampOfFile(const std::string& path);

// The stamp as text, for keys made of several files' states; "-" for no regular file.
std::string StampText(const std::string& path);
// The same text of a stamp already taken; "-" for none.
std::string StampTextOf(const std::optional<FileStamp>& stamp);

}  // namespace zth::sys
