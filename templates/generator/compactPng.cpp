// Writing a PNG file in its smallest colour type, filtered by row and deflated.
#include "templates/generator/compactPng.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

namespace {

constexpr uint8_t kGrey = 0;
constexpr uint8_t kTrueColour = 2;
constexpr uint8_t kPalette = 3;
constexpr uint8_t kGreyAlpha = 4;
constexpr uint8_t kTrueColourAlpha = 6;
constexpr size_t kMaxPaletteSize = 256;

uint8_t alphaOf(uint32_t pixel) { return static_cast<uint8_t>(pixel >> 24); }
uint8_t redOf(uint32_t pixel) { return static_cast<uint8_t>(pixel >> 16); }
uint8_t greenOf(uint32_t pixel) { return static_cast<uint8_t>(pixel >> 8); }
uint8_t blueOf(uint32_t pixel) { return static_cast<uint8_t>(pixel); }
// Every fully transparent pixel is one colour.
uint32_t canonical(uint32_t pixel) { return alphaOf(pixel) == 0 ? 0 : pixel; }

struct Layout {
    uint8_t colourType;
    uint8_t bitDepth;
    unsigned bitsPerPixel() const {
        switch (colourType) {
        case kTrueColour:
            return 3u * bitDepth;
        case kGreyAlpha:
            return 2u * bitDepth;
        case kTrueColourAlpha:
            return 4u * bitDepth;
        default:
            return bitDepth;
        }
    }
};

// The smallest depth of 1, 2, 4 and 8 at which every grey level is exact (a level of depth d
// stands for a multiple of 255 / (2^d - 1)).
uint8_t greyDepth(const std::vector<uint32_t>& colours) {
    for (uint8_t depth : {1, 2, 4}) {
        const unsigned step = 255u / ((1u << depth) - 1u);
        if (std::all_of(colours.begin(), colours.end(), [&](uint32_t c) { return blueOf(c) % step == 0; }))
            return depth;
    }
    return 8;
}

uint8_t paletteDepth(size_t count) {
    for (uint8_t depth : {1, 2, 4})
        if (count <= (1u << depth))
            return depth;
    return 8;
}

// The layout with the fewest bits per pixel that holds every colour; grey before palette at the
// same size, since it needs no palette chunk.
Layout chooseLayout(const std::vector<uint32_t>& colours) {
    const bool opaque = std::all_of(colours.begin(), colours.end(), [](uint32_t c) { return alphaOf(c) == 255; });
    const bool grey = std::all_of(colours.begin(), colours.end(),
                                  [](uint32_t c) { return redOf(c) == greenOf(c) && greenOf(c) == blueOf(c); });
    std::vector<Layout> candidates;
    if (opaque && grey)
        candidates.push_back({kGrey, greyDepth(colours)});
    if (colours.size() <= kMaxPaletteSize)
        candidates.push_back({kPalette, paletteDepth(colours.size())});
    if (grey)
        candidates.push_back({kGreyAlpha, 8});
    candidates.push_back(opaque ? Layout{kTrueColour, 8} : Layout{kTrueColourAlpha, 8});
    return *std::min_element(candidates.begin(), candidates.end(), [](const Layout& a, const Layout& b) {
        return a.bitsPerPixel() < b.bitsPerPixel();
    });
}

void appendBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

void appendChunk(std::string& png, const char* type, const std::string& data) {
    appendBigEndian(png, static_cast<uint32_t>(data.size()));
    const size_t typeAt = png.size();
    png += type;
    png += data;
    const auto* bytes = reinterpret_cast<const Bytef*>(png.data() + typeAt);
    appendBigEndian(png, static_cast<uint32_t>(crc32(0, bytes, static_cast<uInt>(png.size() - typeAt))));
}

uint8_t paeth(uint8_t left, uint8_t up, uint8_t upLeft) {
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left);
    const int toUp = std::abs(estimate - up);
    const int toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft)
        return left;
    return toUp <= toUpLeft ? up : upLeft;
}

// Colours of 8 bits that are no palette: gradients and smoothed edges rather than a few flat colours.
bool smoothColours(const Layout& layout) { return layout.colourType != kPalette && layout.bitDepth == 8; }

// The row behind its filter type byte. Few colours keep type 0: a row repeats its neighbours, and
// deflate finds that on its own. Smooth colours take the type whose bytes lie closest to 0, the
// usual measure of what deflates best.
std::string filterRow(const std::string& row, const std::string& previous, const Layout& layout) {
    if (!smoothColours(layout))
        return '\0' + row;
    const size_t step = layout.bitsPerPixel() / 8;
    std::string best;
    uint64_t bestCost = UINT64_MAX;
    for (uint8_t type = 0; type <= 4; ++type) {
        std::string filtered(row.size() + 1, '\0');
        filtered[0] = static_cast<char>(type);
        uint64_t cost = 0;
        for (size_t i = 0; i < row.size(); ++i) {
            const uint8_t value = static_cast<uint8_t>(row[i]);
            const uint8_t left = i >= step ? static_cast<uint8_t>(row[i - step]) : 0;
            const uint8_t up = static_cast<uint8_t>(previous[i]);
            const uint8_t upLeft = i >= step ? static_cast<uint8_t>(previous[i - step]) : 0;
            uint8_t predicted = 0;
            switch (type) {
            case 1: predicted = left; break;
            case 2: predicted = up; break;
            case 3: predicted = static_cast<uint8_t>((left + up) / 2); break;
            case 4: predicted = paeth(left, up, upLeft); break;
            default: break;
            }
            const auto out = static_cast<uint8_t>(value - predicted);
            filtered[i + 1] = static_cast<char>(out);
            cost += out < 128 ? out : 256 - out;
        }
        if (cost < bestCost) {
            bestCost = cost;
            best = std::move(filtered);
        }
    }
    return best;
}

// The rows as the layout stores them, each behind its filter type (filterRow).
std::string packRows(const uint32_t* argb, uint32_t width, uint32_t height, const Layout& layout,
                     const std::map<uint32_t, uint8_t>& paletteIndex) {
    const size_t rowBytes = (static_cast<size_t>(width) * layout.bitsPerPixel() + 7) / 8;
    std::string raw;
    raw.reserve((rowBytes + 1) * height);
    std::string previous(rowBytes, '\0');
    for (uint32_t y = 0; y < height; ++y) {
        std::string row(rowBytes, '\0');
        for (uint32_t x = 0; x < width; ++x) {
            const uint32_t pixel = canonical(argb[static_cast<size_t>(y) * width + x]);
            switch (layout.colourType) {
            case kGrey:
            case kPalette: {
                const unsigned value = layout.colourType == kPalette
                                           ? paletteIndex.at(pixel)
                                           : blueOf(pixel) / (255u / ((1u << layout.bitDepth) - 1u));
                const size_t bit = static_cast<size_t>(x) * layout.bitDepth;
                row[bit / 8] = static_cast<char>(row[bit / 8] | (value << (8 - layout.bitDepth - bit % 8)));
                break;
            }
            case kGreyAlpha:
                row[2 * x] = static_cast<char>(blueOf(pixel));
                row[2 * x + 1] = static_cast<char>(alphaOf(pixel));
                break;
            default:
                row[layout.bitsPerPixel() / 8 * x] = static_cast<char>(redOf(pixel));
                row[layout.bitsPerPixel() / 8 * x + 1] = static_cast<char>(greenOf(pixel));
                row[layout.bitsPerPixel() / 8 * x + 2] = static_cast<char>(blueOf(pixel));
                if (layout.colourType == kTrueColourAlpha)
                    row[4 * x + 3] = static_cast<char>(alphaOf(pixel));
            }
        }
        raw += filterRow(row, previous, layout);
        previous = std::move(row);
    }
    return raw;
}

// zlib's highest level for few colours; on smooth colours it takes several times as long as its
// default level for a few per cent of the size.
int deflateLevel(const Layout& layout) { return smoothColours(layout) ? Z_DEFAULT_COMPRESSION : Z_BEST_COMPRESSION; }

}  // namespace

std::string encodeCompactPng(const uint32_t* argb, uint32_t width, uint32_t height) {
    const size_t count = static_cast<size_t>(width) * height;
    std::vector<uint32_t> colours;
    std::map<uint32_t, uint8_t> paletteIndex;
    for (size_t i = 0; i < count && colours.size() <= kMaxPaletteSize; ++i) {
        const uint32_t pixel = canonical(argb[i]);
        if (paletteIndex.emplace(pixel, static_cast<uint8_t>(colours.size())).second)
            colours.push_back(pixel);
    }
    if (colours.size() > kMaxPaletteSize) {
        // Too many for a palette: the grey and opacity tests need every pixel.
        colours.resize(count);
        std::transform(argb, argb + count, colours.begin(), canonical);
        paletteIndex.clear();
    }
    const Layout layout = chooseLayout(colours);

    std::string header;
    appendBigEndian(header, width);
    appendBigEndian(header, height);
    header += static_cast<char>(layout.bitDepth);
    header += static_cast<char>(layout.colourType);
    header += std::string(3, '\0');  // deflate, filter method 0, no interlace

    std::string png = "\x89PNG\r\n\x1a\n";
    appendChunk(png, "IHDR", header);
    if (layout.colourType == kPalette) {
        std::string palette;
        std::string opacity;
        for (const uint32_t colour : colours) {
            palette += static_cast<char>(redOf(colour));
            palette += static_cast<char>(greenOf(colour));
            palette += static_cast<char>(blueOf(colour));
            opacity += static_cast<char>(alphaOf(colour));
        }
        appendChunk(png, "PLTE", palette);
        // Entries after the last translucent one are opaque without being listed.
        while (!opacity.empty() && static_cast<uint8_t>(opacity.back()) == 255)
            opacity.pop_back();
        if (!opacity.empty())
            appendChunk(png, "tRNS", opacity);
    }
    const std::string raw = packRows(argb, width, height, layout, paletteIndex);
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
                  static_cast<uLong>(raw.size()), deflateLevel(layout)) != Z_OK)
        return {};
    packed.resize(packedSize);
    appendChunk(png, "IDAT", packed);
    appendChunk(png, "IEND", "");
    return png;
}
