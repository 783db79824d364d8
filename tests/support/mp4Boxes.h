// MP4 files built box by box for the tests of the MP4 reader and of the pages that take videos:
// a box is its 32-bit big-endian size, its four-character type and its payload.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zth::test::mp4 {

inline std::string big32(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16 & 0xFF), static_cast<char>(value >> 8 & 0xFF),
            static_cast<char>(value & 0xFF)};
}

// The payload with the field written at its offset (the payload grows to hold it).
inline std::string withField(std::string payload, std::size_t offset, std::uint32_t value) {
    if (payload.size() < offset + 4)
        payload.resize(offset + 4, '\0');
    payload.replace(offset, 4, big32(value));
    return payload;
}

inline std::string box(const std::string& type, const std::string& payload) {
    return big32(static_cast<std::uint32_t>(payload.size() + 8)) + type + payload;
}

// A box whose size field says `size`, whatever its payload holds.
inline std::string boxSized(std::uint32_t size, const std::string& type, const std::string& payload) {
    return big32(size) + type + payload;
}

// Major brand, minor version, compatible brands.
inline std::string ftyp(const std::string& major, std::uint32_t minor, const std::vector<std::string>& compatible) {
    std::string payload = major + big32(minor);
    for (const std::string& brand : compatible)
        payload += brand;
    return box("ftyp", payload);
}

// A version-0 movie header of its full 100-byte payload.
inline std::string mvhd(std::uint32_t timescale, std::uint32_t duration) {
    return box("mvhd", withField(withField(std::string(100, '\0'), 12, timescale), 16, duration));
}

// A version-0 track header; width and height in 16.16 fixed point.
inline std::string tkhd(std::uint32_t width, std::uint32_t height) {
    return box("tkhd", withField(withField(std::string(84, '\0'), 76, width), 80, height));
}

inline std::string hdlr(const std::string& handler) {
    std::string payload(24, '\0');
    payload.replace(8, 4, handler);
    return box("hdlr", payload);
}

// The sample-size box with a constant sample size and no table.
inline std::string stsz(std::uint32_t samples) { return box("stsz", withField(big32(0) + big32(4096), 8, samples)); }

// A whole track: header, handler and sample count.
inline std::string trak(std::uint32_t width, std::uint32_t height, const std::string& handler, std::uint32_t samples) {
    return box("trak", tkhd(width, height) +
                           box("mdia", hdlr(handler) + box("minf", box("stbl", box("stsd", std::string(8, '\0')) +
                                                                                   stsz(samples)))));
}

inline constexpr std::uint32_t pixels(std::uint32_t whole) { return whole << 16; }

// A video of whole pixels, `seconds` at timescale 1000 and `framesPerSecond` frames a second, with
// media data that brings the file to `fileSize` bytes when that is larger.
inline std::string video(std::uint32_t width, std::uint32_t height, std::uint32_t seconds = 10,
                         std::size_t fileSize = 0, std::uint32_t framesPerSecond = 30) {
    std::string file = ftyp("isom", 512, {"isom", "mp42"}) +
                       box("moov", mvhd(1000, seconds * 1000) +
                                       trak(pixels(width), pixels(height), "vide", seconds * framesPerSecond));
    if (fileSize > file.size() + 8)
        file += box("mdat", std::string(fileSize - file.size() - 8, '\0'));
    return file;
}

// Writes the boxes to `path`, then a media data box that brings the file to `fileSize` bytes,
// left as a hole: a file of the size limit costs neither the memory nor the disk of its bytes.
inline bool writeSparse(const std::string& path, const std::string& boxes, std::size_t fileSize) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << boxes;
    if (fileSize > boxes.size() + 8)
        out << big32(static_cast<std::uint32_t>(fileSize - boxes.size())) << "mdat";
    out.close();
    std::error_code error;
    std::filesystem::resize_file(path, std::max(fileSize, boxes.size()), error);
    return out.good() && !error;
}

}  // namespace zth::test::mp4
