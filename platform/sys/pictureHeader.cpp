// Structure walkers for PNG, JPEG, GIF and BMP, and the quick PNG and JPEG size reads on files.
// Every read is checked against the end of the data or the file, so a cut-off or corrupt picture
// ends the walk as incomplete (or without a size) and never reads past its end.
#include "platform/sys/pictureHeader.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace zth::sys {

namespace {

// Bounds-checked reading of little- and big-endian numbers at a moving position.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : _bytes(bytes) {}

    std::size_t size() const { return _bytes.size(); }
    std::size_t position() const { return _position; }
    bool atEnd() const { return _position == _bytes.size(); }
    // The byte at the position, or -1 at the end; does not move.
    int peek() const { return atEnd() ? -1 : static_cast<unsigned char>(_bytes[_position]); }

    bool skip(std::uint64_t count) {
        if (count > _bytes.size() - _position)
            return false;
        _position += static_cast<std::size_t>(count);
        return true;
    }
    bool u8(std::uint32_t& out) { return read(1, false, out); }
    bool le16(std::uint32_t& out) { return read(2, false, out); }
    bool le32(std::uint32_t& out) { return read(4, false, out); }
    bool be16(std::uint32_t& out) { return read(2, true, out); }
    bool be32(std::uint32_t& out) { return read(4, true, out); }
    bool startsWith(std::string_view prefix) const {
        return _bytes.substr(_position, prefix.size()) == prefix;
    }
    bool seekTo(std::size_t position) {
        if (position > _bytes.size())
            return false;
        _position = position;
        return true;
    }
    // Moves to the next 0xFF at or after the position; false (at the end) when there is none.
    bool seekByte0xFF() {
        const void* found = std::memchr(_bytes.data() + _position, 0xFF, _bytes.size() - _position);
        if (found == nullptr) {
            _position = _bytes.size();
            return false;
        }
        _position = static_cast<std::size_t>(static_cast<const char*>(found) - _bytes.data());
        return true;
    }

private:
    bool read(unsigned count, bool bigEndian, std::uint32_t& out) {
        if (count > _bytes.size() - _position)
            return false;
        out = 0;
        for (unsigned i = 0; i < count; ++i) {
            const std::uint32_t byte = static_cast<unsigned char>(_bytes[_position + i]);
            out |= bigEndian ? byte << (8 * (count - 1 - i)) : byte << (8 * i);
        }
        _position += count;
        return true;
    }

    std::string_view _bytes;
    std::size_t _position = 0;
};

// A file read at given offsets, never past its end: the quick size reads take a few bytes at a
// time and leave the rest of the file unread. The bytes come through a window of one block read
// at a time, so a walk over small segments costs a read per block, not one per number. A read
// beyond the end, or from anything but a regular file, fails.
class HeaderFile {
public:
    // Reads through a descriptor the caller keeps open.
    explicit HeaderFile(int fd) : _fd(fd) {}
    explicit HeaderFile(const std::string& path)
        : _fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)), _owned(_fd >= 0) {}
    ~HeaderFile() {
        if (_owned)
            ::close(_fd);
    }
    HeaderFile(const HeaderFile&) = delete;
    HeaderFile& operator=(const HeaderFile&) = delete;

    bool readAt(std::uint64_t offset, char* out, std::uint64_t count) {
        while (count > 0) {
            if ((offset < _windowStart || offset >= _windowStart + _windowSize) && !fill(offset))
                return false;
            const std::uint64_t inWindow = std::min(count, _windowStart + _windowSize - offset);
            std::memcpy(out, _window + (offset - _windowStart), static_cast<std::size_t>(inWindow));
            out += inWindow;
            offset += inWindow;
            count -= inWindow;
        }
        return true;
    }
    bool u8At(std::uint64_t offset, std::uint32_t& out) { return numberAt(offset, 1, out); }
    bool be16At(std::uint64_t offset, std::uint32_t& out) { return numberAt(offset, 2, out); }

private:
    static constexpr std::size_t kWindowSize = 4096;

    bool fill(std::uint64_t offset) {
        if (_fd < 0 || offset > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max()))
            return false;
        for (;;) {
            const ssize_t n = ::pread(_fd, _window, kWindowSize, static_cast<off_t>(offset));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            _windowStart = offset;
            _windowSize = static_cast<std::uint64_t>(n);
            return true;
        }
    }
    bool numberAt(std::uint64_t offset, unsigned count, std::uint32_t& out) {
        char bytes[2];
        if (!readAt(offset, bytes, count))
            return false;
        ByteReader in(std::string_view(bytes, count));
        return count == 1 ? in.u8(out) : in.be16(out);
    }

    int _fd;
    bool _owned = false;
    char _window[kWindowSize];
    std::uint64_t _windowStart = 0;
    std::uint64_t _windowSize = 0;
};

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};

void readPng(ByteReader& in, PictureHeader& header) {
    in.skip(kPngSignature.size());
    std::uint32_t length = 0;
    if (!in.be32(length) || length != 13 || !in.startsWith("IHDR") || !in.skip(4) ||
        !in.be32(header.width) || !in.be32(header.height))
        return;
    header.frameCount = 1;
    // The rest of IHDR and its CRC, then every chunk up to IEND: length, type, data, CRC.
    if (!in.skip(5 + 4))
        return;
    while (in.be32(length)) {
        const bool end = in.startsWith("IEND");
        if (length > 0x7FFFFFFFu || !in.skip(4) || !in.skip(std::uint64_t{length} + 4))
            return;
        if (end) {
            header.complete = true;
            return;
        }
    }
}

// Start-of-frame markers of every JPEG coding process; 0xC4 (Huffman tables), 0xC8 (reserved)
// and 0xCC (arithmetic conditioning) share the range but are ordinary segments.
bool isStartOfFrame(std::uint32_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool isStandaloneMarker(std::uint32_t marker) { return (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01; }

// Skips entropy-coded data: stops on the 0xFF of the next marker that is not a restart marker or a
// stuffed zero. False when the data ends first.
bool skipEntropyData(ByteReader& in) {
    while (in.seekByte0xFF()) {
        std::size_t lastFF = in.position();
        while (in.skip(1) && in.peek() == 0xFF)
            lastFF = in.position();
        const int next = in.peek();
        if (next < 0)
            return false;
        if (next != 0x00 && !isStandaloneMarker(static_cast<std::uint32_t>(next)))
            return in.seekTo(lastFF);
        in.skip(1);
    }
    return false;
}

void readJpeg(ByteReader& in, PictureHeader& header) {
    in.skip(2);
    for (;;) {
        std::uint32_t byte = 0;
        if (!in.u8(byte) || byte != 0xFF)
            return;
        std::uint32_t marker = 0xFF;
        while (marker == 0xFF) {
            if (!in.u8(marker))
                return;
        }
        if (marker == 0xD9) {
            header.complete = header.frameCount == 1;
            return;
        }
        if (isStandaloneMarker(marker))
            continue;
        if (marker == 0xD8)
            return;
        std::uint32_t length = 0;
        if (!in.be16(length) || length < 2)
            return;
        const std::size_t segmentEnd = in.position() + length - 2;
        if (isStartOfFrame(marker) && header.frameCount == 0) {
            std::uint32_t precision = 0;
            if (!in.u8(precision) || !in.be16(header.height) || !in.be16(header.width))
                return;
            header.frameCount = 1;
        }
        if (segmentEnd > in.size() || !in.skip(segmentEnd - in.position()))
            return;
        if (marker == 0xDA && !skipEntropyData(in))
            return;
    }
}

// Skips a chain of GIF sub-blocks up to its empty terminator.
bool readSubBlocks(ByteReader& in) {
    for (;;) {
        std::uint32_t size = 0;
        if (!in.u8(size))
            return false;
        if (size == 0)
            return true;
        if (!in.skip(size))
            return false;
    }
}

bool frameOversized(std::uint32_t width, std::uint32_t height) {
    return width > kMaxPictureSide || height > kMaxPictureSide ||
           std::uint64_t{width} * height > kMaxPicturePixels;
}

void readGif(ByteReader& in, PictureHeader& header) {
    std::uint32_t flags = 0;
    if (!in.skip(6) || !in.le16(header.width) || !in.le16(header.height) || !in.u8(flags) || !in.skip(2))
        return;
    if ((flags & 0x80) != 0 && !in.skip(3u << ((flags & 7) + 1)))
        return;
    int pendingDelayMs = 0;
    for (;;) {
        std::uint32_t introducer = 0;
        if (!in.u8(introducer) || introducer == 0x3B) {
            // A GIF whose last block is whole but whose trailer is missing still counts as whole.
            header.complete = header.frameCount > 0;
            return;
        }
        if (introducer == 0x21) {
            std::uint32_t label = 0;
            if (!in.u8(label))
                return;
            if (label == 0xF9) {
                std::uint32_t size = 0;
                std::uint32_t packed = 0;
                std::uint32_t delay = 0;
                if (!in.u8(size) || size < 3 || !in.u8(packed) || !in.le16(delay) || !in.skip(size - 3) ||
                    !readSubBlocks(in))
                    return;
                header.hasFrameDelay = true;
                pendingDelayMs = static_cast<int>(delay) * 10;
            } else if (!readSubBlocks(in)) {
                return;
            }
        } else if (introducer == 0x2C) {
            std::uint32_t left = 0;
            std::uint32_t top = 0;
            std::uint32_t width = 0;
            std::uint32_t height = 0;
            std::uint32_t frameFlags = 0;
            std::uint32_t codeSize = 0;
            if (!in.le16(left) || !in.le16(top) || !in.le16(width) || !in.le16(height) || !in.u8(frameFlags))
                return;
            // A frame that starts outside the logical screen is malformed and would show nothing;
            // the codec's clearing of such a frame writes outside its buffer.
            if (left >= header.width || top >= header.height)
                return;
            if ((frameFlags & 0x80) != 0 && !in.skip(3u << ((frameFlags & 7) + 1)))
                return;
            if (!in.u8(codeSize) || !readSubBlocks(in))
                return;
            header.oversizedFrame = header.oversizedFrame || frameOversized(width, height);
            ++header.frameCount;
            header.frameDelaysMs.push_back(pendingDelayMs);
            pendingDelayMs = 0;
        } else {
            return;
        }
    }
}

constexpr std::uint32_t kBmpCompressionRgb = 0;
constexpr std::uint32_t kBmpCompressionBitfields = 3;
constexpr std::uint32_t kBmpCompressionAlphaBitfields = 6;

void readBmp(ByteReader& in, PictureHeader& header) {
    std::uint32_t dataOffset = 0;
    std::uint32_t infoSize = 0;
    std::uint32_t planes = 0;
    std::uint32_t bitsPerPixel = 0;
    std::uint32_t compression = kBmpCompressionRgb;
    std::int64_t width = 0;
    std::int64_t height = 0;
    if (!in.skip(10) || !in.le32(dataOffset) || !in.le32(infoSize))
        return;
    if (infoSize == 12) {
        std::uint32_t w = 0;
        std::uint32_t h = 0;
        if (!in.le16(w) || !in.le16(h) || !in.le16(planes) || !in.le16(bitsPerPixel))
            return;
        width = w;
        height = h;
    } else if (infoSize >= 40) {
        std::uint32_t w = 0;
        std::uint32_t h = 0;
        if (!in.le32(w) || !in.le32(h) || !in.le16(planes) || !in.le16(bitsPerPixel) || !in.le32(compression))
            return;
        width = static_cast<std::int32_t>(w);
        height = static_cast<std::int32_t>(h);  // negative: rows stored top-down
    } else {
        return;
    }
    if (width <= 0 || height == 0)
        return;
    header.width = static_cast<std::uint32_t>(width);
    header.height = static_cast<std::uint32_t>(height < 0 ? -height : height);
    header.frameCount = 1;
    const bool knownDepth = bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8 ||
                            bitsPerPixel == 16 || bitsPerPixel == 24 || bitsPerPixel == 32;
    if (!knownDepth || !header.withinBounds())
        return;
    std::uint64_t needed = std::uint64_t{dataOffset} + 1;
    if (compression == kBmpCompressionRgb || compression == kBmpCompressionBitfields ||
        compression == kBmpCompressionAlphaBitfields) {
        const std::uint64_t rowBytes = (std::uint64_t{header.width} * bitsPerPixel + 31) / 32 * 4;
        needed = std::uint64_t{dataOffset} + rowBytes * header.height;
    }
    header.complete = needed <= in.size();
}

PixelSize pngSizeOf(HeaderFile& file) {
    char header[24];
    if (!file.readAt(0, header, sizeof header))
        return {};
    ByteReader in(std::string_view(header, sizeof header));
    if (!in.startsWith(kPngSignature))
        return {};
    // Without an IHDR chunk first, the eight bytes behind the signature stand for the size.
    in.seekTo(std::string_view(header + 12, 4) == "IHDR" ? 16 : 8);
    PixelSize size;
    in.be32(size.width);
    in.be32(size.height);
    return size;
}

PixelSize jpegSizeOf(HeaderFile& file) {
    std::uint32_t startOfImage = 0;
    if (!file.be16At(0, startOfImage) || startOfImage != 0xFFD8)
        return {};
    // Walk the segments: each is a marker (after any 0xFF fill bytes) and a big-endian length
    // that counts itself. Every step moves forward by at least three bytes, so the walk ends.
    std::uint64_t position = 0;
    std::uint64_t skip = 2;
    std::uint32_t marker = 0;
    while (!isStartOfFrame(marker)) {
        position += skip;
        std::uint32_t byte = 0xFF;
        while (byte == 0xFF) {
            if (!file.u8At(position, byte))
                return {};
            ++position;
        }
        marker = byte;
        std::uint32_t length = 0;
        if (!file.be16At(position, length))
            return {};
        position += 2;
        if (length < 2)
            return {};
        skip = length - 2;
    }
    // Behind the length: the sample precision, then height and width.
    PixelSize size;
    if (!file.be16At(position + 1, size.height) || !file.be16At(position + 3, size.width))
        return {};
    return size;
}

}  // namespace

bool PictureHeader::withinBounds() const {
    return width > 0 && height > 0 && !frameOversized(width, height) && !oversizedFrame;
}

PictureHeader readPictureHeader(std::string_view bytes) {
    PictureHeader header;
    ByteReader in(bytes);
    if (in.startsWith(kPngSignature)) {
        header.format = PictureFormat::Png;
        readPng(in, header);
    } else if (in.startsWith("\xFF\xD8\xFF")) {
        header.format = PictureFormat::Jpeg;
        readJpeg(in, header);
    } else if (in.startsWith("GIF87a") || in.startsWith("GIF89a")) {
        header.format = PictureFormat::Gif;
        readGif(in, header);
    } else if (in.startsWith("BM")) {
        header.format = PictureFormat::Bmp;
        readBmp(in, header);
    }
    return header;
}

PixelSize readPngSize(const std::string& path) {
    HeaderFile file(path);
    return pngSizeOf(file);
}

PixelSize readPngSizeFrom(int fd) {
    HeaderFile file(fd);
    return pngSizeOf(file);
}

PixelSize readJpegSize(const std::string& path) {
    HeaderFile file(path);
    return jpegSizeOf(file);
}

PixelSize readJpegSizeFrom(int fd) {
    HeaderFile file(fd);
    return jpegSizeOf(file);
}

}  // namespace zth::sys
