// Importing a package with many tiny nested archives, as a hostile package of well under a
// megabyte can hold. Prints how many times longer 4,000 nested archives take than 1,000; an
// import in linear time gives about 4, the goal is at most 5.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "bench/support/ratioReporter.h"
#include "model/theme/themeResource.h"
#include "model/utils/fileUtils.h"
#include "support/tempDir.h"

namespace {

constexpr int kFewArchives = 1000;
constexpr int kManyArchives = 4000;

struct Fixture {
    zth::test::TempDir dir;
    // A package of description.xml and `count` nested archives of one small file each.
    std::string package(int count) {
        const std::string name = "nested" + std::to_string(count);
        const std::string folder = dir / (name + "/");
        dir.write(name + "/description.xml", "<theme/>");
        const std::string nested = dir / "nested.zip";
        if (!std::filesystem::exists(nested)) {
            dir.write("module/theme.xml", "<resources/>");
            zipFolder(dir / "module/", nested);
        }
        for (int i = 0; i < count; ++i)
            std::filesystem::copy_file(nested, folder + "m" + std::to_string(i));
        const std::string path = dir / (name + ".zth");
        zipFolder(folder, path);
        return path;
    }
    std::string few = package(kFewArchives);
    std::string many = package(kManyArchives);
    std::string base = dir / "base/";
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

void importEach(benchmark::State& state, const std::string& package) {
    const Fixture& f = fixture();
    for (auto _ : state) {
        std::string name;
        const ZipResult imported = ThemeResource::importPackage(package, name, f.base);
        if (!imported) {
            state.SkipWithError(("import failed: " + imported.text()).c_str());
            break;
        }
    }
}

void BM_importFewNested(benchmark::State& state) { importEach(state, fixture().few); }
void BM_importManyNested(benchmark::State& state) { importEach(state, fixture().many); }

BENCHMARK(BM_importFewNested)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_importManyNested)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return zth::bench::runWithRatio(
        argc, argv, [] { fixture(); }, "BM_importManyNested", "BM_importFewNested", [](double ratio) {
            std::printf("import of %d / %d nested archives: %.2fx (goal: at most 5x)\n", kManyArchives, kFewArchives,
                        ratio);
        });
}
