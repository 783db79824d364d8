// The static system icons page of a VEXO8.0 theme (about 85 icons, photo-like PNGs of the
// template's sizes, taken in by a first upload): its grid reloaded and painted with the first
// screen, cold (the picture cache emptied before the reload, as after the theme was opened),
// against decoding every icon from its file (goal: at most 0.5x, as only the pictures that show
// are decoded); and a batch upload of all icons dropped on the grid up to its box, against reading
// each picture's header and copying it into an empty folder (goal: at most 1.3x). The upload puts
// each new file in place of the old one by a rename and lets go of the old one off the page's
// thread; a reference that copies over the old files would pay for freeing them itself. The
// upload is timed from the drop until the page's box is up, what the page repaints afterwards not
// counted; and from the drop until the page has repainted the new icons and is idle, against
// decoding each icon whole with libpng and copying it into an empty folder (goal: at most 1.5x).
#include <benchmark/benchmark.h>

#include <chrono>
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
#include "modules/global_icons/resEditSystemIconStatic.h"
#include "platform/duilib/horizontalLayoutUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/windowImplBase.h"
#include "platform/gdiplus/decodedPicture.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/sys/pictureHeader.h"
#include "platform/sys/utf.h"
#include "platform/win/headlessBackend.h"
#include "platform/win/messages.h"
#include "platform/win/shellDrop.h"
#include "platform/win/windowSystem.h"
#include "support/tempDir.h"
#include "ui/notifyTypes.h"
#include "support/buildFolders.h"

namespace {

namespace fs = std::filesystem;
using namespace zth::duilib;
using zth::bench::BenchTheme;

const NodePath kStaticIcons{"icons", "system", "static"};

using zth::bench::BenchWindow;

// The main window's broadcast of dropped files; it keeps how long the last one took: the pages
// handle it synchronously, up to and including their box.
class DropBroadcast : public IMessageFilterUI {
public:
    explicit DropBroadcast(CPaintManagerUI* manager) : _manager(manager) {}
    LRESULT MessageHandler(UINT message, WPARAM wParam, LPARAM, bool&) override {
        if (message == zth::win::WM_DROPFILES) {
            const auto start = std::chrono::steady_clock::now();
            _manager->SendNotify(nullptr, kNotifyDragFile, wParam, 0);
            lastSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        return 0;
    }

    double lastSeconds = 0;

private:
    CPaintManagerUI* _manager;
};

// The page beside its preview in a window of the program's skin, over the open theme; copies of
// the theme's icons in a folder of their own to be dropped.
struct Fixture {
    BenchTheme theme{kVersionVexo80};
    std::unique_ptr<zth::test::ScopedProgramFolder> programFolder;
    BenchWindow window;
    DropBroadcast drops{&window.manager()};
    zth::win::HeadlessBackend* backend = nullptr;
    CResEditSystemIconStatic* page = nullptr;
    std::vector<std::string> icons;
    std::vector<std::wstring> dropped;
    std::vector<std::string> droppedPaths;
    std::string copies = theme / "copies/";

    Fixture() {
        g_currentTheme = theme.theme();
        if (g_currentTheme == nullptr)
            return;
        programFolder = std::make_unique<zth::test::ScopedProgramFolder>(zth::test::ProgramFolder() + "/");
        auto owned = std::make_unique<zth::win::HeadlessBackend>();
        backend = owned.get();
        zth::win::StartWindowSystem(std::move(owned));
        window.Create(nullptr, L"bench", zth::win::WS_POPUP | zth::win::WS_VISIBLE, 0, 0, 0, 1180, 740);
        auto* root = new CHorizontalLayoutUI;
        auto* canvas = new CDrawPreview(1080, 1920, true);
        canvas->SetFixedWidth(285);
        canvas->SetFixedHeight(520);
        root->Add(canvas);
        page = new CResEditSystemIconStatic(&window.manager(), canvas);
        root->Add(page);
        window.manager().AttachDialog(root);
        window.manager().AddMessageFilter(&drops);
        zth::win::DragAcceptFiles(window.GetHWND(), true);
        backend->pumpUntilIdle();
        fs::create_directories(theme / "drop");
        int seed = 0;
        for (const auto& [name, path] : g_currentTheme->getChildren(kStaticIcons)) {
            if (!fs::exists(path))
                continue;
            icons.push_back(path);
            const zth::sys::PixelSize size = zth::sys::readPngSize(path);
            zth::bench::WritePhotoPng(theme / ("drop/" + name), static_cast<int>(size.width),
                                      static_cast<int>(size.height), ++seed);
            droppedPaths.push_back(theme / ("drop/" + name));
            dropped.push_back(zth::sys::utf8ToWide(droppedPaths.back()));
        }
        // The designer's icons in the theme, as the benchmarks find them.
        drop();
    }

    // All icons dropped on the grid, the page's box answered; whether the page took the drop.
    bool drop() {
        const RECT grid = window.manager().FindControl(L"ResEditIconSystemStaticFirst")->GetPos();
        backend->answerMessageBox(1);
        if (!backend->dropFiles(window.GetHWND(), dropped, grid.left + 10, grid.top + 10))
            return false;
        backend->pumpUntilIdle();
        return true;
    }
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

void BM_reloadAndPaintStaticGrid(benchmark::State& state) {
    Fixture& f = fixture();
    if (f.page == nullptr || f.page->grid() == nullptr) {
        state.SkipWithError("no page");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        zth::gdiplus::PictureCache::instance().clear();
        state.ResumeTiming();
        f.page->reload();
        f.backend->pumpUntilIdle();
    }
    state.counters["icons"] = static_cast<double>(f.icons.size());
}

void BM_decodeAllIcons(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state)
        for (const std::string& icon : f.icons) {
            zth::gdiplus::Status status = zth::gdiplus::Ok;
            benchmark::DoNotOptimize(zth::gdiplus::DecodedPicture::fromFile(icon, status));
        }
}

void BM_dropAllIcons(benchmark::State& state) {
    Fixture& f = fixture();
    if (f.page == nullptr) {
        state.SkipWithError("no page");
        return;
    }
    for (auto _ : state) {
        if (!f.drop()) {
            state.SkipWithError("the drop was refused");
            break;
        }
        state.SetIterationTime(f.drops.lastSeconds);
    }
}

// The upload as the designer waits for it: from the drop until the new icons are painted.
void BM_dropAllIconsAndRepaint(benchmark::State& state) {
    Fixture& f = fixture();
    if (f.page == nullptr) {
        state.SkipWithError("no page");
        return;
    }
    for (auto _ : state)
        if (!f.drop()) {
            state.SkipWithError("the drop was refused");
            break;
        }
}

// What taking a picture in needs at the least.
void BM_readHeaderAndCopy(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) {
        zth::bench::EmptyFolderUntimed(state, f.copies);
        zth::bench::ReadHeadersAndCopy(f.droppedPaths, f.copies);
    }
}

// The same with each icon decoded whole, as the repaint of an upload decodes every new icon.
void BM_decodeWholeAndCopy(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) {
        zth::bench::EmptyFolderUntimed(state, f.copies);
        if (!zth::bench::DecodeWholeAndCopy(f.droppedPaths, f.copies))
            state.SkipWithError("an icon did not decode");
    }
}

BENCHMARK(BM_reloadAndPaintStaticGrid)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_decodeAllIcons)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_dropAllIcons)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_readHeaderAndCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_dropAllIconsAndRepaint)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_decodeWholeAndCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return zth::bench::runWithRatios(
        argc, argv, [] { fixture(); },
        {{"BM_reloadAndPaintStaticGrid", "BM_decodeAllIcons", "static icons grid reloaded and painted (cold)",
          "decoding all its icons", 0.5},
         {"BM_dropAllIcons", "BM_readHeaderAndCopy", "static icons batch upload of all icons up to its box",
          "reading each icon's header and copying it into an empty folder", 1.3},
         {"BM_dropAllIconsAndRepaint", "BM_decodeWholeAndCopy",
          "static icons batch upload of all icons until they are painted",
          "decoding each icon whole with libpng, then copying it into an empty folder", 1.5}});
}
