// One paint of the phone-screen preview canvas: a photo-like 1080 x 1920 JPEG background (shown at
// the canvas's 110 % zoom) and 50 picture items (photo-like PNGs with alpha of 200 x 200, each
// drawn at 150 x 150) shown in a 360 x 640 control, against raw cairo drawing the same 51 pictures,
// decoded and scaled before the run to the sizes they show in the control, at their places in a
// 360 x 640 surface (goal: at most 1.5x). The canvas reads its pictures through the picture cache,
// so a paint decodes nothing again.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <string>
#include <vector>

#include "bench/support/benchPictures.h"
#include "bench/support/ratioReporter.h"
#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/drawPreview.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/sys/utf.h"
#include "platform/win/gdi.h"
#include "support/tempDir.h"

namespace {

constexpr int kDesignWidth = 1080;
constexpr int kDesignHeight = 1920;
constexpr int kControlWidth = 360;
constexpr int kControlHeight = 640;
constexpr int kItems = 50;
constexpr int kItemFileSide = 200;
constexpr int kItemSide = 150;
constexpr int kColumns = 5;
// The control shows the design at this scale.
constexpr double kShown = static_cast<double>(kControlWidth) / kDesignWidth;
// The background is shown zoomed by 10 % about its middle.
constexpr double kZoom = 1.1;

struct Fixture {
    zth::test::TempDir dir;
    std::string background = dir / "wallpaper.jpg";
    std::vector<std::string> items;
    std::vector<RECT> bounds;
    CDrawPreview canvas{kDesignWidth, kDesignHeight, false};
    HDC control = zth::win::CreateCompatibleDC(nullptr);
    HBITMAP controlBitmap = zth::win::CreateCompatibleBitmap(control, kControlWidth, kControlHeight);

    Fixture() {
        zth::win::SelectObject(control, controlBitmap);
        zth::bench::WritePhotoJpeg(background, kDesignWidth, kDesignHeight, 0);
        canvas.setBackgroundPicture(zth::sys::utf8ToWide(background));
        for (int i = 0; i < kItems; ++i) {
            items.push_back(dir / ("icon" + std::to_string(i) + ".png"));
            zth::bench::WritePhotoPng(items.back(), kItemFileSide, kItemFileSide, i + 1);
            const int left = (i % kColumns) * 216 + 33;
            const int top = (i / kColumns) * 190 + 20;
            bounds.push_back({left, top, left + kItemSide, top + kItemSide});
            const std::string name = "icon" + std::to_string(i);
            auto* item = new CDrawItem(left, top, left + kItemSide, top + kItemSide);
            item->setImagePath(zth::sys::utf8ToWide(items.back()));
            canvas.registerItemName(name);
            canvas.addItem({bounds.back(), name, item});
        }
    }
    ~Fixture() {
        zth::win::DeleteDC(control);
        zth::win::DeleteObject(controlBitmap);
    }
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

void paintCanvas(Fixture& f) { f.canvas.paintBuffer(f.control, {0, 0, kControlWidth, kControlHeight}); }

// The reference: the pictures decoded before the timing starts at the sizes they show in the
// control, drawn at their places in design coordinates scaled to the control.
struct RawCairo {
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kControlWidth, kControlHeight);
    cairo_surface_t* background;
    std::vector<cairo_surface_t*> items;
    int itemShownSide = static_cast<int>(kItemSide * kShown + 0.5);

    explicit RawCairo(const Fixture& f)
        : background(zth::bench::DecodedSurface(f.background, static_cast<int>(kControlWidth * kZoom + 0.5),
                                                static_cast<int>(kControlHeight * kZoom + 0.5))) {
        for (const std::string& path : f.items)
            items.push_back(zth::bench::DecodedSurface(path, itemShownSide, itemShownSide));
    }
    ~RawCairo() {
        cairo_surface_destroy(target);
        cairo_surface_destroy(background);
        for (cairo_surface_t* item : items)
            cairo_surface_destroy(item);
    }

    void paint(const Fixture& f) const {
        cairo_t* cr = cairo_create(target);
        cairo_set_source_surface(cr, background, -kControlWidth * (kZoom - 1) / 2, -kControlHeight * (kZoom - 1) / 2);
        cairo_paint(cr);
        cairo_scale(cr, kShown, kShown);
        for (std::size_t i = 0; i < items.size(); ++i) {
            cairo_save(cr);
            cairo_translate(cr, f.bounds[i].left, f.bounds[i].top);
            cairo_scale(cr, static_cast<double>(kItemSide) / itemShownSide,
                        static_cast<double>(kItemSide) / itemShownSide);
            cairo_set_source_surface(cr, items[i], 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        cairo_destroy(cr);
        cairo_surface_flush(target);
    }
};

void BM_canvasPaint(benchmark::State& state) {
    Fixture& f = fixture();
    paintCanvas(f);
    const std::uint64_t decodes = zth::gdiplus::PictureCache::instance().decodeCount();
    for (auto _ : state)
        paintCanvas(f);
    if (zth::gdiplus::PictureCache::instance().decodeCount() != decodes)
        state.SkipWithError("a paint decoded a picture again");
}

void BM_rawCairoPaint(benchmark::State& state) {
    const Fixture& f = fixture();
    const RawCairo raw(f);
    for (auto _ : state)
        raw.paint(f);
}

BENCHMARK(BM_rawCairoPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_canvasPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    return zth::bench::runWithRatios(argc, argv, [] { fixture(); },
                                     {{"BM_canvasPaint", "BM_rawCairoPaint",
                                       "canvas paint of a background and 50 picture items on 360 x 640",
                                       "raw cairo drawing the same pictures decoded at the size they show", 1.5}});
}
