// The GIF writer's bytes: header, palette, loop block, frames and their LZW data.
#include "templates/generator/gifWriter.h"

namespace {

void le16(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8 & 0xFF);
}

// Bits per palette index: the table holds 2^bits colours, 4 at least (LZW's smallest code size).
int paletteBits(std::size_t colours) {
    int bits = 2;
    while ((std::size_t{1} << bits) < colours && bits < 8)
        ++bits;
    return bits;
}

// LZW data that never lets the code table grow: a clear code before every run of pixels that
// would add the entry which widens the codes, so every code stays bits + 1 wide.
std::string lzwBlocks(const std::vector<std::uint8_t>& indexes, int bits) {
    const std::uint32_t clear = 1u << bits;
    const std::uint32_t end = clear + 1;
    const int codeBits = bits + 1;
    const std::size_t pixelsPerClear = clear - 2;
    std::vector<std::uint32_t> codes;
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        if (i % pixelsPerClear == 0)
            codes.push_back(clear);
        codes.push_back(indexes[i]);
    }
    codes.push_back(end);
    std::string packed;
    std::uint32_t pending = 0;
    int count = 0;
    for (std::uint32_t code : codes) {
        pending |= code << count;
        count += codeBits;
        while (count >= 8) {
            packed += static_cast<char>(pending & 0xFF);
            pending >>= 8;
            count -= 8;
        }
    }
    if (count > 0)
        packed += static_cast<char>(pending & 0xFF);
    std::string out(1, static_cast<char>(bits));  // minimum code size
    for (std::size_t i = 0; i < packed.size(); i += 255) {
        const std::string block = packed.substr(i, 255);
        out += static_cast<char>(block.size());
        out += block;
    }
    out += '\0';
    return out;
}

}  // namespace

std::string encodeGif(int screenWidth, int screenHeight, const std::vector<std::uint32_t>& palette,
                      const std::vector<GifFrame>& frames) {
    const int bits = paletteBits(palette.size());
    std::string out = "GIF89a";
    le16(out, static_cast<std::uint32_t>(screenWidth));
    le16(out, static_cast<std::uint32_t>(screenHeight));
    out += static_cast<char>(0xF0 | (bits - 1));  // a global table of 2^bits colours
    out += '\0';
    out += '\0';
    for (std::size_t i = 0; i < (std::size_t{1} << bits); ++i) {
        const std::uint32_t argb = i < palette.size() ? palette[i] : 0;
        out += static_cast<char>(argb >> 16 & 0xFF);
        out += static_cast<char>(argb >> 8 & 0xFF);
        out += static_cast<char>(argb & 0xFF);
    }
    out += std::string("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);  // loop for ever
    for (const GifFrame& frame : frames) {
        if (frame.controlBlock) {
            out += std::string("\x21\xF9\x04", 3);
            out += static_cast<char>(frame.disposal << 2);
            le16(out, static_cast<std::uint32_t>(frame.delayHundredths));
            out += std::string("\x00\x00", 2);
        }
        out += '\x2C';
        le16(out, static_cast<std::uint32_t>(frame.x));
        le16(out, static_cast<std::uint32_t>(frame.y));
        le16(out, static_cast<std::uint32_t>(frame.width));
        le16(out, static_cast<std::uint32_t>(frame.height));
        out += '\0';
        out += lzwBlocks(frame.indexes, bits);
    }
    out += '\x3B';
    return out;
}
