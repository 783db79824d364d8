// Painting a phone-screen preview as the preview canvas does on every paint: a 1080 x 2160 JPEG
// wallpaper and 20 pendant PNGs with alpha drawn onto a 360 x 720 preview, each at a third of its
// design size. Warm: from the files through the picture cache, against the same pictures already
// decoded and scaled to their drawn size (goal: at most 1.2x). Cold: the first paint with an empty
// cache, against a plain gdk-pixbuf decode of the same files (goal: at most 1.1x).
#include <benchmark/benchmark.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/support/ratioReporter.h"
#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/pictureCache.h"
#include "support/tempDir.h"

namespace {

using zth::gdiplus::Bitmap;
using zth::gdiplus::Graphics;
using zth::gdiplus::PictureCache;

constexpr int kPreviewWidth = 360;
constexpr int kPreviewHeight = 720;
constexpr int kScale = 3;
constexpr int kPendants = 20;
constexpr int kPendantSide = 210;

zth::gdiplus::ClassId encoder(const wchar_t* mime) {
    for (const zth::gdiplus::ImageEncoderInfo& info : zth::gdiplus::kImageEncoders)
        if (std::wstring(info.mimeType) == mime)
            return info.classId;
    return {};
}

struct Drawn {
    std::string path;
    int x, y, width, height;
};

struct Fixture {
    zth::test::TempDir dir;
    std::vector<Drawn> pictures;
    cairo_surface_t* preview = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kPreviewWidth, kPreviewHeight);

    Fixture() {
        std::mt19937 random(7);
        std::uniform_int_distribution<int> noise(-12, 12);
        const auto level = [](double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0)); };
        // A photo-like wallpaper: smooth colour fields with grain.
        Bitmap wallpaper(1080, 2160);
        for (int y = 0; y < 2160; ++y)
            for (int x = 0; x < 1080; ++x)
                wallpaper.SetPixel(x, y, zth::gdiplus::Color(255, level(120 + 90 * std::sin(x / 97.0) + noise(random)),
                                                            level(y * 255.0 / 2160 + noise(random)),
                                                            level(140 + 80 * std::cos((x + y) / 151.0) + noise(random))));
        pictures.push_back({dir / "wallpaper.jpg", 0, 0, kPreviewWidth, kPreviewHeight});
        wallpaper.Save(pictures.back().path, encoder(L"image/jpeg"), 90);
        // Round pendants with soft edges.
        for (int i = 0; i < kPendants; ++i) {
            Bitmap pendant(kPendantSide, kPendantSide);
            const double r = kPendantSide / 2.0;
            for (int y = 0; y < kPendantSide; ++y)
                for (int x = 0; x < kPendantSide; ++x) {
                    const double d = std::hypot(x - r, y - r);
                    pendant.SetPixel(x, y, zth::gdiplus::Color(level((r - d) * 8), level(i * 12), level(x), level(y)));
                }
            const int side = kPendantSide / kScale;
            pictures.push_back({dir / ("pendant" + std::to_string(i) + ".png"), (i % 4) * 85 + 10, (i / 4) * 130 + 40,
                                side, side});
            pendant.Save(pictures.back().path, encoder(L"image/png"));
        }
    }
    ~Fixture() { cairo_surface_destroy(preview); }
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

// The pictures as the reference draws them: decoded and scaled once, ahead of time.
std::vector<std::unique_ptr<Bitmap>> predecoded(const Fixture& f) {
    std::vector<std::unique_ptr<Bitmap>> bitmaps;
    for (const Drawn& d : f.pictures) {
        Bitmap whole(d.path);
        auto scaled = std::make_unique<Bitmap>(d.width, d.height);
        Graphics graphics(scaled.get());
        graphics.SetInterpolationMode(zth::gdiplus::InterpolationModeHighQualityBilinear);
        graphics.DrawImage(&whole, 0, 0, d.width, d.height);
        bitmaps.push_back(std::move(scaled));
    }
    return bitmaps;
}

void paintThroughCache(const Fixture& f) {
    Graphics graphics(f.preview);
    for (const Drawn& d : f.pictures) {
        Bitmap picture(d.path, d.width, d.height);
        graphics.DrawImage(&picture, d.x, d.y);
    }
}

void BM_warmPaintThroughCache(benchmark::State& state) {
    const Fixture& f = fixture();
    paintThroughCache(f);
    const std::uint64_t decodes = PictureCache::instance().decodeCount();
    for (auto _ : state)
        paintThroughCache(f);
    if (PictureCache::instance().decodeCount() != decodes)
        state.SkipWithError("a warm paint decoded");
}

void BM_warmPaintPredecoded(benchmark::State& state) {
    const Fixture& f = fixture();
    const std::vector<std::unique_ptr<Bitmap>> bitmaps = predecoded(f);
    for (auto _ : state) {
        Graphics graphics(f.preview);
        for (std::size_t i = 0; i < bitmaps.size(); ++i)
            graphics.DrawImage(bitmaps[i].get(), f.pictures[i].x, f.pictures[i].y);
    }
}

void BM_coldPaintThroughCache(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        PictureCache::instance().clear();
        state.ResumeTiming();
        paintThroughCache(f);
    }
}

void BM_plainGdkPixbufDecode(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) {
        for (const Drawn& d : f.pictures) {
            GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file(d.path.c_str(), nullptr);
            if (pixbuf == nullptr)
                state.SkipWithError("gdk-pixbuf could not decode a picture");
            else
                g_object_unref(pixbuf);
        }
    }
}

BENCHMARK(BM_warmPaintThroughCache)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_warmPaintPredecoded)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_coldPaintThroughCache)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_plainGdkPixbufDecode)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    fixture();
    zth::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const auto warm = reporter.ratio("BM_warmPaintThroughCache", "BM_warmPaintPredecoded"))
        std::printf("warm paint through the cache / predecoded and scaled bitmaps: %.2fx (goal 1.2x)\n", *warm);
    if (const auto cold = reporter.ratio("BM_coldPaintThroughCache", "BM_plainGdkPixbufDecode"))
        std::printf("cold paint through the cache / plain gdk-pixbuf decode: %.2fx (goal 1.1x)\n", *cold);
    benchmark::Shutdown();
    return 0;
}
