// Packing speed of zipFolder against the zip command on a theme-like tree: 3,000 small PNG
// pictures (random pixels, so they do not compress) and 30 XML files. Prints zipFolder's time as
// a multiple of zip's; the goal is at most 1.0.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <vector>

#include "bench/support/ratioReporter.h"
#include "model/utils/fileUtils.h"
#include "templates/generator/compactPng.h"
#include "support/runCommand.h"
#include "support/tempDir.h"

namespace {

constexpr int kPictureCount = 3000;
constexpr int kPictureFolders = 10;
constexpr int kXmlCount = 30;

// A PNG of random pixels, which do not compress.
std::string randomPng(std::mt19937& random, uint32_t width, uint32_t height) {
    // The cast comes before the product, so the multiplication is done in size_t rather than in 32
    // bits.
    std::vector<uint32_t> argb(static_cast<size_t>(width) * height);
    for (uint32_t& pixel : argb)
        pixel = static_cast<uint32_t>(random());
    return encodeCompactPng(argb.data(), width, height);
}

// The files grow with their index: theme 0 holds 120 colours, theme 29 holds 410. The modulo is
// taken before the addition, so each number has six digits and, after "#ff", makes eight; i = 409
// gives 100000 + 15133 = 115133.
std::string themeXml(int index) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<resources>\r\n";
    for (int i = 0; i < 120 + index * 10; ++i)
        xml += "    <color name=\"module_" + std::to_string(index) + "_colour_" + std::to_string(i) + "\">#ff" +
               std::to_string(100000 + i * 37 % 899999) + "</color>\r\n";
    return xml + "</resources>\r\n";
}

struct Fixture {
    // Declared before tree, whose initialiser uses it.
    zth::test::TempDir dir;
    std::string tree = dir / "theme/";
    Fixture() {
        // The fixed seed repeats the same pictures from run to run of one build.
        std::mt19937 random(20240613);
        // Both bounds are included, so a picture has from 256 to 1,600 pixels.
        std::uniform_int_distribution<uint32_t> side(16, 40);
        // The remainder spreads the pictures evenly, 300 to a folder; picture 1234 lands in
        // drawable-4.
        for (int i = 0; i < kPictureCount; ++i)
            dir.write("theme/icons/res/drawable-" + std::to_string(i % kPictureFolders) + "/icon_" + std::to_string(i) +
                          ".png",
                      randomPng(random, side(random), side(random)));
        for (int i = 0; i < kXmlCount; ++i)
            dir.write("theme/module" + std::to_string(i) + "/theme.xml", themeXml(i));
    }
};

// The tree is written on the first call only, so both benchmarks pack the same files.
Fixture& fixture() {
    static Fixture instance;
    return instance;
}

// Deletes the last iteration's archive off the clock. Without this zip would update the existing
// archive instead of writing a new one. On the first iteration there is nothing to delete, which
// remove does not treat as an error.
void removeArchive(benchmark::State& state, const std::string& path) {
    state.PauseTiming();
    std::filesystem::remove(path);
    state.ResumeTiming();
}

void BM_zipFolder(benchmark::State& state) {
    const Fixture& f = fixture();
    // The archive lies beside theme/, not in it, so it never becomes part of the tree being
    // packed.
    const std::string archive = f.dir / "zipFolder.zip";
    for (auto _ : state) {
        removeArchive(state, archive);
        const ZipResult packed = zipFolder(f.tree, archive);
        if (!packed)
            state.SkipWithError(("zipFolder failed: " + packed.text()).c_str());
    }
    state.counters["archiveBytes"] = static_cast<double>(std::filesystem::file_size(archive));
}

// zip -r -q of the same tree, run in the tree's folder as a child process.
void BM_zipCommand(benchmark::State& state) {
    const Fixture& f = fixture();
    const std::string archive = f.dir / "command.zip";
    for (auto _ : state) {
        removeArchive(state, archive);
        if (zth::test::runCommand({"zip", "-r", "-q", archive, "."}, f.tree) != 0) {
            state.SkipWithError("zip failed");
            break;
        }
    }
    // A failed zip may leave no archive, and file_size would then throw.
    if (std::filesystem::exists(archive))
        state.counters["archiveBytes"] = static_cast<double>(std::filesystem::file_size(archive));
}

// Wall time is compared because zip works in a child process, whose CPU time is not counted as
// this one's.
BENCHMARK(BM_zipFolder)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_zipCommand)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // The names must match the functions registered above, so renaming one means changing it here
    // too.
    return zth::bench::runWithRatios(argc, argv, [] { fixture(); },
                                     {{"BM_zipFolder", "BM_zipCommand",
                                       "zipFolder of 3,000 random-pixel PNGs and 30 XML files",
                                       "zip -r -q of the same tree", 1.0}});
}
