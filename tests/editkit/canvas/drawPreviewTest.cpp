// The preview canvas: its registry, the render of background and items into a bitmap read back
// pixel by pixel, the JPEG capture and the capture notification, and the wallpaper previews'
// masks and upload check on a real canvas.
#include "editkit/canvas/drawPreview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "canvasFixtures.h"
#include "editkit/canvas/drawItem.h"
#include "platform/duilib/paintPictures.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/sys/timeSource.h"
#include "platform/sys/utf.h"
#include "support/pictureFixtures.h"
#include "platform/win/gdi.h"
#include "support/controlFixture.h"
#include "support/tempDir.h"
#include "ui/checkThemePictureUpload.h"
#include "ui/notifyTypes.h"
#include "ui/previewMasks.h"
#include "ui/wallpaperFixtures.h"

namespace {

using namespace zth::test::canvas;
using zth::gdiplus::Bitmap;
using zth::test::wallpaper::Band;
using zth::test::wallpaper::WallpaperTheme;
using zth::test::wallpaper::writePicture;

constexpr zth::gdiplus::ARGB kTransparent = 0;

// The canvas's render at its design size, pixel for pixel.
std::unique_ptr<Bitmap> rendered(CDrawPreview& canvas, int width = 1080, int height = 1920) {
    RenderTarget target(width, height);
    canvas.paintBuffer(target.dc(), {0, 0, width, height});
    return target.picture();
}

// An item that records its name when painted.
class RecordingItem : public CDrawItem {
public:
    RecordingItem(std::string name, std::vector<std::string>& painted, bool* deleted = nullptr)
        : CDrawItem(0, 0, 10, 10), _name(std::move(name)), _painted(painted), _deleted(deleted) {}
    ~RecordingItem() override {
        if (_deleted != nullptr)
            *_deleted = true;
    }
    void paint(zth::gdiplus::Graphics&) override { _painted.push_back(_name); }

private:
    std::string _name;
    std::vector<std::string>& _painted;
    bool* _deleted;
};

TEST(DrawPreview, PaintRegionLiesInTheMiddleOfTheScreen) {
    struct Case {
        int height;
        RECT region;
    };
    const Case cases[] = {{1920, {270, 960, 780, 1305}}, {2160, {270, 1080, 780, 1425}}};
    for (const Case& c : cases)
        EXPECT_EQ(show(CDrawPreview(1080, c.height, false).getPaintRegion()), show(c.region)) << c.height;
}

// A phone picture is zoomed by 10 % about its middle unless it is to be shown exactly; a home
// wallpaper shows its middle columns; any other size shows nothing. The picture is red left of
// column 100, green above row 200 elsewhere, blue below; the home wallpaper red in columns 540
// to 1619 and blue outside them.
TEST(DrawPreview, DrawsTheBackgroundByItsSize) {
    zth::test::TempDir dir;
    const std::string phone = dir / "phone.png";
    writePicture(phone, 1080, 1920, kBlue, {Band{0, 0, 100, 1920, kRed}, Band{100, 0, 980, 200, kGreen}});
    const std::string home = dir / "home.png";
    writePicture(home, 2160, 1920, kBlue, {Band{540, 0, 1080, 1920, kRed}});
    const std::string small = dir / "small.png";
    writePicture(small, 720, 1280, kRed);
    struct Probe {
        int x;
        int y;
        zth::gdiplus::ARGB colour;
    };
    struct Case {
        const char* what;
        std::string picture;
        bool exact;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {"110 % zoom from (54, 96)", phone, false,
         {{52, 1000, kRed}, {60, 1000, kBlue}, {500, 120, kGreen}, {500, 128, kBlue}}},
        {"exact 1:1", phone, true, {{98, 1000, kRed}, {102, 1000, kBlue}, {500, 198, kGreen}, {500, 202, kBlue}}},
        {"home wallpaper columns 540-1619", home, false,
         {{0, 0, kRed}, {1079, 0, kRed}, {0, 1919, kRed}, {1079, 1919, kRed}}},
        {"720 x 1280 draws nothing", small, false, {{0, 0, kTransparent}, {500, 500, kTransparent}}},
    };
    for (const Case& c : cases) {
        CDrawPreview canvas(1080, 1920, false);
        canvas.setExactBackground(c.exact);
        canvas.setBackgroundPicture(zth::sys::utf8ToWide(c.picture));
        const auto picture = rendered(canvas);
        for (const Probe& p : c.probes)
            EXPECT_EQ(pixelOf(*picture, p.x, p.y), p.colour) << c.what << " at " << p.x << "," << p.y;
    }
}

// A control smaller than the screen is rendered at its own size from copies of the pictures at
// that size: the same places show the same colours, and no picture is decoded at its full size.
TEST(DrawPreview, ASmallControlIsRenderedAtItsSizeFromShownSizeCopies) {
    zth::test::TempDir dir;
    const std::string phone = dir / "phone.png";
    writePicture(phone, 1080, 1920, kBlue, {Band{0, 0, 300, 1920, kRed}, Band{300, 0, 780, 600, kGreen}});
    const std::string tile = dir / "tile.png";
    writePicture(tile, 400, 400, kGreen);
    zth::gdiplus::PictureCache::instance().clear();
    CDrawPreview canvas(1080, 1920, false);
    canvas.setExactBackground(true);
    canvas.setBackgroundPicture(zth::sys::utf8ToWide(phone));
    auto* item = new CDrawItem(500, 1200, 900, 1600);
    item->setImagePath(zth::sys::utf8ToWide(tile));
    canvas.addChildItem(item);
    const auto shown = rendered(canvas, 108, 192);
    EXPECT_LT(zth::gdiplus::PictureCache::instance().usedBytes(), std::size_t{1080} * 1920 * 4 / 16)
        << "no picture kept at its full size";
    struct Probe {
        int x;
        int y;
        zth::gdiplus::ARGB colour;
    };
    for (const Probe& p : {Probe{10, 100, kRed}, Probe{50, 30, kGreen}, Probe{50, 90, kBlue}, Probe{70, 140, kGreen},
                           Probe{100, 180, kBlue}})
        EXPECT_EQ(pixelOf(*shown, p.x, p.y), p.colour) << p.x << "," << p.y;
}

// What a capture saves does not depend on the size the canvas shows: it is the render at the
// design size, as a canvas of that size shows it.
TEST(DrawPreview, ACaptureIsTheDesignSizeRenderWhateverSizeTheCanvasShows) {
    zth::test::TempDir dir;
    const std::string phone = dir / "phone.png";
    writePicture(phone, 1080, 1920, kBlue, {Band{0, 0, 100, 1920, kRed}, Band{100, 0, 980, 200, kGreen}});
    const std::string tile = dir / "tile.png";
    writePicture(tile, 300, 200, kGreen, {Band{0, 0, 150, 100, kRed}});
    const auto build = [&](CDrawPreview& canvas) {
        canvas.setBackgroundPicture(zth::sys::utf8ToWide(phone));
        auto* fitted = new CDrawItem(100, 300, 700, 700);
        fitted->setImagePath(zth::sys::utf8ToWide(tile));
        fitted->setFixed(true);
        canvas.addChildItem(fitted);
        auto* scaled = new CDrawItem(200, 900, 350, 1000);
        scaled->setImagePath(zth::sys::utf8ToWide(tile));
        canvas.addChildItem(scaled);
        auto* text = new CDrawItem(100, 1300, 900, 1500);
        text->setFontSize(60);
        text->setText(L"12:45 Mon");
        canvas.addChildItem(text);
    };
    CDrawPreview designSize(1080, 1920, false);
    build(designSize);
    const std::string expectedPath = dir / "expected.jpg";
    ASSERT_EQ(rendered(designSize)->Save(expectedPath, zth::test::encoderFor(L"image/jpeg"), 90), zth::gdiplus::Ok);
    CDrawPreview small(1080, 1920, false);
    build(small);
    rendered(small, 108, 192);
    const std::string capturePath = dir / "capture.jpg";
    ASSERT_TRUE(small.captureToJpeg(zth::sys::utf8ToWide(capturePath), 90));
    const Bitmap expected(expectedPath);
    const Bitmap capture(capturePath);
    ASSERT_EQ(capture.GetWidth(), 1080u);
    ASSERT_EQ(capture.GetHeight(), 1920u);
    int worst = 0;
    for (int y = 0; y < 1920; y += 3)
        for (int x = 0; x < 1080; x += 3)
            for (int shift = 0; shift <= 24; shift += 8)
                worst = std::max(worst, std::abs(static_cast<int>(pixelOf(capture, x, y) >> shift & 0xFF) -
                                                 static_cast<int>(pixelOf(expected, x, y) >> shift & 0xFF)));
    EXPECT_LE(worst, 1);
}

TEST(DrawPreview, BackgroundOfAMissingFileLeavesNone) {
    zth::test::TempDir dir;
    const std::string path = dir / "red.png";
    writeSolidPng(path, 1080, 1920, kRed);
    CDrawPreview canvas(1080, 1920, false);
    canvas.setBackgroundPicture(zth::sys::utf8ToWide(path));
    EXPECT_EQ(pixelOf(*rendered(canvas), 540, 960), kRed);
    canvas.setBackgroundPicture(zth::sys::utf8ToWide(dir / "missing.png"));
    EXPECT_EQ(pixelOf(*rendered(canvas), 540, 960), kTransparent);
}

// Pictures come from the cache, yet a file written anew shows at the next paint.
TEST(DrawPreview, ReplacedPictureFileShowsAtTheNextPaint) {
    zth::test::TempDir dir;
    const std::string path = dir / "item.png";
    writeSolidPng(path, 40, 40, kRed);
    CDrawPreview canvas(1080, 1920, false);
    auto* item = new CDrawItem(0, 0, 80, 80);
    item->setImagePath(zth::sys::utf8ToWide(path));
    canvas.addChildItem(item);
    EXPECT_EQ(pixelOf(*rendered(canvas, 1080, 1920), 40, 40), kRed);
    writeSolidPng(path, 40, 40, kGreen);
    EXPECT_EQ(pixelOf(*rendered(canvas, 1080, 1920), 40, 40), kGreen);
}

// An item draws the copy of its picture that it holds (the cache keeps it while it does) without
// looking at the file; a file another program rewrites shows once the cache looks at it again.
TEST(DrawPreview, AFileRewrittenOnDiskShowsAfterTheCachesRecheck) {
    zth::test::TempDir dir;
    struct ScopedClock {
        zth::sys::ManualTimeSource clock;
        ScopedClock() { zth::sys::setTimeSource(&clock); }
        ~ScopedClock() { zth::sys::setTimeSource(nullptr); }
    } time;
    const std::string shown = dir / "shown.png";
    const std::string green = dir / "green.png";
    writeSolidPng(shown, 400, 400, kRed);
    writeSolidPng(green, 400, 400, kGreen);
    auto& cache = zth::gdiplus::PictureCache::instance();
    CDrawPreview canvas(1080, 1920, false);
    auto* item = new CDrawItem(0, 0, 400, 400);
    item->setImagePath(zth::sys::utf8ToWide(shown));
    canvas.addChildItem(item);
    EXPECT_EQ(pixelOf(*rendered(canvas, 108, 192), 20, 20), kRed);
    cache.releaseUnheld();
    const auto kept = cache.keptPictures();
    EXPECT_TRUE(std::any_of(kept.begin(), kept.end(), [&](const auto& k) {
        return k.path == shown && k.size.width == 40 && k.size.height == 40;
    })) << "the copy the item holds stays";
    // Rewritten by another program: no save of this one tells the cache.
    std::filesystem::copy_file(green, shown, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::last_write_time(shown, std::filesystem::last_write_time(shown) + std::chrono::seconds(5));
    const std::uint64_t decodes = cache.decodeCount();
    EXPECT_EQ(pixelOf(*rendered(canvas, 108, 192), 20, 20), kRed) << "trusted until the recheck";
    EXPECT_EQ(cache.decodeCount(), decodes);
    time.clock.advance(zth::gdiplus::PictureCache::kRecheckMs);
    EXPECT_EQ(pixelOf(*rendered(canvas, 108, 192), 20, 20), kGreen);
}

TEST(DrawPreview, RenderPaintsElementsByIdAndTopItemsLast) {
    struct Entry {
        std::string name;
        int elementId;
        bool topZOrder;
        bool alwaysOnTop;
    };
    struct Case {
        const char* what;
        std::vector<Entry> items;
        std::vector<std::string> painted;
    };
    const Case cases[] = {
        {"element ids", {{"A", 5, false, false}, {"B", -1, false, false}, {"C", 2, false, false}}, {"C", "B", "A"}},
        {"z-order 100", {{"A", -1, true, false}, {"B", -1, false, false}, {"C", -1, false, false}}, {"B", "C", "A"}},
        {"always on top", {{"A", -1, false, true}, {"B", -1, false, false}, {"C", -1, false, false}}, {"B", "C", "A"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> painted;
        CDrawPreview canvas(1080, 1920, false);
        for (const Entry& e : c.items) {
            auto* item = new RecordingItem(e.name, painted);
            item->elementId = e.elementId;
            item->alwaysOnTop = e.alwaysOnTop;
            canvas.addChildItem(item);
            if (e.topZOrder)
                item->setZOrder(CDrawItem::kTopZOrder);
        }
        rendered(canvas, 4, 4);
        EXPECT_EQ(painted, c.painted) << c.what;
        painted.clear();
        rendered(canvas, 4, 4);
        EXPECT_EQ(painted, c.painted) << c.what << ": the order stays";
    }
}

TEST(DrawPreview, AddsItemsOnlyUnderRegisteredNames) {
    std::vector<std::string> painted;
    CDrawPreview canvas(1080, 1920, false);
    canvas.addChildItem(new RecordingItem("first", painted));
    auto* item = new RecordingItem("named", painted);

    EXPECT_FALSE(canvas.addItem({{0, 0, 10, 10}, "name", item}));
    EXPECT_EQ(canvas.findItem("name"), nullptr);
    EXPECT_FALSE(canvas.registerItemName("name"));
    EXPECT_TRUE(canvas.registerItemName("name"));
    EXPECT_FALSE(canvas.addItem({{-1, 0, 10, 10}, "name", item})) << "a negative rectangle";
    EXPECT_FALSE(canvas.addItem({{0, 0, 10, 10}, "name", nullptr})) << "no item";

    EXPECT_TRUE(canvas.addItem({{0, 0, 10, 10}, "name", item}));
    EXPECT_EQ(canvas.findItem("name"), item);
    EXPECT_EQ(item->getZOrder(), 1) << "the items before it";
    EXPECT_EQ(item->getOwner(), &canvas);
    EXPECT_EQ(canvas.getItemName(item), "name");

    canvas.removeItem("name");
    EXPECT_EQ(canvas.findItem("name"), nullptr);
    EXPECT_FALSE(canvas.isNameRegistered("name"));
    rendered(canvas, 4, 4);
    EXPECT_EQ(painted, std::vector<std::string>{"first"});
}

// Deliberate change: a second item under a name takes the first one's place and the first is
// deleted, so that the name, the painted items and the owned items agree.
TEST(DrawPreview, SecondItemUnderANameReplacesTheFirst) {
    std::vector<std::string> painted;
    bool firstDeleted = false;
    bool secondDeleted = false;
    CDrawPreview canvas(1080, 1920, false);
    canvas.registerItemName("n");
    auto* first = new RecordingItem("first", painted, &firstDeleted);
    auto* second = new RecordingItem("second", painted, &secondDeleted);
    ASSERT_TRUE(canvas.addItem({{0, 0, 10, 10}, "n", first}));
    ASSERT_TRUE(canvas.addItem({{0, 0, 20, 20}, "n", first})) << "the same item again";
    EXPECT_FALSE(firstDeleted);
    ASSERT_TRUE(canvas.addItem({{0, 0, 10, 10}, "n", second}));
    EXPECT_TRUE(firstDeleted);
    EXPECT_EQ(canvas.findItem("n"), second);
    rendered(canvas, 4, 4);
    EXPECT_EQ(painted, std::vector<std::string>{"second"});
    canvas.removeItem("n");
    EXPECT_TRUE(secondDeleted);
}

// Deliberate change: an item taken off the canvas stops being its selection.
TEST(DrawPreview, ItemTakenOffTheCanvasIsNoLongerSelected) {
    CDrawPreview canvas(1080, 1920, false);
    auto item = std::make_unique<CDrawItem>(0, 0, 10, 10);
    canvas.addChildItem(item.get());
    item->setSelected(true);
    ASSERT_EQ(canvas.getSelection(), item.get());
    canvas.removeEntryOfItem(item.get());
    EXPECT_EQ(canvas.getSelection(), nullptr);
}

TEST(DrawPreview, CapturesTheLastRenderAtItsOwnSize) {
    zth::test::TempDir dir;
    struct Case {
        const char* what;
        std::vector<RECT> renders;
        bool written;
    };
    const Case cases[] = {
        {"nothing rendered", {}, false},
        {"a render into 252 x 506", {{0, 0, 252, 506}}, true},
        {"a later render without width keeps the bitmap", {{0, 0, 252, 506}, {0, 0, 0, 506}}, true},
    };
    for (const Case& c : cases) {
        CDrawPreview canvas(1080, 1920, false);
        for (const RECT& r : c.renders) {
            RenderTarget target(252, 506);
            canvas.paintBuffer(target.dc(), r);
        }
        const std::string path = dir / "capture.jpg";
        std::filesystem::remove(path);
        EXPECT_EQ(canvas.captureToJpeg(zth::sys::utf8ToWide(path), 80), c.written) << c.what;
        if (!c.written)
            continue;
        const zth::gdiplus::Image jpeg(path);
        EXPECT_EQ(jpeg.GetWidth(), 1080u) << c.what;
        EXPECT_EQ(jpeg.GetHeight(), 1920u) << c.what;
    }
}

TEST(DrawPreview, WallpaperModeOnTheTallScreenRendersItsFullHeight) {
    WallpaperTheme theme(kVersionVexo91);
    ASSERT_TRUE(theme);
    zth::test::TempDir dir;
    const std::string path = dir / "capture.jpg";
    struct Case {
        bool wallpaperMode;
        unsigned height;
    };
    for (const Case& c : {Case{true, 2160}, Case{false, 1920}}) {
        CDrawPreview canvas(1080, 1920, false);
        canvas.wallpaperMode = c.wallpaperMode;
        RenderTarget target(54, 96);
        canvas.paintBuffer(target.dc(), {0, 0, 54, 96});
        ASSERT_TRUE(canvas.captureToJpeg(zth::sys::utf8ToWide(path), 80));
        const zth::gdiplus::Image jpeg(path);
        EXPECT_EQ(jpeg.GetWidth(), 1080u);
        EXPECT_EQ(jpeg.GetHeight(), c.height) << c.wallpaperMode;
    }
}

class DrawPreviewInWindow : public zth::duilib::test::ControlTest {};

// On a display at 2x the canvas draws its pictures from copies at the display's pixels, so that
// they stay sharp: the window shows, pixel for pixel, the picture scaled once to that size.
TEST_F(DrawPreviewInWindow, AtTwiceTheScalePicturesAreDrawnFromCopiesAtTheDevicePixels) {
    zth::test::TempDir dir;
    const std::string path = dir / "detail.png";
    const auto detail = zth::test::makeBitmap(400, 400, [](int x, int y) {
        return 0xFF000000u | static_cast<std::uint32_t>((x * 97 + y * 31) % 256) << 16 |
               static_cast<std::uint32_t>((x * y) % 256) << 8 | static_cast<std::uint32_t>((x ^ y) & 0xFF);
    });
    ASSERT_EQ(detail->Save(path, zth::test::encoderFor(L"image/png")), zth::gdiplus::Ok);
    zth::gdiplus::PictureCache::instance().clear();
    backend->setScale(2);
    auto* canvas = new CDrawPreview(1080, 1920, false);
    auto* item = new CDrawItem(100, 100, 500, 500);
    item->setImagePath(zth::sys::utf8ToWide(path));
    canvas->addChildItem(item);
    // A quarter of the design in logical pixels: the item's 400 design pixels are 200 device ones.
    openWith(canvas, 270, 480);
    pixel(0, 0);
    bool copyAtDevicePixels = false;
    for (const auto& kept : zth::gdiplus::PictureCache::instance().keptPictures())
        copyAtDevicePixels = copyAtDevicePixels || (kept.path == path && kept.size.width == 200 && kept.size.height == 200);
    EXPECT_TRUE(copyAtDevicePixels);
    const Bitmap expected(path, 200, 200);
    int differing = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            differing += pixel(50 + x, 50 + y) != pixelOf(expected, x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0);
}

// A JPEG phone screen shown small is decoded shrunk by the largest of a half, a quarter or an
// eighth that still gives the device pixels shown (the display's scale included), and no whole
// picture is kept; shown at its own size it is decoded whole.
TEST(DrawPreview, AJpegShownSmallIsDecodedAtTheReducedSizeThatCoversTheDevicePixels) {
    zth::test::TempDir dir;
    const std::string screen = dir / "screen.jpg";
    writePicture(screen, 1080, 1920, kBlue, {Band{0, 0, 540, 1920, kRed}}, zth::test::wallpaper::Encoding::Jpeg);
    struct Case {
        int scale;
        int width, height;
        std::uint64_t decodedPixels;
        bool wholeKept;
    };
    const Case cases[] = {
        {1, 270, 480, 270 * 480, false},  // a quarter
        {2, 270, 480, 540 * 960, false},  // a half, at twice the scale
        {1, 200, 356, 270 * 480, false},  // an eighth would be smaller than shown
        {1, 100, 178, 135 * 240, false},  // an eighth
        {1, 1080, 1920, 1080 * 1920, true},
    };
    for (const Case& c : cases) {
        const std::string what =
            std::to_string(c.width) + "x" + std::to_string(c.height) + " at " + std::to_string(c.scale) + "x";
        auto& cache = zth::gdiplus::PictureCache::instance();
        cache.clear();
        CDrawPreview canvas(1080, 1920, false);
        canvas.setExactBackground(true);
        canvas.setBackgroundPicture(zth::sys::utf8ToWide(screen));
        const HDC dc = zth::win::CreateCompatibleDC(nullptr);
        const HBITMAP bitmap = zth::win::CreateCompatibleBitmap(dc, c.width * c.scale, c.height * c.scale);
        zth::win::SelectObject(dc, bitmap);
        cairo_surface_set_device_scale(zth::win::GetBitmapSurface(bitmap), c.scale, c.scale);
        const std::uint64_t before = cache.decodedPixels();
        canvas.paintBuffer(dc, {0, 0, c.width, c.height});
        EXPECT_EQ(cache.decodedPixels() - before, c.decodedPixels) << what;
        bool wholeKept = false;
        for (const auto& kept : cache.keptPictures())
            wholeKept = wholeKept || (kept.path == screen && kept.size.width == 0);
        EXPECT_EQ(wholeKept, c.wholeKept) << what;
        // The left half red, the right half blue, read pixel for pixel.
        cairo_surface_set_device_scale(zth::win::GetBitmapSurface(bitmap), 1, 1);
        const Bitmap shown(zth::win::GetBitmapSurface(bitmap));
        const int middle = c.height * c.scale / 2;
        EXPECT_GT(pixelOf(shown, c.width * c.scale / 4, middle) >> 16 & 0xFF, 200u) << what;
        EXPECT_GT(pixelOf(shown, c.width * c.scale * 3 / 4, middle) & 0xFF, 200u) << what;
        zth::win::DeleteDC(dc);
        zth::win::DeleteObject(bitmap);
    }
}

// In a window's paint a picture not decoded yet is made on a worker: the canvas shows without it
// and is rendered again once it arrived, which the headless backend waits for. A picture already
// known is drawn in the first paint.
TEST_F(DrawPreviewInWindow, APictureOnItsWayIsDrawnOnceItArrivedAndAKnownOneAtOnce) {
    zth::test::TempDir dir;
    const std::string path = dir / "tile.png";
    writePicture(path, 400, 400, kGreen);
    zth::gdiplus::PictureCache::instance().clear();
    auto* canvas = new CDrawPreview(1080, 1920, false);
    auto* item = new CDrawItem(100, 100, 500, 500);
    item->setImagePath(zth::sys::utf8ToWide(path));
    canvas->addChildItem(item);
    const std::uint64_t misses = zth::duilib::PaintPictures::misses();
    const std::uint64_t arrivals = zth::duilib::PaintPictures::arrivals();
    // A quarter of the design: the item covers 25 to 125.
    openWith(canvas, 270, 480);
    EXPECT_EQ(zth::duilib::PaintPictures::misses(), misses + 1) << "the first paint went without the picture";
    EXPECT_EQ(zth::duilib::PaintPictures::arrivals(), arrivals + 1);
    EXPECT_EQ(pixel(75, 75), kGreen);

    canvas->Invalidate();
    backend->pumpUntilIdle();
    EXPECT_EQ(zth::duilib::PaintPictures::misses(), misses + 1) << "a known picture is drawn at once";
    EXPECT_EQ(pixel(75, 75), kGreen);
}

TEST_F(DrawPreviewInWindow, PendingCaptureQueuesItsNotificationOnce) {
    struct Case {
        int kind;
        const char* type;
    };
    const Case cases[] = {{3, "Notify_ScreenCapture_VideoUnlockMsg"},
                          {4, "Notify_ScreenCapture_VideoUnlockMsg"},
                          {1, "Notify_ScreenCapture_ChangeUnlockMsg"}};
    auto* canvas = new CDrawPreview(1080, 1920, false);
    openWith(canvas, 54, 96);
    for (const Case& c : cases) {
        recorder.seen.clear();
        canvas->requestCapture(c.kind, true);
        canvas->Invalidate();
        backend->pumpUntilIdle();
        canvas->Invalidate();
        backend->pumpUntilIdle();
        const std::vector<zth::duilib::test::Seen> seen = recorder.of(c.type);
        ASSERT_EQ(seen.size(), 1u) << c.kind;
        EXPECT_EQ(seen[0].sender, canvas);
        EXPECT_EQ(seen[0].wParam, static_cast<WPARAM>(c.kind));
    }
}

// The lock screen's mask and charging hint laid twice over a wallpaper light at its top: one of
// each is drawn, and removing each name leaves the bare canvas.
TEST(DrawPreviewMasks, MaskItemsTwiceLeaveOneOfEach) {
    WallpaperTheme theme(kVersionVexo91);
    ASSERT_TRUE(theme);
    writePicture(theme.wallpaperValue(false), 1080, 120, 0xFF000000, {Band{0, 0, 1080, 60, 0xFFFFFFFF}});
    writeSolidPng(theme.program("skin/ZRThemeDesign/unlock.png"), 1080, 350, kRed);
    writeSolidPng(theme.program("skin/ZRThemeDesign/charnging.png"), 1080, 60, kGreen);
    CDrawPreview canvas(1080, 1920, false);
    AddMaskPreviewItems(&canvas, false, false, 1, false);
    AddMaskPreviewItems(&canvas, false, false, 1, false);
    const auto picture = rendered(canvas);
    EXPECT_EQ(pixelOf(*picture, 540, 30), kGreen);
    EXPECT_EQ(pixelOf(*picture, 540, 200), kRed);
    EXPECT_EQ(pixelOf(*picture, 540, 400), kTransparent);

    canvas.removeItem(GetShowTypeMaskName(false, 1));
    canvas.removeItem(GetShowTypeItemName(false, 1));
    const auto bare = rendered(canvas);
    EXPECT_EQ(pixelOf(*bare, 540, 30), kTransparent);
    EXPECT_EQ(pixelOf(*bare, 540, 200), kTransparent);
}

// An uploaded picture shown whatever its size becomes the background; an empty path shows the
// template wallpaper, which this program folder lacks, so the background goes.
TEST(DrawPreviewMasks, UploadedPictureBecomesTheBackground) {
    WallpaperTheme theme(kVersionVexo91);
    ASSERT_TRUE(theme);
    zth::test::TempDir dir;
    const std::string path = dir / "upload.png";
    writeSolidPng(path, 1080, 1920, kRed);
    CDrawPreview canvas(1080, 1920, false);
    CheckThemePictureUpload(zth::sys::pathToWide(path), &canvas, kThemePictureAnySize);
    EXPECT_EQ(pixelOf(*rendered(canvas), 540, 960), kRed);
    CheckThemePictureUpload(L"", &canvas, kThemePictureAnySize);
    EXPECT_EQ(pixelOf(*rendered(canvas), 540, 960), kTransparent);
}

TEST(DrawPreview, EntryNumberIsTheValuesLeadingDigits) {
    const StringMap attributes = {{"x", "12"}, {"y", "34px"}, {"w", "wide"}, {"h", ""}};
    struct Case {
        const char* key;
        int expected;
    };
    const Case cases[] = {{"x", 12}, {"y", 34}, {"w", 0}, {"h", 0}, {"missing", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CDrawPreview::getEntryNumber(attributes, c.key), c.expected) << c.key;
    EXPECT_EQ(CDrawPreview::getEntryNumber({}, "x"), 0);
}

// The canvas-wide tint leaves tint-exempt items alone (a tinted item draws no fill); the layer
// pictures leave the full-screen pictures and the status bar alone (a layered item with only an
// underlay shows the underlay in place of its picture).
TEST(DrawPreview, CanvasWideSettingsPassOverTheirExceptions) {
    zth::test::TempDir dir;
    const std::string red = dir / "red.png";
    writeSolidPng(red, 20, 20, kRed);
    const std::string green = dir / "green.png";
    writeSolidPng(green, 20, 20, kGreen);
    struct Case {
        const char* what;
        RECT bounds;
        bool tintExempt;
        zth::gdiplus::ARGB afterTint;
        zth::gdiplus::ARGB afterLayers;
    };
    const Case cases[] = {
        {"an item", {0, 0, 100, 100}, false, kTransparent, kGreen},
        {"a tint-exempt item", {0, 100, 100, 200}, true, kBlue, kGreen},
        {"a full-screen picture", {0, 2060, 100, 2160}, false, kTransparent, kRed},
        {"the status bar", {100, 0, 200, 75}, false, kTransparent, kRed},
    };
    CDrawPreview canvas(1080, 2160, false);
    for (const Case& c : cases) {
        auto* item = new CDrawItem(c.bounds.left, c.bounds.top, c.bounds.right, c.bounds.bottom);
        item->tintExempt = c.tintExempt;
        item->setFillColor(kBlue);
        canvas.addChildItem(item);
    }
    canvas.setItemsTintEnabled(true);
    const auto tinted = rendered(canvas, 1080, 2160);
    for (const Case& c : cases)
        EXPECT_EQ(pixelOf(*tinted, c.bounds.left + 50, c.bounds.top + 50), c.afterTint) << c.what;

    CDrawPreview layered(1080, 2160, false);
    for (const Case& c : cases) {
        auto* item = new CDrawItem(c.bounds.left, c.bounds.top, c.bounds.right, c.bounds.bottom);
        item->setImagePath(zth::sys::utf8ToWide(red));
        layered.addChildItem(item);
    }
    layered.setItemsLayerPicture1(zth::sys::utf8ToWide(green));
    const auto picture = rendered(layered, 1080, 2160);
    for (const Case& c : cases)
        EXPECT_EQ(pixelOf(*picture, c.bounds.left + 30, c.bounds.top + 30), c.afterLayers) << c.what;
}

// A page that drew the canvas tells by its content version whether anybody changed it since;
// a setting that changes nothing must neither count nor repaint.
TEST(DrawPreview, TheContentVersionGrowsOnlyWithChanges) {
    struct Case {
        const char* what;
        std::function<void(CDrawPreview&)> change;
        bool grows;
    };
    const Case cases[] = {
        {"the same text colour", [](CDrawPreview& c) { c.setTextColor(kRed); }, false},
        {"another text colour", [](CDrawPreview& c) { c.setTextColor(kGreen); }, true},
        {"the same shadow colour", [](CDrawPreview& c) { c.setShadowColor(kBlue); }, false},
        {"another shadow colour", [](CDrawPreview& c) { c.setShadowColor(kRed); }, true},
        {"the same tint colour", [](CDrawPreview& c) { c.setItemsTintColor(kGreen); }, false},
        {"another tint colour", [](CDrawPreview& c) { c.setItemsTintColor(kBlue); }, true},
        {"tint on again", [](CDrawPreview& c) { c.setItemsTintEnabled(true); }, false},
        {"tint off", [](CDrawPreview& c) { c.setItemsTintEnabled(false); }, true},
        {"shadow off again", [](CDrawPreview& c) { c.setShadowEnabled(false); }, false},
        {"shadow on", [](CDrawPreview& c) { c.setShadowEnabled(true); }, true},
        {"an item added", [](CDrawPreview& c) { c.addFixedPicture("more", RECT{0, 0, 10, 10}, L""); }, true},
        {"an item removed", [](CDrawPreview& c) { c.removeItem("first"); }, true},
        {"a missing name removed", [](CDrawPreview& c) { c.removeItem("none"); }, false},
        {"everything removed", [](CDrawPreview& c) { c.removeAllItems(); }, true},
    };
    CDrawPreview canvas(1080, 1920, false);
    canvas.addFixedPicture("first", RECT{0, 0, 10, 10}, L"");
    canvas.setTextColor(kRed);
    canvas.setShadowColor(kBlue);
    canvas.setItemsTintColor(kGreen);
    canvas.setItemsTintEnabled(true);
    for (const Case& c : cases) {
        const unsigned long long before = canvas.contentVersion();
        c.change(canvas);
        EXPECT_EQ(canvas.contentVersion() > before, c.grows) << c.what;
    }
}

// Region mode shows the region's part of the background at the bitmap's origin, taken from x 385
// on the icon previews. The background is blue with a red block at (100, 200) and a green one at
// (385, 200).
TEST(DrawPreview, RegionModeShowsThePartOfTheBackground) {
    zth::test::TempDir dir;
    const std::string path = dir / "marked.png";
    writePicture(path, 1080, 1920, kBlue, {Band{100, 200, 10, 10, kRed}, Band{385, 200, 10, 10, kGreen}});
    struct Case {
        bool iconWallpaperMode;
        zth::gdiplus::ARGB corner;
    };
    for (const Case& c : {Case{false, kRed}, Case{true, kGreen}}) {
        CDrawPreview canvas(1080, 1920, false);
        canvas.iconWallpaperMode = c.iconWallpaperMode;
        canvas.setBackgroundPicture(zth::sys::utf8ToWide(path));
        canvas.setPaintRegion(true, 100, 200, 300, 300);
        const auto picture = rendered(canvas);
        EXPECT_EQ(pixelOf(*picture, 5, 5), c.corner) << c.iconWallpaperMode;
        EXPECT_EQ(pixelOf(*picture, 195, 95), kBlue) << c.iconWallpaperMode;
        EXPECT_EQ(pixelOf(*picture, 205, 50), kTransparent) << c.iconWallpaperMode;
        EXPECT_EQ(pixelOf(*picture, 50, 105), kTransparent) << c.iconWallpaperMode;
    }
}

// The lock-screen video pages' wallpaper fills the screen: on the tall screen a 1080 x 2160
// picture is widened to 1215 and cut 67 in, on the others drawn 1:1. Red left of column 100.
TEST(DrawPreview, WallpaperModeFillsTheScreenHeight) {
    struct Case {
        int version;
        int height;
        int lastRed;
        int firstBlue;
    };
    const Case cases[] = {{kVersionVexo91, 2160, 43, 48}, {kVersionVexo80, 1920, 98, 101}};
    for (const Case& c : cases) {
        WallpaperTheme theme(c.version);
        ASSERT_TRUE(theme);
        zth::test::TempDir dir;
        const std::string path = dir / "wallpaper.png";
        writePicture(path, 1080, c.height, kBlue, {Band{0, 0, 100, c.height, kRed}});
        CDrawPreview canvas(1080, 1920, false);
        canvas.wallpaperMode = true;
        canvas.setBackgroundPicture(zth::sys::utf8ToWide(path));
        const auto picture = rendered(canvas, 1080, c.height);
        EXPECT_EQ(pixelOf(*picture, c.lastRed, c.height - 1), kRed) << c.version;
        EXPECT_EQ(pixelOf(*picture, c.firstBlue, c.height - 1), kBlue) << c.version;
    }
}

}  // namespace
