// Reading the pixel size of 1,000 icon-sized photo-like PNG files: by a full decode of each file
// through the imaging layer (past the picture cache), against reading their headers (the theme
// checks' IHDR reader). Prints how many times longer the decode takes, the reason validity checks
// read headers; it has no goal.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "bench/support/benchPictures.h"
#include "bench/support/ratioReporter.h"
#include "platform/gdiplus/decodedPicture.h"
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
        std::mt19937 random(20240613);
        std::uniform_int_distribution<int> side(144, 256);
        for (int i = 0; i < kPictureCount; ++i) {
            const int width = side(random);
            const int height = side(random);
            paths.push_back(dir / ("icon_" + std::to_string(i) + ".png"));
            zth::bench::WritePhotoPng(paths.back(), width, height, i);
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
            // Past the picture cache, which would decode each file only once.
            zth::gdiplus::Status status = zth::gdiplus::Ok;
            const std::unique_ptr<zth::gdiplus::DecodedPicture> picture =
                zth::gdiplus::DecodedPicture::fromFile(path, status);
            if (picture != nullptr)
                sum += static_cast<std::uint64_t>(picture->width()) + picture->height();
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
    return zth::bench::runWithRatios(argc, argv, [] { fixture(); },
                                     {{"BM_sizeFromDecode", "BM_sizeFromHeader",
                                       "sizes of 1,000 PNG files by a full decode", "reading their headers",
                                       std::nullopt}});
}
