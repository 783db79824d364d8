// The icon pictures page of other apps' icons on a VEXO9.1 theme with 300 photo-like icons: the
// tab reloaded and painted (grid and the preview page of 20), against decoding the 300 pictures
// from their files (goal: at most 0.5x, as only the pictures that show are decoded); once cold,
// the picture cache emptied before the reload as after the theme was opened, and once after every
// one of the 300 icons was stored anew (a batch replace: each picture that shows is decoded and
// drawn again). And 1,000 icons dropped on the grid until it shows them (the worker behind the
// wait window), against reading each file's header and copying it into an empty folder (goal: at
// most 1.5x).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/benchPictures.h"
#include "bench/support/benchTheme.h"
#include "bench/support/benchWindow.h"
#include "bench/support/ratioReporter.h"
#include "bench/support/takeInReference.h"
#include "editkit/canvas/drawPreview.h"
#include "editkit/pictures/zResPicturePage.h"
#include "modules/global_icons/resEditOtherIconPicture.h"
#include "platform/duilib/horizontalLayoutUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/windowImplBase.h"
#include "platform/gdiplus/decodedPicture.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/sys/utf.h"
#include "platform/win/headlessBackend.h"
#include "platform/win/messages.h"
#include "platform/win/shellDrop.h"
#include "platform/win/windowSystem.h"
#include "support/tempDir.h"
#include "ui/notifyTypes.h"
#include "ui/shellWorkers.h"
#include "support/buildFolders.h"

namespace {

namespace fs = std::filesystem;
using namespace zth::duilib;
using zth::bench::BenchTheme;

constexpr int kThemeIcons = 300;
constexpr int kDroppedIcons = 1000;
constexpr int kIconSide = 192;

using zth::bench::BenchWindow;

// The main window's broadcast of dropped files.
class DropBroadcast : public IMessageFilterUI {
public:
    explicit DropBroadcast(CPaintManagerUI* manager) : _manager(manager) {}
    LRESULT MessageHandler(UINT message, WPARAM wParam, LPARAM, bool&) override {
        if (message == zth::win::WM_DROPFILES)
            _manager->SendNotify(nullptr, kNotifyDragFile, wParam, 0);
        return 0;
    }

private:
    CPaintManagerUI* _manager;
};

void writeIcons(const std::string& folder, int first, int count, std::vector<std::string>& paths) {
    fs::create_directories(folder);
    for (int i = first; i < first + count; ++i) {
        const std::string path = folder + "com.bench.app" + std::to_string(i) + ".png";
        zth::bench::WritePhotoPng(path, kIconSide, kIconSide, i);
        paths.push_back(path);
    }
}

// The page beside its preview in a window of the program's skin, over a theme with 300 icons of
// other apps; 1,000 more icons in a folder of their own to be dropped.
struct Fixture {
    BenchTheme theme{kVersionVexo91};
    std::unique_ptr<zth::test::ScopedProgramFolder> programFolder;
    BenchWindow window;
    DropBroadcast drops{&window.manager()};
    zth::win::HeadlessBackend* backend = nullptr;
    CResEditOtherIconPicture* page = nullptr;
    std::vector<std::string> themeIcons;
    std::vector<std::string> dropIcons;
    std::vector<std::wstring> dropped;
    std::string copies = theme / "copies/";
    bool ready = false;

    Fixture() {
        g_currentTheme = theme.theme();
        if (g_currentTheme == nullptr)
            return;
        programFolder = std::make_unique<zth::test::ScopedProgramFolder>(zth::test::ProgramFolder() + "/");
        auto owned = std::make_unique<zth::win::HeadlessBackend>();
        backend = owned.get();
        zth::win::StartWindowSystem(std::move(owned));
        window.Create(nullptr, L"bench", zth::win::WS_POPUP | zth::win::WS_VISIBLE, 0, 0, 0, 1280, 760);
        auto* root = new CHorizontalLayoutUI;
        auto* canvas = new CDrawPreview(1080, 2160, true);
        canvas->SetFixedWidth(252);
        canvas->SetFixedHeight(504);
        root->Add(canvas);
        page = new CResEditOtherIconPicture(&window.manager(), canvas);
        root->Add(page);
        window.manager().AttachDialog(root);
        window.manager().AddMessageFilter(&drops);
        zth::win::DragAcceptFiles(window.GetHWND(), true);
        backend->pumpUntilIdle();
        std::vector<std::string> made;
        writeIcons(theme / "made/", 0, kThemeIcons, made);
        for (const auto& [name, code] : g_currentTheme->addThirdPartyIcons(made))
            if (code != 0)
                return;
        for (const auto& [name, path] : g_currentTheme->getChildren({"icons", "thirdparty", "image"}))
            themeIcons.push_back(path);
        writeIcons(theme / "drop/", kThemeIcons, kDroppedIcons, dropIcons);
        for (const std::string& path : dropIcons)
            dropped.push_back(zth::sys::utf8ToWide(path));
        ready = themeIcons.size() == static_cast<std::size_t>(kThemeIcons) && page->grid() != nullptr;
    }
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

void BM_reloadAndPaintPictureTab(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.ready) {
        state.SkipWithError("no page");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        zth::gdiplus::PictureCache::instance().clear();
        state.ResumeTiming();
        f.page->ReloadFromTheme();
        f.backend->pumpUntilIdle();
    }
    state.counters["icons"] = static_cast<double>(f.page->pictures().size());
}

void BM_reloadAfterEveryIconChanged(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.ready) {
        state.SkipWithError("no page");
        return;
    }
    // Every icon, stored anew from a copy of its own picture before each reload.
    std::vector<std::string> copies;
    for (const auto& [name, path] : g_currentTheme->getChildren({"icons", "thirdparty", "image"})) {
        const std::string copy = f.theme / ("again/" + name);
        fs::create_directories(fs::path(copy).parent_path());
        fs::copy_file(path, copy, fs::copy_options::overwrite_existing);
        copies.push_back(copy);
    }
    for (auto _ : state) {
        state.PauseTiming();
        g_currentTheme->addThirdPartyIcons(copies);
        state.ResumeTiming();
        f.page->ReloadFromTheme();
        f.backend->pumpUntilIdle();
    }
}

void BM_decodeThemeIcons(benchmark::State& state) {
    const Fixture& f = fixture();
    // Decoded from the files each time, past the program's picture cache.
    for (auto _ : state)
        for (const std::string& icon : f.themeIcons) {
            zth::gdiplus::Status status = zth::gdiplus::Ok;
            benchmark::DoNotOptimize(zth::gdiplus::DecodedPicture::fromFile(icon, status));
        }
}

// The theme back at its 300 icons, the dropped ones gone.
void removeDroppedIcons() {
    for (const auto& [name, path] : g_currentTheme->getChildren({"icons", "thirdparty", "image"}))
        if (name.rfind("com.bench.app", 0) == 0 && std::stoi(name.substr(13)) >= kThemeIcons)
            g_currentTheme->removeThirdPartyIcon(name);
}

void BM_dropThousandIcons(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.ready) {
        state.SkipWithError("no page");
        return;
    }
    const RECT grid = f.window.manager().FindControl(L"ResEditIconOtherPicFirst")->GetPos();
    for (auto _ : state) {
        state.PauseTiming();
        removeDroppedIcons();
        state.ResumeTiming();
        // Above 500 files the worker stores them behind the wait window; the box follows.
        f.backend->expectModal([&f](HWND) { f.backend->pumpUntil([] { return false; }); });
        f.backend->answerMessageBox(zth::win::IDOK);
        if (!f.backend->dropFiles(f.window.GetHWND(), f.dropped, grid.left + 10, grid.top + 10)) {
            state.SkipWithError("the drop was refused");
            break;
        }
        f.backend->pumpUntilIdle();
        JoinShellWorkers();
        if (f.page->pictures().size() != static_cast<std::size_t>(kThemeIcons + kDroppedIcons)) {
            state.SkipWithError("the grid does not show the dropped icons");
            break;
        }
    }
    removeDroppedIcons();
    f.page->ReloadFromTheme();
    f.backend->pumpUntilIdle();
}

// What taking a picture in needs at the least.
void BM_readHeaderAndCopy(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) {
        zth::bench::EmptyFolderUntimed(state, f.copies);
        zth::bench::ReadHeadersAndCopy(f.dropIcons, f.copies);
    }
}

BENCHMARK(BM_reloadAndPaintPictureTab)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_reloadAfterEveryIconChanged)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_decodeThemeIcons)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_dropThousandIcons)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_readHeaderAndCopy)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    return zth::bench::runWithRatios(
        argc, argv, [] { fixture(); },
        {{"BM_reloadAndPaintPictureTab", "BM_decodeThemeIcons",
          "other icons tab of 300 icons reloaded and painted (cold)", "decoding the 300 icons", 0.5},
         {"BM_reloadAfterEveryIconChanged", "BM_decodeThemeIcons",
          "the same tab reloaded and painted after every icon was stored anew", "decoding the 300 icons", 0.5},
         {"BM_dropThousandIcons", "BM_readHeaderAndCopy", "1,000 icons dropped until the grid shows them",
          "reading each icon's header and copying it into an empty folder", 1.5}});
}
