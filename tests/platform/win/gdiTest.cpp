// Painting into window surfaces, memory bitmaps and copies between them, and window pictures.
#include "platform/win/gdi.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/win/messages.h"
#include "platform/win/windowPlacement.h"
#include "support/headlessFixture.h"
#include "support/tempDir.h"

namespace zth::win::test {
namespace {

using GdiTest = HeadlessTest;

// Both colours are laid out as cairo keeps an ARGB32 pixel: alpha in the top byte, then red, green
// and blue. Being opaque, they equal the stored value exactly, so a test can compare them with a
// pixel read back.
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;

// Reads one pixel straight out of the surface's memory. It needs an image surface of four bytes a
// pixel and a point inside it, since the coordinates are not checked.
std::uint32_t pixel(cairo_surface_t* surface, int x, int y) {
    // Drawing may still be pending in cairo; without the flush the memory read below could be out
    // of date.
    cairo_surface_flush(surface);
    // Rows lie a stride apart, which may be more than the width times four.
    const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    std::uint32_t value;
    // The copy avoids reading the bytes through a pointer of another type and keeps the machine's
    // own byte order, the one cairo uses for a pixel.
    std::memcpy(&value, row + x * 4, 4);
    return value;
}

// Paints the whole current clip of the DC in one colour. Each byte of the colour is brought to
// cairo's range of 0 to 1, so 0xFF becomes 1.0.
void fillWith(HDC dc, std::uint32_t argb) {
    cairo_t* cr = GetDcCairo(dc);
    cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0,
                          (argb >> 24) / 255.0);
    // SOURCE replaces what is there, alpha included, where the default operator would blend a
    // translucent colour with the old pixels. The operator stays set on this cairo context
    // afterwards.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
}

// The string is held by reference and must outlive the reader. The offset is the number of bytes
// already handed out.
struct PngReader {
    const std::string& bytes;
    std::size_t offset = 0;
};

// Cairo calls this repeatedly while decoding, and each call must deliver exactly the length asked
// for. With 10 bytes held and 8 handed out, a request for 4 is an error, not a short read.
cairo_status_t readPng(void* closure, unsigned char* data, unsigned int length) {
    auto* reader = static_cast<PngReader*>(closure);
    if (reader->offset + length > reader->bytes.size())
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, reader->bytes.data() + reader->offset, length);
    reader->offset += length;
    return CAIRO_STATUS_SUCCESS;
}

// A window that paints its client area in its colour whenever asked.
TestWindow::Handler painter(std::uint32_t colour, std::vector<RECT>* painted = nullptr) {
    // The handler outlives this call, so the colour is copied into it, while the vector is kept as
    // a bare pointer and must live as long as the window may paint.
    return [colour, painted](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message != WM_PAINT)
            return std::nullopt;
        PAINTSTRUCT ps;
        // BeginPaint fills the paint structure, so the area may be read only after it; EndPaint
        // must follow with the same structure.
        const HDC dc = BeginPaint(hwnd, &ps);
        if (painted)
            painted->push_back(ps.rcPaint);
        fillWith(dc, colour);
        EndPaint(hwnd, &ps);
        return 0;
    };
}

TEST_F(GdiTest, InvalidAreasArePaintedIntoTheWindowsPicture) {
    std::vector<RECT> painted;
    TestWindow parent(journal, painter(kRed, &painted));
    TestWindow child(journal, painter(kBlue));
    // The rectangle holds edges, not a size: 100 to 300 by 100 to 200 gives the 200 by 100 client
    // area expected below.
    const HWND main = parent.create(L"main", WS_POPUP | WS_VISIBLE, {100, 100, 300, 200});
    // The child's edges count from the parent's client corner, so it covers columns 20 to 59 and
    // rows 10 to 29.
    child.create(L"", WS_CHILD | WS_VISIBLE, {20, 10, 60, 30}, main, 0, 1);
    backend->pumpUntilIdle();
    ASSERT_EQ(painted.size(), 1u);
    EXPECT_EQ(painted[0], (RECT{0, 0, 200, 100}));

    const RECT a{10, 10, 20, 20};
    const RECT b{50, 40, 70, 90};
    // Both areas are invalidated before the pump runs, so they merge into one paint of their
    // bounding box: left and top 10 from the first, right 70 and bottom 90 from the second.
    InvalidateRect(main, &a, true);
    InvalidateRect(main, &b, true);
    backend->pumpUntilIdle();
    ASSERT_EQ(painted.size(), 2u);
    EXPECT_EQ(painted[1], (RECT{10, 10, 70, 90}));

    const std::string png = backend->windowPng(main);
    PngReader reader{png};
    cairo_surface_t* picture = cairo_image_surface_create_from_png_stream(readPng, &reader);
    ASSERT_EQ(cairo_surface_status(picture), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(picture), 200);
    EXPECT_EQ(pixel(picture, 5, 5), kRed);
    // The picture includes the child over its parent. Its first pixel is (20, 10) and its last
    // (59, 29); right and bottom edges are exclusive, so (60, 30) is the parent's again.
    EXPECT_EQ(pixel(picture, 20, 10), kBlue);
    EXPECT_EQ(pixel(picture, 59, 29), kBlue);
    EXPECT_EQ(pixel(picture, 60, 30), kRed);
    cairo_surface_destroy(picture);

    zth::test::TempDir dir;
    // The saved file must hold the same bytes as the picture taken in memory, not merely the same
    // pixels.
    EXPECT_TRUE(backend->saveWindowPng(main, dir / "main.png"));
    EXPECT_EQ(zth::test::TempDir::read(dir / "main.png"), png);
}

TEST_F(GdiTest, AHiddenWindowIsAnOffscreenTargetThatGetsNoPaint) {
    std::vector<RECT> painted;
    TestWindow windows(journal, painter(kRed, &painted));
    // Without WS_VISIBLE no WM_PAINT arrives, yet the window has a surface of its full size, which
    // GetDC draws into. The pixel checked below is the last one of 800 by 600.
    const HWND hidden = windows.create(L"", WS_POPUP, {0, 0, 800, 600});
    backend->pumpUntilIdle();
    EXPECT_TRUE(painted.empty());
    const HDC dc = GetDC(hidden);
    fillWith(dc, kBlue);
    ReleaseDC(hidden, dc);
    EXPECT_EQ(pixel(GetWindowSurface(hidden), 799, 599), kBlue);
}

TEST_F(GdiTest, BlitsCopyAndScaleBetweenBitmaps) {
    const HDC source = CreateCompatibleDC(nullptr);
    const HBITMAP checker = CreateCompatibleBitmap(source, 2, 2);
    // The object selected before is kept so that it can be put back before the bitmap is deleted.
    const HGDIOBJ original = SelectObject(source, checker);
    ASSERT_NE(original, nullptr);
    cairo_t* cr = GetDcCairo(source);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr, 1, 0, 0);
    // Red goes on one diagonal, (0, 0) and (1, 1), and blue on the other, so a swapped or shifted
    // axis shows up in the copies.
    cairo_rectangle(cr, 0, 0, 1, 1);
    cairo_rectangle(cr, 1, 1, 1, 1);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_rectangle(cr, 1, 0, 1, 1);
    cairo_rectangle(cr, 0, 1, 1, 1);
    cairo_fill(cr);

    const HDC target = CreateCompatibleDC(nullptr);
    const HBITMAP big = CreateCompatibleBitmap(target, 4, 4);
    SelectObject(target, big);
    // Doubling the size turns each source pixel into a block of 2 by 2.
    ASSERT_TRUE(StretchBlt(target, 0, 0, 4, 4, source, 0, 0, 2, 2, SRCCOPY));
    cairo_surface_t* pixels = GetBitmapSurface(big);
    struct Case {
        int x;
        int y;
        std::uint32_t expected;
    };
    // Halving a target point gives its source pixel: (3, 1) comes from (1, 0), which is blue, and
    // (3, 3) from (1, 1), which is red.
    const Case nearest[] = {{0, 0, kRed}, {1, 1, kRed}, {2, 0, kBlue}, {3, 1, kBlue}, {0, 3, kBlue}, {3, 3, kRed}};
    for (const Case& c : nearest)
        EXPECT_EQ(pixel(pixels, c.x, c.y), c.expected) << c.x << "," << c.y;

    // A halftone reduction mixes the colours it folds together.
    const HBITMAP small = CreateCompatibleBitmap(target, 1, 1);
    // Selecting the small bitmap also takes the big one out of the DC, which lets it be deleted at
    // the end.
    SelectObject(target, small);
    // The call returns the mode that was in force before, here the one a new DC starts with.
    EXPECT_EQ(SetStretchBltMode(target, HALFTONE), 1);
    ASSERT_TRUE(StretchBlt(target, 0, 0, 1, 1, source, 0, 0, 2, 2, SRCCOPY));
    const std::uint32_t mixed = pixel(GetBitmapSurface(small), 0, 0);
    // Two red and two blue pixels average to about 0x80 in each channel. The bound of 0x40 leaves
    // room for the filter's rounding, while a nearest copy would leave one channel at zero.
    EXPECT_GT((mixed >> 16) & 0xFF, 0x40u);
    EXPECT_GT(mixed & 0xFF, 0x40u);

    // The source point (1, 0) is blue, so a plain copy must replace the mixed pixel left by the
    // reduction.
    ASSERT_TRUE(BitBlt(target, 0, 0, 1, 1, source, 1, 0, SRCCOPY));
    EXPECT_EQ(pixel(GetBitmapSurface(small), 0, 0), kBlue);
    // A raster operation that is not supported is reported by a false result.
    EXPECT_FALSE(BitBlt(target, 0, 0, 1, 1, source, 0, 0, 0x00EE0086));

    // The order matters: a bitmap should not be deleted while a DC has it selected. The checker is
    // swapped out here, and the small one is let go with its DC.
    SelectObject(source, original);
    EXPECT_TRUE(DeleteDC(source));
    EXPECT_TRUE(DeleteDC(target));
    for (HGDIOBJ object : {checker, big, small})
        EXPECT_TRUE(DeleteObject(object));
}

TEST_F(GdiTest, ALayeredWindowTakesItsPlaceAndPixelsFromABitmap) {
    TestWindow windows(journal);
    const HWND owner = windows.create(L"owner", WS_POPUP | WS_VISIBLE, {100, 100, 400, 300});
    // The shadow starts hidden and with an empty rectangle, so both its place and its size must
    // come from UpdateLayeredWindow.
    const HWND shadow = windows.create(L"", WS_POPUPWINDOW, {0, 0, 0, 0}, owner, WS_EX_LAYERED | WS_EX_TRANSPARENT);
    const HDC memory = CreateCompatibleDC(nullptr);
    const HBITMAP bitmap = CreateCompatibleBitmap(memory, 310, 210);
    SelectObject(memory, bitmap);
    cairo_t* cr = GetDcCairo(memory);
    // Black at alpha 150 drawn over the clear bitmap leaves exactly 150 in the alpha byte; the
    // rest of the bitmap stays zero.
    cairo_set_source_rgba(cr, 0, 0, 0, 150 / 255.0);
    cairo_rectangle(cr, 0, 0, 5, 210);
    cairo_fill(cr);
    const POINT position{95, 95};
    const SIZE size{310, 210};
    const POINT origin{0, 0};
    BLENDFUNCTION blend;
    blend.AlphaFormat = AC_SRC_ALPHA;
    ASSERT_TRUE(UpdateLayeredWindow(shadow, nullptr, &position, &size, memory, &origin, 0, &blend, ULW_ALPHA));
    RECT rect;
    GetWindowRect(shadow, &rect);
    // The position plus the bitmap's size gives the edges: 95 + 310 = 405 and 95 + 210 = 305.
    EXPECT_EQ(rect, (RECT{95, 95, 405, 305}));
    // Column 2 lies in the five-pixel strip and column 100 outside it, so the window must take
    // over alpha as well as colour.
    EXPECT_EQ(pixel(GetWindowSurface(shadow), 2, 100) >> 24, 150u);
    EXPECT_EQ(pixel(GetWindowSurface(shadow), 100, 100), 0u);
    // The owner was created without WS_EX_LAYERED, so the same call is refused for it.
    EXPECT_FALSE(UpdateLayeredWindow(owner, nullptr, &position, &size, memory, &origin, 0, &blend, ULW_ALPHA));
    DeleteDC(memory);
    DeleteObject(bitmap);
}

// A window that keeps no surface paints each time on a part of its own, as on the desktop.
TEST(GdiPaintTest, APaintOnAPartOfItsOwnStartsClearAndOnAKeptSurfaceMustErase) {
    struct Case {
        // This is also the erase flag the paint must report: a kept surface may hold old pixels,
        // while a fresh part starts clear.
        bool keepsSurfaces;
        RECT window;
    };
    // The large window's part is made on memory of its own, the small one's by the allocator.
    for (const Case& c : {Case{true, {0, 0, 200, 100}}, Case{false, {0, 0, 200, 100}},
                          Case{false, {0, 0, 1366, 768}}}) {
        SCOPED_TRACE(c.window.right);
        auto owned = std::make_unique<HeadlessBackend>();
        owned->setWindowSurfacesKept(c.keepsSurfaces);
        // The pointer is taken before ownership moves into the window system, and is used only
        // until that system is stopped.
        HeadlessBackend* backend = owned.get();
        ASSERT_TRUE(StartWindowSystem(std::move(owned)));
        TestWindow::registerClass();
        Journal journal;
        std::vector<bool> erase;
        TestWindow windows(journal, [&erase](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (message != WM_PAINT)
                return std::nullopt;
            PAINTSTRUCT ps;
            const HDC dc = BeginPaint(hwnd, &ps);
            erase.push_back(ps.fErase);
            // One red pixel in the corner; the rest is left as the paint found it.
            cairo_t* cr = GetDcCairo(dc);
            cairo_set_source_rgb(cr, 1, 0, 0);
            cairo_rectangle(cr, 0, 0, 1, 1);
            cairo_fill(cr);
            EndPaint(hwnd, &ps);
            return 0;
        });
        const HWND main = windows.create(L"main", WS_POPUP | WS_VISIBLE, c.window);
        backend->pumpUntilIdle();
        ASSERT_EQ(erase, std::vector<bool>{c.keepsSurfaces});
        if (!c.keepsSurfaces) {
            cairo_surface_t* part = backend->lastPaintedPart(main);
            ASSERT_NE(part, nullptr);
            EXPECT_EQ(cairo_image_surface_get_width(part), c.window.right);
            EXPECT_EQ(cairo_image_surface_get_height(part), c.window.bottom);
            EXPECT_EQ(pixel(part, 0, 0), kRed);
            // The handler drew only the corner, so its neighbour and the last pixel show what the
            // part held at the start: zero, fully transparent.
            EXPECT_EQ(pixel(part, 1, 0), 0u);
            EXPECT_EQ(pixel(part, c.window.right - 1, c.window.bottom - 1), 0u);
        }
        // Each case starts a window system of its own, so the window and the system must go before
        // the next round.
        DestroyWindow(main);
        StopWindowSystem();
    }
}

// Paints that draw no pixels (for checks that read none) still run with their areas; the windows
// keep showing what they showed, and paint those areas again, drawn, once pixels are drawn again.
TEST(GdiPaintTest, PaintsWithoutPixelsLeaveTheWindowAsItWasAndPaintAgainOnceDrawn) {
    for (const bool keepsSurfaces : {true, false}) {
        SCOPED_TRACE(keepsSurfaces);
        auto owned = std::make_unique<HeadlessBackend>();
        owned->setWindowSurfacesKept(keepsSurfaces);
        HeadlessBackend* backend = owned.get();
        ASSERT_TRUE(StartWindowSystem(std::move(owned)));
        TestWindow::registerClass();
        Journal journal;
        // The handler captures this by reference, so changing it later changes what the next paint
        // draws.
        std::uint32_t colour = kRed;
        std::vector<RECT> painted;
        std::vector<bool> erase;
        TestWindow windows(journal, [&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (message != WM_PAINT)
                return std::nullopt;
            PAINTSTRUCT ps;
            const HDC dc = BeginPaint(hwnd, &ps);
            painted.push_back(ps.rcPaint);
            erase.push_back(ps.fErase);
            fillWith(dc, colour);
            EndPaint(hwnd, &ps);
            return 0;
        });
        const HWND main = windows.create(L"main", WS_POPUP | WS_VISIBLE, {0, 0, 200, 100});
        backend->pumpUntilIdle();
        // The pixels are looked up anew at each call, from the window's surface where one is kept
        // and otherwise from what the backend last showed.
        const auto shown = [&] { return keepsSurfaces ? GetWindowSurface(main) : backend->shownPixels(main); };
        ASSERT_NE(shown(), nullptr);
        // Taking the areas empties the record, so the checks below see nothing of the first paint.
        backend->takePaintedAreas();

        backend->setPixelsDrawn(false);
        colour = kBlue;
        const RECT a{10, 10, 20, 20};
        const RECT b{50, 40, 70, 90};
        // Pumping after each area keeps them as two paints; invalidated together they would merge
        // into one.
        for (const RECT& area : {a, b}) {
            InvalidateRect(main, &area, true);
            backend->pumpUntilIdle();
        }
        ASSERT_EQ(painted.size(), 3u);
        EXPECT_EQ(painted[1], a);
        EXPECT_EQ(painted[2], b);
        EXPECT_EQ(erase, std::vector<bool>(3, keepsSurfaces));
        // The count includes paints without pixels: the first drawn one and these two.
        EXPECT_EQ(backend->paintCount(), 3u);
        EXPECT_EQ(pixel(shown(), 15, 15), kRed);
        EXPECT_EQ(pixel(shown(), 60, 50), kRed);
        EXPECT_TRUE(backend->takePaintedAreas().empty());

        backend->setPixelsDrawn(true);
        // Nothing is invalidated here: drawing pixels again is enough to bring one paint over the
        // bounding box of both areas missed.
        backend->pumpUntilIdle();
        ASSERT_EQ(painted.size(), 4u);
        EXPECT_EQ(painted[3], (RECT{10, 10, 70, 90}));
        EXPECT_EQ(pixel(shown(), 15, 15), kBlue);
        EXPECT_EQ(pixel(shown(), 60, 50), kBlue);
        // (5, 5) and (80, 50) lie outside the box of 10 to 70 by 10 to 90, so they must keep the
        // first paint's red.
        EXPECT_EQ(pixel(shown(), 5, 5), kRed);
        EXPECT_EQ(pixel(shown(), 80, 50), kRed);
        if (!keepsSurfaces) {
            const auto areas = backend->takePaintedAreas();
            ASSERT_EQ(areas.size(), 1u);
            EXPECT_EQ(areas[0].second, (RECT{10, 10, 70, 90}));
        }
        DestroyWindow(main);
        StopWindowSystem();
    }
}

}  // namespace
}  // namespace zth::win::test
