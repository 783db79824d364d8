// The header walk that gates decoding: what it reads from whole pictures, and that no cut-off
// picture passes as whole.
#include "platform/gdiplus/pictureHeader.h"

#include <gtest/gtest.h>

#include "support/pictureFixtures.h"

using namespace zth::gdiplus;

namespace {

// The state starts at 7 on every call, so the pixel sequence is the same in each run and a failing
// length can be reproduced. Scattered values give the encoders little to compress, which keeps the
// encoded data long.
std::unique_ptr<Bitmap> noise(int width, int height) {
    std::uint32_t state = 7;
    return zth::test::makeBitmap(width, height, [&state](int, int) {
        // Unsigned arithmetic wraps modulo 2^32, which is well defined and part of the generator.
        state = state * 1664525u + 1013904223u;
        // The shift binds tighter than the or: state >> 8 fills the low 24 bits with colour, and
        // the top byte stays 0xFF, so each pixel is opaque.
        return 0xFF000000u | state >> 8;
    });
}

}  // namespace

TEST(PictureHeader, ReadsFormatSizeAndFramesOfWholePictures) {
    auto bitmap = noise(37, 21);
    struct Case {
        const char* name;
        std::string bytes;
        PictureFormat format;
        std::uint32_t width;
        std::uint32_t height;
        unsigned frames;
    };
    // Width and height differ in each case, so swapping them fails. The second GIF frame is 1x1,
    // yet 4x2 is expected: the size is the whole picture's, not the last frame's.
    const Case cases[] = {
        {"png", zth::test::encodedBytes(*bitmap, L"image/png"), PictureFormat::Png, 37, 21, 1},
        {"jpeg", zth::test::encodedBytes(*bitmap, L"image/jpeg", 100), PictureFormat::Jpeg, 37, 21, 1},
        {"bmp", zth::test::bmpBytes(5, 3, std::vector<std::uint32_t>(15, 0xFF000000), true), PictureFormat::Bmp, 5,
         3, 1},
        {"gif", zth::test::gifBytes(4, 2, {{0, 0, 4, 2, 7, std::vector<std::uint8_t>(8, 1)}, {0, 0, 1, 1, 0, {2}}}),
         PictureFormat::Gif, 4, 2, 2},
    };
    for (const Case& c : cases) {
        const PictureHeader header = readPictureHeader(c.bytes);
        EXPECT_EQ(header.format, c.format) << c.name;
        EXPECT_EQ(header.width, c.width) << c.name;
        EXPECT_EQ(header.height, c.height) << c.name;
        EXPECT_EQ(header.frameCount, c.frames) << c.name;
        EXPECT_TRUE(header.complete) << c.name;
        EXPECT_TRUE(header.withinBounds()) << c.name;
    }
}

TEST(PictureHeader, NoCutOffPictureCountsAsWhole) {
    auto bitmap = noise(40, 30);
    // GIF is left out because it already counts as whole without its trailer; the next test covers
    // its cuts.
    const std::string pictures[] = {
        zth::test::encodedBytes(*bitmap, L"image/png"),
        zth::test::encodedBytes(*bitmap, L"image/jpeg", 90),
        zth::test::bmpBytes(5, 3, std::vector<std::uint32_t>(15, 0xFF000000), false),
    };
    for (const std::string& picture : pictures) {
        // Without this check, a walk that never reports a picture complete would pass the loop
        // below.
        ASSERT_TRUE(readPictureHeader(picture).complete);
        // Tries each proper prefix, from empty input to one byte short.
        for (std::size_t length = 0; length < picture.size(); ++length)
            ASSERT_FALSE(readPictureHeader(std::string_view(picture).substr(0, length)).complete)
                << "format " << static_cast<int>(readPictureHeader(picture).format) << ", " << length << " of "
                << picture.size() << " bytes";
    }
}

TEST(PictureHeader, GifCutInsideAFrameIsNotWhole) {
    const std::string gif =
        zth::test::gifBytes(2, 2, {{0, 0, 2, 2, 10, {0, 1, 2, 3}}, {0, 0, 2, 2, 10, {3, 2, 1, 0}}});
    // Without its trailer the GIF is still whole; any shorter cut ends inside the second frame's
    // blocks or earlier, where at most the first frame can be whole.
    const PictureHeader withoutTrailer = readPictureHeader(std::string_view(gif).substr(0, gif.size() - 1));
    EXPECT_TRUE(withoutTrailer.complete);
    EXPECT_EQ(withoutTrailer.frameCount, 2u);
    // Stops at size - 2, since size - 1 is the cut checked above.
    for (std::size_t length = 0; length + 1 < gif.size(); ++length) {
        const PictureHeader header = readPictureHeader(std::string_view(gif).substr(0, length));
        // An upper bound, as early cuts may hold no whole frame and later ones just the first.
        EXPECT_LE(header.frameCount, 1u) << length;
    }
}
