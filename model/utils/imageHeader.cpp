// Header readers for PNG and JPEG pixel sizes. Every read is checked against the file size first,
// so a truncated or corrupt header yields (0, 0) and never a read past the end or an endless walk.
#include "model/utils/imageHeader.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace {

// A file opened for reading raw bytes at given offsets, never past its end.
class HeaderFile {
public:
    explicit HeaderFile(const std::string& path) : _in(path, std::ios::binary) {
        if (!_in)
            return;
        _in.seekg(0, std::ios::end);
        const std::streamoff end = _in.tellg();
        if (end > 0)
            _size = static_cast<uint64_t>(end);
    }

    uint64_t size() const { return _size; }

    bool readAt(uint64_t offset, uint8_t* out, uint64_t count) {
        if (offset > _size || count > _size - offset)
            return false;
        _in.clear();
        _in.seekg(static_cast<std::streamoff>(offset));
        _in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(count));
        return static_cast<uint64_t>(_in.gcount()) == count;
    }

private:
    std::ifstream _in;
    uint64_t _size = 0;
};

uint32_t bigEndian32(const uint8_t* bytes) {
    return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
}

uint32_t bigEndian16(const uint8_t* bytes) { return uint32_t{bytes[0]} << 8 | bytes[1]; }

// Start-of-frame markers of every JPEG coding process; 0xC4 (Huffman tables), 0xC8 (reserved)
// and 0xCC (arithmetic conditioning) share the range but are ordinary segments.
bool isStartOfFrame(uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

}  // namespace

PixelSize readPngSize(const std::string& path) {
    static constexpr std::array<uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    HeaderFile file(path);
    std::array<uint8_t, 24> header{};
    if (!file.readAt(0, header.data(), header.size()))
        return {};
    if (!std::equal(kSignature.begin(), kSignature.end(), header.begin()))
        return {};
    const bool hasIhdr = header[12] == 'I' && header[13] == 'H' && header[14] == 'D' && header[15] == 'R';
    // Without an IHDR chunk first, the eight bytes behind the signature stand for the size.
    const size_t at = hasIhdr ? 16 : 8;
    return {bigEndian32(&header[at]), bigEndian32(&header[at + 4])};
}

PixelSize readJpegSize(const std::string& path) {
    HeaderFile file(path);
    uint8_t bytes[4];
    if (!file.readAt(0, bytes, 2) || bytes[0] != 0xFF || bytes[1] != 0xD8)
        return {};
    // Walk the segments: each is a marker (after any 0xFF fill bytes) and a big-endian length
    // that counts itself. Every step moves forward by at least three bytes, so the walk ends.
    uint64_t position = 0;
    uint64_t skip = 2;
    uint8_t marker = 0;
    while (!isStartOfFrame(marker)) {
        position += skip;
        uint8_t byte = 0xFF;
        while (byte == 0xFF) {
            if (!file.readAt(position, &byte, 1))
                return {};
            ++position;
        }
        marker = byte;
        if (!file.readAt(position, bytes, 2))
            return {};
        position += 2;
        const uint32_t length = bigEndian16(bytes);
        if (length < 2)
            return {};
        skip = length - 2;
    }
    // Behind the length: the sample precision, then height and width.
    if (!file.readAt(position + 1, bytes, 4))
        return {};
    return {bigEndian16(&bytes[2]), bigEndian16(&bytes[0])};
}
