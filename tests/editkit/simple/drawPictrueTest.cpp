// The sample-screen picture: what its canvas holds after a paint (background scaled and cropped,
// recoloured items and filled areas, fitted hot-spots, the frames of selected parts), the canvas
// kept until its owner clears the drawn flag, and the lookups of items and hot-spots.
#include "editkit/simple/drawPictrue.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "editkit/canvas/canvasFixtures.h"
#include "editkit/simple/ninePatchPicture.h"
#include "editkit/simple/shownSampleVersions.h"
#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/graphics.h"
#include "platform/duilib/paintPictures.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/sys/timeSource.h"
#include "platform/sys/utf.h"
#include "platform/win/gdi.h"
#include "support/duiFixture.h"
#include "support/tempDir.h"

namespace {

using namespace zth::test::canvas;
using zth::gdiplus::ARGB;
using zth::gdiplus::Bitmap;

constexpr ARGB kWhite = 0xFFFFFFFF;

// A green PNG whose rows from `redRow` on are red, with a blue band `band` columns wide on the left.
void writeBandedPng(const std::string& path, int width, int height, int band, int redRow) {
    Bitmap picture(width, height);
    {
        zth::gdiplus::Graphics graphics(&picture);
        graphics.Clear(zth::gdiplus::Color(kGreen));
        const zth::gdiplus::SolidBrush red{zth::gdiplus::Color(kRed)};
        const zth::gdiplus::SolidBrush blue{zth::gdiplus::Color(kBlue)};
        graphics.FillRectangle(&red, 0, redRow, width, height - redRow);
        graphics.FillRectangle(&blue, 0, 0, band, height);
    }
    ASSERT_EQ(picture.Save(path, zth::gdiplus::makeEncoderClassId(5)), zth::gdiplus::Ok) << path;
}

// The colour channel that is strongest in the pixel: 'r', 'g' or 'b'.
char dominant(const Bitmap& picture, int x, int y) {
    const ARGB v = pixelOf(picture, x, y);
    const unsigned r = v >> 16 & 0xFF, g = v >> 8 & 0xFF, b = v & 0xFF;
    return r >= g && r >= b ? 'r' : (g >= b ? 'g' : 'b');
}

class DrawPictrueTest : public ::testing::Test {
protected:
    // Paints the picture into a small control and returns its canvas, pixel for pixel. Tests that need
// no full sample screen draw a smaller canvas: a full one is slow to read back.
    static std::unique_ptr<Bitmap> paint(CDrawPictrue& picture) {
        RenderTarget target(108, 216);
        picture.SetPos(RECT{0, 0, 108, 216}, false);
        picture.DoPaint(target.dc(), RECT{0, 0, 108, 216});
        EXPECT_NE(picture.canvasBitmap(), nullptr);
        return std::make_unique<Bitmap>(zth::win::GetBitmapSurface(picture.canvasBitmap()));
    }

    std::wstring picturePath(const std::string& name) const { return zth::sys::utf8ToWide(_folder / name); }

    zth::test::TempDir _folder;
};

// A 1080 x 1920 background becomes 1215 x 2160 cut at x 68 (the preview canvas cuts at 67); any
// other is scaled to 2160 x 2160 and cut at x 540.
TEST_F(DrawPictrueTest, TheBackgroundFillsTheScreen) {
    struct Probe {
        POINT at;
        char colour;
    };
    struct Case {
        int width;
        int height;
        int band;
        int redRow;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        // The band ends at 120 x 1.125 - 68 = 67, the red rows start at 960 x 1.125 = 1080.
        {1080, 1920, 120, 960, {{{66, 500}, 'b'}, {{67, 500}, 'g'}, {{540, 1079}, 'g'}, {{540, 1080}, 'r'}}},
        // Ten times larger: the band ends at 1200 - 540 = 660.
        {216, 216, 120, 216, {{{659, 100}, 'b'}, {{660, 100}, 'g'}, {{700, 2150}, 'g'}}},
    };
    for (const Case& c : cases) {
        const std::string file = "bg" + std::to_string(c.height) + ".png";
        writeBandedPng(_folder / file, c.width, c.height, c.band, c.redRow);
        CDrawPictrue picture(1080, 2160);
        picture.info().items.emplace_back("bg", picturePath(file), 0, 0, 1080, 2160, false, 0, false, true);
        const std::unique_ptr<Bitmap> canvas = paint(picture);
        for (const Probe& p : c.probes)
            EXPECT_EQ(dominant(*canvas, p.at.x, p.at.y), p.colour)
                << c.width << " x " << c.height << " at " << p.at.x << "," << p.at.y;
    }
}

// A paint draws at the control's size from copies of the pictures at that size: the shown
// picture agrees with the canvas of the sample's size, and no picture is kept at its full size.
TEST_F(DrawPictrueTest, APaintDrawsAtTheControlsSizeFromShownSizeCopies) {
    writeBandedPng(_folder / "bg.png", 1080, 1920, 120, 960);
    writeSolidPng(_folder / "item.png", 400, 400, kBlue);
    zth::gdiplus::PictureCache::instance().clear();
    CDrawPictrue picture(1080, 2160);
    picture.info().items.emplace_back("bg", picturePath("bg.png"), 0, 0, 1080, 2160, false, 0, false, true);
    picture.info().items.emplace_back("item", picturePath("item.png"), 500, 1500, 400, 400, false, 0, false, false);
    // A full-screen layer, transparent but for a block whose points the table holds.
    {
        Bitmap layer(1080, 2160);
        zth::gdiplus::Graphics graphics(&layer);
        const zth::gdiplus::SolidBrush black{zth::gdiplus::Color(0xFF000000)};
        graphics.FillRectangle(&black, 500, 300, 200, 200);
        ASSERT_EQ(layer.Save(_folder / "layer.png", zth::gdiplus::makeEncoderClassId(5)), zth::gdiplus::Ok);
    }
    ImagePoints points;
    for (int x = 500; x < 700; ++x)
        for (int y = 300; y < 500; ++y)
            points.push_back({x, y, 255});
    ImagePointTable table;
    table.emplace(picturePath("layer.png"), ImagePointRuns(points));
    picture.pointTableSlot() = &table;
    SimpleItem& layer = picture.info().items.emplace_back("layer", picturePath("layer.png"), 0, 0, 1080, 2160, true,
                                                          kBlue, false, false);
    layer.hasColour = true;
    RenderTarget target(108, 216);
    picture.SetPos(RECT{0, 0, 108, 216}, false);
    picture.DoPaint(target.dc(), RECT{0, 0, 108, 216});
    EXPECT_LT(zth::gdiplus::PictureCache::instance().usedBytes(), std::size_t{1080} * 1920 * 4 / 16)
        << "a paint keeps no full-size picture";
    const std::unique_ptr<Bitmap> shown = target.picture();
    const Bitmap canvas(zth::win::GetBitmapSurface(picture.canvasBitmap()));
    // Probes clear of the edges between the colours, in control pixels.
    const POINT probes[] = {{3, 50}, {30, 50}, {60, 100}, {60, 130}, {70, 170}, {100, 200}, {60, 40}};
    for (const POINT& p : probes)
        EXPECT_EQ(dominant(*shown, p.x, p.y), dominant(canvas, p.x * 10 + 5, p.y * 10 + 5)) << p.x << "," << p.y;
}

// Frames are pulled in from the canvas edges; the 4-pixel pen is centred on the frame.
TEST_F(DrawPictrueTest, SelectedPartsAreFramedClearOfTheEdges) {
    struct Case {
        const char* what;
        bool hotspot;
        RECT rect;  // x, y, width, height
        RECT redBox;
        int canvasSide;  // 0: the full sample screen
    };
    const Case cases[] = {
        {"a full-screen item, framed at (12, 11, 1062, 2143)", false, {0, 0, 1080, 2160}, {10, 9, 1076, 2156}, 0},
        {"an item at the top-left corner", false, {0, 0, 200, 100}, {10, 9, 202, 102}, 600},
        {"an item above the screen", false, {300, -50, 100, 150}, {298, 9, 402, 102}, 600},
        {"a hot-spot inside the screen", true, {100, 200, 50, 60}, {98, 198, 152, 262}, 600},
    };
    for (const Case& c : cases) {
        CDrawPictrue picture(c.canvasSide == 0 ? 1080 : c.canvasSide, c.canvasSide == 0 ? 2160 : c.canvasSide);
        if (c.hotspot) {
            auto& spot = picture.info().hotspots.emplace_back("spot", L"", c.rect.left, c.rect.top, c.rect.right,
                                                              c.rect.bottom, false);
            spot.selected = true;
        } else {
            auto& item = picture.info().items.emplace_back("item", L"", c.rect.left, c.rect.top, c.rect.right,
                                                           c.rect.bottom, false, 0, false, false);
            item.selected = true;
        }
        EXPECT_EQ(show(boxOf(*paint(picture), kRed)), show(c.redBox)) << c.what;
    }
}

// The canvas is drawn once; an owner that gives a part its colour clears the drawn flag.
TEST_F(DrawPictrueTest, AColourablePartShowsOnceItHasAColourAndTheCanvasIsRedrawn) {
    CDrawPictrue picture(300, 300);
    picture.info().items.emplace_back("fill", L"", 100, 100, 200, 200, true, kBlue, true, false);
    EXPECT_EQ(pixelOf(*paint(picture), 150, 150), kWhite) << "no colour yet";
    picture.findItemByName("fill")->hasColour = true;
    EXPECT_EQ(pixelOf(*paint(picture), 150, 150), kWhite) << "the kept canvas";
    picture.drawnFlag() = false;
    EXPECT_EQ(pixelOf(*paint(picture), 150, 150), kBlue);
    EXPECT_TRUE(picture.drawnFlag());
}

// The canvas shrunk to the control is kept and put again on later paints, until the control's
// size changes.
TEST_F(DrawPictrueTest, AKeptCanvasShowsTheSameAndFollowsTheControlsSize) {
    CDrawPictrue picture(300, 300);
    SimpleItem& left = picture.info().items.emplace_back("left", L"", 0, 0, 150, 300, true, kBlue, true, false);
    left.hasColour = true;
    RenderTarget target(100, 100);
    const auto paintAt = [&](int width) {
        {
            zth::gdiplus::Graphics clear(zth::win::GetDcCairo(target.dc()));
            clear.Clear(zth::gdiplus::Color(kGreen));
        }
        picture.SetPos(RECT{0, 0, width, 100}, false);
        picture.DoPaint(target.dc(), RECT{0, 0, 100, 100});
        return target.picture();
    };
    for (int round = 0; round < 2; ++round) {
        const std::unique_ptr<Bitmap> shown = paintAt(100);
        EXPECT_EQ(pixelOf(*shown, 25, 50), kBlue) << "paint " << round;
        EXPECT_EQ(pixelOf(*shown, 75, 50), kWhite) << "paint " << round;
    }
    const std::unique_ptr<Bitmap> narrow = paintAt(50);
    EXPECT_EQ(pixelOf(*narrow, 20, 50), kBlue);
    EXPECT_EQ(pixelOf(*narrow, 30, 50), kWhite);
    EXPECT_EQ(pixelOf(*narrow, 75, 50), kGreen) << "nothing beyond the control";
}

// The recoloured picture's region is drawn 1 : 1; its areas are filled with the colour and,
// unless fill-only, get their picture (or, without one, the part's) over the fill.
TEST_F(DrawPictrueTest, ARecolouredPartDrawsItsRegionAndItsAreas) {
    writeSolidPng(_folder / "dot.png", 40, 40, 0xFF000000);
    writeSolidPng(_folder / "green.png", 4, 4, kGreen);
    ImagePointTable table;
    CDrawPictrue picture(600, 600);
    picture.pointTableSlot() = &table;
    SimpleItem& item = picture.info().items.emplace_back("dot", picturePath("dot.png"), 100, 100, 20, 20, true,
                                                         kBlue, false, false);
    item.hasColour = true;
    item.areas.emplace_back(300, 300, 10, 10, true, "bar", picturePath("green.png"));
    item.areas.emplace_back(400, 400, 10, 10, false, "bar", picturePath("green.png"));
    item.areas.emplace_back(500, 500, 10, 10, false, "bar", L"");
    const std::unique_ptr<Bitmap> canvas = paint(picture);
    EXPECT_EQ(pixelOf(*canvas, 119, 119), kBlue) << "the region's last pixel: drawn 1 : 1, not scaled";
    EXPECT_EQ(pixelOf(*canvas, 120, 110), kWhite);
    EXPECT_EQ(pixelOf(*canvas, 305, 305), kBlue) << "fill only";
    EXPECT_EQ(pixelOf(*canvas, 405, 405), kGreen) << "the area's picture over the fill";
    EXPECT_EQ(pixelOf(*canvas, 501, 501), kBlue) << "no picture of its own: the fill, then the part's";
    EXPECT_EQ(table.at(picturePath("dot.png")).size(), 400u) << "the 20 x 20 region was scanned";
}

// A picture first met on a paint is scanned for its points, then drawn from its copy recoloured at
// the size it shows, as on every later paint (thin strokes of the full picture scaled by the
// drawing's filter would thin out or vanish at a sixth of their size).
TEST_F(DrawPictrueTest, AScannedPictureShowsOnItsFirstPaintAsOnLaterOnes) {
    {
        // Strokes one pixel high, six apart: a sixth of the size averages each into a pale row.
        Bitmap strokes(600, 600);
        for (int y = 0; y < 600; y += 6)
            for (int x = 0; x < 600; ++x)
                strokes.SetPixel(x, y, zth::gdiplus::Color(0xFF000000));
        ASSERT_EQ(strokes.Save(_folder / "strokes.png", zth::gdiplus::makeEncoderClassId(5)), zth::gdiplus::Ok);
    }
    ImagePointTable table;
    CDrawPictrue picture(600, 600);
    picture.pointTableSlot() = &table;
    SimpleItem& item =
        picture.info().items.emplace_back("strokes", picturePath("strokes.png"), 0, 0, 600, 600, true, kBlue, false, false);
    item.hasColour = true;
    const auto shownColumn = [&] {
        RenderTarget target(100, 100);
        picture.SetPos(RECT{0, 0, 100, 100}, false);
        picture.DoPaint(target.dc(), RECT{0, 0, 100, 100});
        const std::unique_ptr<Bitmap> shown = target.picture();
        std::vector<ARGB> column;
        for (int y = 0; y < 100; ++y)
            column.push_back(pixelOf(*shown, 50, y));
        return column;
    };
    zth::gdiplus::PictureCache::instance().clear();
    const std::vector<ARGB> first = shownColumn();
    ASSERT_EQ(table.count(picturePath("strokes.png")), 1u) << "scanned on the first paint";
    picture.drawnFlag() = false;
    zth::gdiplus::PictureCache::instance().clear();
    const std::vector<ARGB> later = shownColumn();
    EXPECT_EQ(first, later);
    EXPECT_NE(later[50], kWhite) << "the strokes show, averaged";
}

// A colourable part whose picture is wholly transparent records no points: it shows nothing, and
// once scanned it is not decoded again to find that out, on later paints after the full-size
// pictures were let go (a page shown again).
TEST_F(DrawPictrueTest, AWhollyTransparentColourablePartShowsNothingAndIsNotDecodedAgain) {
    {
        Bitmap clear(300, 200);
        ASSERT_EQ(clear.Save(_folder / "clear.png", zth::gdiplus::makeEncoderClassId(5)), zth::gdiplus::Ok);
    }
    writeSolidPng(_folder / "item.png", 400, 400, kBlue);
    ImagePointTable table;
    CDrawPictrue picture(600, 600);
    picture.pointTableSlot() = &table;
    picture.info().items.emplace_back("item", picturePath("item.png"), 100, 100, 400, 400, false, 0, false, false);
    SimpleItem& item =
        picture.info().items.emplace_back("clear", picturePath("clear.png"), 50, 150, 300, 200, true, kRed, false, false);
    item.hasColour = true;
    const auto shown = [&] {
        RenderTarget target(100, 100);
        picture.SetPos(RECT{0, 0, 100, 100}, false);
        picture.DoPaint(target.dc(), RECT{0, 0, 100, 100});
        return target.picture();
    };
    zth::gdiplus::PictureCache& cache = zth::gdiplus::PictureCache::instance();
    cache.clear();
    const std::unique_ptr<Bitmap> first = shown();
    EXPECT_EQ(table.count(picturePath("clear.png")), 0u) << "nothing recorded";
    picture.drawnFlag() = false;
    cache.releaseFullSize();
    const std::uint64_t decodes = cache.decodeCount();
    const std::unique_ptr<Bitmap> later = shown();
    EXPECT_EQ(cache.decodeCount(), decodes);
    for (int y = 0; y < 100; y += 3)
        for (int x = 0; x < 100; x += 3)
            ASSERT_EQ(pixelOf(*later, x, y), pixelOf(*first, x, y)) << x << "," << y;
    EXPECT_EQ(dominant(*later, 30, 30), 'b') << "the part over the blue item shows nothing";
}

TEST_F(DrawPictrueTest, TheAlternateColourWinsWhileItIsOn) {
    CDrawPictrue picture(300, 300);
    SimpleItem& item = picture.info().items.emplace_back("fill", L"", 0, 0, 50, 50, true, kBlue, true, false);
    item.hasColour = true;
    item.alternateColour = kGreen;
    item.useAlternateColour = true;
    EXPECT_EQ(pixelOf(*paint(picture), 25, 25), kGreen);
}

// A zero size takes the picture's own; a fitted picture keeps its proportions and its rectangle
// replaces the slot's.
TEST_F(DrawPictrueTest, HotspotsTakeTheirPicturesSizeOrFitIt) {
    writeSolidPng(_folder / "wide.png", 100, 50, kGreen);
    struct Case {
        const char* what;
        RECT slot;  // x, y, width, height
        bool fit;
        RECT drawn;
    };
    const Case cases[] = {
        {"no size", {10, 10, 0, 0}, false, {10, 10, 100, 50}},
        {"stretched", {10, 10, 30, 30}, false, {10, 10, 30, 30}},
        {"fitted, larger slot", {0, 0, 200, 200}, true, {50, 75, 100, 50}},
        {"fitted, smaller slot", {0, 0, 50, 50}, true, {0, 0, 50, 50}},
        {"fitted, odd room", {0, 0, 205, 200}, true, {52, 75, 100, 50}},
    };
    for (const Case& c : cases) {
        CDrawPictrue picture(300, 300);
        SimplePreviewHotspot& spot = picture.info().hotspots.emplace_back(
            "spot", picturePath("wide.png"), c.slot.left, c.slot.top, c.slot.right, c.slot.bottom, c.fit);
        spot.repaint = true;
        const std::unique_ptr<Bitmap> canvas = paint(picture);
        const SimplePreviewHotspot& after = picture.info().hotspots.front();
        EXPECT_EQ(show(RECT{after.x, after.y, after.width, after.height}), show(c.drawn)) << c.what;
        EXPECT_FALSE(after.repaint) << c.what;
        EXPECT_EQ(show(boxOf(*canvas, kGreen)),
                  show(RECT{c.drawn.left, c.drawn.top, c.drawn.left + c.drawn.right, c.drawn.top + c.drawn.bottom}))
            << c.what;
    }
}

TEST_F(DrawPictrueTest, LookupsFindTheFirstVisibleMatch) {
    CDrawPictrue picture(300, 300);
    picture.info().items.emplace_back("a", L"", 1, 0, 1, 1, false, 0, false, false).hiddenFromLookup = true;
    picture.info().items.emplace_back("a", L"", 2, 0, 1, 1, false, 0, false, false);
    picture.info().items.emplace_back("a", L"", 3, 0, 1, 1, false, 0, false, false);
    picture.info().hotspots.emplace_back("h", L"", 4, 0, 1, 1, false);
    picture.info().hotspots.emplace_back("h", L"", 5, 0, 1, 1, false);
    ASSERT_NE(picture.findItemByName("a"), nullptr);
    EXPECT_EQ(picture.findItemByName("a")->x, 2);
    EXPECT_EQ(picture.findItemByName("h"), nullptr);
    ASSERT_NE(picture.findPoint("h"), nullptr);
    EXPECT_EQ(picture.findPoint("h")->x, 4);
    EXPECT_EQ(picture.findPoint("a"), nullptr);
}

// Copies of the records own their lists.
// A source-form 9-patch of one colour: its border clear but for black marks, the stretch marks
// (top, left) over its middle third and the padding marks (bottom, right) over its middle half.
void writeNinePatchPng(const std::string& path, int side, ARGB body) {
    Bitmap picture(side, side);
    for (int y = 1; y < side - 1; ++y)
        for (int x = 1; x < side - 1; ++x)
            picture.SetPixel(x, y, zth::gdiplus::Color(body));
    const zth::gdiplus::Color mark(0xFF000000);
    for (int i = side / 3; i < side * 2 / 3; ++i) {
        picture.SetPixel(i, 0, mark);
        picture.SetPixel(0, i, mark);
    }
    for (int i = side / 4; i < side * 3 / 4; ++i) {
        picture.SetPixel(i, side - 1, mark);
        picture.SetPixel(side - 1, i, mark);
    }
    ASSERT_EQ(picture.Save(path, zth::gdiplus::makeEncoderClassId(5)), zth::gdiplus::Ok) << path;
}

// Whether each channel of the two colours differs by at most `tolerance`.
bool near(ARGB a, ARGB b, unsigned tolerance) {
    for (int shift = 0; shift < 32; shift += 8) {
        const int difference = static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF);
        if (static_cast<unsigned>(std::abs(difference)) > tolerance)
            return false;
    }
    return true;
}

// A sample's background and a slot showing 9-patch pictures of the theme's template form, shown at
// device scale 2: the marks of their border are left out, so the preview's left edge and the band
// along its top (where the title of a screen shows) keep the picture's own colour instead of the
// dark blurred bars of the marks stretched with the picture.
TEST_F(DrawPictrueTest, NinePatchMarksStayOutOfThePreviewAtScale2) {
    constexpr ARGB kBody = 0xFF8CA0B4;
    writeNinePatchPng(_folder / "background_vexo.9.png", 74, kBody);
    zth::gdiplus::PictureCache::instance().clear();
    CDrawPictrue picture(1080, 2160);
    picture.info().items.emplace_back("background_vexo.9.png", picturePath("background_vexo.9.png"), 0, 0, 1080, 2160,
                                      false, 0, false, false);
    picture.info().hotspots.emplace_back("title", picturePath("background_vexo.9.png"), 0, 0, 1080, 215, false);
    // 108 x 216 control pixels on a surface of twice as many device pixels each way, scaled before
    // the device context draws on it.
    HDC dc = zth::win::CreateCompatibleDC(nullptr);
    HBITMAP bitmap = zth::win::CreateCompatibleBitmap(dc, 216, 432);
    cairo_surface_set_device_scale(zth::win::GetBitmapSurface(bitmap), 2, 2);
    zth::win::SelectObject(dc, bitmap);
    picture.SetPos(RECT{0, 0, 108, 216}, false);
    picture.DoPaint(dc, RECT{0, 0, 108, 216});
    // Device pixels as drawn (premultiplied: the body is opaque, so they are its own colour).
    cairo_surface_t* surface = zth::win::GetBitmapSurface(bitmap);
    cairo_surface_flush(surface);
    ASSERT_EQ(cairo_image_surface_get_width(surface), 216);
    const auto pixelAt = [&](int x, int y) {
        const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        return reinterpret_cast<const std::uint32_t*>(row)[x];
    };
    const auto expectBody = [&](int x, int y, const char* where) {
        EXPECT_TRUE(near(pixelAt(x, y), kBody, 4)) << where << " at " << x << "," << y << ": " << std::hex
                                                   << pixelAt(x, y);
    };
    for (int y = 0; y < 432; y += 3)
        expectBody(0, y, "left edge");
    for (int x = 0; x < 216; x += 3)
        for (int y = 0; y < 22; y += 3)
            expectBody(x, y, "title band");
    for (int y = 0; y < 432; y += 3)
        expectBody(215, y, "right edge");
    zth::win::DeleteDC(dc);
    zth::win::DeleteObject(bitmap);
}

// A sample picture shows from the smallest of its shown versions that the paint draws at its own
// size or shrinks by area averaging; from itself where no version is such (as in the canvas of the
// screen's size that a capture reads) and where it has none. A recoloured one is scanned in the
// version it is drawn from.
TEST_F(DrawPictrueTest, ASampleShowsFromTheSmallestShownVersionDrawnAsSharpAsItself) {
    const zth::test::ScopedProgramFolder programFolder(_folder.path());
    // The picture and its versions told apart by their colour, the layer's by where its block lies:
    // left in the picture, right in the versions.
    constexpr ARGB kSampleColour[] = {kGreen, kBlue, kRed};
    const std::string folders[] = {kSampleFolder, ShownSampleFolder(1), ShownSampleFolder(2)};
    const auto writeSample = [&](int source) {
        const int scale = source == 0 ? 0 : kShownSampleScales[source - 1];
        const auto width = [scale](int units) { return scale == 0 ? units : ShownSampleWidth(units, scale); };
        const auto height = [scale](int units) { return scale == 0 ? units : ShownSampleHeight(units, scale); };
        writeSolidPng(_folder / (folders[source] + "cn/m/s/plain.png"), width(1080), height(1080),
                      kSampleColour[source]);
        Bitmap layer(width(1080), height(1080));
        {
            zth::gdiplus::Graphics graphics(&layer);
            const zth::gdiplus::SolidBrush black{zth::gdiplus::Color(0xFF000000)};
            const int left = source == 0 ? 100 : 600;
            graphics.FillRectangle(&black, width(left), height(300), width(left + 300) - width(left),
                                   height(800) - height(300));
        }
        ASSERT_EQ(layer.Save(_folder / (folders[source] + "cn/m/s/layer.png"), zth::gdiplus::makeEncoderClassId(5)),
                  zth::gdiplus::Ok);
    };
    for (int source = 0; source < 3; ++source)
        writeSample(source);
    constexpr ARGB kLayerColour = 0xFF202020;
    struct Case {
        int width;
        int height;
        int deviceScale;
        bool versions;
        // The picture drawn: 0 the sample, 1 and 2 its versions for scales 1 and 2.
        int source;
    };
    // The plain picture and the layer are drawn at half the control's height.
    const Case cases[] = {
        {180, 400, 1, true, 1},   // the widest preview: 180 x 200, the version's own size
        {90, 200, 1, true, 1},    // shrunk by half from it
        {144, 320, 1, true, 2},   // the narrowest: 144 x 160, shrunk by area from the version for scale 2 only
        {180, 400, 2, true, 2},   // 360 x 400 device pixels
        {270, 540, 1, true, 0},   // larger than the version for scale 1, not half the other
        {180, 400, 1, false, 0},  // no versions
    };
    for (const Case& c : cases) {
        if (!c.versions)
            for (int source = 1; source < 3; ++source)
                std::filesystem::remove_all(_folder / folders[source]);
        zth::gdiplus::PictureCache::instance().clear();
        ImagePointTable table;
        CDrawPictrue picture(1080, 2160);
        const std::wstring samples = zth::sys::utf8ToWide(_folder / (std::string(kSampleFolder) + "cn/m/s/"));
        picture.info().items.emplace_back("plain", samples + L"plain.png", 0, 0, 1080, 1080, false, 0, false, false);
        SimpleItem& layer = picture.info().items.emplace_back("layer", samples + L"layer.png", 0, 1080, 1080, 1080,
                                                              true, kLayerColour, false, false);
        layer.hasColour = true;
        picture.pointTableSlot() = &table;
        HDC dc = zth::win::CreateCompatibleDC(nullptr);
        HBITMAP bitmap = zth::win::CreateCompatibleBitmap(dc, c.width * c.deviceScale, c.height * c.deviceScale);
        cairo_surface_t* surface = zth::win::GetBitmapSurface(bitmap);
        cairo_surface_set_device_scale(surface, c.deviceScale, c.deviceScale);
        zth::win::SelectObject(dc, bitmap);
        picture.SetPos(RECT{0, 0, c.width, c.height}, false);
        picture.DoPaint(dc, RECT{0, 0, c.width, c.height});
        cairo_surface_flush(surface);
        // The device pixel at a point of the screen (opaque: premultiplied is straight).
        const auto shownAt = [&](int x, int y) {
            const int column = x * c.width * c.deviceScale / 1080;
            const int row = y * c.height * c.deviceScale / 2160;
            const unsigned char* line =
                cairo_image_surface_get_data(surface) + row * cairo_image_surface_get_stride(surface);
            return reinterpret_cast<const std::uint32_t*>(line)[column];
        };
        const std::string where = std::to_string(c.width) + " x " + std::to_string(c.height) + " at scale " +
                                  std::to_string(c.deviceScale) + (c.versions ? "" : ", no versions");
        EXPECT_TRUE(near(shownAt(540, 540), kSampleColour[c.source], 8))
            << where << ": " << std::hex << shownAt(540, 540);
        const bool fromSample = c.source == 0;
        EXPECT_TRUE(near(shownAt(250, 1630), fromSample ? kLayerColour : kWhite, 8)) << where << ": left block";
        EXPECT_TRUE(near(shownAt(750, 1630), fromSample ? kWhite : kLayerColour, 8)) << where << ": right block";
        // The canvas a capture reads is drawn from the sample itself (after a paint from a version).
        if (&c == &cases[0]) {
            const Bitmap canvas(zth::win::GetBitmapSurface(picture.canvasBitmap()));
            EXPECT_TRUE(near(pixelOf(canvas, 540, 540), kGreen, 8)) << "the capture's canvas";
            EXPECT_TRUE(near(pixelOf(canvas, 250, 1630), kLayerColour, 8)) << "the capture's left block";
            EXPECT_TRUE(near(pixelOf(canvas, 750, 1630), kWhite, 8)) << "the capture's right block";
        }
        zth::win::DeleteDC(dc);
        zth::win::DeleteObject(bitmap);
    }
}

// A page built again draws nothing its controls drew before: a control drawing what another drew
// puts that drawing, while a change of a file, a colour, a frame or the size makes a new one.
TEST_F(DrawPictrueTest, ADrawingIsKeptForTheNextControlThatDrawsTheSame) {
    struct ScopedClock {
        zth::sys::ManualTimeSource clock;
        ScopedClock() { zth::sys::setTimeSource(&clock); }
        ~ScopedClock() { zth::sys::setTimeSource(nullptr); }
    } time;
    zth::gdiplus::PictureCache::instance().clear();
    writeSolidPng(_folder / "item.png", 200, 200, kBlue);
    writeSolidPng(_folder / "green.png", 200, 200, kGreen);
    const auto makePicture = [&](ARGB fill, bool selected) {
        auto picture = std::make_unique<CDrawPictrue>(1080, 2160);
        // A part whose file is missing shows nothing; the drawing is kept all the same.
        picture->info().items.emplace_back("gone", picturePath("gone.png"), 0, 0, 10, 10, false, 0, false, false);
        picture->info().items.emplace_back("item", picturePath("item.png"), 0, 0, 1080, 1080, false, 0, false, false);
        SimpleItem& lower = picture->info().items.emplace_back("fill", L"", 0, 1080, 1080, 1080, true, fill, true, false);
        lower.hasColour = true;
        lower.selected = selected;
        return picture;
    };
    // The colour shown in the upper and the lower half.
    const auto shown = [](CDrawPictrue& picture, int width) {
        RenderTarget target(width, 216);
        picture.SetPos(RECT{0, 0, width, 216}, false);
        picture.DoPaint(target.dc(), RECT{0, 0, width, 216});
        const std::unique_ptr<Bitmap> pixels = target.picture();
        return std::pair{pixelOf(*pixels, width / 2, 50), pixelOf(*pixels, width / 2, 160)};
    };
    const auto first = makePicture(kRed, false);
    EXPECT_EQ(shown(*first, 108), std::pair(kBlue, kRed));

    struct Case {
        const char* change;
        ARGB fill;
        bool selected;
        int width;
        bool drawn;
        std::pair<ARGB, ARGB> colours;
    };
    const Case cases[] = {
        {"none", kRed, false, 108, false, {kBlue, kRed}},
        {"the fill's colour", kGreen, false, 108, true, {kBlue, kGreen}},
        {"a frame", kRed, true, 108, true, {kBlue, kRed}},
        {"the size", kRed, false, 100, true, {kBlue, kRed}},
        {"none again", kRed, false, 108, false, {kBlue, kRed}},
    };
    for (const Case& c : cases) {
        const std::uint64_t before = CDrawPictrue::drawingCount();
        const auto again = makePicture(c.fill, c.selected);
        EXPECT_EQ(shown(*again, c.width), c.colours) << c.change;
        EXPECT_EQ(CDrawPictrue::drawingCount() != before, c.drawn) << c.change;
    }

    // The file written again by another program shows its new content once the cache looked at it.
    std::filesystem::copy_file(_folder / "green.png", _folder / "item.png",
                               std::filesystem::copy_options::overwrite_existing);
    time.clock.advance(zth::gdiplus::PictureCache::kRecheckMs);
    const std::uint64_t before = CDrawPictrue::drawingCount();
    const auto changed = makePicture(kRed, false);
    EXPECT_EQ(shown(*changed, 108), std::pair(kGreen, kRed));
    EXPECT_NE(CDrawPictrue::drawingCount(), before);
}

class DrawPictrueInWindowTest : public zth::duilib::test::DuiTest {
protected:
    void SetUp() override {
        DuiTest::SetUp();
        zth::gdiplus::PictureCache::instance().clear();
    }
    void TearDown() override {
        zth::gdiplus::PictureCache::instance().clear();
        DuiTest::TearDown();
    }
    zth::test::TempDir _folder;
};

// A window's first paint goes without a picture still decoding: that drawing is not kept, so a
// control that draws the same later shows the picture, not the gap.
TEST_F(DrawPictrueInWindowTest, ADrawingThatWentWithoutAPictureIsNotKept) {
    writeSolidPng(_folder / "item.png", 400, 400, kBlue);
    const auto makePicture = [&] {
        auto* picture = new CDrawPictrue(1080, 2160);
        picture->info().items.emplace_back("item", zth::sys::utf8ToWide(_folder / "item.png"), 0, 0, 1080, 2160,
                                           false, 0, false, false);
        return picture;
    };
    zth::duilib::test::HostWindow window;
    const HWND hwnd = window.Create(nullptr, L"host", zth::win::WS_POPUP | zth::win::WS_VISIBLE, 0, 0, 0, 108, 216);
    window.manager().AttachDialog(makePicture());
    const std::uint64_t misses = zth::duilib::PaintPictures::misses();
    zth::win::UpdateWindow(hwnd);
    ASSERT_NE(zth::duilib::PaintPictures::misses(), misses) << "the first paint waits for nothing";

    // Drawn outside a window, every picture is in the drawing.
    std::unique_ptr<CDrawPictrue> later(makePicture());
    RenderTarget target(108, 216);
    later->SetPos(RECT{0, 0, 108, 216}, false);
    later->DoPaint(target.dc(), RECT{0, 0, 108, 216});
    EXPECT_EQ(pixelOf(*target.picture(), 54, 108), kBlue);
    backend->pumpUntilIdle();
}

// Only a picture whose border holds nothing but black marks and clear pixels, with stretch marks
// on its top and left, is taken for a source-form 9-patch; a compiled one is drawn as it is.
TEST(NinePatchPicture, TellsTheSourceFormByItsBorder) {
    constexpr std::uint32_t kMark = 0xFF000000;
    constexpr std::uint32_t kBody = 0xFF336699;
    struct Case {
        const char* what;
        std::uint32_t topMark;
        std::uint32_t leftMark;
        std::uint32_t corner;
        bool source;
    };
    const Case cases[] = {
        {"marks on top and left", kMark, kMark, 0, true},
        {"no stretch mark on the left", kMark, 0, 0, false},
        {"no stretch mark on top", 0, kMark, 0, false},
        {"a grey mark", 0xFF101010, kMark, 0, false},
        {"a body-coloured corner (a compiled picture's edge)", kMark, kMark, kBody, false},
        {"a half-clear mark", 0x80000000, kMark, 0, false},
    };
    for (const Case& c : cases) {
        std::vector<std::uint32_t> pixels(5 * 5, kBody);
        for (int i = 0; i < 5; ++i) {
            pixels[i] = 0;
            pixels[static_cast<std::size_t>(i) * 5] = 0;
            pixels[20 + i] = 0;
            pixels[static_cast<std::size_t>(i) * 5 + 4] = 0;
        }
        pixels[2] = c.topMark;
        pixels[10] = c.leftMark;
        pixels[0] = c.corner;
        EXPECT_EQ(IsSourceNinePatch(pixels.data(), 5, 5), c.source) << c.what;
    }
    EXPECT_FALSE(IsSourceNinePatch(std::vector<std::uint32_t>(4, kMark).data(), 2, 2)) << "no body";
}

TEST(SimplePageRecords, CopiesAreDeep) {
    SimpleItem source("a", L"a.png", 0, 0, 1, 1, true, 0, false, false);
    source.resourceNames = {"x"};
    source.areas.emplace_back(0, 2010, 1080, 150, true, "bar", L"");
    SimpleItem copy;
    copy = source;
    copy.resourceNames.push_back("y");
    copy.areas.front().entries.push_back("e");
    copy.areas.emplace_back();
    EXPECT_EQ(source.resourceNames, std::vector<std::string>{"x"});
    ASSERT_EQ(source.areas.size(), 1u);
    EXPECT_TRUE(source.areas.front().entries.empty());

    DrawPictureInfo info;
    info.items.push_back(source);
    DrawPictureInfo infoCopy(info);
    infoCopy.items.front().areas.clear();
    EXPECT_EQ(info.items.front().areas.size(), 1u);
}

}  // namespace
