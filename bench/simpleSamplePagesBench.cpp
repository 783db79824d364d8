// The contacts and global-settings simple pages on a VEXO9.1 theme: choosing the module (building
// the samples, pictures and lists) and the first paint of its four previews, against decoding each
// picture those previews draw at the size the sample shows it and drawing it there on a canvas of
// the size the sample shows; both cold, the picture cache emptied first (untimed), so that both
// decode from the files, and what the run keeps of the sample pictures' states made stale before
// each choice, as after the theme was opened. The goal: at most 1.5x, since the page should add
// little to the drawing it cannot avoid.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/benchWindow.h"
#include "bench/support/ratioReporter.h"
#include "bench/support/sampleScreens.h"
#include "editkit/simple/imagePointTable.h"
#include "model/theme/themeResource.h"
#include "modules/contacts/simpleContactsPage.h"
#include "modules/global_icons/simpleGoblePage.h"
#include "platform/duilib/horizontalLayoutUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/windowImplBase.h"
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
    const char* module = contactsPage ? "contacts" : "commonSetting";
    // The pictures whose states the run keeps, from a choice before the timed ones.
    f.choose(page, module);
    if (page->previewGrid() == nullptr) {
        state.SkipWithError("the page shows no previews");
        return;
    }
    const std::vector<zth::bench::SampleScreen> samples = zth::bench::ShownSamples(*page->previewGrid(), 1080, 2160);
    const std::uint64_t decodesBefore = zth::gdiplus::PictureCache::instance().decodeCount();
    for (auto _ : state) {
        // Both sides decode every picture from its file; the page knows nothing of them yet.
        state.PauseTiming();
        zth::gdiplus::PictureCache::instance().clear();
        const bool forgotten = zth::bench::ForgetPictureStates(samples);
        state.ResumeTiming();
        if (!forgotten) {
            state.SkipWithError("the sample pictures could not be restamped");
            break;
        }
        f.choose(page, module);
    }
    // Decodes per choice: a picture decoded twice shows here against the reference's count.
    state.counters["decodes"] = benchmark::Counter(
        static_cast<double>(zth::gdiplus::PictureCache::instance().decodeCount() - decodesBefore),
        benchmark::Counter::kAvgIterations);
    if (page->previewGrid() == nullptr || page->previewGrid()->cellCount() != 4)
        state.SkipWithError("the page shows no four previews");
}

// Each picture the four previews draw, decoded at the size it shows and drawn there.
void decodeAndDraw(benchmark::State& state, bool contactsPage) {
    Fixture& f = fixture();
    CColorAndPictureManagerPage* page = contactsPage ? f.contacts : f.goble;
    f.choose(page, contactsPage ? "contacts" : "commonSetting");
    const std::vector<zth::bench::SampleScreen> samples = zth::bench::ShownSamples(*page->previewGrid(), 1080, 2160);
    std::size_t pictures = 0;
    for (const zth::bench::SampleScreen& sample : samples)
        pictures += sample.pictures.size();
    const std::uint64_t decodesBefore = zth::gdiplus::PictureCache::instance().decodeCount();
    for (auto _ : state) {
        state.PauseTiming();
        zth::gdiplus::PictureCache::instance().clear();
        state.ResumeTiming();
        zth::bench::DecodeAndDrawShown(samples);
    }
    state.counters["pictures"] = static_cast<double>(pictures);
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
          "contacts simple page chosen and its four previews first painted (cold)",
          "decoding their pictures at the size shown and drawing them (cold)", 1.5},
         {"BM_gobleChooseAndPaint", "BM_gobleDecodeAndDraw",
          "global-settings simple page chosen and its four previews first painted (cold)",
          "decoding their pictures at the size shown and drawing them (cold)", 1.5}});
}
