// The simple pages' batch upload: 300 pictures matched to 300 picture targets of a default VEXO9.1
// theme (photo-like PNGs and JPEGs of each target's size and kind; the 9-patch pictures are the
// template's own), judged, stored into the theme and summed up, against copying the same files
// into an empty folder (goal: at most 3x); and 100 9-patch files crunched by the installed
// tools/aapt in the page's slices of five on parallel threads, against one crunch after another
// (goal: no slower; printed with the number of cores).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <iostream>
#include <thread>
#include <vector>

#include "bench/support/benchPictures.h"
#include "bench/support/benchTheme.h"
#include "bench/support/ratioReporter.h"
#include "bench/support/takeInReference.h"
#include "editkit/pictures/pictureBatchImporter.h"
#include "editkit/simple/colorAndPictureManagerPage.h"
#include "model/nodes/fileResNode.h"
#include "model/theme/themeNode.h"
#include "model/utils/pathUtils.h"
#include "platform/sys/utf.h"
#include "support/tempDir.h"
#include "ui/ninePatchCrunch.h"

using zth::bench::BenchTheme;

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kPictureCount = 300;
constexpr std::size_t kNinePatchCount = 100;
// The nodes whose pictures serve as targets, in this order; the theme holds other apps' icons too.
const NodePath kPictureNodes[] = {{"launcher", "image"},         {"systemui", "image"},
                                  {"contacts", "image"},         {"mms", "image"},
                                  {"icons", "system", "static"}, {"icons", "thirdparty", "image"}};
constexpr const char* kAapt = "/usr/bin/aapt";

struct Target {
    NodePath node;
    std::string name;
};

struct Fixture {
    BenchTheme theme{kVersionVexo91, 2};
    zth::test::ScopedProgramFolder programFolder{theme.base()};
    std::vector<Target> targets;
    PictureImportMap targetMap;
    std::vector<std::wstring> files;
    std::vector<std::wstring> ninePatches;
    std::string copies = theme / "copies/";

    Fixture() {
        fs::create_directories(theme / "drop");
        fs::create_directories(theme / "nine");
        fs::create_directories(copies);
        fs::create_directories(theme / "tools");
        fs::create_symlink(kAapt, theme / "tools/aapt");
        ThemeResource* open = theme.theme();
        if (open == nullptr)
            return;
        std::string ninePatch;
        // A designer's picture for each target, of its own picture's size and kind and within the
        // size its target allows, is a file the target accepts.
        for (const NodePath& node : kPictureNodes) {
            for (const auto& [name, value] : open->getChildren(node)) {
                const std::string path = zth::sys::wideToUtf8(ResolveModulePath(zth::sys::utf8ToWide(value)));
                std::error_code error;
                if (targets.size() == 2 * kPictureCount || targetMap.contains(zth::sys::utf8ToWide(name)) ||
                    !fs::is_regular_file(path, error))
                    continue;
                if (ninePatch.empty() && name.ends_with(".9.png"))
                    ninePatch = path;
                const std::string dropped = theme / ("drop/" + name);
                const auto* target = dynamic_cast<const FileResNode*>(open->tree()->findByPathAndName(node, name));
                zth::bench::WriteDesignersPicture(path, dropped, static_cast<int>(targets.size()),
                                                  target != nullptr ? target->sizeLimit() : 0);
                targets.push_back({node, name});
                targetMap[zth::sys::utf8ToWide(name)] = PictureImportInfo{};
                files.push_back(zth::sys::utf8ToWide(dropped));
            }
        }
        keepStorable(*open);
        for (std::size_t i = 0; !ninePatch.empty() && i < kNinePatchCount; ++i) {
            const std::string copy = theme / ("nine/patch" + std::to_string(i) + ".9.png");
            fs::copy_file(ninePatch, copy);
            ninePatches.push_back(zth::sys::utf8ToWide(copy));
        }
    }

    // The first kPictureCount targets whose file the judge accepts and the theme stores back.
    void keepStorable(ThemeResource& open) {
        PictureBatchImporter importer;
        const PictureImportMap results = importer.importFiles(targetMap, files);
        std::vector<Target> kept;
        std::vector<std::wstring> keptFiles;
        PictureImportMap keptMap;
        for (std::size_t i = 0; i < targets.size() && kept.size() < kPictureCount; ++i) {
            const auto found = results.find(zth::sys::utf8ToWide(targets[i].name));
            if (found == results.end() || found->second.code != kImportAccepted ||
                open.setValue(targets[i].node, targets[i].name, zth::sys::wideToUtf8(files[i])) != 0)
                continue;
            kept.push_back(targets[i]);
            keptFiles.push_back(files[i]);
            keptMap[zth::sys::utf8ToWide(targets[i].name)] = PictureImportInfo{};
        }
        targets = std::move(kept);
        files = std::move(keptFiles);
        targetMap = std::move(keptMap);
    }
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

// What the page does once the worker has handed over: judge, store the accepted, sum up.
void BM_judgeStoreAndSum(benchmark::State& state) {
    Fixture& f = fixture();
    ThemeResource* theme = f.theme.theme();
    if (theme == nullptr || f.targets.size() < kPictureCount) {
        state.SkipWithError(("too few targets: " + std::to_string(f.targets.size())).c_str());
        return;
    }
    for (auto _ : state) {
        PictureBatchImporter importer;
        const PictureImportMap results = importer.importFiles(f.targetMap, f.files);
        int stored = 0;
        for (const Target& target : f.targets) {
            const PictureImportInfo& result = results.at(zth::sys::utf8ToWide(target.name));
            if (result.code == kImportAccepted &&
                theme->setValue(target.node, target.name, zth::sys::wideToUtf8(result.path)) == 0)
                ++stored;
        }
        benchmark::DoNotOptimize(importer.summary());
        if (stored != static_cast<int>(kPictureCount)) {
            state.SkipWithError("a picture was not stored");
            break;
        }
    }
}

void BM_copyFiles(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) {
        zth::bench::EmptyFolderUntimed(state, f.copies);
        for (const std::wstring& file : f.files) {
            const fs::path source(zth::sys::wideToUtf8(file));
            fs::copy_file(source, f.copies + source.filename().string());
        }
    }
}

// The page's way: slices of five, each on a thread of its own, at most 20 at once.
void BM_crunchInSlices(benchmark::State& state) {
    const Fixture& f = fixture();
    if (f.ninePatches.size() < kNinePatchCount) {
        state.SkipWithError("no 9-patch picture");
        return;
    }
    const std::size_t slices = CColorAndPictureManagerPage::crunchSliceCount(f.ninePatches.size());
    for (auto _ : state) {
        std::vector<std::thread> threads;
        for (std::size_t t = 0; t < slices; ++t)
            threads.emplace_back([&f, t] {
                const std::size_t end = std::min(f.ninePatches.size(), (t + 1) * 5);
                for (std::size_t k = t * 5; k < end; ++k) {
                    std::wstring out;
                    benchmark::DoNotOptimize(CrunchNinePatch(f.ninePatches[k], out, true));
                }
            });
        for (std::thread& thread : threads)
            thread.join();
    }
}

void BM_crunchOneAfterAnother(benchmark::State& state) {
    const Fixture& f = fixture();
    if (f.ninePatches.size() < kNinePatchCount) {
        state.SkipWithError("no 9-patch picture");
        return;
    }
    for (auto _ : state)
        for (const std::wstring& file : f.ninePatches) {
            std::wstring out;
            benchmark::DoNotOptimize(CrunchNinePatch(file, out, true));
        }
}

BENCHMARK(BM_judgeStoreAndSum)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_copyFiles)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_crunchInSlices)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_crunchOneAfterAnother)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return zth::bench::runWithRatios(
        argc, argv, [] { fixture(); },
        {{"BM_judgeStoreAndSum", "BM_copyFiles", "batch of 300 pictures judged, stored and summed up",
          "copying the same files into an empty folder", 3.0},
         {"BM_crunchInSlices", "BM_crunchOneAfterAnother", "100 9-patch crunches in slices of five on threads",
          "the same crunches one after another", 1.0}},
        [](const zth::bench::RatioReporter&) { std::cout << "cores: " << std::thread::hardware_concurrency() << '\n'; });
}
