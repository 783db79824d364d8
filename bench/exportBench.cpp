// Export speed of a default VEXO9.1 theme against copying its folder with cp -r and packing the
// copy with zip -r -q. Prints the export's time as a multiple of the two commands'; the goal is
// at most 1.0.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>

#include "model/fileUtils.h"
#include "model/themeResource.h"
#include "support/tempDir.h"

extern char** environ;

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

// Runs the command in the folder as a child process with an argument vector; true on exit 0.
bool run(std::vector<std::string> arguments, const std::string& folder) {
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return spawned == 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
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
        if (!f.theme->exportPackage(package)) {
            state.SkipWithError("export failed");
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
        if (!run({"cp", "-r", f.base / (std::string("res/") + kTheme), copy}, f.base.path()) ||
            !run({"zip", "-r", "-q", package, "."}, copy)) {
            state.SkipWithError("cp or zip failed");
            break;
        }
    }
    state.counters["packageBytes"] = static_cast<double>(fileSize(package));
}

BENCHMARK(BM_exportPackage)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_copyAndZip)->Unit(benchmark::kMillisecond)->UseRealTime();

// Keeps each benchmark's wall time per iteration to print the ratio after the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (!run.error_occurred && run.iterations > 0)
                times[run.run_name.function_name] = run.real_accumulated_time / static_cast<double>(run.iterations);
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    fixture();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ours = reporter.times.find("BM_exportPackage");
    const auto commands = reporter.times.find("BM_copyAndZip");
    if (ours != reporter.times.end() && commands != reporter.times.end() && commands->second > 0)
        std::printf("exportPackage / (cp -r + zip -r -q): %.2fx (goal: at most 1.0x)\n", ours->second / commands->second);
    benchmark::Shutdown();
    return 0;
}
