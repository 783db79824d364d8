// A tick of the pendant add page with its four transform kind cells playing a 256 x 256 picture on
// 180 x 300 canvases over the default lock wallpaper (the timers fire, the canvases render at the
// size they show and the window paints), against raw cairo drawing the same four scenes straight
// at 180 x 300 from surfaces decoded at that size before the run. Goal: at most 4x.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/support/benchPictures.h"
#include "bench/support/benchWindow.h"
#include "bench/support/ratioReporter.h"
#include "editkit/canvas/drawPendant.h"
#include "editkit/canvas/drawPreview.h"
#include "lockscreen/pendants/pendantAddCells.h"
#include "lockscreen/pendants/resEditChangeUnlockPendantAdd.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/buttonUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/utf.h"
#include "platform/win/headlessBackend.h"
#include "platform/win/windowSystem.h"
#include "support/buildFolders.h"
#include "support/tempDir.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"

namespace {

namespace fs = std::filesystem;
using namespace zth::duilib;
using zth::bench::BenchWindow;

constexpr int kCanvasWidth = 180;
constexpr int kCanvasHeight = 300;
constexpr int kDesignWidth = 1080;
constexpr int kPictureSide = 256;
constexpr int kTransformKinds = 4;

zth::win::HeadlessBackend& backend() {
    return *static_cast<zth::win::HeadlessBackend*>(zth::win::CurrentBackend());
}

// The add page alone in a window of the program's skin, without a theme (so on the VEXO8.0
// wallpaper), on a screen 1280 wide, with the picture chosen through its card.
struct Fixture {
    zth::test::TempDir base;
    std::unique_ptr<zth::test::ScopedCurrentDir> currentDir;
    std::unique_ptr<zth::test::ScopedProgramFolder> programFolder;
    BenchWindow window;
    CResEditChangeUnlockPendantAdd* page = nullptr;
    std::string picture;
    // The raw side: the wallpaper and the picture at the size they show, four targets.
    cairo_surface_t* wallpaper = nullptr;
    cairo_surface_t* shownPicture = nullptr;
    std::array<cairo_surface_t*, kTransformKinds> targets{};

    Fixture() {
        for (const char* folder : {"skin", "default8.0"})
            fs::create_directory_symlink(zth::test::ProgramFolder() + "/" + folder, base / folder);
        fs::copy_file(zth::test::ProgramFolder() + "/default.png", base / "default.png");
        currentDir = std::make_unique<zth::test::ScopedCurrentDir>(base.path());
        programFolder = std::make_unique<zth::test::ScopedProgramFolder>(base.path());
        picture = base / "pendant.png";
        zth::bench::WriteRoundPng(picture, kPictureSide, kPictureSide, 3);
        zth::win::StartWindowSystem(std::make_unique<zth::win::HeadlessBackend>());
        backend().setFullScreenClientSize(SIZE{1280, 800});
        LoadLanguageIni();
        LoadKeyIni();
        window.Create(nullptr, L"bench", zth::win::WS_POPUP | zth::win::WS_VISIBLE, 0, 0, 0, 1240, 760);
        page = new CResEditChangeUnlockPendantAdd(&window.manager());
        window.manager().AttachDialog(page);
        SetLanguagePaintManager(&window.manager());
        backend().pumpUntilIdle();
        window.manager().SendNotify(nullptr, kNotifyReloadDataMsg);
        backend().pumpUntilIdle();
        if (page->card() != nullptr) {
            backend().answerOpenFile({zth::sys::utf8ToWide(picture)});
            window.manager().SendNotify(page->card()->pictureButton(), DUI_MSGTYPE_CLICK);
            backend().pumpUntilIdle();
        }
        const std::string wallpaperFile = zth::test::ProgramFolder() + "/default8.0/wallpaper/unlock_wallpaper_1.jpg";
        wallpaper = zth::bench::DecodedSurface(wallpaperFile, kCanvasWidth, kCanvasHeight);
        const int shownSide = kPictureSide * kCanvasWidth / kDesignWidth;
        shownPicture = zth::bench::DecodedSurface(picture, shownSide, shownSide);
        for (cairo_surface_t*& target : targets)
            target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kCanvasWidth, kCanvasHeight);
    }

    // The four transform cells exist, play and show the chosen picture.
    bool ready() const {
        for (int kind = 1; kind <= kTransformKinds; ++kind) {
            const CPendantAddPreview* cell = page->kindCell(kind);
            if (cell == nullptr || !cell->canvas()->isPlaybackRunning() ||
                cell->pendant()->getImagePath() != zth::sys::utf8ToWide(picture))
                return false;
        }
        return true;
    }

    void tick() {
        backend().advanceClock(20);
        backend().pumpUntilIdle();
    }

    // Each scene as a tick of its cell shows it: the wallpaper, then the picture scaled, turned
    // and faded about its centre.
    void paintRaw() {
        const double side = cairo_image_surface_get_width(shownPicture);
        for (int i = 0; i < kTransformKinds; ++i) {
            cairo_t* context = cairo_create(targets[i]);
            cairo_set_source_surface(context, wallpaper, 0, 0);
            cairo_paint(context);
            cairo_translate(context, side / 2 + i, side / 2 + i);
            cairo_scale(context, 1.1, 1.1);
            cairo_rotate(context, 0.3 * i);
            cairo_translate(context, -side / 2, -side / 2);
            cairo_set_source_surface(context, shownPicture, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_GOOD);
            cairo_paint_with_alpha(context, 0.8);
            cairo_destroy(context);
            cairo_surface_flush(targets[i]);
        }
    }
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

void BM_addPageTick(benchmark::State& state) {
    Fixture& scene = fixture();
    if (!scene.ready()) {
        state.SkipWithError("the add page's transform cells do not play the picture");
        return;
    }
    for (auto _ : state)
        scene.tick();
}

void BM_cairoFourCells(benchmark::State& state) {
    Fixture& scene = fixture();
    for (auto _ : state)
        scene.paintRaw();
}

BENCHMARK(BM_addPageTick)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_cairoFourCells)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
    return zth::bench::runWithRatios(argc, argv, [] { fixture(); },
                                     {{"BM_addPageTick", "BM_cairoFourCells",
                                       "a tick of the add page's four playing transform cells / raw cairo", 4.0}});
}
