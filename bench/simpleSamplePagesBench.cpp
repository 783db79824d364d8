// The contacts and global-settings simple pages on a VEXO9.1 theme: choosing the module (building
// the samples, pictures and lists) and the first paint of its four previews, against decoding each
// picture those previews draw once and drawing it at its rectangle; both with the decoded pictures
// dropped first, so that both decode from the files. The goal: at most 1.5x, since
// the page should add little to the drawing it cannot avoid.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/support/benchWindow.h"
#include "bench/support/ratioReporter.h"
#include "editkit/simple/cDrawPictureCell.h"
#include "editkit/simple/drawPictrue.h"
#include "editkit/simple/imagePointTable.h"
#include "model/theme/themeResource.h"
#include "modules/contacts/simpleContactsPage.h"
#include "modules/global_icons/simpleGoblePage.h"
#include "platform/duilib/horizontalLayoutUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/windowImplBase.h"
#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/win/gdi.h"
#include "platform/win/headlessBackend.h"
#include "platform/win/windowSystem.h"
#include "support/tempDir.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"
#include "ui/zFlowView.h"
#include "support/buildFolders.h"

namespace {

namespace fs = std::filesystem;
using namespace zth::duilib;

using zth::bench::BenchWindow;

// A VEXO9.1 theme made from the template, open, and one simple page in a window of the program's
// skin.
struct Fixture {
    zth::test::TempDir base;
    std::unique_ptr<zth::test::ScopedCurrentDir> currentDir;
    std::unique_ptr<zth::test::ScopedProgramFolder> programFolder;
    BenchWindow window;
    HWND hwnd = nullptr;
    CColorAndPictureManagerPage* contacts = nullptr;
    CColorAndPictureManagerPage* goble = nullptr;
    CContainerUI* root = nullptr;

    Fixture() {
        const std::string templateFolder = ThemeResource::defaultTemplateFolder(kVersionVexo91);
        fs::copy(zth::test::ProgramFolder() + "/" + templateFolder, base / templateFolder, fs::copy_options::recursive);
        currentDir = std::make_unique<zth::test::ScopedCurrentDir>(base.path());
        programFolder = std::make_unique<zth::test::ScopedProgramFolder>(zth::test::ProgramFolder() + "/");
        // The recorded colour points, as the editing page loads them at its start (else every run
        // would scan the sample pictures again and append their points to the file once more).
        LoadImageInfoDesc();
        g_currentTheme = ThemeResource::create("bench", kVersionVexo91, false, true, "").release();
        zth::win::StartWindowSystem(std::make_unique<zth::win::HeadlessBackend>());
        LoadLanguageIni();
        LoadKeyIni();
        hwnd = window.Create(nullptr, L"bench", zth::win::WS_POPUP | zth::win::WS_VISIBLE, 0, 0, 0, 1280, 760);
        root = new CHorizontalLayoutUI;
        contacts = new CSimpleContactsPage(&window.manager());
        goble = new CSimpleGoblePage(&window.manager());
        for (CColorAndPictureManagerPage* page : {contacts, goble}) {
            page->setPreviewViewSize(180, 400);
            root->Add(page);
        }
        window.manager().AttachDialog(root);
        pump();
    }

    static void pump() { static_cast<zth::win::HeadlessBackend*>(zth::win::CurrentBackend())->pumpUntilIdle(); }
    void paint() {
        zth::win::InvalidateRect(hwnd, nullptr, false);
        zth::win::UpdateWindow(hwnd);
    }
    // The module chosen as its module page chooses it, and the page shown alone and painted; then
    // the queued messages run as the program's loop runs them, among them the clean-up of the
    // previews replaced (which otherwise pile up, with their canvases, over the iterations).
    void choose(CColorAndPictureManagerPage* page, const char* module) {
        contacts->SetVisible(page == contacts);
        goble->SetVisible(page == goble);
        page->setPreviewSize(1080, 2160);
        page->selectModuleKey(module);
        window.manager().SendNotify(page, kRefulshPreviewPictureMsg, 0, 0, false);
        paint();
        pump();
    }
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

void chooseAndPaint(benchmark::State& state, bool contactsPage) {
    Fixture& f = fixture();
    CColorAndPictureManagerPage* page = contactsPage ? f.contacts : f.goble;
    const std::uint64_t decodesBefore = zth::gdiplus::PictureCache::instance().decodeCount();
    for (auto _ : state) {
        // Both sides decode every picture from its file.
        zth::gdiplus::PictureCache::instance().clear();
        f.choose(page, contactsPage ? "contacts" : "commonSetting");
    }
    // Decodes per choice: a picture decoded twice shows here against the reference's count.
    state.counters["decodes"] = benchmark::Counter(
        static_cast<double>(zth::gdiplus::PictureCache::instance().decodeCount() - decodesBefore),
        benchmark::Counter::kAvgIterations);
    if (page->previewGrid() == nullptr || page->previewGrid()->cellCount() != 4)
        state.SkipWithError("the page shows no four previews");
}

// Each picture the four previews draw, decoded once and drawn at its rectangle on a canvas of the
// preview's size.
void decodeAndDraw(benchmark::State& state, bool contactsPage) {
    Fixture& f = fixture();
    CColorAndPictureManagerPage* page = contactsPage ? f.contacts : f.goble;
    f.choose(page, contactsPage ? "contacts" : "commonSetting");
    std::vector<std::pair<std::wstring, zth::gdiplus::Rect>> pictures;
    for (int i = 0; i < page->previewGrid()->cellCount(); ++i) {
        auto* cell = dynamic_cast<CCDrawPictureCell*>(page->previewGrid()->cellAt(i));
        if (cell == nullptr || cell->picture() == nullptr)
            continue;
        for (const SimpleItem& item : cell->picture()->info().items)
            if (!item.fillOnly && !item.picturePath.empty())
                pictures.emplace_back(item.picturePath, zth::gdiplus::Rect{item.x, item.y, item.width, item.height});
        for (const SimplePreviewHotspot& slot : cell->picture()->info().hotspots)
            pictures.emplace_back(slot.picturePath, zth::gdiplus::Rect{slot.x, slot.y, slot.width, slot.height});
    }
    cairo_surface_t* canvas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1080, 2160);
    const std::uint64_t decodesBefore = zth::gdiplus::PictureCache::instance().decodeCount();
    for (auto _ : state) {
        zth::gdiplus::PictureCache::instance().clear();
        zth::gdiplus::Graphics graphics(canvas);
        for (const auto& [path, rect] : pictures) {
            zth::gdiplus::Bitmap picture(path);
            graphics.DrawImage(&picture, rect);
        }
    }
    cairo_surface_destroy(canvas);
    state.counters["pictures"] = static_cast<double>(pictures.size());
    state.counters["decodes"] = benchmark::Counter(
        static_cast<double>(zth::gdiplus::PictureCache::instance().decodeCount() - decodesBefore),
        benchmark::Counter::kAvgIterations);
}

void BM_contactsChooseAndPaint(benchmark::State& state) { chooseAndPaint(state, true); }
void BM_contactsDecodeAndDraw(benchmark::State& state) { decodeAndDraw(state, true); }
void BM_gobleChooseAndPaint(benchmark::State& state) { chooseAndPaint(state, false); }
void BM_gobleDecodeAndDraw(benchmark::State& state) { decodeAndDraw(state, false); }

BENCHMARK(BM_contactsChooseAndPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_contactsDecodeAndDraw)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_gobleChooseAndPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_gobleDecodeAndDraw)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    return zth::bench::runWithRatios(
        argc, argv, [] { fixture(); },
        {{"BM_contactsChooseAndPaint", "BM_contactsDecodeAndDraw",
          "contacts simple page: choose the module and paint the previews / decode and draw their pictures", 1.5},
         {"BM_gobleChooseAndPaint", "BM_gobleDecodeAndDraw",
          "global-settings simple page: choose the module and paint the previews / decode and draw their pictures",
          1.5}});
}
