// One paint of the phone-screen preview canvas: a 1080 x 1920 JPEG background and 50 picture
// items (PNGs with alpha, each drawn smaller than its file) shown in a 360 x 640 control, against
// drawing the same 51 pictures from bitmaps decoded earlier in the run at the sizes they are drawn
// at design size, stretched into the control. The canvas reads its pictures
// through the picture cache, so a paint decodes nothing again (goal: at most 1.5x).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/benchPictures.h"
#include "bench/support/ratioReporter.h"
#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/drawPreview.h"
#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/sys/utf.h"
#include "platform/win/gdi.h"
#include "support/tempDir.h"

namespace {

using zth::gdiplus::Bitmap;
using zth::gdiplus::Graphics;

// Both axes shrink by the same factor of three on the way to the control (1080 / 360 and 1920 /
// 640), so the picture keeps its proportions.
constexpr int kDesignWidth = 1080;
constexpr int kDesignHeight = 1920;
constexpr int kControlWidth = 360;
constexpr int kControlHeight = 640;
constexpr int kItems = 50;
// An icon file is 200 pixels wide but drawn at 150 in design units, which is 50 pixels in the
// control.
constexpr int kItemFileSide = 200;
constexpr int kItemSide = 150;
constexpr int kColumns = 5;

// Searches the encoder table by MIME type; an empty class id comes back when no entry matches.
zth::gdiplus::ClassId encoder(const wchar_t* mime) {
    for (const zth::gdiplus::ImageEncoderInfo& info : zth::gdiplus::kImageEncoders)
        if (std::wstring(info.mimeType) == mime)
            return info.classId;
    return {};
}

// Member order matters here: the initialisers of background and controlBitmap use dir and control,
// and dir is destroyed last, after the canvas that was given paths inside it.
struct Fixture {
    zth::test::TempDir dir;
    std::string background = dir / "wallpaper.jpg";
    std::vector<std::string> items;
    std::vector<RECT> bounds;
    CDrawPreview canvas{kDesignWidth, kDesignHeight, false};
    HDC control = zth::win::CreateCompatibleDC(nullptr);
    HBITMAP controlBitmap = zth::win::CreateCompatibleBitmap(control, kControlWidth, kControlHeight);

    Fixture() {
        // From here on, what is drawn into the DC lands in controlBitmap, the bitmap that
        // Predecoded::paint also targets.
        zth::win::SelectObject(control, controlBitmap);
        // Clamping before the cast keeps out-of-range values from wrapping: the icon's centre
        // gives 100 * 8 = 800, which becomes 255, and a corner gives about -331, which becomes 0.
        const auto level = [](double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0)); };
        zth::bench::WritePhotoLikePicture(background, kDesignWidth, kDesignHeight, 11, L"image/jpeg");
        canvas.setBackgroundPicture(zth::sys::utf8ToWide(background));
        // Round icons with soft edges, laid in a grid.
        for (int i = 0; i < kItems; ++i) {
            Bitmap icon(kItemFileSide, kItemFileSide);
            const double r = kItemFileSide / 2.0;
            // Alpha falls by 8 per pixel of distance from the centre, so the soft edge is about 32
            // pixels wide inside a radius of 100. One colour channel follows i, which makes the
            // icon files differ.
            for (int y = 0; y < kItemFileSide; ++y)
                for (int x = 0; x < kItemFileSide; ++x)
                    icon.SetPixel(x, y, zth::gdiplus::Color(level((r - std::hypot(x - r, y - r)) * 8), level(i * 5),
                                                            level(x), level(y)));
            items.push_back(dir / ("icon" + std::to_string(i) + ".png"));
            icon.Save(items.back(), encoder(L"image/png"));
            // Five columns of 216 fill the 1080 width, and 33 centres a 150-wide icon in its
            // column. Item 7 is in column 2, row 1, so left is 465 and top is 210; the last row
            // ends at 1880, inside the 1920 height.
            const int left = (i % kColumns) * 216 + 33;
            const int top = (i / kColumns) * 190 + 20;
            bounds.push_back({left, top, left + kItemSide, top + kItemSide});
            const std::string name = "icon" + std::to_string(i);
            // The raw pointer is handed to the canvas by addItem; the fixture neither keeps nor
            // deletes it.
            auto* item = new CDrawItem(left, top, left + kItemSide, top + kItemSide);
            item->setImagePath(zth::sys::utf8ToWide(items.back()));
            canvas.registerItemName(name);
            canvas.addItem({bounds.back(), name, item});
        }
    }
    // The DC goes first, because GDI does not delete a bitmap that is still selected into a DC.
    ~Fixture() {
        zth::win::DeleteDC(control);
        zth::win::DeleteObject(controlBitmap);
    }
};

// Built on the first call and shared by both benchmarks. They fetch it ahead of their loops, so
// writing the files is not timed.
Fixture& fixture() {
    static Fixture instance;
    return instance;
}

void paintCanvas(Fixture& f) { f.canvas.paintBuffer(f.control, {0, 0, kControlWidth, kControlHeight}); }

// The reference: the background as the canvas shows it (zoomed by 10 % about its middle) and the
// icons at their drawn size, decoded and scaled before the timing starts.
struct Predecoded {
    std::unique_ptr<Bitmap> background;
    std::vector<std::unique_ptr<Bitmap>> items;

    explicit Predecoded(const Fixture& f) {
        // Multiplying before dividing keeps the integer result exact: 1188 x 2112.
        background = std::make_unique<Bitmap>(kDesignWidth * 11 / 10, kDesignHeight * 11 / 10);
        {
            Bitmap whole(f.background);
            Graphics graphics(background.get());
            graphics.DrawImage(&whole, 0, 0, kDesignWidth * 11 / 10, kDesignHeight * 11 / 10);
        }
        // Scaling from 200 to 150 happens here, so paint() draws the icons at their own size. The
        // order follows f.items, which paint() relies on to pair items with bounds by index.
        for (const std::string& path : f.items) {
            Bitmap whole(path);
            auto scaled = std::make_unique<Bitmap>(kItemSide, kItemSide);
            Graphics graphics(scaled.get());
            graphics.DrawImage(&whole, 0, 0, kItemSide, kItemSide);
            items.push_back(std::move(scaled));
        }
    }

    // The design-size surface is created and freed within each call, so its cost is part of the
    // reference time.
    void paint(const Fixture& f) const {
        cairo_surface_t* design = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kDesignWidth, kDesignHeight);
        {
            // The block ends this Graphics before the surface is read as the source of the stretch
            // below.
            Graphics graphics(design);
            // The source starts at 54, 96: half of the surplus 108 x 192, which shows the middle
            // of the enlarged background.
            graphics.DrawImage(background.get(), zth::gdiplus::Rect{0, 0, kDesignWidth, kDesignHeight},
                               kDesignWidth / 20, kDesignHeight / 20, kDesignWidth, kDesignHeight);
            for (std::size_t i = 0; i < items.size(); ++i)
                graphics.DrawImage(items[i].get(), static_cast<int>(f.bounds[i].left),
                                   static_cast<int>(f.bounds[i].top));
        }
        Graphics control(zth::win::GetBitmapSurface(f.controlBitmap));
        control.StretchHalftone(design, {0, 0, kControlWidth, kControlHeight}, {0, 0, kDesignWidth, kDesignHeight});
        // Without this, an iteration would leave about 8 MB of pixels behind (1080 * 1920 * 4
        // bytes).
        cairo_surface_destroy(design);
    }
};

void BM_canvasPaint(benchmark::State& state) {
    Fixture& f = fixture();
    // This untimed paint lets the cache decode the pictures before the count is taken, so a later
    // change in the count means that a timed paint decoded something.
    paintCanvas(f);
    const std::uint64_t decodes = zth::gdiplus::PictureCache::instance().decodeCount();
    for (auto _ : state)
        paintCanvas(f);
    if (zth::gdiplus::PictureCache::instance().decodeCount() != decodes)
        state.SkipWithError("a paint decoded a picture again");
}

void BM_predecodedPaint(benchmark::State& state) {
    const Fixture& f = fixture();
    // Decoding and scaling happen before the loop; the library may call this function several
    // times, and the bitmaps are then rebuilt, still untimed.
    const Predecoded pictures(f);
    for (auto _ : state)
        pictures.paint(f);
}

BENCHMARK(BM_predecodedPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_canvasPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

// The ratio is canvas time over predecoded time, so lower is better. The callback prints the goal
// beside it without comparing the two.
int main(int argc, char** argv) {
    return zth::bench::runWithRatio(
        argc, argv, [] { fixture(); }, "BM_canvasPaint", "BM_predecodedPaint", [](double ratio) {
            std::printf("canvas paint of a background and %d picture items / the same pictures predecoded: %.2fx "
                        "(goal 1.5x)\n",
                        kItems, ratio);
        });
}
