// Painting a phone-screen preview as the preview canvas does on every paint: a 1080 x 2160 JPEG
// wallpaper and 20 pendant PNGs with alpha drawn onto a 360 x 720 preview, each at a third of its
// design size. Warm: from the files through the picture cache, against the same pictures already
// decoded and scaled to their drawn size (goal: at most 1.2x). Cold: the first paint with an empty
// cache, against a plain gdk-pixbuf decode of the same files (goal: at most 1.1x). Both kinds are
// timed in turn within each iteration and compared by their medians, so that a busy machine
// slows both alike; the ratios are printed at the end.
#include <benchmark/benchmark.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/benchPictures.h"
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
        const auto level = [](double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0)); };
        pictures.push_back({dir / "wallpaper.jpg", 0, 0, kPreviewWidth, kPreviewHeight});
        zth::bench::WritePhotoLikePicture(pictures.back().path, 1080, 2160, 7, L"image/jpeg");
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

void paintPredecoded(const Fixture& f, const std::vector<std::unique_ptr<Bitmap>>& bitmaps) {
    Graphics graphics(f.preview);
    for (std::size_t i = 0; i < bitmaps.size(); ++i)
        graphics.DrawImage(bitmaps[i].get(), f.pictures[i].x, f.pictures[i].y);
}

void decodeWithGdkPixbuf(const Fixture& f) {
    for (const Drawn& d : f.pictures)
        if (GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file(d.path.c_str(), nullptr))
            g_object_unref(pixbuf);
}

// Each iteration times one paint of each kind, one right after the other, so that both see the
// same load of the machine; the medians of the two make the ratio.
struct Pair {
    std::vector<double> measured;
    std::vector<double> reference;

    // The two take turns to go first, so that neither gains from what the other left behind.
    template <class Measured, class Reference>
    void time(const Measured& measuredRun, const Reference& referenceRun) {
        using Clock = std::chrono::steady_clock;
        const auto timed = [](const auto& run) {
            const auto start = Clock::now();
            run();
            return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        };
        if (measured.size() % 2 == 0) {
            measured.push_back(timed(measuredRun));
            reference.push_back(timed(referenceRun));
        } else {
            reference.push_back(timed(referenceRun));
            measured.push_back(timed(measuredRun));
        }
    }

    static double median(std::vector<double> values) {
        if (values.empty())
            return 0;
        std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
        return values[values.size() / 2];
    }

    void report(benchmark::State& state, double& ratio) const {
        const double m = median(measured);
        const double r = median(reference);
        state.counters["measured_us"] = m;
        state.counters["reference_us"] = r;
        ratio = r > 0 ? m / r : 0;
        state.counters["ratio"] = ratio;
    }
};

double g_warmRatio = 0;
double g_coldRatio = 0;

// Warm: through the cache (the pictures are kept from the first paint) against the pictures
// decoded and scaled ahead of time.
void BM_warmPaint(benchmark::State& state) {
    const Fixture& f = fixture();
    const std::vector<std::unique_ptr<Bitmap>> bitmaps = predecoded(f);
    paintThroughCache(f);
    const std::uint64_t decodes = PictureCache::instance().decodeCount();
    Pair pair;
    for (auto _ : state)
        pair.time([&] { paintThroughCache(f); }, [&] { paintPredecoded(f, bitmaps); });
    if (PictureCache::instance().decodeCount() != decodes)
        state.SkipWithError("a warm paint decoded");
    pair.report(state, g_warmRatio);
}

// Cold: the first paint with an empty cache against decoding the same files with gdk-pixbuf.
void BM_coldPaint(benchmark::State& state) {
    const Fixture& f = fixture();
    Pair pair;
    for (auto _ : state) {
        PictureCache::instance().clear();
        pair.time([&] { paintThroughCache(f); }, [&] { decodeWithGdkPixbuf(f); });
    }
    pair.report(state, g_coldRatio);
}

BENCHMARK(BM_warmPaint)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_coldPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    fixture();
    benchmark::RunSpecifiedBenchmarks();
    std::printf("warm paint through the cache / predecoded and scaled bitmaps: %.2fx (goal 1.2x)\n", g_warmRatio);
    std::printf("cold paint through the cache / plain gdk-pixbuf decode: %.2fx (goal 1.1x)\n", g_coldRatio);
    benchmark::Shutdown();
    return 0;
}
