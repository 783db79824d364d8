// Export speed of a default theme of each version against copying its folder with cp -r and
// packing the copy with zip -r -q, the package's size against zip -r's archive; and the export of
// a VEXO9.1 theme with a designer's photo-like pictures and ten times as many of them (photo-like
// icons added) against the export of the same theme without the added ones. The goals: at most
// 1.0x the commands' time, at most 1.05x zip's size, at most 11x the time for 10x the pictures.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench/support/benchTheme.h"
#include "bench/support/ratioReporter.h"
#include "model/utils/fileUtils.h"
#include "support/runCommand.h"

using zth::bench::BenchTheme;
using zth::test::runCommand;

namespace {

constexpr int kPictureFactor = 10;

struct Version {
    int index;
    const char* name;
};
constexpr Version kVersions[] = {{kVersionVexo50, "5.0"}, {kVersionVexo80, "8.0"}, {kVersionVexo91, "9.1"}};

struct Fixture {
    std::vector<std::unique_ptr<BenchTheme>> themes;
    std::unique_ptr<BenchTheme> designers{new BenchTheme(kVersionVexo91, 1, true)};
    std::unique_ptr<BenchTheme> many{new BenchTheme(kVersionVexo91, kPictureFactor, true)};
    Fixture() {
        for (const Version& version : kVersions)
            themes.emplace_back(new BenchTheme(version.index));
    }
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

// Leaves no result of the previous round, untimed, so both sides start from the same state.
void clear(benchmark::State& state, const std::vector<std::string>& paths) {
    state.PauseTiming();
    for (const std::string& path : paths)
        std::filesystem::remove_all(path);
    state.ResumeTiming();
}

std::string packagePath(const BenchTheme& theme) { return theme / "export.zth"; }
std::string commandPackagePath(const BenchTheme& theme) { return theme / "command.zth"; }

void exportTheme(benchmark::State& state, const BenchTheme& theme) {
    if (theme.theme() == nullptr) {
        state.SkipWithError("no theme");
        return;
    }
    const std::string package = packagePath(theme);
    for (auto _ : state) {
        clear(state, {package, theme / "tmp/"});
        const ZipResult exported = theme.theme()->exportPackage(package);
        if (!exported) {
            state.SkipWithError(("export failed: " + exported.text()).c_str());
            break;
        }
    }
    state.counters["packageBytes"] = static_cast<double>(fileSize(package));
}

void copyAndZip(benchmark::State& state, const BenchTheme& theme) {
    const std::string copy = theme / "copy";
    const std::string package = commandPackagePath(theme);
    for (auto _ : state) {
        clear(state, {package, copy});
        if (runCommand({"cp", "-r", theme.folder(), copy}, theme.base()) != 0 ||
            runCommand({"zip", "-r", "-q", package, "."}, copy) != 0) {
            state.SkipWithError("cp or zip failed");
            break;
        }
    }
    state.counters["packageBytes"] = static_cast<double>(fileSize(package));
}

std::string exportName(const Version& version) { return std::string("BM_exportPackage/") + version.name; }
std::string commandName(const Version& version) { return std::string("BM_copyAndZip/") + version.name; }
const char* kDesignersName = "BM_exportPackage/9.1/designersPictures";
const char* kManyName = "BM_exportPackage/9.1/designersPictures/10xPictures";

void registerBenchmarks() {
    for (size_t i = 0; i < std::size(kVersions); ++i) {
        const BenchTheme* theme = fixture().themes[i].get();
        benchmark::RegisterBenchmark(exportName(kVersions[i]).c_str(),
                                     [theme](benchmark::State& state) { exportTheme(state, *theme); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(commandName(kVersions[i]).c_str(),
                                     [theme](benchmark::State& state) { copyAndZip(state, *theme); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::RegisterBenchmark(kDesignersName, [](benchmark::State& state) { exportTheme(state, *fixture().designers); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(kManyName, [](benchmark::State& state) { exportTheme(state, *fixture().many); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

// The package sizes the last rounds left, against zip -r's archive of the same folder.
void printSizes(const zth::bench::RatioReporter&) {
    for (size_t i = 0; i < std::size(kVersions); ++i) {
        const BenchTheme& theme = *fixture().themes[i];
        const uint64_t package = fileSize(packagePath(theme));
        const uint64_t command = fileSize(commandPackagePath(theme));
        if (package == 0 || command == 0)
            continue;
        std::printf("VEXO%s package: %llu bytes, zip -r: %llu bytes\n", kVersions[i].name,
                    static_cast<unsigned long long>(package), static_cast<unsigned long long>(command));
        zth::bench::printRatio(std::string("VEXO") + kVersions[i].name + " package size",
                               static_cast<double>(package) / static_cast<double>(command),
                               "the archive of zip -r -q of the same folder", 1.05);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<zth::bench::RatioGoal> goals;
    for (const Version& version : kVersions)
        goals.push_back({exportName(version), commandName(version),
                         std::string("export of a default VEXO") + version.name + " theme",
                         "cp -r of its folder and zip -r -q of the copy", 1.0});
    goals.push_back({kManyName, kDesignersName, "export of a VEXO9.1 theme with 10x a designer's pictures",
                     "export of the same theme with its own pictures alone", 11.0});
    return zth::bench::runWithRatios(
        argc, argv, [] { registerBenchmarks(); }, goals, printSizes);
}
