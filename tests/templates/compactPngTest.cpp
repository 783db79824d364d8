// The template pictures' PNG writer: every colour type it picks, and every row filter it applies to
// smooth colours, decodes to exactly the pixels it was given.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/gdiplus/bitmap.h"
#include "templates/generator/compactPng.h"

namespace {

// In a PNG the 8-byte signature, the header chunk's length and type (4 + 4) and its width, height
// and bit depth (4 + 4 + 1) come first, so the colour type is byte 25.
constexpr std::size_t kColourTypeAt = 25;

struct Case {
    const char* what;
    // The PNG code: 0 grey, 2 colour, 3 palette, 4 grey with alpha, 6 colour with alpha.
    int colourType;
    // The pixel at (x, y), straight ARGB.
    std::function<uint32_t(int x, int y)> pixel;
};

// Each part must lie in 0 to 255: nothing is masked here, so a larger one would spill into the
// channel above it.
uint32_t argb(int alpha, int red, int green, int blue) {
    return static_cast<uint32_t>(alpha) << 24 | static_cast<uint32_t>(red) << 16 | static_cast<uint32_t>(green) << 8 |
           static_cast<uint32_t>(blue);
}

}  // namespace

TEST(CompactPng, EveryColourTypeDecodesToTheSamePixels) {
    // With x up to 60 and y up to 36, x * 4 ends at 240 and y * 6 at 216, within a byte; x * 4 + y
    // reaches 276, hence the grey ramp's mask. The opaque gradient has 61 * 37 = 2257 different
    // colours, too many for a palette of 256.
    constexpr int kWidth = 61;
    constexpr int kHeight = 37;
    const Case cases[] = {
        {"two greys", 0, [](int x, int y) { return (x + y) % 2 == 0 ? 0xFF000000u : 0xFFFFFFFFu; }},
        {"a grey ramp", 0, [](int x, int y) { return argb(255, (x * 4 + y) & 0xFF, (x * 4 + y) & 0xFF, (x * 4 + y) & 0xFF); }},
        {"a few colours with clear ones", 3,
         [](int x, int y) { return x < 20 ? 0u : y < 18 ? 0xFF2F7CF6u : 0x80F0504Au; }},
        {"an opaque colour gradient", 2, [](int x, int y) { return argb(255, x * 4, y * 6, (x * y) % 256); }},
        {"a translucent colour gradient", 6,
         [](int x, int y) { return argb(x * 4 + 1, y * 6, x * 3, 255 - y * 6); }},
        {"a translucent grey ramp", 4, [](int x, int y) { return argb(y * 6 + 10, x * 4, x * 4, x * 4); }},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> pixels;
        // Row by row, the order in which the decoded pixels are compared below.
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                pixels.push_back(c.pixel(x, y));
        const std::string png = encodeCompactPng(pixels.data(), kWidth, kHeight);
        ASSERT_GT(png.size(), kColourTypeAt) << c.what;
        EXPECT_EQ(png[kColourTypeAt], c.colourType) << c.what;
        zth::gdiplus::Bitmap decoded(png.data(), png.size());
        const zth::gdiplus::ARGB* read = decoded.WritablePixels();
        ASSERT_NE(read, nullptr) << c.what;
        // The flat index below names the same place in both pictures only when their widths agree.
        ASSERT_EQ(decoded.GetWidth(), static_cast<unsigned>(kWidth)) << c.what;
        for (std::size_t i = 0; i < pixels.size(); ++i)
            ASSERT_EQ(read[i], pixels[i]) << c.what << " at " << i % kWidth << ", " << i / kWidth;
    }
}
