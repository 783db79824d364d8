// The lock-screen module's reload as a designer brings it (the main window's reload sent to every
// page, and the event loop run until it is idle, which repaints what the window shows), then the
// figure's canvases painted; each against painting those canvases as they stand. On a VEXO8.0
// theme with its stored 1080 x 1920 lock wallpaper: both style pages mirror the style, check the
// wallpaper and rebuild their previews, and both canvases are painted (goal: at most 2x, since the
// reload does little more than read the wallpaper's header and lay the overlay anew). On a VEXO9.1
// theme: the video page and its text and clock page rebuild the preview with its overlay, texts
// and clock, the reserved areas are checked, and its canvas is painted (goal: at most 2x). On a
// VEXO9.1 theme of 40 pendants: the amazing page empties and rebuilds its preview, its sub-pages
// put the pendants, texts and clock back, and its canvas is painted (goal: at most 2x). Every
// other page of the module reloads too, as it does for the designer.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/support/benchPictures.h"
#include "bench/support/benchProgramFolder.h"
#include "bench/support/benchWindow.h"
#include "bench/support/ratioReporter.h"
#include "editkit/canvas/drawPreview.h"
#include "lockscreen/host/resEditChangeUnlock.h"
#include "lockscreen/host/resEditChangeUnlockAction.h"
#include "lockscreen/amazing/resEditChangeUnlockPicture.h"
#include "lockscreen/amazing/resEditChangeUnlockTimer.h"
#include "lockscreen/host/resEditUnlockPage.h"
#include "lockscreen/host/resEditVideoUnlock.h"
#include "lockscreen/host/unlockStylePages.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/pendants/pendantKey.h"
#include "lockscreen/reminders/resEditChangeUnlockMsg.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/windowImplBase.h"
#include "platform/win/gdi.h"
#include "platform/win/headlessBackend.h"
#include "platform/win/windowSystem.h"
#include "support/buildFolders.h"
#include "support/tempDir.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"

namespace {

namespace fs = std::filesystem;
using namespace zth::duilib;

constexpr RECT kCanvasRect{0, 0, 285, 506};
constexpr RECT kNineCanvasRect{0, 0, 252, 506};
constexpr int kPendants = 40;
constexpr int kPendantSide = 160;
// The fixture's theme of 40 pendants, in place of a version.
constexpr int kPendantTheme = -1;
constexpr const char* kPendantThemeName = "bench40";

// "p" and the pendant's number.
std::string pendantName(int i) {
    std::string name = std::to_string(i);
    name.insert(name.begin(), 'p');
    return name;
}

using zth::bench::BenchWindow;

// A theme made from the template of each version in a working folder, one of them open, with the
// lock-screen module page on it in a window of the program's skin.
struct Fixture {
    // The working folder is the program folder, as for the program.
    zth::bench::BenchProgramFolder base{kVersionVexo80, kVersionVexo91};
    BenchWindow window;
    CResEditUnlockPage* host = nullptr;
    int version = kVersionVexo80;
    bool pendantThemeMade = false;

    Fixture() {
        g_currentTheme = ThemeResource::create("bench", kVersionVexo80, false, true, "").release();
        zth::win::StartWindowSystem(std::make_unique<zth::win::HeadlessBackend>());
        LoadLanguageIni();
        LoadKeyIni();
        window.Create(nullptr, L"bench", zth::win::WS_POPUP | zth::win::WS_VISIBLE, 0, 0, 0, 1100, 760);
        host = new CResEditUnlockPage(&window.manager());
        window.manager().AttachDialog(host);
        SetLanguagePaintManager(&window.manager());
        pump();
        reload();
    }

    static zth::win::HeadlessBackend& backend() {
        return *static_cast<zth::win::HeadlessBackend*>(zth::win::CurrentBackend());
    }
    static void pump() { backend().pumpUntilIdle(); }
    bool ready() const {
        return g_currentTheme != nullptr && host->slidePage() != nullptr && host->slidePage()->canvas() != nullptr &&
               host->magazinePage()->canvas() != nullptr && !host->slidePage()->canvas()->backgroundPicture().empty();
    }
    void reload() {
        window.manager().SendNotify(nullptr, kNotifyReloadDataMsg);
        pump();
    }
    // The theme of the version open and the module reloaded, unless it is open already.
    void use(int wanted) {
        if (wanted == version)
            return;
        delete g_currentTheme;
        g_currentTheme = ThemeResource::create("bench" + std::to_string(wanted), wanted, false, true, "").release();
        version = wanted;
        reload();
    }
    CResEditVideoUnlock* video() const { return host->videoPage(); }
    bool videoReady() const {
        return g_currentTheme != nullptr && video() != nullptr && video()->preview() != nullptr &&
               video()->textPage() != nullptr;
    }
    // A VEXO9.1 theme whose amazing layout holds 40 pendants of 160 x 160 spread over the screen,
    // made once and opened again after another theme, with the amazing tab shown.
    void usePendantTheme() {
        if (version == kPendantTheme)
            return;
        delete g_currentTheme;
        version = kPendantTheme;
        if (pendantThemeMade) {
            g_currentTheme = ThemeResource::open(kPendantThemeName, true, "").release();
        } else {
            g_currentTheme = ThemeResource::create(kPendantThemeName, kVersionVexo91, false, true, "").release();
            if (g_currentTheme == nullptr)
                return;
            for (int i = 0; i < kPendants; ++i) {
                const std::string name = pendantName(i);
                const std::string picture = base / (name + ".png");
                zth::bench::WritePhotoPng(picture, kPendantSide, kPendantSide, i);
                AmazingLayoutAccess().addPendant({{"src", picture},
                                                  {"name", name},
                                                  {"x", std::to_string((i % 6) * 175 + 20)},
                                                  {"y", std::to_string((i / 6) * 300 + 40)},
                                                  {"w", std::to_string(kPendantSide)},
                                                  {"h", std::to_string(kPendantSide)}});
            }
            pendantThemeMade = AmazingLayoutAccess().commit();
        }
        reload();
        window.manager().SendNotify(window.manager().FindControl(L"ResEditUnlockChangeBtn"), DUI_MSGTYPE_CLICK);
        pump();
    }
    CResEditChangeUnlock* amazing() const { return host->amazingPage(); }
    // The page's preview shows every pendant of the layout.
    bool amazingReady() const {
        if (g_currentTheme == nullptr || amazing() == nullptr || amazing()->preview() == nullptr ||
            amazing()->wallpaperPage() == nullptr)
            return false;
        for (int i = 0; i < kPendants; ++i)
            if (amazing()->preview()->findItem(PendantKey(i, pendantName(i))) == nullptr)
                return false;
        return AmazingLayoutAccess().pendantCount() == kPendants;
    }
    void paintAmazing() {
        const HWND hwnd = window.GetHWND();
        const HDC dc = zth::win::GetWindowDC(hwnd);
        amazing()->preview()->paintBuffer(dc, kNineCanvasRect);
        zth::win::ReleaseDC(hwnd, dc);
    }
    void paintVideo() {
        const HWND hwnd = window.GetHWND();
        const HDC dc = zth::win::GetWindowDC(hwnd);
        video()->preview()->paintBuffer(dc, kNineCanvasRect);
        zth::win::ReleaseDC(hwnd, dc);
    }
    void paintBoth() {
        const HWND hwnd = window.GetHWND();
        const HDC dc = zth::win::GetWindowDC(hwnd);
        host->slidePage()->canvas()->paintBuffer(dc, kCanvasRect);
        host->magazinePage()->canvas()->paintBuffer(dc, kCanvasRect);
        zth::win::ReleaseDC(hwnd, dc);
    }
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

void BM_reloadBothPreviews(benchmark::State& state) {
    Fixture& scene = fixture();
    scene.use(kVersionVexo80);
    if (!scene.ready()) {
        state.SkipWithError("the lock-screen module has no previews");
        return;
    }
    // Once untimed first, as the reference paints once first: after a theme of another version
    // the first reload decodes that theme's pictures again.
    scene.reload();
    scene.paintBoth();
    for (auto _ : state) {
        scene.reload();
        scene.paintBoth();
    }
}

void BM_paintBothCanvases(benchmark::State& state) {
    Fixture& scene = fixture();
    scene.use(kVersionVexo80);
    if (!scene.ready()) {
        state.SkipWithError("the lock-screen module has no previews");
        return;
    }
    // Painted once untimed first: the reload side paints after the repaint of its pump, so a first
    // paint that decodes the pictures would be no reference.
    scene.paintBoth();
    for (auto _ : state)
        scene.paintBoth();
}

void BM_reloadVideoPage(benchmark::State& state) {
    Fixture& scene = fixture();
    scene.use(kVersionVexo91);
    if (!scene.videoReady()) {
        state.SkipWithError("the video style page has no preview");
        return;
    }
    // Once untimed first, as the reference paints once first: after a theme of another version
    // the first reload decodes that theme's pictures again.
    scene.reload();
    scene.paintVideo();
    for (auto _ : state) {
        scene.reload();
        scene.paintVideo();
    }
}

void BM_paintVideoCanvas(benchmark::State& state) {
    Fixture& scene = fixture();
    scene.use(kVersionVexo91);
    if (!scene.videoReady()) {
        state.SkipWithError("the video style page has no preview");
        return;
    }
    // Painted once untimed first: the reload side paints after the repaint of its pump, so a first
    // paint that decodes the pictures would be no reference.
    scene.paintVideo();
    for (auto _ : state)
        scene.paintVideo();
}

void BM_reloadAmazingPage(benchmark::State& state) {
    Fixture& scene = fixture();
    scene.usePendantTheme();
    if (!scene.amazingReady()) {
        state.SkipWithError("the amazing page's preview lacks the pendants");
        return;
    }
    // Once untimed first, as the reference paints once first: after a theme of another version
    // the first reload decodes that theme's pictures again.
    scene.reload();
    scene.paintAmazing();
    for (auto _ : state) {
        scene.reload();
        scene.paintAmazing();
    }
    if (!scene.amazingReady())
        state.SkipWithError("the reload did not put the pendants back");
}

void BM_paintAmazingCanvas(benchmark::State& state) {
    Fixture& scene = fixture();
    scene.usePendantTheme();
    if (!scene.amazingReady()) {
        state.SkipWithError("the amazing page's preview lacks the pendants");
        return;
    }
    // Painted once untimed first: the reload side paints after the repaint of its pump, so a first
    // paint that decodes the pictures would be no reference.
    scene.paintAmazing();
    for (auto _ : state)
        scene.paintAmazing();
}

BENCHMARK(BM_reloadBothPreviews)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_paintBothCanvases)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_reloadVideoPage)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_paintVideoCanvas)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_reloadAmazingPage)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_paintAmazingCanvas)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return zth::bench::runWithRatios(argc, argv, [] { fixture(); },
                                     {{"BM_reloadBothPreviews", "BM_paintBothCanvases",
                                       "module reload with its pump rebuilding both style previews, both painted",
                                       "painting both canvases", 2.0},
                                      {"BM_reloadVideoPage", "BM_paintVideoCanvas",
                                       "module reload with its pump rebuilding the video preview, painted",
                                       "painting its canvas", 2.0},
                                      {"BM_reloadAmazingPage", "BM_paintAmazingCanvas",
                                       "module reload with its pump rebuilding the amazing preview of 40 pendants, "
                                       "painted",
                                       "painting its canvas", 2.0}});
}
