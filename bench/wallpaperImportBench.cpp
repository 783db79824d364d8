// The amazing wallpaper page's import of 10 pairs of lock wallpapers (ten 1080 x 1920 and ten
// 1080 x 2160 photo-like JPEGs of quality 90) on a VEXO8.0 theme, replacing the pairs of the run
// before, judged, copied into the theme, committed and summed up in the result box, against
// copying the same 20 files with cp into an empty folder in the same run (goal: at most 2x); and,
// since the import checks each JPEG whole, against that check done plainly: each file decoded
// whole with libjpeg, then copied into an empty folder (goal: at most 1.5x).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/benchPictures.h"
#include "bench/support/benchProgramFolder.h"
#include "bench/support/benchWindow.h"
#include "bench/support/ratioReporter.h"
#include "bench/support/takeInReference.h"
#include "lockscreen/amazing/resEditChangeUnlockPicture.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/utf.h"
#include "platform/win/headlessBackend.h"
#include "platform/win/windowSystem.h"
#include "support/buildFolders.h"
#include "support/runCommand.h"
#include "support/tempDir.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"
#include "ui/shellState.h"

namespace {

namespace fs = std::filesystem;
using namespace zth::duilib;
using zth::bench::BenchWindow;

constexpr int kPairs = 10;

// A VEXO8.0 theme made from the template in a working folder, open, with the wallpaper page in a
// window of the program's skin, and the designer's 20 pictures.
struct Fixture {
    zth::bench::BenchProgramFolder base{kVersionVexo80};
    BenchWindow window;
    CResEditChangeUnlockPicture* page = nullptr;
    std::vector<std::wstring> files;
    std::string copies;

    Fixture() {
        g_currentTheme = ThemeResource::create("bench", kVersionVexo80, false, true, "").release();
        zth::win::StartWindowSystem(std::make_unique<zth::win::HeadlessBackend>());
        LoadLanguageIni();
        LoadKeyIni();
        window.Create(nullptr, L"bench", zth::win::WS_POPUP | zth::win::WS_VISIBLE, 0, 0, 0, 1100, 900);
        g_mainWindowHandle = window.GetHWND();
        page = new CResEditChangeUnlockPicture(&window.manager(), nullptr, nullptr, nullptr);
        window.manager().AttachDialog(page);
        SetLanguagePaintManager(&window.manager());
        window.manager().SendNotify(nullptr, kNotifyReloadDataMsg);
        pump();
        fs::create_directories(base / "designer");
        copies = base / "copies/";
        fs::create_directories(copies);
        for (int i = 0; i < kPairs; ++i)
            for (const int height : {1920, 2160}) {
                const std::string path = base / ("designer/w" + std::to_string(i) + "_" + std::to_string(height) + ".jpg");
                zth::bench::WritePhotoJpeg(path, 1080, height, static_cast<int>(files.size()));
                files.push_back(zth::sys::utf8ToWide(path));
            }
    }

    static zth::win::HeadlessBackend& backend() {
        return *static_cast<zth::win::HeadlessBackend*>(zth::win::CurrentBackend());
    }
    static void pump() { backend().pumpUntilIdle(); }

    // The chosen files handed to the page as a grid hands them over, replacing both lists; the
    // result box closed.
    void import() {
        backend().answerMessageBox(1);
        window.manager().SendNotify(page, kAddMultiWallpaperNotify,
                                    reinterpret_cast<WPARAM>(new std::vector<std::wstring>(files)), 1);
        pump();
    }
    bool stored() const {
        std::vector<std::string> list1920;
        std::vector<std::string> list2160;
        AmazingLayoutAccess().wallpaperPictures(list1920, list2160);
        return list1920.size() == kPairs && list2160.size() == kPairs && page->list1920().size() == kPairs;
    }
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

void BM_importPairs(benchmark::State& state) {
    Fixture& scene = fixture();
    if (g_currentTheme == nullptr) {
        state.SkipWithError("no theme");
        return;
    }
    for (auto _ : state)
        scene.import();
    if (!scene.stored())
        state.SkipWithError("the pairs were not stored");
}

void BM_cpFiles(benchmark::State& state) {
    Fixture& scene = fixture();
    std::vector<std::string> command{"cp"};
    for (const std::wstring& file : scene.files)
        command.push_back(zth::sys::wideToUtf8(file));
    command.push_back(scene.copies);
    for (auto _ : state) {
        zth::bench::EmptyFolderUntimed(state, scene.copies);
        if (zth::test::runCommand(command) != 0)
            state.SkipWithError("cp failed");
    }
}

void BM_decodeWholeAndCopy(benchmark::State& state) {
    Fixture& scene = fixture();
    std::vector<std::string> pictures;
    for (const std::wstring& file : scene.files)
        pictures.push_back(zth::sys::wideToUtf8(file));
    for (auto _ : state) {
        zth::bench::EmptyFolderUntimed(state, scene.copies);
        if (!zth::bench::DecodeWholeAndCopy(pictures, scene.copies))
            state.SkipWithError("a picture did not decode");
    }
}

BENCHMARK(BM_importPairs)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_cpFiles)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_decodeWholeAndCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return zth::bench::runWithRatios(
        argc, argv, [] { fixture(); },
        {{"BM_importPairs", "BM_cpFiles", "import of 10 photo-like wallpaper pairs",
          "cp of the 20 files into an empty folder", 2.0},
         {"BM_importPairs", "BM_decodeWholeAndCopy", "import of 10 photo-like wallpaper pairs, checked whole",
          "each file decoded whole with libjpeg, then copied into an empty folder", 1.5}});
}
