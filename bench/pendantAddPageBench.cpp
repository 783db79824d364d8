// A tick of the pendant add page with its four transform kind cells playing a photo-like 256 x 256
// picture on 180 x 300 canvases over the default lock wallpaper (the timers fire, the canvases
// render at the size they show and the window paints), against raw cairo drawing the same four
// scenes straight at 180 x 300 from surfaces decoded at that size before the run: each cell's one
// transform (scale, move, fade or turn) taken from the animation record its cell plays and run
// through the same cycle, a paint's step of animation time per frame. Goal: at most 4x.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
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
constexpr int kDesignHeight = 1920;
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
    // The animation each cell plays, and how far the raw side's copy of it has run.
    std::array<PendantAnimation, kTransformKinds> motions{};
    std::array<int, kTransformKinds> cycles{};
    int elapsed = 0;

    Fixture() {
        for (const char* folder : {"skin", "default8.0"})
            fs::create_directory_symlink(zth::test::ProgramFolder() + "/" + folder, base / folder);
        fs::copy_file(zth::test::ProgramFolder() + "/default.png", base / "default.png");
        currentDir = std::make_unique<zth::test::ScopedCurrentDir>(base.path());
        programFolder = std::make_unique<zth::test::ScopedProgramFolder>(base.path());
        picture = base / "pendant.png";
        zth::bench::WritePhotoPng(picture, kPictureSide, kPictureSide, 3);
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
        for (int kind = 1; ready() && kind <= kTransformKinds; ++kind) {
            const CDrawPendant& pendant = *page->kindCell(kind)->pendant();
            motions[kind - 1] = pendant.getAnimations().at(0);
            cycles[kind - 1] = motions[kind - 1].duration + std::max(0, pendant.getRepeatInterval());
        }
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

    // Each scene as a tick of its cell shows it: the wallpaper, then the picture with the cell's
    // transform where its animation has got to, composed as the canvas composes it (design
    // coordinates scaled to the cell; a scale about the picture's centre, a turn about the pivot).
    void paintRaw() {
        elapsed += CDrawPendant::kPaintStepMs;
        const double shownSide = cairo_image_surface_get_width(shownPicture);
        for (int i = 0; i < kTransformKinds; ++i) {
            const PendantAnimation& a = motions[i];
            const double progress =
                cycles[i] > 0 ? std::min(1.0, static_cast<double>(elapsed % cycles[i]) / std::max(1, a.duration)) : 1;
            const auto between = [progress](float from, float to) { return from + (to - from) * progress; };
            cairo_t* context = cairo_create(targets[i]);
            cairo_set_source_surface(context, wallpaper, 0, 0);
            cairo_paint(context);
            cairo_scale(context, static_cast<double>(kCanvasWidth) / kDesignWidth,
                        static_cast<double>(kCanvasHeight) / kDesignHeight);
            double alpha = 1;
            switch (a.type) {
            case PendantEffect::Scale:
                cairo_translate(context, kPictureSide / 2.0, kPictureSide / 2.0);
                cairo_scale(context, between(a.fromX, a.toX), between(a.fromY, a.toY));
                cairo_translate(context, -kPictureSide / 2.0, -kPictureSide / 2.0);
                break;
            case PendantEffect::Translate:
                cairo_translate(context, static_cast<int>(between(a.fromX, a.toX)),
                                static_cast<int>(between(a.fromY, a.toY)));
                break;
            case PendantEffect::Alpha:
                alpha = between(a.fromValue, a.toValue);
                break;
            default:
                cairo_translate(context, a.pivotX, a.pivotY);
                cairo_rotate(context, between(a.fromValue, a.toValue) * M_PI / 180);
                cairo_translate(context, -a.pivotX, -a.pivotY);
                break;
            }
            cairo_scale(context, kPictureSide / shownSide, kPictureSide / shownSide);
            cairo_set_source_surface(context, shownPicture, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(context), a.type == PendantEffect::Scale ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR);
            cairo_paint_with_alpha(context, alpha);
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
                                       "a tick of the add page's four playing transform cells",
                                       "raw cairo drawing the same four scenes and transforms", 4.0}});
}
