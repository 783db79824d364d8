// The lock-screen video's upload of a 0xEFFFFF-byte MP4 on a VEXO8.0 theme, as the designer makes
// it (the file dialog answered, the checks, the store into the theme, the success box closed),
// against copying the same file whole with copyFileAtomically as the theme's file nodes copy (the
// flush left to the caller). The goal: at most 1.2x, since the checks read only the file's boxes
// and the store is that one copy.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/support/benchProgramFolder.h"
#include "bench/support/benchWindow.h"
#include "bench/support/ratioReporter.h"
#include "lockscreen/host/resEditVideoUnlockPicture.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/atomicFile.h"
#include "platform/sys/utf.h"
#include "platform/win/headlessBackend.h"
#include "platform/win/windowSystem.h"
#include "support/buildFolders.h"
#include "support/messageBoxScript.h"
#include "support/mp4Boxes.h"
#include "support/tempDir.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"
#include "ui/shellState.h"

namespace {

namespace fs = std::filesystem;
using namespace zth::duilib;
using zth::bench::BenchWindow;

constexpr std::size_t kVideoBytes = 0xEFFFFF;

// A VEXO8.0 theme made from the template in a working folder, open, with the lock-screen video page
// in a window of the program's skin, and a video of the size limit written byte by byte.
struct Fixture {
    zth::bench::BenchProgramFolder base{kVersionVexo80};
    BenchWindow window;
    CResEditVideoUnlockPicture* page = nullptr;
    CControlUI* button = nullptr;
    std::string video;
    std::string copyTarget;

    Fixture() {
        g_currentTheme = ThemeResource::create("bench", kVersionVexo80, false, true, "").release();
        zth::win::StartWindowSystem(std::make_unique<zth::win::HeadlessBackend>());
        LoadLanguageIni();
        LoadKeyIni();
        window.Create(nullptr, L"bench", zth::win::WS_POPUP | zth::win::WS_VISIBLE, 0, 0, 0, 760, 640);
        g_mainWindowHandle = window.GetHWND();
        page = new CResEditVideoUnlockPicture(&window.manager(), nullptr, nullptr);
        window.manager().AttachDialog(page);
        SetLanguagePaintManager(&window.manager());
        pump();
        button = window.manager().FindControl(L"Unlock_upon_video_file");
        std::string bytes = zth::test::mp4::video(1080, 1920, 60, kVideoBytes);
        video = base / "designer.mp4";
        std::ofstream(video, std::ios::binary) << bytes;
        copyTarget = base / "copy.mp4";
    }

    static zth::win::HeadlessBackend& backend() {
        return *static_cast<zth::win::HeadlessBackend*>(zth::win::CurrentBackend());
    }
    static void pump() { backend().pumpUntilIdle(); }
    bool ready() const { return g_currentTheme != nullptr && button != nullptr && fs::file_size(video) == kVideoBytes; }
    // The designer clicks the upload button, picks the video and closes the success box.
    void upload() {
        backend().answerOpenFile({zth::sys::utf8ToWide(video)});
        backend().expectModal([](zth::win::HWND box) { zth::test::pressMessageBoxOk(backend(), box); });
        const RECT rc = button->GetPos();
        backend().click(window.GetHWND(), (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
        pump();
    }
    bool stored() const {
        const std::string value = g_currentTheme->getValue({"unlock", "video", "image_set"}, "unlock.mp4");
        std::error_code error;
        return !value.empty() && fs::file_size(value, error) == kVideoBytes;
    }
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

void BM_uploadVideo(benchmark::State& state) {
    Fixture& scene = fixture();
    if (!scene.ready()) {
        state.SkipWithError("the video page has no upload button");
        return;
    }
    for (auto _ : state)
        scene.upload();
    if (!scene.stored() || scene.backend().pendingModalActions() != 0)
        state.SkipWithError("the video was not stored");
}

void BM_copyVideo(benchmark::State& state) {
    Fixture& scene = fixture();
    for (auto _ : state)
        if (!zth::sys::copyFileAtomically(scene.video, scene.copyTarget, zth::sys::FlushMode::byCaller))
            state.SkipWithError("the copy failed");
}

BENCHMARK(BM_uploadVideo)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_copyVideo)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return zth::bench::runWithRatios(
        argc, argv, [] { fixture(); },
        {{"BM_uploadVideo", "BM_copyVideo", "upload of a 0xEFFFFF-byte lock-screen video",
          "copying the file whole as the theme's file nodes copy", 1.2}});
}
