// Pixel reading and writing of bitmaps.
#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/sharedPixels.h"

#include <gtest/gtest.h>

#include "support/pictureFixtures.h"

using namespace zth::gdiplus;

// The twelve zeros are the 4 x 3 pixels, each with alpha 0. The frame count of 1 marks a bitmap
// that was made; a refused one reports 0.
TEST(Bitmap, NewBitmapIsTransparentOfItsSize) {
    Bitmap bitmap(4, 3);
    ASSERT_EQ(bitmap.GetLastStatus(), Ok);
    EXPECT_EQ(bitmap.GetWidth(), 4u);
    EXPECT_EQ(bitmap.GetHeight(), 3u);
    EXPECT_EQ(bitmap.GetFrameCount(), 1u);
    EXPECT_EQ(zth::test::pixelsOf(bitmap), std::vector<std::uint32_t>(12, 0u));
}

// A refused size throws nothing: the object exists, reports size 0 and no frames, and its status
// says why. Both signs and both axes are tried, and 9000 x 9000 is refused although each side is
// far below the 40000 of the cases before it.
TEST(Bitmap, RefusesSizesOutsideTheBounds) {
    const int sizes[][2] = {{0, 5}, {5, 0}, {-1, 1}, {40000, 1}, {1, 40000}, {9000, 9000}};
    for (const auto& size : sizes) {
        Bitmap bitmap(size[0], size[1]);
        EXPECT_EQ(bitmap.GetLastStatus(), InvalidParameter) << size[0] << " x " << size[1];
        EXPECT_EQ(bitmap.GetWidth(), 0u);
        EXPECT_EQ(bitmap.GetFrameCount(), 0u);
        // The refusal carries on: a Graphics made on such a bitmap takes over a failed status, and
        // drawing through it returns that status.
        Graphics graphics(&bitmap);
        EXPECT_EQ(graphics.GetLastStatus(), InvalidParameter);
        SolidBrush brush(Color(0xFFFF0000));
        EXPECT_EQ(graphics.FillRectangle(&brush, 0, 0, 1, 1), InvalidParameter);
    }
}

TEST(Bitmap, PixelsReadBackExactlyAsWritten) {
    // Values that premultiplied storage would lose: at alpha 1 the channels FF, 80 and 40 would
    // shrink to 0 or 1, and at alpha 0 the white would be gone. Reading them back exactly needs
    // the straight colours to be kept.
    const std::uint32_t values[] = {0x00FFFFFF, 0x01FF8040, 0x80123456, 0xFF000000, 0x00000000, 0xFFFFFFFF, 0x7F7F7F7F};
    Bitmap bitmap(7, 1);
    for (int x = 0; x < 7; ++x)
        ASSERT_EQ(bitmap.SetPixel(x, 0, Color(values[x])), Ok);
    // A second loop, so that each pixel is read after all its neighbours have been written.
    for (int x = 0; x < 7; ++x) {
        Color color;
        ASSERT_EQ(bitmap.GetPixel(x, 0, &color), Ok);
        EXPECT_EQ(color.GetValue(), values[x]) << std::hex << values[x];
    }
}

// Cairo draws on premultiplied pixels, so a drawing must not send the untouched pixels through
// that form and back: 0x01FF8040 would not survive it.
TEST(Bitmap, DrawingElsewhereLeavesWrittenPixelsExact) {
    Bitmap bitmap(4, 1);
    bitmap.SetPixel(0, 0, Color(0x01FF8040));
    bitmap.SetPixel(1, 0, Color(0x00FFFFFF));
    Graphics graphics(&bitmap);
    SolidBrush brush(Color(0x80FF0000));
    ASSERT_EQ(graphics.FillRectangle(&brush, 3, 0, 1, 1), Ok);
    std::vector<std::uint32_t> pixels = zth::test::pixelsOf(bitmap);
    EXPECT_EQ(pixels[0], 0x01FF8040u);
    EXPECT_EQ(pixels[1], 0x00FFFFFFu);
    EXPECT_EQ(pixels[3] >> 24, 0x80u);
    // And a pixel written between two drawings is what the second drawing draws over.
    bitmap.SetPixel(2, 0, Color(0xFF0000FF));
    // Half green over opaque blue: green 255 x 128 / 255 = 0x80, blue 255 x 127 / 255 = 0x7F, and
    // alpha stays full. Without the blue written just before, the result would be half
    // transparent.
    SolidBrush green(Color(0x8000FF00));
    ASSERT_EQ(graphics.FillRectangle(&green, 2, 0, 1, 1), Ok);
    Color mixed;
    bitmap.GetPixel(2, 0, &mixed);
    EXPECT_EQ(mixed.GetA(), 0xFF);
    EXPECT_NEAR(mixed.GetG(), 0x80, 1);
    EXPECT_NEAR(mixed.GetB(), 0x7F, 1);
}

TEST(Bitmap, RefusesPixelsOutsideThePicture) {
    Bitmap bitmap(2, 2);
    // Valid coordinates are 0 and 1, so 2 is the first one outside on either axis.
    const int points[][2] = {{-1, 0}, {0, -1}, {2, 0}, {0, 2}, {2, 2}};
    for (const auto& point : points) {
        Color color;
        EXPECT_EQ(bitmap.GetPixel(point[0], point[1], &color), InvalidParameter) << point[0] << "," << point[1];
        EXPECT_EQ(bitmap.SetPixel(point[0], point[1], Color(0xFFFFFFFF)), InvalidParameter);
    }
    // The point is valid here; the missing place for the result is what is refused.
    EXPECT_EQ(bitmap.GetPixel(0, 0, nullptr), InvalidParameter);
}

TEST(Bitmap, CopiesAnImageSurface) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 3, 1);
    cairo_t* context = cairo_create(surface);
    cairo_set_operator(context, CAIRO_OPERATOR_SOURCE);
    const double colours[3][4] = {{1, 0, 0, 1}, {0, 0, 1, 0.5}, {0, 0, 0, 0}};
    for (int x = 0; x < 3; ++x) {
        cairo_set_source_rgba(context, colours[x][0], colours[x][1], colours[x][2], colours[x][3]);
        cairo_rectangle(context, x, 0, 1, 1);
        cairo_fill(context);
    }
    cairo_destroy(context);
    Bitmap bitmap(surface);
    // The test gives up its reference before any pixel is read, so the bitmap must not depend on
    // the caller keeping the surface.
    cairo_surface_destroy(surface);
    ASSERT_EQ(bitmap.GetLastStatus(), Ok);
    const std::vector<std::uint32_t> pixels = zth::test::pixelsOf(bitmap);
    EXPECT_EQ(pixels[0], 0xFFFF0000u);
    // Cairo holds half blue premultiplied, as alpha 0x80 and blue 0x80; the bitmap has to divide
    // the alpha out again, which gives blue 0xFF.
    EXPECT_EQ(pixels[1] >> 24, 0x80u);
    EXPECT_EQ(pixels[1] & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(pixels[2], 0u);

    // A recording surface holds drawing operations and no pixels, so there is nothing to copy.
    cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    EXPECT_EQ(Bitmap(recording).GetLastStatus(), InvalidParameter);
    cairo_surface_destroy(recording);
    EXPECT_EQ(Bitmap(static_cast<cairo_surface_t*>(nullptr)).GetLastStatus(), InvalidParameter);
}

// All pixels at once are the ones GetPixel reads, rows GetWidth() apart; writes through them are
// the picture's own (the shared pixels it was made of stay), and a drawing shows in them.
TEST(Bitmap, WritablePixelsAreThePictureRowAfterRow) {
    PixelVector values{0x00FFFFFF, 0x01FF8040, 0x80123456, 0xFF000000, 0x00000000, 0x7F7F7F7F};
    auto shared = std::make_shared<const SharedPixels>(3, 2, values);
    Bitmap bitmap(shared);
    ARGB* pixels = bitmap.WritablePixels();
    ASSERT_NE(pixels, nullptr);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            Color color;
            bitmap.GetPixel(x, y, &color);
            EXPECT_EQ(pixels[y * 3 + x], color.GetValue()) << x << "," << y;
        }
    // Index 4 is (1, 1), as 1 x 3 + 1 = 4. The shared value there was 0 and must still be 0 after
    // the write.
    pixels[4] = 0x80FF0000;
    Color written;
    bitmap.GetPixel(1, 1, &written);
    EXPECT_EQ(written.GetValue(), 0x80FF0000u);
    EXPECT_EQ(shared->straight()[4], 0u);

    Graphics graphics(&bitmap);
    SolidBrush brush(Color(0xFF00FF00));
    ASSERT_EQ(graphics.FillRectangle(&brush, 0, 0, 1, 1), Ok);
    // The pixels are asked for again after the drawing instead of being read through the earlier
    // pointer.
    EXPECT_EQ(bitmap.WritablePixels()[0], 0xFF00FF00u);

    Bitmap failed(0, 1);
    EXPECT_EQ(failed.WritablePixels(), nullptr);
}
