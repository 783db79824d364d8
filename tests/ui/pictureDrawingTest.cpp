// Fitted and scaled picture painting, with pictures the test writes itself.
#include "ui/pictureDrawing.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/duilib/paintPictures.h"
#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/imageEncoders.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/sys/utf.h"
#include "platform/win/gdi.h"
#include "support/pageFixture.h"
#include "support/tempDir.h"

namespace zth::win::test {
namespace {

using gdiplus::Bitmap;
using gdiplus::Color;

// Alpha is the highest byte, both in what GetValue returns and in the pixels pixelAt reads. An
// untouched pixel is 0.
constexpr std::uint32_t kRed = 0xFFFF0000u;
constexpr std::uint32_t kBlue = 0xFF0000FFu;
constexpr std::uint32_t kGrey = 0xFFEEEEEEu;

// A PNG of the size whose columns left of `split` have one colour and the rest the other.
std::wstring writePicture(const zth::test::TempDir& dir, const std::string& name, int width, int height,
                          std::uint32_t left, std::uint32_t right, int split) {
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.SetPixel(x, y, Color(x < split ? left : right));
    const std::string path = dir / name;
    // EXPECT and not ASSERT, which can only be used in a function that returns nothing.
    EXPECT_EQ(picture.Save(path, gdiplus::makeEncoderClassId(5)), gdiplus::Ok);
    return sys::utf8ToWide(path);
}

// The flush brings pending drawing into memory before it is read. Rows are stride bytes apart,
// which may be more than the width needs; x * 4 presumes four bytes a pixel, and x and y must lie
// inside the surface.
std::uint32_t pixelAt(cairo_surface_t* surface, int x, int y) {
    cairo_surface_flush(surface);
    const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    std::uint32_t pixel;
    std::memcpy(&pixel, row + x * 4, sizeof pixel);
    return pixel;
}

TEST(PictureDrawing, FittedRectanglesKeepTheAspectAndNeverEnlarge) {
    // Either flag keeps the aspect, and the side that limits the size follows from the picture,
    // whichever flag is set. With neither flag the picture is stretched over the room, even a
    // small one.
    struct Case {
        const char* name;
        int width, height;
        RECT rect;
        bool byHeight, byWidth;
        RECT drawn;
    };
    // A margin of 2 on each side leaves 50 of the 54 pixels. 100 x 50 shrinks to 50 x 25, and of
    // the 29 rows left over 15 go above and 14 below, giving 15 to 40. 20 x 10 keeps its size,
    // centred at 17 and 22. A width of 4 is all margin, so nothing is drawn.
    const Case cases[] = {
        {"wide, by width", 100, 50, {0, 0, 54, 54}, false, true, {2, 15, 52, 40}},
        {"wide, flag recomputed", 100, 50, {0, 0, 54, 54}, true, false, {2, 15, 52, 40}},
        {"stretched", 100, 50, {0, 0, 54, 54}, false, false, {2, 2, 52, 52}},
        {"tall, by height", 50, 100, {0, 0, 54, 54}, false, true, {15, 2, 40, 52}},
        {"small, not enlarged", 20, 10, {0, 0, 54, 54}, true, true, {17, 22, 37, 32}},
        {"small, stretched", 20, 10, {0, 0, 54, 54}, false, false, {2, 2, 52, 52}},
        {"square fits exactly", 50, 50, {0, 0, 54, 54}, true, false, {2, 2, 52, 52}},
        {"moved rectangle", 100, 50, {10, 20, 64, 74}, false, true, {12, 35, 62, 60}},
        {"no picture size", 0, 50, {0, 0, 54, 54}, true, false, {0, 0, 0, 0}},
        {"no room", 10, 10, {0, 0, 4, 54}, true, false, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const RECT drawn = GetFittedPictureRect(c.width, c.height, c.rect, c.byHeight, c.byWidth);
        EXPECT_EQ(drawn, c.drawn) << c.name;
    }
}

using PictureDrawingTest = zth::test::PageTest;

TEST_F(PictureDrawingTest, PaintPictureFittedPaintsTheBlockOverGrey) {
    zth::test::TempDir dir;
    const std::wstring red = writePicture(dir, "wide.png", 100, 50, kRed, kRed, 100);
    const std::wstring clear = writePicture(dir, "clear.png", 100, 50, 0, 0, 100);
    struct Case {
        const char* name;
        std::wstring path;
        std::uint32_t inside;
    };
    // The transparent picture lets the grey block show, while a missing one leaves the canvas
    // untouched, without even the block.
    const Case cases[] = {{"opaque", red, kRed}, {"transparent", clear, kGrey}, {"missing", L"/no/such.png", 0}};
    for (const Case& c : cases) {
        const HDC target = CreateCompatibleDC(nullptr);
        const HBITMAP canvas = CreateCompatibleBitmap(target, 60, 60);
        const HGDIOBJ previous = SelectObject(target, canvas);
        PaintPictureFitted(c.path, {0, 0, 54, 54}, false, true, target);
        cairo_surface_t* surface = GetBitmapSurface(canvas);
        struct Probe {
            int x, y;
            bool inside;
        };
        // The block is {2, 15, 52, 40} with right and bottom exclusive, so 2,15 and 51,39 are its
        // outermost corners. The next four probes lie one pixel outside each edge and must stay
        // unpainted, which shows that the grey does not fill the whole rectangle.
        const Probe probes[] = {{27, 27, true}, {2, 15, true},   {51, 39, true},  {27, 14, false},
                                {27, 40, false}, {1, 27, false}, {52, 27, false}, {55, 55, false}};
        for (const Probe& p : probes)
            EXPECT_EQ(pixelAt(surface, p.x, p.y), p.inside ? c.inside : 0u) << c.name << " " << p.x << "," << p.y;
        // GDI does not delete a bitmap that is still selected into a device context, so the old
        // one goes back first.
        SelectObject(target, previous);
        DeleteObject(canvas);
        DeleteDC(target);
    }
}

// A control that paints its picture fitted into itself, as the pages' picture cells do.
class FittedPicture : public duilib::CControlUI {
public:
    explicit FittedPicture(std::wstring path) : _path(std::move(path)) {}
    void DoPaint(HDC hDC, const RECT& rcPaint) override {
        // The base paints first, so that the picture ends up on top of it.
        duilib::CControlUI::DoPaint(hDC, rcPaint);
        PaintPictureFitted(_path, m_rcItem, false, true, hDC);
    }

private:
    std::wstring _path;
};

// In a window's paint a fitted picture shown smaller than it is comes from the picture loader's
// workers, not the paint's own thread, and shows once it arrived.
TEST_F(PictureDrawingTest, InAWindowAFittedPictureIsDecodedOffThePaintAndShowsOnceItArrived) {
    zth::test::TempDir dir;
    const std::wstring red = writePicture(dir, "wide.png", 200, 100, kRed, kRed, 200);
    // A copy decoded earlier could serve the first paint at once, and no miss would be counted.
    gdiplus::PictureCache::instance().clear();
    auto* picture = new FittedPicture(red);
    picture->SetFixedHeight(54);
    picture->SetFixedWidth(54);
    // The counter is shared by the whole process, so only its change means anything.
    const std::uint64_t misses = duilib::PaintPictures::misses();
    openRowOf(54, {picture}, 60, 60);
    EXPECT_NE(duilib::PaintPictures::misses(), misses) << "the first paint went without the picture";
    // Nothing waits between openRowOf and this check, so the picture has to be on the window when
    // openRowOf returns. The cell shows it at 50 x 25, with 27,27 inside.
    EXPECT_EQ(pixelAt(GetWindowSurface(hwnd), 27, 27), kRed);
}

TEST(PictureDrawing, DrawImageFileScaledDrawsOnePartOfTheScaledPicture) {
    zth::test::TempDir dir;
    const std::wstring path = writePicture(dir, "halves.png", 2, 1, kRed, kBlue, 1);
    struct Case {
        const char* name;
        int width, height, x, y, partWidth, partHeight;
        std::uint32_t atFive, atThirty;
    };
    // The picture is scaled to width x height, and the part starting at x, y is drawn at the
    // target's origin. At 100 wide the colours meet at 50, so in "right part" pixel 5,5 comes from
    // 85,15 and is blue, while 30,30 lies beyond the 20 x 20 part and stays 0. An empty size or
    // part draws nothing.
    const Case cases[] = {
        {"whole picture", 40, 40, 0, 0, 40, 40, kRed, kBlue},
        {"right part", 100, 50, 80, 10, 20, 20, kBlue, 0},
        {"left part", 100, 50, 0, 0, 20, 20, kRed, 0},
        {"no width", 0, 50, 0, 0, 40, 40, 0, 0},
        {"no part", 100, 50, 0, 0, 40, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Bitmap target(40, 40);
        {
            // The Graphics ends with this block, before the pixels of its bitmap are read.
            gdiplus::Graphics graphics(&target);
            DrawImageFileScaled(c.width, c.height, c.x, c.y, &graphics, path, c.partWidth, c.partHeight);
        }
        Color five;
        Color thirty;
        target.GetPixel(5, 5, &five);
        target.GetPixel(30, 30, &thirty);
        EXPECT_EQ(five.GetValue(), c.atFive) << c.name;
        EXPECT_EQ(thirty.GetValue(), c.atThirty) << c.name;
    }
}

}  // namespace
}  // namespace zth::win::test
