// Importing theme packages. The package of a VEXO9.1 theme made from the template with a designer's
// pictures (every picture photo-like, of the template's sizes), as its export writes it, imported
// as a new theme, unpacked, its nested module archives expanded and everything it wrote flushed to
// the disk before the rename that publishes it, against the unzip command unpacking the same
// package and then each nested archive into an empty folder, in the same run (goal: at most 2x the
// wall time; unzip flushes nothing). And a package with many tiny nested archives, as a hostile
// package of well under a megabyte can hold, imported over the theme of the run before: 4,000
// nested archives against 1,000 (an import in linear time gives about 4, the goal is at most 5).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/benchTheme.h"
#include "bench/support/ratioReporter.h"
#include "bench/support/takeInReference.h"
#include "model/theme/themeResource.h"
#include "model/utils/fileUtils.h"
#include "support/runCommand.h"
#include "support/tempDir.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFewArchives = 1000;
constexpr int kManyArchives = 4000;
constexpr const char* kThemePackageName = "imported";

struct Fixture {
    zth::test::TempDir dir;
    // A package of description.xml and `count` nested archives of one small file each.
    std::string package(int count) {
        const std::string name = "nested" + std::to_string(count);
        const std::string folder = dir / (name + "/");
        dir.write(name + "/description.xml", "<theme/>");
        const std::string nested = dir / "nested.zip";
        if (!fs::exists(nested)) {
            dir.write("module/theme.xml", "<resources/>");
            zipFolder(dir / "module/", nested);
        }
        for (int i = 0; i < count; ++i)
            fs::copy_file(nested, folder + "m" + std::to_string(i));
        const std::string path = dir / (name + ".zth");
        zipFolder(folder, path);
        return path;
    }
    std::string few = package(kFewArchives);
    std::string many = package(kManyArchives);
    std::string base = dir / "base/";

    // The exported package of a VEXO9.1 theme with a designer's pictures, and the names of its
    // nested archives.
    zth::bench::BenchTheme exported{kVersionVexo91, 1, true};
    std::string themePackage = dir / (std::string(kThemePackageName) + ".zth");
    std::vector<std::string> nestedArchives;
    std::string unzipped = dir / "unzipped/";
    // Why there is no package; empty when there is one.
    std::string themePackageError = "the theme was not made";

    Fixture() {
        if (exported.theme() == nullptr)
            return;
        const ZipResult made = exported.theme()->exportPackage(themePackage);
        const std::string listed = dir / "listed/";
        if (!made)
            themePackageError = "the export failed: " + made.text();
        else if (zth::test::runCommand({"unzip", "-qq", themePackage, "-d", listed}) != 0)
            themePackageError = "unzip cannot read the package";
        else
            themePackageError.clear();
        for (const std::string& file : listFiles(listed))
            if (fileExtension(file) != ".xml")
                nestedArchives.push_back(file);
    }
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

// Whether there is a package of the theme; when not, the benchmark is skipped with the reason.
bool hasThemePackage(benchmark::State& state) {
    if (fixture().themePackageError.empty())
        return true;
    state.SkipWithError(fixture().themePackageError.c_str());
    return false;
}

// The theme's package imported as a theme that is not there yet: the one of the run before is
// removed first, untimed.
void BM_importTheme(benchmark::State& state) {
    const Fixture& f = fixture();
    if (!hasThemePackage(state))
        return;
    for (auto _ : state) {
        state.PauseTiming();
        ThemeResource::deleteTheme(kThemePackageName, f.base);
        state.ResumeTiming();
        std::string name;
        const ZipResult imported = ThemeResource::importPackage(f.themePackage, name, f.base);
        if (!imported) {
            state.SkipWithError(("import failed: " + imported.text()).c_str());
            break;
        }
    }
}

// unzip of the package into an empty folder, then of each nested archive into a folder beside it.
void BM_unzipTheme(benchmark::State& state) {
    const Fixture& f = fixture();
    if (!hasThemePackage(state))
        return;
    for (auto _ : state) {
        zth::bench::EmptyFolderUntimed(state, f.unzipped);
        bool unzipped = zth::test::runCommand({"unzip", "-qq", f.themePackage, "-d", f.unzipped}) == 0;
        for (const std::string& nested : f.nestedArchives)
            unzipped = unzipped &&
                       zth::test::runCommand({"unzip", "-qq", f.unzipped + nested, "-d", f.unzipped + nested + ".d"}) == 0;
        if (!unzipped) {
            state.SkipWithError("unzip failed");
            break;
        }
    }
    state.counters["nestedArchives"] = static_cast<double>(f.nestedArchives.size());
}

BENCHMARK(BM_importTheme)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_unzipTheme)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_importFewNested)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_importManyNested)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return zth::bench::runWithRatios(
        argc, argv, [] { fixture(); },
        {{"BM_importTheme", "BM_unzipTheme", "import of a VEXO9.1 theme's package with photo-like pictures, flushed",
          "unzip of the same package and then of each nested archive", 2.0},
         {"BM_importManyNested", "BM_importFewNested", "import of a package of 4,000 nested archives",
          "import of a package of 1,000", 5.0}});
}
