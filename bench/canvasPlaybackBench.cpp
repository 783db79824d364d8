// The preview canvas playing its pendants at the size it shows, against raw cairo drawing the same
// photo-like pictures, decoded and scaled to the size they show before the run, with the same
// transforms into a surface of that size: 40 pendants scaled by 1.1, turned by 0.3 rad and moved
// on a 360 x 640 control (goal: at most 1.5x), the same faded to 0.8 as well (goal: at most 2x),
// and one phone-screen pendant playing in a 180 x 300 cell (goal: at most 2x). Each animation runs
// from a value to the same value, so every paint of the canvas draws the transforms the raw side
// draws, composed in the order the canvas composes them.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/benchPictures.h"
#include "bench/support/ratioReporter.h"
#include "editkit/canvas/drawPendant.h"
#include "editkit/canvas/drawPreview.h"
#include "platform/sys/utf.h"
#include "platform/win/gdi.h"
#include "support/tempDir.h"

namespace {

constexpr int kDesignWidth = 1080;
constexpr int kDesignHeight = 1920;
constexpr int kPendants = 40;
constexpr int kSide = 160;
constexpr int kColumns = 5;
constexpr int kCellWidth = 180;
constexpr int kCellHeight = 300;
constexpr int kCellDesignHeight = 1800;
// Long enough that no animation finishes while the benchmark runs.
constexpr int kDuration = 1000000000;
// The transforms both sides draw on every paint.
constexpr double kScale = 1.1;
constexpr double kAngle = 0.3;
constexpr double kShift = 4;
constexpr double kAlpha = 0.8;
constexpr double kPivot = kSide / 2.0;

// An animation that holds one value from its start to its end (and after it).
PendantAnimation animation(PendantEffect type, double value) {
    PendantAnimation a;
    a.type = type;
    a.fromX = a.fromY = a.fromValue = static_cast<float>(value);
    a.toX = a.toY = a.toValue = static_cast<float>(value);
    a.pivotX = a.pivotY = static_cast<float>(kPivot);
    a.duration = kDuration;
    return a;
}

// A canvas of pendants shown in a control of its own, and the same pictures for raw cairo.
struct Scene {
    CDrawPreview canvas;
    std::vector<CDrawPendant*> pendants;
    std::vector<cairo_surface_t*> sources;
    std::vector<RECT> places;
    HDC control;
    HBITMAP controlBitmap;
    cairo_surface_t* raw;
    int width;
    int height;

    Scene(int designHeight, int controlWidth, int controlHeight)
        : canvas(kDesignWidth, designHeight, false), control(zth::win::CreateCompatibleDC(nullptr)),
          controlBitmap(zth::win::CreateCompatibleBitmap(control, controlWidth, controlHeight)),
          raw(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, controlWidth, controlHeight)), width(controlWidth),
          height(controlHeight) {
        zth::win::SelectObject(control, controlBitmap);
    }
    ~Scene() {
        zth::win::DeleteDC(control);
        zth::win::DeleteObject(controlBitmap);
        cairo_surface_destroy(raw);
        for (cairo_surface_t* source : sources)
            cairo_surface_destroy(source);
    }

    void add(const std::string& path, RECT place, bool fade) {
        auto* pendant = new CDrawPendant(PendantEffect::Scale, place.left, place.top, place.right, place.bottom);
        pendant->setGeometry(place.left, place.top, place.right - place.left, place.bottom - place.top);
        pendant->setImagePath(zth::sys::utf8ToWide(path));
        pendant->addAnimation(animation(PendantEffect::Scale, kScale));
        pendant->addAnimation(animation(PendantEffect::Rotate, kAngle * 180 / M_PI));
        if (fade)
            pendant->addAnimation(animation(PendantEffect::Alpha, kAlpha));
        pendant->addAnimation(animation(PendantEffect::Translate, kShift));
        pendant->setPlaying(true);
        canvas.addChildItem(pendant);
        pendants.push_back(pendant);
        // The raw drawing starts from the pictures at the size they show.
        const double shown = static_cast<double>(width) / kDesignWidth;
        sources.push_back(
            zth::bench::DecodedSurface(path, std::max(1, static_cast<int>(std::lround((place.right - place.left) * shown))),
                                       std::max(1, static_cast<int>(std::lround((place.bottom - place.top) * shown)))));
        places.push_back(place);
    }

    void paintCanvas() { canvas.paintBuffer(control, {0, 0, width, height}); }

    void paintRaw(bool fade) {
        cairo_t* context = cairo_create(raw);
        cairo_set_operator(context, CAIRO_OPERATOR_CLEAR);
        cairo_paint(context);
        cairo_set_operator(context, CAIRO_OPERATOR_OVER);
        cairo_scale(context, static_cast<double>(width) / kDesignWidth, static_cast<double>(width) / kDesignWidth);
        for (std::size_t i = 0; i < sources.size(); ++i) {
            const RECT& p = places[i];
            const double w = p.right - p.left;
            const double h = p.bottom - p.top;
            cairo_save(context);
            // As the canvas composes them: turned about the moved pivot, scaled about the
            // picture's centre, drawn at its moved place.
            cairo_translate(context, p.left + kShift + kPivot, p.top + kShift + kPivot);
            cairo_rotate(context, kAngle);
            cairo_translate(context, -(p.left + kShift + kPivot), -(p.top + kShift + kPivot));
            cairo_translate(context, p.left + w / 2, p.top + h / 2);
            cairo_scale(context, kScale, kScale);
            cairo_translate(context, -(p.left + w / 2), -(p.top + h / 2));
            cairo_translate(context, p.left + kShift, p.top + kShift);
            cairo_scale(context, w / cairo_image_surface_get_width(sources[i]),
                        h / cairo_image_surface_get_height(sources[i]));
            cairo_set_source_surface(context, sources[i], 0, 0);
            cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_GOOD);
            if (fade)
                cairo_paint_with_alpha(context, kAlpha);
            else
                cairo_paint(context);
            cairo_restore(context);
        }
        cairo_destroy(context);
        cairo_surface_flush(raw);
    }
};

struct Fixture {
    zth::test::TempDir dir;
    Scene pendants{kDesignHeight, 360, 640};
    Scene faded{kDesignHeight, 360, 640};
    Scene cell{kCellDesignHeight, kCellWidth, kCellHeight};

    Fixture() {
        for (int i = 0; i < kPendants; ++i) {
            const std::string path = dir / ("pendant" + std::to_string(i) + ".png");
            zth::bench::WritePhotoPng(path, kSide, kSide, i);
            const LONG left = (i % kColumns) * 210 + 20;
            const LONG top = (i / kColumns) * 230 + 20;
            pendants.add(path, {left, top, left + kSide, top + kSide}, false);
            faded.add(path, {left, top, left + kSide, top + kSide}, true);
        }
        const std::string screen = dir / "screen.png";
        zth::bench::WritePhotoPng(screen, kDesignWidth, kCellDesignHeight, 1);
        cell.add(screen, {0, 0, kDesignWidth, kCellDesignHeight}, false);
    }
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

void BM_canvas40Pendants(benchmark::State& state) {
    for (auto _ : state)
        fixture().pendants.paintCanvas();
}

void BM_cairo40Pendants(benchmark::State& state) {
    for (auto _ : state)
        fixture().pendants.paintRaw(false);
}

void BM_canvas40FadingPendants(benchmark::State& state) {
    for (auto _ : state)
        fixture().faded.paintCanvas();
}

void BM_cairo40FadingPendants(benchmark::State& state) {
    for (auto _ : state)
        fixture().faded.paintRaw(true);
}

void BM_canvasCell(benchmark::State& state) {
    for (auto _ : state)
        fixture().cell.paintCanvas();
}

void BM_cairoCell(benchmark::State& state) {
    for (auto _ : state)
        fixture().cell.paintRaw(false);
}

BENCHMARK(BM_canvas40Pendants)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_cairo40Pendants)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_canvas40FadingPendants)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_cairo40FadingPendants)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_canvasCell)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_cairoCell)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
    return zth::bench::runWithRatios(
        argc, argv,
        [] {
            Fixture& f = fixture();
            f.pendants.paintCanvas();
            f.faded.paintCanvas();
            f.cell.paintCanvas();
        },
        {{"BM_canvas40Pendants", "BM_cairo40Pendants", "40 playing pendants scaled, turned and moved on 360 x 640",
          "raw cairo drawing them with the same transforms", 1.5},
         {"BM_canvas40FadingPendants", "BM_cairo40FadingPendants", "the same 40 pendants faded as well",
          "raw cairo drawing them with the same transforms and fade", 2.0},
         {"BM_canvasCell", "BM_cairoCell", "a playing phone-screen pendant in a 180 x 300 cell",
          "raw cairo drawing it with the same transforms", 2.0}});
}
