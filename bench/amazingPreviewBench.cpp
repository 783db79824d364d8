// One paint of the lock-screen preview canvas as the amazing page fills it: still pendants
// (photo-like 160 x 160 PNGs with alpha, each at its own size, at places spread over the
// 1080 x 1920 design) over the lock wallpaper (a photo-like 1080 x 1920 JPEG at the canvas's 110 %
// zoom), shown in a 360 x 640 control, with 10, 40, 160 and 640 pendants. Each against raw cairo
// drawing the same pictures, decoded and scaled before the run to the size they show, at their
// places over the same background at its shown size (goal: at most 1.5x at each count).
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/benchPictures.h"
#include "bench/support/ratioReporter.h"
#include "editkit/canvas/drawPendant.h"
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
constexpr int kSide = 160;
constexpr int kCounts[] = {10, 40, 160, 640};
constexpr int kMostPendants = 640;
// The control shows the design at this scale.
constexpr double kShown = static_cast<double>(kControlWidth) / kDesignWidth;
// The background is shown zoomed by 10 % about its middle.
constexpr double kZoom = 1.1;

// A place for pendant i, spread over the screen by a fixed pseudo-random walk.
RECT placeOf(int i) {
    const std::uint32_t hash = static_cast<std::uint32_t>(i) * 2654435761u;
    const LONG left = static_cast<LONG>(hash % (kDesignWidth - kSide));
    const LONG top = static_cast<LONG>((hash >> 11) % (kDesignHeight - kSide));
    return {left, top, left + kSide, top + kSide};
}

// The pictures of the most pendants any run draws, written once.
struct Pictures {
    zth::test::TempDir dir;
    std::string background = dir / "lockWallpaper.jpg";
    std::vector<std::string> pendants;

    Pictures() {
        zth::bench::WritePhotoJpeg(background, kDesignWidth, kDesignHeight, 0);
        for (int i = 0; i < kMostPendants; ++i) {
            pendants.push_back(dir / ("pendant" + std::to_string(i) + ".png"));
            zth::bench::WritePhotoPng(pendants.back(), kSide, kSide, i + 1);
        }
    }
};

Pictures& pictures() {
    static Pictures instance;
    return instance;
}

// The canvas of `count` pendants, as the amazing page adds them: each a named element of its own.
struct Canvas {
    CDrawPreview canvas{kDesignWidth, kDesignHeight, false};
    HDC control = zth::win::CreateCompatibleDC(nullptr);
    HBITMAP controlBitmap = zth::win::CreateCompatibleBitmap(control, kControlWidth, kControlHeight);

    explicit Canvas(int count) {
        zth::win::SelectObject(control, controlBitmap);
        const Pictures& p = pictures();
        canvas.setBackgroundPicture(zth::sys::utf8ToWide(p.background));
        for (int i = 0; i < count; ++i) {
            const RECT place = placeOf(i);
            const std::string name = "pendant" + std::to_string(i);
            auto* item = new CDrawPendant(PendantEffect::Still, place.left, place.top, place.right, place.bottom);
            item->elementId = i;
            item->setImagePath(zth::sys::utf8ToWide(p.pendants[static_cast<std::size_t>(i)]));
            canvas.registerItemName(name);
            LockElementRecord record{place, name, item};
            record.elementId = i;
            canvas.addItem(record);
        }
    }
    ~Canvas() {
        zth::win::DeleteDC(control);
        zth::win::DeleteObject(controlBitmap);
    }

    void paint() { canvas.paintBuffer(control, {0, 0, kControlWidth, kControlHeight}); }
};

// The reference: the same pictures decoded before the timing starts at the sizes they show in the
// control, drawn at their places in design coordinates scaled to the control.
struct RawCairo {
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kControlWidth, kControlHeight);
    cairo_surface_t* background;
    std::vector<cairo_surface_t*> pendants;
    std::vector<RECT> places;
    int shownSide = static_cast<int>(kSide * kShown + 0.5);

    explicit RawCairo(int count)
        : background(zth::bench::DecodedSurface(pictures().background, static_cast<int>(kControlWidth * kZoom + 0.5),
                                                static_cast<int>(kControlHeight * kZoom + 0.5))) {
        for (int i = 0; i < count; ++i) {
            pendants.push_back(zth::bench::DecodedSurface(pictures().pendants[static_cast<std::size_t>(i)], shownSide,
                                                          shownSide));
            places.push_back(placeOf(i));
        }
    }
    ~RawCairo() {
        cairo_surface_destroy(target);
        cairo_surface_destroy(background);
        for (cairo_surface_t* pendant : pendants)
            cairo_surface_destroy(pendant);
    }

    void paint() const {
        cairo_t* cr = cairo_create(target);
        cairo_set_source_surface(cr, background, -kControlWidth * (kZoom - 1) / 2, -kControlHeight * (kZoom - 1) / 2);
        cairo_paint(cr);
        cairo_scale(cr, kShown, kShown);
        for (std::size_t i = 0; i < pendants.size(); ++i) {
            cairo_save(cr);
            cairo_translate(cr, places[i].left, places[i].top);
            cairo_scale(cr, static_cast<double>(kSide) / shownSide, static_cast<double>(kSide) / shownSide);
            cairo_set_source_surface(cr, pendants[i], 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        cairo_destroy(cr);
        cairo_surface_flush(target);
    }
};

// The canvases and references of every count, made before any benchmark runs.
struct Fixture {
    std::vector<std::unique_ptr<Canvas>> canvases;
    std::vector<std::unique_ptr<RawCairo>> raws;

    Fixture() {
        for (const int count : kCounts) {
            canvases.push_back(std::make_unique<Canvas>(count));
            raws.push_back(std::make_unique<RawCairo>(count));
            // The first paint reads the pictures; the timed ones draw what it kept.
            canvases.back()->paint();
        }
    }
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

void canvasPaint(benchmark::State& state, std::size_t index) {
    Canvas& canvas = *fixture().canvases[index];
    const std::uint64_t decodes = zth::gdiplus::PictureCache::instance().decodeCount();
    for (auto _ : state)
        canvas.paint();
    if (zth::gdiplus::PictureCache::instance().decodeCount() != decodes)
        state.SkipWithError("a paint decoded a picture again");
}

void rawCairoPaint(benchmark::State& state, std::size_t index) {
    const RawCairo& raw = *fixture().raws[index];
    for (auto _ : state)
        raw.paint();
}

std::string canvasName(int count) { return "BM_canvas" + std::to_string(count) + "Pendants"; }
std::string rawName(int count) { return "BM_rawCairo" + std::to_string(count) + "Pendants"; }

}  // namespace

int main(int argc, char** argv) {
    std::vector<zth::bench::RatioGoal> goals;
    for (std::size_t i = 0; i < std::size(kCounts); ++i) {
        const int count = kCounts[i];
        benchmark::RegisterBenchmark(rawName(count).c_str(), rawCairoPaint, i)
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime()
            ->MinTime(1.0);
        benchmark::RegisterBenchmark(canvasName(count).c_str(), canvasPaint, i)
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime()
            ->MinTime(1.0);
        goals.push_back({canvasName(count), rawName(count),
                         "amazing page canvas paint of a lock wallpaper and " + std::to_string(count) +
                             " still pendants on 360 x 640",
                         "raw cairo drawing the same pictures decoded at the size they show", 1.5});
    }
    return zth::bench::runWithRatios(argc, argv, [] { fixture(); }, goals);
}
