// Scaling picture pixels to the size they are drawn at: area averages where a picture shrinks to
// half or less, with partly covered pixels counted by their share and transparent ones lending no
// colour; bilinear sampling elsewhere.
#include "platform/gdiplus/pictureScale.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdiplus/sharedPixels.h"

namespace zth::gdiplus::test {
namespace {

std::vector<std::uint32_t> scaled(int width, int height, const std::vector<std::uint32_t>& pixels, int toWidth,
                                  int toHeight) {
    const auto result = ScalePixels(pixels.data(), width, height, toWidth, toHeight);
    if (result == nullptr || result->width() != toWidth || result->height() != toHeight)
        return {};
    return std::vector<std::uint32_t>(result->straight(), result->straight() + toWidth * toHeight);
}

TEST(ScalePixels, ShrinkingToHalfOrLessAveragesTheAreaEachPixelCovers) {
    constexpr std::uint32_t red = 0xFFFF0000, blue = 0xFF0000FF, clear = 0x00FFFFFF;
    struct Case {
        const char* name;
        int width, height;
        std::vector<std::uint32_t> pixels;
        int toWidth, toHeight;
        std::vector<std::uint32_t> expected;
    };
    const Case cases[] = {
        {"whole blocks", 4, 2, {red, red, blue, blue, red, red, blue, blue}, 2, 1, {red, blue}},
        {"grey levels", 4, 1, {0xFF000000, 0xFF646464, 0xFF0A0A0A, 0xFF1E1E1E}, 2, 1, {0xFF323232, 0xFF141414}},
        {"three into one", 3, 1, {0xFF000000, 0xFF5A5A5A, 0xFFB4B4B4}, 1, 1, {0xFF5A5A5A}},
        // Five pixels into two: the middle one gives half of itself to each.
        {"shared across", 5, 1, {0xFF000000, 0xFF000000, 0xFF646464, 0xFFC8C8C8, 0xFFC8C8C8}, 2, 1,
         {0xFF141414, 0xFFB4B4B4}},
        {"shared down", 1, 5, {0xFF000000, 0xFF000000, 0xFF646464, 0xFFC8C8C8, 0xFFC8C8C8}, 1, 2,
         {0xFF141414, 0xFFB4B4B4}},
        // Half covered by a transparent white: half as opaque, and still pure red.
        {"transparent lends no colour", 2, 2, {red, clear, red, clear}, 1, 1, {0x80FF0000}},
        {"all transparent", 2, 2, {clear, clear, clear, clear}, 1, 1, {0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scaled(c.width, c.height, c.pixels, c.toWidth, c.toHeight), c.expected) << c.name;
}

TEST(ScalePixels, OtherSizesKeepAnEvenColourEven) {
    struct Case {
        int toWidth, toHeight;
    };
    // Shrinking by less than half, growing, and shrinking one side while the other grows.
    const Case cases[] = {{3, 3}, {9, 7}, {1, 8}};
    for (const Case& c : cases) {
        const std::vector<std::uint32_t> expected(static_cast<std::size_t>(c.toWidth) * c.toHeight, 0xFF102030);
        EXPECT_EQ(scaled(4, 4, std::vector<std::uint32_t>(16, 0xFF102030), c.toWidth, c.toHeight), expected)
            << c.toWidth << 'x' << c.toHeight;
    }
}

// Area averaging where the picture shrinks to half or less along a side and grows along none.
TEST(ScalePixels, AveragesByAreaWhereASideShrinksToHalfOrLess) {
    struct Case {
        int width;
        int height;
        bool byArea;
    };
    const Case cases[] = {{3, 3, true}, {1, 1, true}, {3, 6, true}, {6, 3, true}, {4, 4, false},
                          {6, 6, false}, {7, 3, false}, {3, 7, false}, {12, 12, false}};
    for (const Case& c : cases)
        EXPECT_EQ(ScalesByArea(6, 6, c.width, c.height), c.byArea) << c.width << " x " << c.height;
}

}  // namespace
}  // namespace zth::gdiplus::test
