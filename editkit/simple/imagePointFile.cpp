// Reading and appending the records of the colour-point file.
#include "editkit/simple/imagePointFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace {

// Little-endian, whatever the machine's order.
void putInt32(char* at, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        *at++ = static_cast<char>(bits >> shift & 0xFF);
}

// What a record's header says, once it is known to be trustworthy.
struct RecordHeader {
    std::int32_t count;
    // Header and points; computed in 64 bits, so a huge count cannot wrap around.
    std::uint64_t size;
    std::string_view name;
};

// The header at the start of `header` (kImagePointHeaderSize bytes) of a record with `remaining`
// bytes from its start to the end of the file; nothing when the record cannot be trusted.
std::optional<RecordHeader> parseHeader(const unsigned char* header, std::uint64_t remaining) {
    const std::int32_t count = ReadImagePointInt32(header);
    if (count < 0)
        return std::nullopt;
    const std::uint64_t size = kImagePointHeaderSize + kImagePointSize * static_cast<std::uint64_t>(count);
    if (size > remaining)
        return std::nullopt;
    const char* name = reinterpret_cast<const char*>(header + 4);
    const void* end = std::memchr(name, '\0', kImagePointNameField);
    if (end == nullptr)
        return std::nullopt;
    return RecordHeader{count, size, std::string_view(name, static_cast<const char*>(end) - name)};
}

// The length of the whole records at the start of the open file.
std::uint64_t wholeRecordsLength(int fd) {
    struct stat info {};
    if (fstat(fd, &info) != 0 || info.st_size <= 0)
        return 0;
    const auto fileSize = static_cast<std::uint64_t>(info.st_size);
    std::uint64_t offset = 0;
    unsigned char header[kImagePointHeaderSize];
    while (fileSize - offset >= kImagePointHeaderSize) {
        if (pread(fd, header, sizeof header, static_cast<off_t>(offset)) != static_cast<ssize_t>(sizeof header))
            break;
        const std::optional<RecordHeader> record = parseHeader(header, fileSize - offset);
        if (!record)
            break;
        offset += record->size;
    }
    return offset;
}

}  // namespace

ImagePoints ImagePointRecordBytes::decoded() const {
    ImagePoints decoded(count());
    for (std::size_t i = 0; i < decoded.size(); ++i)
        decoded[i] = point(i);
    return decoded;
}

std::vector<ImagePointRecordBytes> SplitImagePointRecords(std::string_view bytes) {
    std::vector<ImagePointRecordBytes> records;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    std::uint64_t offset = 0;
    while (bytes.size() - offset >= kImagePointHeaderSize) {
        const std::optional<RecordHeader> header = parseHeader(data + offset, bytes.size() - offset);
        if (!header)
            break;
        records.push_back({header->name, bytes.substr(static_cast<std::size_t>(offset) + kImagePointHeaderSize,
                                                      static_cast<std::size_t>(header->size) - kImagePointHeaderSize)});
        offset += header->size;
    }
    return records;
}

std::vector<ImagePointRecord> ReadImagePointRecords(std::string_view bytes) {
    std::vector<ImagePointRecord> records;
    for (const ImagePointRecordBytes& found : SplitImagePointRecords(bytes))
        records.push_back({std::string(found.name), found.decoded()});
    return records;
}

std::string EncodeImagePointRecord(const std::string& name, const ImagePoints& points) {
    if (name.empty() || name.size() >= kImagePointNameField || points.empty() ||
        points.size() > static_cast<std::size_t>(INT32_MAX))
        return {};
    // Padding and the rest of the name field stay 0. A sample picture takes a million points or
    // more: each is written in place.
    std::string out(kImagePointHeaderSize + kImagePointSize * points.size(), '\0');
    char* at = out.data();
    putInt32(at, static_cast<std::int32_t>(points.size()));
    name.copy(at + 4, name.size());
    at += kImagePointHeaderSize;
    for (const ImagePoint& p : points) {
        putInt32(at, p.x);
        putInt32(at + 4, p.y);
        at[8] = static_cast<char>(p.alpha);
        at += kImagePointSize;
    }
    return out;
}

bool ImagePointFileAppender::open(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const std::uint64_t end = wholeRecordsLength(fd);
    if (ftruncate(fd, static_cast<off_t>(end)) != 0 || lseek(fd, static_cast<off_t>(end), SEEK_SET) < 0) {
        ::close(fd);
        return false;
    }
    _fd = fd;
    _path = path;
    return true;
}

bool ImagePointFileAppender::append(const std::string& path, std::string_view record) {
    if (isOpen() && path != _path)
        close();
    if (!isOpen() && !open(path))
        return false;
    while (!record.empty()) {
        const ssize_t written = ::write(_fd, record.data(), record.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // What part of the record went out is cut off again when the file is next opened.
            close();
            return false;
        }
        record.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void ImagePointFileAppender::close() {
    if (_fd >= 0)
        ::close(_fd);
    _fd = -1;
    _path.clear();
}
