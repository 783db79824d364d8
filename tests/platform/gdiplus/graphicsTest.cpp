// Drawing pictures, shapes and text, checked pixel by pixel on bitmaps the tests make.
#include "platform/gdiplus/graphics.h"

#include <gtest/gtest.h>

#include <numbers>

#include "support/cairoPixels.h"
#include "support/leakCheck.h"
#include "support/pictureFixtures.h"

using namespace zth::gdiplus;

namespace {

// Gives the straight, not premultiplied, ARGB value. The status of GetPixel is dropped, so callers
// must stay inside the picture: a point outside is refused and the value returned then stands for
// no pixel.
std::uint32_t pixelAt(const Bitmap& bitmap, int x, int y) {
    Color color;
    bitmap.GetPixel(x, y, &color);
    return color.GetValue();
}

// A picture whose every pixel differs: red rises with x, green with y, opaque.
std::unique_ptr<Bitmap> gradient(int width, int height) {
    // The steps of 40 fit a channel for coordinates up to 6 (240). At 7 the value 280 would spill
    // into the next channel, so pictures made here must stay small; the tests use sides of 4 and
    // 2.
    return zth::test::makeBitmap(width, height, [](int x, int y) {
        return 0xFF000000u | static_cast<std::uint32_t>(x * 40) << 16 | static_cast<std::uint32_t>(y * 40) << 8;
    });
}

// Walks `steps` pixels from (x0, y0) by (dx, dy) and counts those that are not wholly empty. A
// faintly covered edge pixel counts like a full one, so a stroke blurred over one pixel more is
// noticed.
int colouredCount(const Bitmap& bitmap, int x0, int y0, int dx, int dy, int steps) {
    int count = 0;
    for (int i = 0; i < steps; ++i)
        count += pixelAt(bitmap, x0 + i * dx, y0 + i * dy) != 0 ? 1 : 0;
    return count;
}

// A clip that is no set of rectangles but holds the whole surface: drawing under it goes
// through cairo's compositing, with the same pixels as without it.
void clipToAWideTriangle(cairo_t* context) {
    // The save and restore are there for the matrix alone. Cairo keeps the path outside the saved
    // state and in device space, so the triangle survives the restore unmoved. The clip is part of
    // that state, so cairo_clip has to come after the restore, or it would be undone. The slanted
    // side runs along x + y = 2000, far beyond the 80-pixel surfaces used here.
    cairo_save(context);
    cairo_identity_matrix(context);
    cairo_move_to(context, -1000, -1000);
    cairo_line_to(context, 3000, -1000);
    cairo_line_to(context, -1000, 3000);
    cairo_close_path(context);
    cairo_restore(context);
    cairo_clip(context);
}

// A turn, scale and fade as an animated pendant's: the picture at (x, y), scaled and turned about
// its centre.
struct Pose {
    // The angle is in radians and the scale is the same on both axes. `colour` multiplies red,
    // green and blue, `alpha` multiplies the alpha; 1 for both means a draw without a colour
    // matrix.
    double angle;
    double scale;
    float colour;
    float alpha;
    InterpolationMode mode;
};

// With these values the picture's centre, about which it turns, is (32, 35).
constexpr int kPhotoSide = 40;
constexpr int kPhotoX = 12;
constexpr int kPhotoY = 15;

// An ASSERT that fails in here leaves only this helper, not the test that called it, so the caller
// still goes on to release its surfaces.
void drawPosed(cairo_t* context, Bitmap* picture, const Pose& pose) {
    Graphics graphics(context);
    graphics.SetInterpolationMode(pose.mode);
    const float centre = kPhotoSide / 2.0f;
    // Each call is prepended, so the picture meets them in reverse: its centre moves to the
    // origin, it is scaled, turned, and moved back. Swapping the two translations would turn it
    // about another point.
    graphics.TranslateTransform(kPhotoX + centre, kPhotoY + centre);
    // RotateTransform takes degrees: a pose of 0.3 radians becomes about 17.2.
    graphics.RotateTransform(static_cast<float>(pose.angle * 180 / std::numbers::pi));
    graphics.ScaleTransform(static_cast<float>(pose.scale), static_cast<float>(pose.scale));
    graphics.TranslateTransform(-(kPhotoX + centre), -(kPhotoY + centre));
    ColorMatrix fade;
    // Only the diagonal is set; the other entries are relied on to be zero from the start, as any
    // other value would mix the channels.
    for (int i = 0; i < 3; ++i)
        fade.m[i][i] = pose.colour;
    fade.m[3][3] = pose.alpha;
    fade.m[4][4] = 1;
    ImageAttributes attributes;
    // A pose that fades nothing passes attributes without a matrix, so it takes the way of a plain
    // draw and not that of a fade by 1.
    if (pose.colour != 1 || pose.alpha != 1)
        attributes.SetColorMatrix(&fade);
    ASSERT_EQ(graphics.DrawImage(picture, Rect{kPhotoX, kPhotoY, kPhotoSide, kPhotoSide}, 0, 0, kPhotoSide,
                                 kPhotoSide, &attributes),
              Ok);
}

}  // namespace

TEST(GraphicsImage, UpscaleKeepsTheCornerPixels) {
    // The six colours are listed row by row, hence y * 3 + x. The last one is half transparent, so
    // the check covers alpha as well as colour.
    const auto source = zth::test::makeBitmap(
        3, 2, [](int x, int y) { return std::array<std::uint32_t, 6>{0xFFFF0000, 0xFF00FF00, 0xFF0000FF,
                                                                     0xFFFFFF00, 0xFF00FFFF, 0x80FF00FF}[y * 3 + x]; });
    // At twice the size, the centre of target pixel 0 falls at 0.5 / 2 = 0.25 in the source,
    // before the first source pixel's centre at 0.5. A filter that mixed in the emptiness past the
    // edge would thin the corners; the exact values demand that the edge pixel itself is used
    // there.
    for (InterpolationMode mode : {InterpolationModeDefault, InterpolationModeHighQualityBilinear}) {
        Bitmap target(6, 4);
        Graphics graphics(&target);
        graphics.SetInterpolationMode(mode);
        ASSERT_EQ(graphics.DrawImage(source.get(), 0, 0, 6, 4), Ok);
        EXPECT_EQ(pixelAt(target, 0, 0), 0xFFFF0000u) << "mode " << mode;
        EXPECT_EQ(pixelAt(target, 5, 0), 0xFF0000FFu) << "mode " << mode;
        EXPECT_EQ(pixelAt(target, 0, 3), 0xFFFFFF00u) << "mode " << mode;
        EXPECT_EQ(pixelAt(target, 5, 3), 0x80FF00FFu) << "mode " << mode;
    }
}

TEST(GraphicsImage, DrawsASourcePartUnscaled) {
    const auto source = gradient(4, 4);
    Bitmap target(5, 5);
    Graphics graphics(&target);
    ASSERT_EQ(graphics.DrawImage(source.get(), Rect{3, 3, 2, 2}, 1, 2, 2, 2), Ok);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            // The part starts at (1, 2) and lands on (3, 3), so the source pixel is found at x - 2
            // and y - 1. Everything left of or above the destination must stay empty.
            const std::uint32_t expected = x >= 3 && y >= 3 ? pixelAt(*source, x - 2, y - 1) : 0u;
            EXPECT_EQ(pixelAt(target, x, y), expected) << x << "," << y;
        }
    }
}

TEST(GraphicsImage, OwnSizeDrawingAndSourceOutsideThePicture) {
    const auto source = gradient(2, 2);
    Bitmap target(6, 6);
    Graphics graphics(&target);
    // Without a size the picture is drawn pixel for pixel: 2 x 2 at (4, 1) ends at (5, 2).
    ASSERT_EQ(graphics.DrawImage(source.get(), 4, 1), Ok);
    EXPECT_EQ(pixelAt(target, 4, 1), pixelAt(*source, 0, 0));
    EXPECT_EQ(pixelAt(target, 5, 2), pixelAt(*source, 1, 1));
    EXPECT_EQ(pixelAt(target, 3, 1), 0u);
    // A source part reaching past the picture draws only the picture's own pixels.
    ASSERT_EQ(graphics.DrawImage(source.get(), Rect{0, 3, 3, 3}, -1, -1, 3, 3), Ok);
    // The part starts at (-1, -1), so target (0, 3) answers to a point outside the picture and
    // stays empty, while (1, 4) answers to source (0, 0) and (2, 5) to (1, 1). The destination is
    // not squeezed to the part that exists.
    EXPECT_EQ(pixelAt(target, 0, 3), 0u);
    EXPECT_EQ(pixelAt(target, 1, 4), pixelAt(*source, 0, 0));
    EXPECT_EQ(pixelAt(target, 2, 5), pixelAt(*source, 1, 1));
    // A source part without width has no scale to the destination and is refused, as is a missing
    // picture.
    EXPECT_EQ(graphics.DrawImage(source.get(), Rect{0, 0, 2, 2}, 0, 0, 0, 2), InvalidParameter);
    EXPECT_EQ(graphics.DrawImage(nullptr, 0, 0), InvalidParameter);
}

// The row of an entry is the channel read and the column the channel written: m[0][2] feeds red
// into blue. The last row is added as an offset in units of full intensity.
TEST(GraphicsImage, ColourMatrixChangesTheDrawnColours) {
    struct Case {
        const char* name;
        ColorMatrix matrix;
        std::uint32_t expected;
    };
    ColorMatrix fade;  // red, green, blue and alpha all times 0.75
    for (int i = 0; i < 4; ++i)
        fade.m[i][i] = 0.75f;
    fade.m[4][4] = 1;
    ColorMatrix redOffset;  // unchanged, plus full red
    for (int i = 0; i < 5; ++i)
        redOffset.m[i][i] = 1;
    // Adds 255 to a red of 200; the sum must stop at 255 and not run over into another channel.
    redOffset.m[4][0] = 1;
    ColorMatrix swap;  // red and blue exchanged
    swap.m[0][2] = swap.m[2][0] = swap.m[1][1] = swap.m[3][3] = swap.m[4][4] = 1;
    const Case cases[] = {
        {"fade", fade, 0xBF96804B /* 0.75 alpha; straight colour 0.75 of (200, 170, 100) */},
        {"red offset", redOffset, 0xFFFFAA64},
        {"swap", swap, 0xFF64AAC8},
    };
    const auto source = zth::test::makeBitmap(2, 2, [](int, int) { return 0xFFC8AA64u; });
    for (const Case& c : cases) {
        ImageAttributes attributes;
        attributes.SetColorMatrix(&c.matrix);
        Bitmap target(2, 2);
        Graphics graphics(&target);
        ASSERT_EQ(graphics.DrawImage(source.get(), Rect{0, 0, 2, 2}, 0, 0, 2, 2, &attributes), Ok) << c.name;
        const std::uint32_t got = pixelAt(target, 1, 1);
        // Compares blue, green, red and alpha in turn. The tolerance of 2 is per channel;
        // comparing the whole words would let an error in a high channel look huge and a low one
        // tiny.
        for (int shift = 0; shift <= 24; shift += 8)
            EXPECT_NEAR(static_cast<int>(got >> shift & 0xFF), static_cast<int>(c.expected >> shift & 0xFF), 2)
                << c.name << " " << std::hex << got;
    }
}

// A fade (colours and alpha scaled, nothing else) is composited, not computed per pixel: it
// blends a half-transparent picture as the matrix says, only inside its destination.
TEST(GraphicsImage, AFadeBlendsAsItsMatrixSaysInsideItsDestinationOnly) {
    ColorMatrix fade;  // colours times 0.5, alpha times 0.5
    for (int i = 0; i < 4; ++i)
        fade.m[i][i] = 0.5f;
    fade.m[4][4] = 1;
    ImageAttributes attributes;
    attributes.SetColorMatrix(&fade);
    const auto source = zth::test::makeBitmap(2, 2, [](int, int) { return 0x80C8AA64u; });
    const auto target = zth::test::makeBitmap(6, 6, [](int, int) { return 0xFF0000FFu; });
    {
        // The Graphics ends with this block, before the target's pixels are read.
        Graphics graphics(target.get());
        ASSERT_EQ(graphics.DrawImage(source.get(), Rect{1, 1, 4, 4}, 0, 0, 2, 2, &attributes), Ok);
    }
    // Straight (100, 85, 50) at alpha 64 over opaque blue.
    const std::uint32_t expected = 0xFF1915CC;
    // Alpha is 128 x 0.5 = 64, about a quarter. Red gives 100 x 64 / 255 = 25 (0x19), green 85 x
    // 64 / 255 = 21 (0x15), and blue 50 x 64 / 255 + 255 x 191 / 255, about 204 (0xCC).
    const std::uint32_t got = pixelAt(*target, 2, 2);
    for (int shift = 0; shift <= 24; shift += 8)
        EXPECT_NEAR(static_cast<int>(got >> shift & 0xFF), static_cast<int>(expected >> shift & 0xFF), 2)
            << std::hex << got;
    // The destination covers 1 to 4 on both axes, so these points lie directly outside it; a group
    // painted without a bound would show here.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{5, 5}, std::pair{0, 3}})
        EXPECT_EQ(pixelAt(*target, x, y), 0xFF0000FFu) << x << "," << y;
}

TEST(GraphicsTransform, PlacesDrawingThroughTheWorldTransform) {
    struct Case {
        const char* name;
        // Prepending applies the later call first: x = 1 x 2 + 4 = 6. Appending applies it last:
        // (1 + 4) x 2 = 10. The turn takes an offset (x, y) from the centre to (-y, x): the
        // pixel's square spans -5 to -4 and -6 to -5 from (6, 6), so it ends at 11 to 12 and 1 to
        // 2, which is pixel (11, 1).
        void (*transform)(Graphics&);
        int x;
        int y;
    };
    // Each case fills the one pixel (1, 0) under its transform; (x, y) is where it must land.
    const Case cases[] = {
        {"none", [](Graphics&) {}, 1, 0},
        {"translate", [](Graphics& g) { g.TranslateTransform(5, 3); }, 6, 3},
        {"translate then scale, prepended", [](Graphics& g) { g.TranslateTransform(4, 0); g.ScaleTransform(2, 2); }, 6,
         0},
        {"translate then scale, appended",
         [](Graphics& g) { g.TranslateTransform(4, 0); g.ScaleTransform(2, 2, MatrixOrderAppend); }, 10, 0},
        {"rotate 90 about (6, 6)",
         [](Graphics& g) { g.TranslateTransform(6, 6); g.RotateTransform(90); g.TranslateTransform(-6, -6); }, 11, 1},
        {"reset", [](Graphics& g) { g.TranslateTransform(7, 7); g.ResetTransform(); }, 1, 0},
        {"refused scale by zero", [](Graphics& g) { EXPECT_EQ(g.ScaleTransform(0, 1), InvalidParameter); }, 1, 0},
    };
    SolidBrush brush(Color(0xFFFF0000));
    for (const Case& c : cases) {
        Bitmap target(16, 16);
        Graphics graphics(&target);
        c.transform(graphics);
        ASSERT_EQ(graphics.FillRectangle(&brush, 1, 0, 1, 1), Ok) << c.name;
        std::vector<std::uint32_t> pixels = zth::test::pixelsOf(target);
        const auto coloured = std::count(pixels.begin(), pixels.end(), 0xFFFF0000u);
        // At least one and not exactly one, since a scale of 2 spreads the filled pixel over 2 x
        // 2. The expected point is the top left of that block.
        EXPECT_GE(coloured, 1) << c.name;
        EXPECT_EQ(pixelAt(target, c.x, c.y), 0xFFFF0000u) << c.name;
    }
}

// A whole picture turned by the transform covers the turned rectangle and nothing beyond its
// edge pixels, faded or not.
TEST(GraphicsTransform, ATurnedPictureCoversItsTurnedRectangleOnly) {
    ColorMatrix fade;
    for (int i = 0; i < 4; ++i)
        fade.m[i][i] = 0.5f;
    fade.m[4][4] = 1;
    const auto source = zth::test::makeBitmap(8, 4, [](int, int) { return 0xFFFF0000u; });
    for (const bool faded : {false, true}) {
        // Left without a matrix in the plain round but passed all the same, so that both rounds
        // make the same call.
        ImageAttributes attributes;
        if (faded)
            attributes.SetColorMatrix(&fade);
        Bitmap target(24, 24);
        Graphics graphics(&target);
        // 90 degrees about (12, 12): the 8 x 4 picture at (10, 4) lands on x 16..20, y 10..18.
        graphics.TranslateTransform(12, 12);
        graphics.RotateTransform(90);
        graphics.TranslateTransform(-12, -12);
        ASSERT_EQ(graphics.DrawImage(source.get(), Rect{10, 4, 8, 4}, 0, 0, 8, 4, &attributes), Ok) << faded;
        // (18, 14) is the centre of the turned rectangle, clear of any softened edge. The fade
        // halves alpha and colour alike to about 0x80, hence the lower bound of 0x70 for both.
        const std::uint32_t inside = pixelAt(target, 18, 14);
        EXPECT_GT(inside >> 24, faded ? 0x70u : 0xF0u) << faded << std::hex << " " << inside;
        EXPECT_GT(inside >> 16 & 0xFF, faded ? 0x70u : 0xF0u) << faded << std::hex << " " << inside;
        // One point beyond each side, in the order left, right, top and bottom. They keep a pixel
        // or more of distance, so softened edge pixels do not count as a failure.
        for (const auto& [x, y] : {std::pair{14, 14}, std::pair{22, 14}, std::pair{18, 8}, std::pair{18, 20}})
            EXPECT_EQ(pixelAt(target, x, y), 0u) << faded << " at " << x << "," << y;
    }
}

// A picture turned onto a 32-bit image is drawn straight into its pixels where the target allows
// it; every case shows what cairo's compositing shows (the same draw under a clip that is no set
// of rectangles), within 2 in each channel: through the device scale and offset of the surface
// and a rectangular clip, and for a shrink on the target's pixels that the good filter averages
// (drawn by cairo on both sides).
TEST(GraphicsTransform, ATurnedPictureDrawnStraightIntoPixelsShowsAsCairoDrawsIt) {
    struct Case {
        const char* name;
        Pose pose;
        // Whether the draw shrinks on the target is decided by the pose's scale times this one:
        // 1.1 x 0.5 = 0.55 shrinks, while 0.5 x 2 = 1 does not, although the pose alone would.
        double deviceScale;
        double deviceOffset;
        bool clipped;
    };
    constexpr InterpolationMode kGood = InterpolationModeHighQualityBilinear;
    const Case cases[] = {
        {"turned, scaled, faded and darkened", {0.3, 1.1, 0.8f, 0.8f, kGood}, 1, 0, false},
        {"turned only", {-0.7, 1.0, 1, 1, InterpolationModeDefault}, 1, 0, false},
        {"faded without darkening", {2.0, 1.3, 1, 0.5f, kGood}, 1, 0, false},
        {"under a clip", {0.3, 1.1, 0.8f, 0.8f, kGood}, 1, 0, true},
        {"on a surface of device scale 2", {0.3, 1.1, 1, 0.6f, kGood}, 2, 0, false},
        {"on a surface with a device offset", {0.3, 1.1, 1, 1, InterpolationModeDefault}, 1, -7, true},
        {"shrunk to half", {0.3, 0.5, 0.8f, 0.8f, kGood}, 1, 0, false},
        {"shrunk by the device scale", {0.3, 1.1, 1, 1, kGood}, 0.5, 0, false},
        {"shrunk to half, then doubled by the device scale", {0.3, 0.5, 1, 1, kGood}, 2, 0, false},
    };
    constexpr int kSide = 80;
    cairo_surface_t* pictureSurface = zth::test::softPicture(kPhotoSide, kPhotoSide);
    // One picture serves all cases and both sides, so a difference can come only from the way it
    // is drawn.
    Bitmap picture(pictureSurface);
    cairo_surface_destroy(pictureSurface);
    for (const Case& c : cases) {
        cairo_surface_t* surfaces[2] = {zth::test::gradientBackdrop(CAIRO_FORMAT_ARGB32, kSide),
                                        zth::test::gradientBackdrop(CAIRO_FORMAT_ARGB32, kSide)};
        // Surface 0 is drawn plainly, surface 1 under the wide triangle. Scale, offset and
        // rectangular clip are set alike on both.
        for (int i = 0; i < 2; ++i) {
            cairo_surface_set_device_scale(surfaces[i], c.deviceScale, c.deviceScale);
            cairo_surface_set_device_offset(surfaces[i], c.deviceOffset, c.deviceOffset);
            cairo_t* context = cairo_create(surfaces[i]);
            if (c.clipped) {
                cairo_rectangle(context, 20, 18, 25, 30);
                cairo_clip(context);
            }
            // Clips intersect, so adding the triangle to the rectangle leaves the same area open;
            // what changes is that the clip can no longer be described by rectangles.
            if (i == 1)
                clipToAWideTriangle(context);
            drawPosed(context, &picture, c.pose);
            cairo_destroy(context);
        }
        const zth::test::PixelDifference difference = zth::test::largestDifference(surfaces[0], surfaces[1]);
        EXPECT_LE(difference.worst, 2) << c.name << " " << difference.where;
        cairo_surface_destroy(surfaces[0]);
        cairo_surface_destroy(surfaces[1]);
    }
}

// A fade that does not darken paints the turned picture at its alpha in one pass; it shows as
// the picture drawn in a group and the group painted at that alpha, within 1 in each channel.
TEST(GraphicsTransform, AFadeThatDoesNotDarkenShowsAsThroughAGroup) {
    constexpr int kSide = 80;
    // The colour factor is 1, so only the alpha of 0.6 is at work.
    const Pose pose{0.3, 1.1, 1, 0.6f, InterpolationModeHighQualityBilinear};
    // Kept until the end, unlike in the test before: the expected side draws this surface
    // directly, without the Bitmap.
    cairo_surface_t* pictureSurface = zth::test::softPicture(kPhotoSide, kPhotoSide);
    Bitmap picture(pictureSurface);
    cairo_surface_t* drawn = zth::test::gradientBackdrop(CAIRO_FORMAT_ARGB32, kSide);
    cairo_surface_t* grouped = zth::test::gradientBackdrop(CAIRO_FORMAT_ARGB32, kSide);
    cairo_t* context = cairo_create(drawn);
    // Drawn by cairo, not by the straight draw into the pixels.
    clipToAWideTriangle(context);
    drawPosed(context, &picture, pose);
    cairo_destroy(context);
    context = cairo_create(grouped);
    const double centre = kPhotoSide / 2.0;
    // The same steps as in drawPosed, made with cairo's own calls and so with the angle in
    // radians.
    cairo_translate(context, kPhotoX + centre, kPhotoY + centre);
    cairo_rotate(context, pose.angle);
    cairo_scale(context, pose.scale, pose.scale);
    cairo_translate(context, -(kPhotoX + centre), -(kPhotoY + centre));
    cairo_push_group(context);
    cairo_set_source_surface(context, pictureSurface, kPhotoX, kPhotoY);
    // Filter and extend belong to the current source pattern. They have to be set after
    // cairo_set_source_surface, which puts a new pattern in place.
    cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_GOOD);
    cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_NONE);
    cairo_paint(context);
    // The group comes back as a source that already lies where it was drawn, so painting it under
    // the still turned matrix does not turn it a second time. The alpha then applies once to the
    // finished picture.
    cairo_pop_group_to_source(context);
    cairo_paint_with_alpha(context, pose.alpha);
    cairo_destroy(context);
    const zth::test::PixelDifference difference = zth::test::largestDifference(drawn, grouped);
    EXPECT_LE(difference.worst, 1) << difference.where;
    cairo_surface_destroy(pictureSurface);
    cairo_surface_destroy(drawn);
    cairo_surface_destroy(grouped);
}

TEST(GraphicsTransform, ScaleAboutACentreKeepsTheCentre) {
    const auto source = zth::test::makeBitmap(4, 4, [](int, int) { return 0xFF0000FFu; });
    Bitmap target(20, 20);
    Graphics graphics(&target);
    // The filtering mode is set on purpose: even so the edge pixels must come out in full colour
    // and their outer neighbours wholly empty.
    graphics.SetInterpolationMode(InterpolationModeHighQualityBilinear);
    // A point x goes to 10 + 2 (x - 10): the left edge 8 goes to 6 and the right edge 12 to 14,
    // which makes 13 the last covered pixel.
    graphics.TranslateTransform(10, 10);
    graphics.ScaleTransform(2, 2);
    graphics.TranslateTransform(-10, -10);
    ASSERT_EQ(graphics.DrawImage(source.get(), 8, 8), Ok);
    // The 4 x 4 picture at (8, 8) doubles about (10, 10): it covers (6, 6) to (13, 13).
    EXPECT_EQ(pixelAt(target, 6, 6), 0xFF0000FFu);
    EXPECT_EQ(pixelAt(target, 13, 13), 0xFF0000FFu);
    EXPECT_EQ(pixelAt(target, 5, 5), 0u);
    EXPECT_EQ(pixelAt(target, 14, 14), 0u);
}

TEST(GraphicsShapes, FillsExactlyTheRectangleAndBlends) {
    Bitmap target(10, 10);
    Graphics graphics(&target);
    ASSERT_EQ(graphics.Clear(Color(0xFFFFFFFF)), Ok);
    // Black at alpha 128 leaves 255 x 127 / 255 = 0x7F of the white.
    SolidBrush brush(Color(0x80000000));
    ASSERT_EQ(graphics.FillRectangle(&brush, Rect{2, 3, 4, 5}), Ok);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            // Left and top belong to the rectangle, 2 + 4 = 6 and 3 + 5 = 8 no longer do. Checking
            // every pixel of the target also shows a fill that reaches one row or column too far.
            const bool inside = x >= 2 && x < 6 && y >= 3 && y < 8;
            const std::uint32_t got = pixelAt(target, x, y);
            if (inside)
                EXPECT_NEAR(static_cast<int>(got & 0xFF), 0x7F, 1) << x << "," << y;
            else
                EXPECT_EQ(got, 0xFFFFFFFFu) << x << "," << y;
        }
    }
    EXPECT_EQ(graphics.FillRectangle(nullptr, 0, 0, 1, 1), InvalidParameter);
}

TEST(GraphicsShapes, PenWidthCoversThatManyPixelsAcrossTheEdge) {
    for (int width : {1, 2, 3, 4, 5}) {
        Bitmap target(40, 40);
        Graphics graphics(&target);
        Pen pen(Color(0xFFFF0000), static_cast<float>(width));
        ASSERT_EQ(graphics.DrawRectangle(&pen, 10, 10, 20, 20), Ok);
        // Across the left edge at mid-height, and down across the top edge at mid-width.
        EXPECT_EQ(colouredCount(target, 0, 20, 1, 0, 20), width) << "pen " << width;
        EXPECT_EQ(colouredCount(target, 20, 0, 0, 1, 20), width) << "pen " << width;
        EXPECT_EQ(pixelAt(target, 20, 20), 0u) << "pen " << width;
        // An odd pen is centred on the edge.
        if (width % 2 == 1) {
            // The outermost pixel of the stroke must be in full colour: for width 5 it is 10 - 5 /
            // 2 = 8 by integer division, for width 1 it is 10 itself.
            EXPECT_EQ(pixelAt(target, 10 - width / 2, 20), 0xFFFF0000u) << "pen " << width;
        }
    }
}

TEST(GraphicsShapes, DashPatternIsInMultiplesOfThePenWidth) {
    Bitmap target(120, 20);
    Graphics graphics(&target);
    Pen pen(Color(0xFFFF0000), 2);
    // Multiplied by the width of 2, these give 20 pixels drawn and 6 left out.
    const float dashes[] = {10, 3};
    pen.SetDashPattern(dashes, 2);
    ASSERT_EQ(graphics.DrawRectangle(&pen, 0, 5, 110, 10), Ok);
    // Along the top edge from its start: 20 drawn, 6 left, 20 drawn.
    std::string run;
    // The scan starts at 2 to keep clear of the corner, where the left edge paints too. The first
    // dash therefore shows 18 of its 20 pixels, and 18 + 6 + 20 + 6 make up the 50 pixels read.
    for (int x = 2; x < 52; ++x)
        run += pixelAt(target, x, 5) != 0 ? '#' : '.';
    EXPECT_EQ(run, std::string(18, '#') + std::string(6, '.') + std::string(20, '#') + std::string(6, '.'));
}

TEST(GraphicsShapes, EllipsesStayInsideTheirBox) {
    Bitmap target(24, 24);
    Graphics graphics(&target);
    Pen pen(Color(0xFF00FF00), 1);
    SolidBrush brush(Color(0xFF0000FF));
    ASSERT_EQ(graphics.FillEllipse(&brush, 2, 2, 20, 20), Ok);
    // Drawn after the fill, so its green has to replace the blue at the topmost and leftmost
    // points checked below.
    ASSERT_EQ(graphics.DrawEllipse(&pen, 2, 2, 20, 20), Ok);
    EXPECT_EQ(pixelAt(target, 12, 12), 0xFF0000FFu);
    EXPECT_EQ(pixelAt(target, 12, 2), 0xFF00FF00u);
    EXPECT_EQ(pixelAt(target, 2, 12), 0xFF00FF00u);
    // The corner pixels of the box lie about 13 from the centre, beyond the radius of 10, so
    // neither fill nor outline may touch them.
    for (const auto& corner : {std::pair{2, 2}, std::pair{21, 2}, std::pair{2, 21}, std::pair{21, 21}})
        EXPECT_EQ(pixelAt(target, corner.first, corner.second), 0u) << corner.first << "," << corner.second;
}

TEST(GraphicsHalftone, AveragesTheSourcePixelsWhenShrinking) {
    // Columns of three white and one black pixels: each target pixel of a 4 x shrink covers one
    // group, so it must come out three quarters white, never all white or all black.
    const auto source =
        zth::test::makeBitmap(64, 8, [](int x, int) { return x % 4 == 3 ? 0xFF000000u : 0xFFFFFFFFu; });
    Bitmap target(16, 2);
    Graphics graphics(&target);
    ASSERT_EQ(graphics.StretchHalftone(source.get(), Rect{0, 0, 16, 2}, Rect{0, 0, 64, 8}), Ok);
    // Three white pixels and one black average to 3 x 255 / 4 = 191. Picking a single source pixel
    // would give 255 or 0, both far outside the tolerance of 16. The first and last columns are
    // left out of the check.
    for (int x = 1; x < 15; ++x) {
        const std::uint32_t got = pixelAt(target, x, 1);
        EXPECT_NEAR(static_cast<int>(got & 0xFF), 191, 16) << x;
        EXPECT_EQ(got >> 24, 0xFFu) << x;
    }
}

TEST(GraphicsHalftone, CopiesInsteadOfBlending) {
    // The left half is wholly transparent and the right half is half-transparent blue. Blended
    // over the white target, the left would stay white and the right would turn opaque; a copy has
    // to put the source's own alpha in place.
    const auto clear = zth::test::makeBitmap(4, 4, [](int x, int) { return x < 2 ? 0x00000000u : 0x800000FFu; });
    Bitmap target(4, 4);
    Graphics graphics(&target);
    graphics.Clear(Color(0xFFFFFFFF));
    ASSERT_EQ(graphics.StretchHalftone(clear.get(), Rect{0, 0, 4, 4}, Rect{0, 0, 4, 4}), Ok);
    EXPECT_EQ(pixelAt(target, 0, 0), 0u);
    EXPECT_EQ(pixelAt(target, 3, 3), 0x800000FFu);

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 2, 2);
    cairo_t* context = cairo_create(surface);
    cairo_set_source_rgba(context, 0, 1, 0, 1);
    cairo_paint(context);
    cairo_destroy(context);
    // The overload that takes a cairo surface, here enlarging 2 x 2 to 4 x 4. It has to overwrite
    // what the first stretch left behind.
    ASSERT_EQ(graphics.StretchHalftone(surface, Rect{0, 0, 4, 4}, Rect{0, 0, 2, 2}), Ok);
    cairo_surface_destroy(surface);
    EXPECT_EQ(pixelAt(target, 0, 0), 0xFF00FF00u);
    EXPECT_EQ(pixelAt(target, 3, 3), 0xFF00FF00u);
}

TEST(GraphicsContext, DrawsOnACairoContextAndRestoresItsState) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 10, 10);
    cairo_t* context = cairo_create(surface);
    cairo_translate(context, 5, 5);
    cairo_matrix_t before;
    cairo_get_matrix(context, &before);
    {
        Graphics graphics(context);
        ASSERT_EQ(graphics.GetLastStatus(), Ok);
        graphics.TranslateTransform(2, 2);
        // Resetting goes back to the matrix the context came with, not to the identity: the fill
        // at (0, 0) must land on (5, 5), where the caller had moved the origin.
        graphics.ResetTransform();
        SolidBrush brush(Color(0xFFFF0000));
        ASSERT_EQ(graphics.FillRectangle(&brush, 0, 0, 1, 1), Ok);
        // Leaves a changed transform behind, so that the end of the Graphics has something to undo
        // when the caller's matrix is compared below.
        graphics.TranslateTransform(3, 0);
    }
    cairo_matrix_t after;
    cairo_get_matrix(context, &after);
    EXPECT_EQ(after.x0, before.x0);
    EXPECT_EQ(after.y0, before.y0);
    cairo_destroy(context);
    Bitmap copy(surface);
    cairo_surface_destroy(surface);
    EXPECT_EQ(pixelAt(copy, 5, 5), 0xFFFF0000u);
    EXPECT_EQ(pixelAt(copy, 0, 0), 0u);
    // The cast chooses between the constructors that take a pointer.
    EXPECT_EQ(Graphics(static_cast<cairo_t*>(nullptr)).GetLastStatus(), InvalidParameter);
}

TEST(GraphicsContext, DrawsOnACairoSurface) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
    {
        Graphics graphics(surface);
        ASSERT_EQ(graphics.GetLastStatus(), Ok);
        SolidBrush brush(Color(0xFF00FF00));
        ASSERT_EQ(graphics.FillRectangle(&brush, 1, 1, 2, 2), Ok);
    }
    // Copied once the Graphics is gone, when its drawing has ended.
    Bitmap copy(surface);
    cairo_surface_destroy(surface);
    EXPECT_EQ(pixelAt(copy, 1, 1), 0xFF00FF00u);
    EXPECT_EQ(pixelAt(copy, 2, 2), 0xFF00FF00u);
    EXPECT_EQ(pixelAt(copy, 3, 3), 0u);
    EXPECT_EQ(Graphics(static_cast<cairo_surface_t*>(nullptr)).GetLastStatus(), InvalidParameter);
}

TEST(GraphicsText, DrawsInsideTheMeasuredBox) {
    Bitmap target(200, 60);
    Graphics graphics(&target);
    Font font(L"NoSuchFace", 20, FontStyleRegular, UnitPixel);
    SolidBrush brush(Color(0xFF000000));
    RectF box;
    // A layout rectangle of size 0 sets no limit on the text. The measured box keeps the
    // rectangle's corner and fills in the size.
    ASSERT_EQ(graphics.MeasureString(L"Hello", &font, RectF{10, 10, 0, 0}, &box), Ok);
    EXPECT_EQ(box.X, 10);
    EXPECT_EQ(box.Y, 10);
    EXPECT_GT(box.Width, 30);
    EXPECT_GT(box.Height, 15);
    ASSERT_EQ(graphics.DrawString(L"Hello", &font, PointF{10, 10}, &brush), Ok);
    int inked = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (pixelAt(target, x, y) == 0)
                continue;
            ++inked;
            // One pixel of slack is given on each side, since antialiased glyph edges may reach a
            // little past the measured box.
            EXPECT_TRUE(x >= box.X - 1 && x <= box.X + box.Width && y >= box.Y - 1 && y <= box.Y + box.Height)
                << x << "," << y;
        }
    }
    // Without this, a drawing that leaves no ink at all would pass, because the loop checks only
    // pixels that have some.
    EXPECT_GT(inked, 40);
}

TEST(GraphicsText, CjkTextDrawsThroughTheFallbackFace) {
    Bitmap target(200, 60);
    Graphics graphics(&target);
    // 8 mm are 8 x 96 / 25.4, about 30 pixels, so three characters come to about 90 and fit the
    // 200 pixel target.
    Font font(L"黑体", 8, FontStyleRegular, UnitMillimeter);
    SolidBrush brush(Color(0xFF000000));
    RectF box;
    ASSERT_EQ(graphics.MeasureString(L"黑体字", &font, RectF{0, 0, 0, 0}, &box), Ok);
    // Three CJK characters are about three ems wide.
    EXPECT_GT(box.Width, 2 * font.pixelSize());
    EXPECT_LT(box.Width, 4 * font.pixelSize());
    ASSERT_EQ(graphics.DrawString(L"黑体字", &font, PointF{0, 0}, &brush), Ok);
    const std::vector<std::uint32_t> pixels = zth::test::pixelsOf(target);
    // Only pixels more than half opaque count, so faint antialiasing alone does not reach the
    // bound.
    EXPECT_GT(std::count_if(pixels.begin(), pixels.end(), [](std::uint32_t p) { return p >> 24 > 0x80; }), 100);
}

TEST(GraphicsText, MeasureWrapsAtTheLayoutWidth) {
    Bitmap target(10, 10);
    Graphics graphics(&target);
    Font font(L"NoSuchFace", 16, FontStyleRegular, UnitPixel);
    RectF oneLine;
    RectF wrapped;
    ASSERT_EQ(graphics.MeasureString(L"WW WW WW WW", &font, RectF{0, 0, 0, 0}, &oneLine), Ok);
    // Four words at 16 pixels do not fit a width of 60, so they break into two lines or more. The
    // layout's height of 20 does not cap the result: the measured height has to show all lines.
    ASSERT_EQ(graphics.MeasureString(L"WW WW WW WW", &font, RectF{5, 7, 60, 20}, &wrapped), Ok);
    EXPECT_EQ(wrapped.X, 5);
    EXPECT_EQ(wrapped.Y, 7);
    EXPECT_LE(wrapped.Width, 60);
    EXPECT_GE(wrapped.Height, 2 * oneLine.Height);
    RectF empty;
    // Empty text is no error: its box is the layout's corner with no size.
    ASSERT_EQ(graphics.MeasureString(L"", &font, RectF{3, 4, 50, 50}, &empty), Ok);
    EXPECT_EQ(empty, (RectF{3, 4, 0, 0}));
    Font invalid(L"NoSuchFace", 0);
    EXPECT_EQ(graphics.MeasureString(L"x", &invalid, RectF{}, &empty), InvalidParameter);
    SolidBrush brush(Color(0xFF000000));
    // DrawString refuses a font that failed to be made, just as measuring does, and a missing
    // brush too.
    EXPECT_EQ(graphics.DrawString(L"x", &invalid, PointF{}, &brush), InvalidParameter);
    EXPECT_EQ(graphics.DrawString(L"x", &font, PointF{}, nullptr), InvalidParameter);
}

// A size beyond what the face can be scaled to (a size box takes any digits) is drawn and measured
// at the largest size text is drawn at, under any world transform: the text layout would wrap the
// size past its integer range, and the face's scaled font, which cairo cannot make, is never freed.
TEST(GraphicsText, ASizeTooLargeToDrawIsDrawnAtTheLargestAndLeavesNothingBehind) {
    struct Case {
        float size;
        Unit unit;
        float worldScale;
    };
    // What counts is the size on the target, font size times world scale: 20000 x 4 and 5000 x 16
    // both make 80000 pixels, 140000 x 0.5 makes 70000. The size 2147483648 is one more than a
    // 32-bit signed integer holds.
    const Case cases[] = {{70000, UnitPixel, 1},         {999999999.0f, UnitMillimeter, 1},
                          {2147483648.0f, UnitPixel, 1}, {20000, UnitPixel, 4},
                          {5000, UnitPixel, 16},         {140000, UnitPixel, 0.5f},
                          {1e9f, UnitPixel, 0.01f}};
    // Taken first, so that a leak found at the end can only come from this test; otherwise the
    // test stops here.
    ASSERT_EQ(zth::test::LeaksFoundNow(), 0) << "leaks of an earlier test";
    SolidBrush brush(Color(0xFF000000));
    // Far beyond the bound itself, this font stands for the largest size without the test having
    // to know its value.
    const Font largest(L"NoSuchFace", 1e30f, FontStyleRegular, UnitPixel);
    for (const Case& c : cases) {
        Bitmap target(200, 60);
        Graphics graphics(&target);
        ASSERT_EQ(graphics.ScaleTransform(c.worldScale, c.worldScale), Ok);
        const Font font(L"NoSuchFace", c.size, FontStyleRegular, c.unit);
        RectF box;
        RectF largestBox;
        EXPECT_EQ(graphics.MeasureString(L"Hi", &font, RectF{0, 0, 0, 0}, &box), Ok) << c.size;
        // Measured anew for each case through the same Graphics, so that both boxes are taken
        // under the same world scale and can be compared exactly.
        EXPECT_EQ(graphics.MeasureString(L"Hi", &largest, RectF{0, 0, 0, 0}, &largestBox), Ok) << c.size;
        EXPECT_EQ(box, largestBox) << c.size << " at " << c.worldScale;
        // Two empty boxes would be equal as well, so the box must also have a height.
        EXPECT_GT(box.Height, 0) << c.size << " at " << c.worldScale;
        EXPECT_EQ(graphics.DrawString(L"Hi", &font, PointF{-10, -10}, &brush), Ok) << c.size << " at " << c.worldScale;
    }
    // The bound lies past sizes a designer uses.
    Bitmap target(10, 10);
    Graphics graphics(&target);
    // At 2000 pixels the text must measure smaller than at the bound; equal heights would mean
    // that ordinary large sizes are being cut down too.
    const Font designed(L"NoSuchFace", 2000, FontStyleRegular, UnitPixel);
    RectF large;
    RectF largestBox;
    ASSERT_EQ(graphics.MeasureString(L"Hi", &largest, RectF{}, &largestBox), Ok);
    ASSERT_EQ(graphics.MeasureString(L"Hi", &designed, RectF{}, &large), Ok);
    EXPECT_LT(large.Height, largestBox.Height);
    EXPECT_EQ(zth::test::LeaksFoundNow(), 0) << "drawing the text at those sizes leaked";
}
