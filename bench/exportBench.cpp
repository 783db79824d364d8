// Export speed of a default VEXO9.1 theme against copying its folder with cp -r and packing the
// copy with zip -r -q. Prints the export's time as a multiple of the two commands'; the goal is
// at most 1.0.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "bench/support/ratioReporter.h"
#include "model/utils/fileUtils.h"
#include "model/theme/themeResource.h"
#include "support/runCommand.h"
#include "support/tempDir.h"

using zth::test::runCommand;

namespace {

constexpr const char* kTheme = "bench";

struct Fixture {
    zth::test::TempDir base;
    std::unique_ptr<ThemeResource> theme;
    Fixture() {
        const std::string folder = ThemeResource::defaultTemplateFolder(kVersionVexo91);
        std::filesystem::copy(ZTH_PROGRAM_DIR "/" + folder, base / folder, std::filesystem::copy_options::recursive);
        if (ThemeResource::create(kTheme, kVersionVexo91, false, true, base.path()) != nullptr)
            theme = ThemeResource::open(kTheme, true, base.path());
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

void BM_exportPackage(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.theme) {
        state.SkipWithError("no theme");
        return;
    }
    const std::string package = f.base / "export.zth";
    for (auto _ : state) {
        clear(state, {package, f.base / "tmp/"});
        const ZipResult exported = f.theme->exportPackage(package);
        if (!exported) {
            state.SkipWithError(("export failed: " + exported.text()).c_str());
            break;
        }
    }
    state.counters["packageBytes"] = static_cast<double>(fileSize(package));
}

void BM_copyAndZip(benchmark::State& state) {
    Fixture& f = fixture();
    const std::string copy = f.base / "copy";
    const std::string package = f.base / "command.zth";
    for (auto _ : state) {
        clear(state, {package, copy});
        if (runCommand({"cp", "-r", f.base / (std::string("res/") + kTheme), copy}, f.base.path()) != 0 ||
            runCommand({"zip", "-r", "-q", package, "."}, copy) != 0) {
            state.SkipWithError("cp or zip failed");
            break;
        }
    }
    state.counters["packageBytes"] = static_cast<double>(fileSize(package));
}

BENCHMARK(BM_exportPackage)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_copyAndZip)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return zth::bench::runWithRatio(
        argc, argv, [] { fixture(); }, "BM_exportPackage", "BM_copyAndZip",
        [](double ratio) { std::printf("exportPackage / (cp -r + zip -r -q): %.2fx (goal: at most 1.0x)\n", ratio); });
}
