// Picture headers built byte by byte for the tests: just enough of a PNG or JPEG file for its
// pixel size to be read; and whole pictures of one grey, with the damage a file can take.
#pragma once

#include <zlib.h>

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

// One PNG chunk: length, type, data and the CRC of type and data.
inline std::string pngChunk(const std::string& type, const std::string& data) {
    const std::string typed = type + data;
    const auto crc = static_cast<uint32_t>(
        crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())));
    return bigEndian32(static_cast<uint32_t>(data.size())) + typed + bigEndian32(crc);
}

// A PNG whose IHDR gives the colour type, bit depth and interlace method, with `raw` (filter bytes
// and rows, as the decoder expects them) deflated into one IDAT chunk.
inline std::string pngFromRaw(uint32_t width, uint32_t height, uint8_t colourType, uint8_t bitDepth, bool interlaced,
                              const std::string& raw) {
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
              static_cast<uLong>(raw.size()), Z_BEST_SPEED);
    packed.resize(packedSize);
    const std::string ihdr = bigEndian32(width) + bigEndian32(height) +
                             std::string{static_cast<char>(bitDepth), static_cast<char>(colourType), 0, 0,
                                         static_cast<char>(interlaced ? 1 : 0)};
    return kPngSignature + pngChunk("IHDR", ihdr) + pngChunk("IDAT", packed) + pngChunk("IEND", "");
}

// A whole grey PNG of that size (8-bit grey, every row unfiltered).
inline std::string wholePng(uint32_t width, uint32_t height) {
    return pngFromRaw(width, height, 0, 8, false, std::string(std::size_t{height} * (width + 1), '\0'));
}

// A whole grey baseline JPEG of that size: one component, every block of the one value, coded
// with one-code Huffman tables ("0" for a DC difference of 0, "0" for the end of the block).
inline std::string wholeJpeg(uint32_t width, uint32_t height) {
    const std::string quantization = std::string(1, '\0') + std::string(64, '\x01');
    // Class and id, 16 code counts (one code of length 1), the symbols.
    const std::string dcTable = std::string("\x00\x01", 2) + std::string(15, '\0') + std::string(1, '\0');
    const std::string acTable = std::string("\x10\x01", 2) + std::string(15, '\0') + std::string(1, '\0');
    const std::string scan("\x01\x01\x00\x00\x3F\x00", 6);
    const uint64_t blocks = uint64_t{(width + 7) / 8} * ((height + 7) / 8);
    // Two bits a block; the last byte filled up with 1 bits.
    std::string data(static_cast<std::size_t>(blocks * 2 / 8), '\0');
    if (blocks * 2 % 8 != 0)
        data += static_cast<char>(0xFF >> (blocks * 2 % 8));
    return jpegFile({jpegSegment(0xDB, quantization), jpegFrame(0xC0, width, height), jpegSegment(0xC4, dcTable),
                     jpegSegment(0xC4, acTable), jpegSegment(0xDA, scan)}) +
           data + "\xFF\xD9";
}

// The damage a picture file takes on its way. Each leaves the header, so that the size still reads.
enum class Damage { PngCutInImageData, PngBadCrc, JpegCutWithEndMarker, Empty };

inline const char* damageName(Damage damage) {
    switch (damage) {
    case Damage::PngCutInImageData:
        return "PNG cut inside its image data";
    case Damage::PngBadCrc:
        return "PNG with a bad CRC";
    case Damage::JpegCutWithEndMarker:
        return "JPEG cut short, end marker appended";
    case Damage::Empty:
        return "0-byte file";
    }
    return "";
}

// The picture of that size with the damage: the PNG's IDAT chunk cut to half its data and its
// length and CRC made to fit it (the chunk stream is whole, the image data is not), or the CRC of
// its IDAT chunk changed; the JPEG cut in its scan data and ended with its end marker.
inline std::string damagedPicture(Damage damage, uint32_t width, uint32_t height) {
    switch (damage) {
    case Damage::PngCutInImageData: {
        const std::string png = wholePng(width, height);
        const std::size_t idat = png.find("IDAT") - 4;
        const uint32_t length = static_cast<uint32_t>(static_cast<unsigned char>(png[idat]) << 24 |
                                                      static_cast<unsigned char>(png[idat + 1]) << 16 |
                                                      static_cast<unsigned char>(png[idat + 2]) << 8 |
                                                      static_cast<unsigned char>(png[idat + 3]));
        return png.substr(0, idat) + pngChunk("IDAT", png.substr(idat + 8, length / 2)) + pngChunk("IEND", "");
    }
    case Damage::PngBadCrc: {
        std::string png = wholePng(width, height);
        const std::size_t iend = png.find("IEND") - 4;
        png[iend - 1] = static_cast<char>(png[iend - 1] ^ 0x01);
        return png;
    }
    case Damage::JpegCutWithEndMarker: {
        const std::string jpeg = wholeJpeg(width, height);
        const std::size_t scanData = jpeg.find("\xFF\xDA") + 2 + 8;
        return jpeg.substr(0, scanData + (jpeg.size() - 2 - scanData) / 2) + "\xFF\xD9";
    }
    case Damage::Empty:
        break;
    }
    return {};
}

}  // namespace zth::test
