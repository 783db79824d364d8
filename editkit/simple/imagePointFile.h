// The file of colour points of the sample pictures ("ImageInfo.desc"): a run of records, each the
// non-transparent pixels of one picture, read as bytes and appended to on disk. No UI here: the
// picture table (imagePointTable.h) builds on it, and a fuzz target runs the reader alone.
//
// A record, numbers little-endian: count (signed 32-bit), the picture's name (260 bytes, UTF-8,
// zero-terminated and zero-padded), then count points of 12 bytes: x and y (signed 32-bit), alpha
// (8-bit) and 3 bytes of padding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct ImagePoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::uint8_t alpha = 0;
    bool operator==(const ImagePoint&) const = default;
};

using ImagePoints = std::vector<ImagePoint>;

struct ImagePointRecord {
    std::string name;
    ImagePoints points;
    bool operator==(const ImagePointRecord&) const = default;
};

inline constexpr std::size_t kImagePointNameField = 260;
inline constexpr std::size_t kImagePointHeaderSize = 4 + kImagePointNameField;
inline constexpr std::size_t kImagePointSize = 12;

// A signed 32-bit number of the file (little-endian, whatever the machine's order).
inline std::int32_t ReadImagePointInt32(const unsigned char* p) {
    const std::uint32_t value = std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
                                std::uint32_t{p[3]} << 24;
    return static_cast<std::int32_t>(value);
}

// One whole record where it stands in the bytes it was read from: its name and its points' bytes,
// kImagePointSize of them a point. Lets a reader take the points straight from the file's bytes.
struct ImagePointRecordBytes {
    std::string_view name;
    std::string_view points;

    std::size_t count() const { return points.size() / kImagePointSize; }
    // The point at `index` (below count()).
    ImagePoint point(std::size_t index) const {
        const auto* at = reinterpret_cast<const unsigned char*>(points.data()) + index * kImagePointSize;
        return ImagePoint{ReadImagePointInt32(at), ReadImagePointInt32(at + 4), at[8]};
    }
    ImagePoints decoded() const;
    // The record's bytes in the file, header and points.
    std::size_t size() const { return kImagePointHeaderSize + points.size(); }
};

// The whole records at the start of `bytes`, in file order. Reading ends at the first record that
// is cut short (its points reach past the end), has a negative count, or a name field without a
// terminating zero: such a record and everything after it are not trusted.
std::vector<ImagePointRecordBytes> SplitImagePointRecords(std::string_view bytes);
// The same records with their points decoded.
std::vector<ImagePointRecord> ReadImagePointRecords(std::string_view bytes);

// The bytes of one record; empty when the name is empty or takes more than 259 bytes, or there
// are no points.
std::string EncodeImagePointRecord(const std::string& name, const ImagePoints& points);

// Appends records to one file through a handle kept open between appends. Before the first append
// the file is cut back to the end of its last whole record, so that a record a crash left cut
// short does not hide the ones appended after it.
class ImagePointFileAppender {
public:
    ImagePointFileAppender() = default;
    ~ImagePointFileAppender() { close(); }
    ImagePointFileAppender(const ImagePointFileAppender&) = delete;
    ImagePointFileAppender& operator=(const ImagePointFileAppender&) = delete;

    // Opens the file when it is not open (creating it when missing; another file is closed
    // first) and writes the record's bytes at its end. False when the file cannot be opened or
    // the bytes cannot all be written.
    bool append(const std::string& path, std::string_view record);
    void close();
    bool isOpen() const { return _fd >= 0; }

private:
    bool open(const std::string& path);

    int _fd = -1;
    std::string _path;
};
