// Drawing a dialog's shadow for a 1280 x 800 owner with the dialogs' settings (size 5,
// sharpness 5): the kernel is stamped only along the edges and the inside is filled solid, so a
// whole repaint stays well below a frame. Also with a rounded outline read pixel by pixel.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "ui/shadowBitmap.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr int kRadius = 12;

OrbisLib::ShadowStyle dialogStyle() {
    OrbisLib::ShadowStyle style;
    style.size = 5;
    style.color = zth::win::RGB(100, 100, 100);
    return style;
}

void BM_RectangularOwner(benchmark::State& state) {
    const std::vector<OrbisLib::ShadowSpan> spans(kHeight, OrbisLib::ShadowSpan{0, kWidth});
    for (auto _ : state) {
        OrbisLib::ShadowPixels picture = OrbisLib::drawShadow(kWidth, kHeight, spans, dialogStyle());
        benchmark::DoNotOptimize(picture.pixels.data());
    }
}
BENCHMARK(BM_RectangularOwner)->Unit(benchmark::kMillisecond);

void BM_RoundedOwnerWithItsOutline(benchmark::State& state) {
    const auto inside = [](int x, int y) {
        const int cx = std::clamp(x, kRadius, kWidth - 1 - kRadius);
        const int cy = std::clamp(y, kRadius, kHeight - 1 - kRadius);
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= kRadius * kRadius;
    };
    for (auto _ : state) {
        const std::vector<OrbisLib::ShadowSpan> spans = OrbisLib::ownerSpans(kWidth, kHeight, inside);
        OrbisLib::ShadowPixels picture = OrbisLib::drawShadow(kWidth, kHeight, spans, dialogStyle());
        benchmark::DoNotOptimize(picture.pixels.data());
    }
}
BENCHMARK(BM_RoundedOwnerWithItsOutline)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
