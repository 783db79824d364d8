// The shadow's pixels: the fading kernel, the owner's outline, and the frame drawn around it.
#include "ui/shadowBitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

namespace OrbisLib {
namespace {

constexpr COLORREF kGrey = zth::win::RGB(100, 100, 100);

// The style the dialogs use.
ShadowStyle dialogStyle() {
    ShadowStyle style;
    style.size = 5;
    style.color = kGrey;
    return style;
}

std::vector<ShadowSpan> fullRows(int width, int height) {
    return std::vector<ShadowSpan>(static_cast<std::size_t>(height), ShadowSpan{0, width});
}

int alphaOf(std::uint32_t pixel) { return static_cast<int>(pixel >> 24); }

TEST(ShadowBitmap, PixelsArePremultipliedWithRedInTheThirdByte) {
    EXPECT_EQ(shadowPixel(150, kGrey), 0x963A3A3Au);
    EXPECT_EQ(shadowPixel(255, zth::win::RGB(1, 2, 3)), 0xFF010203u);
    EXPECT_EQ(shadowPixel(128, zth::win::RGB(255, 0, 0)), 0x80800000u);
    EXPECT_EQ(shadowPixel(0, zth::win::RGB(255, 255, 255)), 0u);
}

// The alpha falls by 25 for each pixel of distance and is cut toward zero, so that the rim at
// distance 5 is 24 and never 25.
TEST(ShadowBitmap, KernelAlphasFallWithTheDistanceFromItsCentre) {
    const std::vector<std::uint32_t> kernel = shadowKernel(dialogStyle());
    ASSERT_EQ(kernel.size(), 11u * 11u);
    struct Case { int dx, dy, alpha; };
    const Case cases[] = {
        {0, 0, 150}, {1, 0, 125}, {0, -2, 100}, {3, 0, 75}, {0, 4, 50}, {-5, 0, 24}, {0, 5, 24},
        {3, 4, 24},  {1, 1, 114}, {5, 5, 0},    {4, 4, 0},
    };
    for (const Case& c : cases) {
        const std::uint32_t value = kernel[static_cast<std::size_t>(c.dy + 5) * 11 + (c.dx + 5)];
        EXPECT_EQ(value, shadowPixel(c.alpha, kGrey)) << c.dx << ',' << c.dy;
    }
    std::set<int> alphas;
    for (std::uint32_t value : kernel)
        alphas.insert(alphaOf(value));
    EXPECT_EQ(alphas.count(25), 0u);
}

// A size beyond the sharpness keeps a solid core of size - sharpness around the centre.
TEST(ShadowBitmap, LargerSizeGivesTheKernelASolidCore) {
    ShadowStyle style = dialogStyle();
    style.size = 8;
    const std::vector<std::uint32_t> kernel = shadowKernel(style);
    ASSERT_EQ(kernel.size(), 17u * 17u);
    const auto alphaAt = [&](int dx, int dy) { return alphaOf(kernel[static_cast<std::size_t>(dy + 8) * 17 + dx + 8]); };
    EXPECT_EQ(alphaAt(0, 0), 150);
    EXPECT_EQ(alphaAt(2, 0), 150);
    EXPECT_EQ(alphaAt(3, 0), 150);  // t == centre radius: the fade starts at full darkness
    EXPECT_EQ(alphaAt(4, 0), 125);
    EXPECT_EQ(alphaAt(8, 0), 24);
    EXPECT_EQ(alphaAt(8, 1), 0);
}

TEST(ShadowBitmap, OwnerSpansFollowTheOutline) {
    // A diamond-ish shape: rows 0 and 3 empty, row 1 holds pixels 2 and 5 only, row 2 is full.
    const auto inside = [](int x, int y) { return (y == 1 && (x == 2 || x == 5)) || y == 2; };
    const std::vector<ShadowSpan> spans = ownerSpans(8, 4, inside);
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_EQ(spans[0].left, 8);
    EXPECT_EQ(spans[0].right, 0);
    EXPECT_EQ(spans[1].left, 2);
    EXPECT_EQ(spans[1].right, 6);
    EXPECT_EQ(spans[2].left, 0);
    EXPECT_EQ(spans[2].right, 8);
    EXPECT_TRUE(spans[3].empty());
}

// The dialogs' shadow: a soft 5-pixel frame around a fully transparent owner area.
TEST(ShadowBitmap, DialogShadowIsASoftFrameAroundATransparentOwner) {
    const ShadowPixels picture = drawShadow(300, 200, fullRows(300, 200), dialogStyle());
    ASSERT_EQ(picture.width, 310);
    ASSERT_EQ(picture.height, 210);
    for (int y = 5; y < 205; ++y)
        for (int x = 5; x < 305; ++x)
            ASSERT_EQ(picture.at(x, y), 0u) << x << ',' << y;
    // Going out from the middle of each side, the alpha fades 125, 100, 75, 50, 24 to the edge.
    struct Case { int x, y, alpha; const char* where; };
    const Case cases[] = {
        {4, 100, 125, "left, next to the owner"}, {0, 100, 24, "left edge"},
        {305, 100, 125, "right, next to the owner"}, {309, 100, 24, "right edge"},
        {150, 4, 125, "top, next to the owner"}, {150, 0, 24, "top edge"},
        {150, 205, 125, "bottom, next to the owner"}, {150, 209, 24, "bottom edge"},
        {2, 100, 75, "left, middle of the band"}, {0, 0, 0, "outer corner"}, {4, 4, 114, "inner corner"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(alphaOf(picture.at(c.x, c.y)), c.alpha) << c.where;
        EXPECT_EQ(picture.at(c.x, c.y), shadowPixel(c.alpha, kGrey)) << c.where;
    }
    // The band is the same all along a side.
    for (int y = 5; y < 205; ++y)
        for (int x = 0; x < 5; ++x)
            ASSERT_EQ(picture.at(x, y), picture.at(x, 100)) << x << ',' << y;
}

// A pixel-by-pixel reference of what the frame looks like: the owner's shape, shrunk by one pixel
// on every side (a 3 x 3 neighbourhood) for each step the sharpness exceeds the size; each pixel
// takes the darkest kernel value of any pixel of that shape; the owner area, where the offsets
// put it, is cut out.
ShadowPixels stampEverywhere(int width, int height, const std::vector<ShadowSpan>& spans, const ShadowStyle& style) {
    const int s = style.size;
    const int K = std::max(s, style.sharpness);
    const std::vector<std::uint32_t> kernel = shadowKernel(style);
    ShadowPixels picture;
    picture.width = width + 2 * s;
    picture.height = height + 2 * s;
    picture.pixels.assign(static_cast<std::size_t>(picture.width) * picture.height, 0);
    // The shape in shadow coordinates.
    // The shape in shadow rows; its columns may reach beyond the picture's sides (a negative size
    // moves the owner's columns left of it), so the grid is wider by a margin on both sides.
    const int margin = 2 * (std::abs(s) + 1);
    const int gridWidth = picture.width + 2 * margin;
    std::vector<char> shape(static_cast<std::size_t>(gridWidth) * picture.height, 0);
    const auto inShape = [&](int x, int y) {
        return x >= -margin && y >= 0 && x < picture.width + margin && y < picture.height &&
               shape[static_cast<std::size_t>(y) * gridWidth + x + margin] != 0;
    };
    for (int r = 0; r < height; ++r)
        for (int x = spans[r].left; x < spans[r].right; ++x)
            if (r + s >= 0 && r + s < picture.height)
                shape[static_cast<std::size_t>(r + s) * gridWidth + x + s + margin] = 1;
    for (int round = 0; round < style.sharpness - s; ++round) {
        std::vector<char> shrunk(shape.size(), 0);
        for (int y = 0; y < picture.height; ++y)
            for (int x = -margin; x < picture.width + margin; ++x) {
                bool all = true;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        all = all && inShape(x + dx, y + dy);
                shrunk[static_cast<std::size_t>(y) * gridWidth + x + margin] = all ? 1 : 0;
            }
        shape = std::move(shrunk);
    }
    for (int y = 0; y < picture.height; ++y)
        for (int x = -margin; x < picture.width + margin; ++x) {
            if (!inShape(x, y))
                continue;
            for (int dy = -K; dy <= K; ++dy)
                for (int dx = -K; dx <= K; ++dx) {
                    const int px = x + dx;
                    const int py = y + dy;
                    if (px < 0 || py < 0 || px >= picture.width || py >= picture.height)
                        continue;
                    std::uint32_t& to = picture.pixels[static_cast<std::size_t>(py) * picture.width + px];
                    to = std::max(to, kernel[static_cast<std::size_t>(dy + K) * (2 * K + 1) + dx + K]);
                }
        }
    // The owner lies at (s - offset x, s - offset y) in the shadow.
    const int ownerX = s - style.offsetX;
    const int ownerY = s - style.offsetY;
    for (int r = 0; r < height; ++r)
        for (int x = spans[r].left; x < spans[r].right; ++x) {
            const int px = x + ownerX;
            const int py = r + ownerY;
            if (px >= 0 && px < picture.width && py >= 0 && py < picture.height)
                picture.pixels[static_cast<std::size_t>(py) * picture.width + px] = 0;
        }
    return picture;
}

// A rounded owner (a window region with cut corners): the edge-only stamping and the solid
// interior give the same picture as stamping the kernel at every pixel of the shape, for sizes
// above, at and below the sharpness (where the shape shrinks first), and with the shadow moved
// against the owner as far as the offsets go.
TEST(ShadowBitmap, RoundedOwnerMatchesStampingEveryPixel) {
    const int width = 40;
    const int height = 30;
    const int radius = 8;
    const auto inside = [&](int x, int y) {
        const int cx = std::clamp(x, radius, width - 1 - radius);
        const int cy = std::clamp(y, radius, height - 1 - radius);
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
    };
    const std::vector<ShadowSpan> spans = ownerSpans(width, height, inside);
    ASSERT_GT(spans[0].left, 0);
    struct Case { int size, offsetX, offsetY; };
    const Case cases[] = {
        {5, 0, 0}, {8, 0, 0}, {3, 0, 0}, {0, 0, 0}, {-3, 0, 0},
        {5, 3, -4}, {5, -20, 20}, {8, 20, 7}, {0, 5, 5}, {-3, -9, 12},
    };
    for (const Case& c : cases) {
        ShadowStyle style = dialogStyle();
        style.size = c.size;
        style.offsetX = c.offsetX;
        style.offsetY = c.offsetY;
        const ShadowPixels picture = drawShadow(width, height, spans, style);
        const ShadowPixels expected = stampEverywhere(width, height, spans, style);
        ASSERT_EQ(picture.width, expected.width) << c.size;
        ASSERT_EQ(picture.height, expected.height) << c.size;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                ASSERT_EQ(picture.at(x, y), expected.at(x, y))
                    << "size " << c.size << " offset " << c.offsetX << ',' << c.offsetY << " at " << x << ',' << y;
    }
    // The rounded corner leaves owner pixels outside the outline shaded, not cut out.
    const ShadowPixels picture = drawShadow(width, height, spans, dialogStyle());
    EXPECT_GT(alphaOf(picture.at(5, 5)), 0);
}

// Offsets move the hole where the owner lies: with the shadow moved right and down by 3, the
// owner covers the shadow from (s - 3, s - 3) on.
TEST(ShadowBitmap, OffsetsMoveTheTransparentOwnerArea) {
    ShadowStyle style = dialogStyle();
    style.offsetX = 3;
    style.offsetY = 3;
    const ShadowPixels picture = drawShadow(50, 40, fullRows(50, 40), style);
    ASSERT_EQ(picture.width, 60);
    ASSERT_EQ(picture.height, 50);
    EXPECT_EQ(picture.at(2, 2), 0u);     // the owner's top-left pixel
    EXPECT_EQ(picture.at(51, 41), 0u);   // its bottom-right pixel
    struct Case { int x, y, alpha; const char* where; };
    const Case cases[] = {
        {52, 42, 150, "below right of the owner: full shadow"}, {53, 20, 150, "right of the owner"},
        {58, 20, 50, "right fade"}, {1, 20, 50, "left of the owner, in the fade"}, {0, 20, 24, "left edge"},
        {20, 1, 50, "above the owner, in the fade"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(alphaOf(picture.at(c.x, c.y)), c.alpha) << c.where;
}

// A negative size: the shadow is smaller than the owner and lies wholly under it unless moved.
TEST(ShadowBitmap, NegativeSizeShrinksThePicture) {
    struct Case { int size, offsetX, offsetY; bool visible; };
    const Case cases[] = {{-2, 0, 0, false}, {-5, 0, 0, false}, {-2, 10, 10, true}, {-40, 0, 0, false}};
    for (const Case& c : cases) {
        ShadowStyle style = dialogStyle();
        style.size = c.size;
        style.offsetX = c.offsetX;
        style.offsetY = c.offsetY;
        const ShadowPixels picture = drawShadow(100, 90, fullRows(100, 90), style);
        ASSERT_EQ(picture.width, 100 + 2 * c.size) << c.size;
        ASSERT_EQ(picture.height, 90 + 2 * c.size) << c.size;
        bool anyShade = false;
        for (std::uint32_t value : picture.pixels)
            anyShade = anyShade || value != 0;
        EXPECT_EQ(anyShade, c.visible) << c.size << ' ' << c.offsetX;
    }
}

TEST(ShadowBitmap, NoPictureForAnOwnerSmallerThanANegativeShadow) {
    ShadowStyle style = dialogStyle();
    style.size = -40;
    struct Case { int width, height; };
    const Case cases[] = {{80, 200}, {200, 80}, {0, 10}, {10, -1}};
    for (const Case& c : cases) {
        const ShadowPixels picture =
            drawShadow(c.width, c.height, fullRows(std::max(c.width, 0), std::max(c.height, 0)), style);
        EXPECT_EQ(picture.width, 0) << c.width << 'x' << c.height;
        EXPECT_TRUE(picture.pixels.empty()) << c.width << 'x' << c.height;
    }
}

}  // namespace
}  // namespace OrbisLib
