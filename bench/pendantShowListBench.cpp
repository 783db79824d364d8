// One frame of the pendant list's playback: 40 pendants of 160 x 160 photo-like pictures with
// alpha, each with one animation (scaled by 1.25, moved by 40 x 20, faded to 0.6 and turned by 30
// degrees in turn), shown and played through the pendant list panel over a photo-like JPEG
// wallpaper on a headless preview canvas of 1080 x 1920; a frame is the canvas timer's tick and
// the canvas's repaint. Against raw cairo drawing the same wallpaper, pictures and transforms from
// surfaces decoded beforehand into a 1080 x 1920 target (goal: at most 2x). Each animation runs
// from a value to the same value, so every frame of the panel draws the transforms the raw side
// draws.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/benchPictures.h"
#include "bench/support/benchProgramFolder.h"
#include "bench/support/benchWindow.h"
#include "bench/support/ratioReporter.h"
#include "editkit/canvas/drawPendant.h"
#include "editkit/canvas/drawPreview.h"
#include "lockscreen/amazing/resEditPendantShowList.h"
#include "lockscreen/pendants/previewEntries.h"
#include "lockscreen/pendants/unlockPendantSet.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/verticalLayoutUI.h"
#include "platform/sys/atomicFile.h"
#include "platform/sys/utf.h"
#include "platform/win/headlessBackend.h"
#include "platform/win/windowSystem.h"
#include "support/buildFolders.h"
#include "support/tempDir.h"
#include "ui/languageTables.h"

namespace {

namespace fs = std::filesystem;
using namespace zth::duilib;
using zth::bench::BenchWindow;

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr int kPendants = 40;
constexpr int kSide = 160;
constexpr int kColumns = 6;
// Long enough that no animation ends while the benchmark runs.
constexpr int kDuration = 1000000000;
constexpr int kTickMs = 20;
constexpr const char* kTheme = "bench";
// The transforms both sides draw on every frame.
constexpr double kScale = 1.25;
constexpr int kMoveX = 40;
constexpr int kMoveY = 20;
constexpr double kAlpha = 0.6;
constexpr double kDegrees = 30;
constexpr double kPivot = 80;

// The animation of pendant i: scale, translate, alpha, rotate in turn, each holding its value.
std::string animationXml(int i) {
    const std::string duration = " duration=\"" + std::to_string(kDuration) + "\"";
    const auto both = [](const char* from, const char* to, double value) {
        const std::string text = "\"" + std::to_string(value) + "\"";
        return std::string(" ") + from + "=" + text + " " + to + "=" + text;
    };
    switch (i % 4) {
    case 0:
        return R"(<animation type="scale")" + both("fromX", "toX", kScale) + both("fromY", "toY", kScale) + duration +
               "/>";
    case 1:
        return R"(<animation type="translate")" + both("fromX", "toX", kMoveX) + both("fromY", "toY", kMoveY) +
               duration + "/>";
    case 2:
        return R"(<animation type="alpha")" + both("fromAlpha", "toAlpha", kAlpha) + duration + "/>";
    default:
        return R"(<animation type="rotate")" + both("fromDegrees", "toDegrees", kDegrees) +
               both("pivotX", "pivotY", kPivot) + duration + "/>";
    }
}

POINT placeOf(int i) { return POINT{(i % kColumns) * 175 + 20, (i / kColumns) * 260 + 40}; }

// A VEXO8.0 theme of 40 animated pendants with a wallpaper, the panel under its canvas in a
// headless window, every pendant shown and the playback started through the panel; beside it the
// same pictures decoded into cairo surfaces.
struct Fixture {
    zth::bench::BenchProgramFolder base{kVersionVexo80};
    BenchWindow window;
    CDrawPreview* canvas = nullptr;
    CResEditPendantShowList* panel = nullptr;
    UnlockPendantSet set;
    PreviewEntryMap entries;
    std::vector<cairo_surface_t*> pictures;
    cairo_surface_t* wallpaper = nullptr;
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);

    Fixture() {
        delete ThemeResource::create(kTheme, kVersionVexo80, false, true, "").release();
        writeLayout();
        g_currentTheme = ThemeResource::open(kTheme, true, "").release();
        zth::win::StartWindowSystem(std::make_unique<zth::win::HeadlessBackend>());
        LoadLanguageIni();
        LoadKeyIni();
        window.Create(nullptr, L"bench", zth::win::WS_POPUP | zth::win::WS_VISIBLE, 0, 0, 0, kWidth, kHeight + 440);
        canvas = new CDrawPreview(kWidth, kHeight, false);
        canvas->SetFixedWidth(kWidth);
        canvas->SetFixedHeight(kHeight);
        canvas->setBackgroundPicture(zth::sys::utf8ToWide(base / "wallpaper.jpg"));
        panel = new CResEditPendantShowList(&window.manager(), canvas);
        auto* root = new CVerticalLayoutUI;
        root->Add(canvas);
        root->Add(panel);
        window.manager().AttachDialog(root);
        pump();
        if (g_currentTheme == nullptr)
            return;
        set.reload();
        panel->setData(&set.items(), &entries);
        panel->reload();
        for (int row = 0; row < static_cast<int>(set.items().size()); ++row)
            panel->showRowInPreview(row);
        panel->togglePlayback();
        pump();
    }
    ~Fixture() {
        for (cairo_surface_t* picture : pictures)
            cairo_surface_destroy(picture);
        cairo_surface_destroy(wallpaper);
        cairo_surface_destroy(target);
    }

    void writeLayout() {
        const std::string drawable = base / (std::string("res/") + kTheme + "/unlock/drawable-hdpi/");
        fs::create_directories(drawable);
        std::string body;
        for (int i = 0; i < kPendants; ++i) {
            const std::string file = drawable + "p" + std::to_string(i) + ".png";
            zth::bench::WritePhotoPng(file, kSide, kSide, i);
            pictures.push_back(zth::bench::DecodedSurface(file, kSide, kSide));
            const POINT at = placeOf(i);
            body += "<image name=\"p" + std::to_string(i) + "\" src=\"p" + std::to_string(i) + ".png\" x=\"" +
                    std::to_string(at.x) + "\" y=\"" + std::to_string(at.y) + "\" w=\"160\" h=\"160\" visible=\"false\">" +
                    "<animationset interval=\"-1\" delay=\"0\">" + animationXml(i) + "</animationset></image>\n";
        }
        zth::bench::WritePhotoJpeg(base / "wallpaper.jpg", kWidth, kHeight, kPendants);
        // The raw drawing gets the wallpaper decoded once at the canvas's 110 % zoom, its middle
        // shown (the canvas too draws it from a copy at the size it shows).
        wallpaper = zth::bench::DecodedSurface(base / "wallpaper.jpg", kWidth * 11 / 10, kHeight * 11 / 10);
        zth::sys::writeFileAtomically(base / (std::string("res/") + kTheme + "/unlock/layout-hdpi/layout1.xml"),
                            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<layout frameRate=\"30\" version=\"3.0\" screenwidth=\"1080\">\n" +
                                body + "</layout>\n");
    }

    static zth::win::HeadlessBackend& backend() {
        return *static_cast<zth::win::HeadlessBackend*>(zth::win::CurrentBackend());
    }
    static void pump() { backend().pumpUntilIdle(); }
    // Playing all 40, and a frame moves their animations on.
    bool ready() {
        if (!panel->playing() || !canvas->isPlaybackRunning() || entries.size() != kPendants)
            return false;
        auto* first = static_cast<CDrawPendant*>(entries.begin()->second.item);
        const int before = first->getAnimations().at(0).elapsed;
        panelFrame();
        return first->getAnimations().at(0).elapsed > before;
    }

    // The canvas's tick, which repaints it.
    void panelFrame() { backend().advanceClock(kTickMs); }

    // The same frame drawn by hand: the wallpaper, then each picture with its transform. The
    // canvas draws with the better filter from its first scaled pendant on, which is the first.
    void rawFrame() {
        cairo_t* cr = cairo_create(target);
        cairo_set_source_surface(cr, wallpaper, -kWidth / 20.0, -kHeight / 20.0);
        cairo_paint(cr);
        for (int i = 0; i < kPendants; ++i) {
            const POINT at = placeOf(i);
            double alpha = 1;
            cairo_save(cr);
            switch (i % 4) {
            case 0:
                cairo_translate(cr, at.x + kSide / 2.0, at.y + kSide / 2.0);
                cairo_scale(cr, kScale, kScale);
                cairo_translate(cr, -(at.x + kSide / 2.0), -(at.y + kSide / 2.0));
                break;
            case 1:
                cairo_translate(cr, kMoveX, kMoveY);
                break;
            case 2:
                alpha = kAlpha;
                break;
            default:
                cairo_translate(cr, at.x + kPivot, at.y + kPivot);
                cairo_rotate(cr, kDegrees * M_PI / 180);
                cairo_translate(cr, -(at.x + kPivot), -(at.y + kPivot));
                break;
            }
            cairo_set_source_surface(cr, pictures[static_cast<std::size_t>(i)], at.x, at.y);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint_with_alpha(cr, alpha);
            cairo_restore(cr);
        }
        cairo_destroy(cr);
        cairo_surface_flush(target);
    }
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

void BM_panelPlaybackFrame(benchmark::State& state) {
    Fixture& scene = fixture();
    if (!scene.ready()) {
        state.SkipWithError("the panel does not play its 40 pendants");
        return;
    }
    for (auto _ : state)
        scene.panelFrame();
}

void BM_rawCairoFrame(benchmark::State& state) {
    Fixture& scene = fixture();
    for (auto _ : state)
        scene.rawFrame();
}

BENCHMARK(BM_panelPlaybackFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_rawCairoFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    return zth::bench::runWithRatios(argc, argv, [] { fixture(); },
                                     {{"BM_panelPlaybackFrame", "BM_rawCairoFrame",
                                       "a playback frame of 40 transformed pendants through the panel",
                                       "raw cairo drawing the same wallpaper, pictures and transforms", 2.0}});
}
