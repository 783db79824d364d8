// Picture headers built byte by byte for the tests: just enough of a PNG or JPEG file for its
// pixel size to be read.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace zth::test {

inline std::string bigEndian32(uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

inline std::string bigEndian16(uint32_t v) { return {static_cast<char>(v >> 8), static_cast<char>(v)}; }

inline const std::string kPngSignature{"\x89PNG\r\n\x1a\n", 8};

// Signature, then an IHDR chunk with the size (and the chunk's remaining fields and CRC).
inline std::string pngHeader(uint32_t width, uint32_t height) {
    return kPngSignature + bigEndian32(13) + "IHDR" + bigEndian32(width) + bigEndian32(height) +
           std::string("\x08\x06\x00\x00\x00", 5) + bigEndian32(0);
}

// One JPEG segment: marker, big-endian length (counting itself), payload.
inline std::string jpegSegment(uint8_t marker, const std::string& payload) {
    return std::string{'\xFF', static_cast<char>(marker)} + bigEndian16(static_cast<uint32_t>(payload.size() + 2)) +
           payload;
}

// A start-of-frame segment: precision 8, height, width, one component.
inline std::string jpegFrame(uint8_t marker, uint32_t width, uint32_t height) {
    return jpegSegment(marker, std::string(1, '\x08') + bigEndian16(height) + bigEndian16(width) +
                                   std::string("\x01\x01\x11\x00", 4));
}

// Start of image followed by the given segments.
inline std::string jpegFile(std::initializer_list<std::string> segments) {
    std::string bytes("\xFF\xD8", 2);
    for (const std::string& segment : segments)
        bytes += segment;
    return bytes;
}

inline std::string jpegHeader(uint32_t width, uint32_t height, uint8_t frameMarker = 0xC0) {
    return jpegFile({jpegSegment(0xE0, std::string("JFIF\0\x01\x01", 7)), jpegFrame(frameMarker, width, height)});
}

}  // namespace zth::test
