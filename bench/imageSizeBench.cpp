// Reading the pixel size of 1,000 icon-sized PNG files: from their headers (the theme checks' IHDR
// reader) against a full decode through the imaging layer. Prints how many times longer the
// decode takes, the reason validity checks read headers.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bench/support/ratioReporter.h"
#include "platform/gdiplus/bitmap.h"
#include "platform/sys/pictureHeader.h"
#include "support/tempDir.h"

namespace {

constexpr int kPictureCount = 1000;

struct Fixture {
    zth::test::TempDir dir;
    std::vector<std::string> paths;
    // The sum of every picture's width and height, which both readings must reach.
    std::uint64_t sizeSum = 0;

    Fixture() {
        zth::gdiplus::ClassId png{};
        for (const zth::gdiplus::ImageEncoderInfo& info : zth::gdiplus::kImageEncoders)
            if (std::wstring(info.mimeType) == L"image/png")
                png = info.classId;
        std::mt19937 random(20240613);
        std::uniform_int_distribution<int> side(144, 256);
        for (int i = 0; i < kPictureCount; ++i) {
            const int width = side(random);
            const int height = side(random);
            zth::gdiplus::Bitmap bitmap(width, height);
            const auto level = [](int value) { return static_cast<std::uint8_t>(value & 0xFF); };
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    bitmap.SetPixel(x, y, zth::gdiplus::Color(255, level(x), level(y), level(i)));
            paths.push_back(dir / ("icon_" + std::to_string(i) + ".png"));
            bitmap.Save(paths.back(), png);
            sizeSum += static_cast<std::uint64_t>(width) + height;
        }
    }
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

void BM_sizeFromHeader(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) {
        std::uint64_t sum = 0;
        for (const std::string& path : f.paths) {
            const zth::sys::PixelSize size = zth::sys::readPngSize(path);
            sum += size.width + size.height;
        }
        if (sum != f.sizeSum)
            state.SkipWithError("header sizes differ from the pictures'");
        benchmark::DoNotOptimize(sum);
    }
}

void BM_sizeFromDecode(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) {
        std::uint64_t sum = 0;
        for (const std::string& path : f.paths) {
            const zth::gdiplus::Image image(path);
            sum += image.GetWidth() + image.GetHeight();
        }
        if (sum != f.sizeSum)
            state.SkipWithError("decoded sizes differ from the pictures'");
        benchmark::DoNotOptimize(sum);
    }
}

BENCHMARK(BM_sizeFromHeader)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_sizeFromDecode)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return zth::bench::runWithRatio(
        argc, argv, [] { fixture(); }, "BM_sizeFromDecode", "BM_sizeFromHeader",
        [](double ratio) { std::printf("size of %d PNG files, full decode / header: %.1fx\n", kPictureCount, ratio); });
}
