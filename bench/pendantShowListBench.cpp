// One frame of the pendant list's playback: 40 pendants of 160 x 160 pictures with alpha, each
// with one animation (scale, translate, fade and rotate in turn), shown and played through the
// pendant list panel over a JPEG wallpaper on a headless preview canvas of 1080 x 1920; a frame is
// the canvas timer's tick and the canvas's repaint. Against raw cairo drawing the same wallpaper,
// pictures and transforms from surfaces decoded beforehand into a 1080 x 1920 target (goal: at
// most 2x).
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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
#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/brush.h"
#include "platform/gdiplus/graphics.h"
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

// The animation of pendant i: scale, translate, alpha, rotate in turn.
std::string animationXml(int i) {
    const std::string duration = " duration=\"" + std::to_string(kDuration) + "\"";
    switch (i % 4) {
    case 0:
        return R"(<animation type="scale" fromX="1" toX="1.5" fromY="1" toY="1.5")" + duration + "/>";
    case 1:
        return R"(<animation type="translate" fromX="0" toX="80" fromY="0" toY="40")" + duration + "/>";
    case 2:
        return R"(<animation type="alpha" fromAlpha="1" toAlpha="0.2")" + duration + "/>";
    default:
        return R"(<animation type="rotate" fromDegrees="0" toDegrees="360" pivotX="80" pivotY="80")" + duration +
               "/>";
    }
}

POINT placeOf(int i) { return POINT{(i % kColumns) * 175 + 20, (i / kColumns) * 260 + 40}; }

zth::gdiplus::ClassId encoder(const wchar_t* mime) {
    for (const zth::gdiplus::ImageEncoderInfo& info : zth::gdiplus::kImageEncoders)
        if (std::wstring(info.mimeType) == mime)
            return info.classId;
    return {};
}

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
    double progress = 0;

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
            zth::gdiplus::Bitmap picture(kSide, kSide);
            const double r = kSide / 2.0;
            for (int y = 0; y < kSide; ++y)
                for (int x = 0; x < kSide; ++x) {
                    const double edge = std::clamp((r - std::hypot(x - r, y - r)) * 8, 0.0, 255.0);
                    picture.SetPixel(x, y, zth::gdiplus::Color(static_cast<std::uint8_t>(edge),
                                                               static_cast<std::uint8_t>(i * 6),
                                                               static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)));
                }
            const std::string file = drawable + "p" + std::to_string(i) + ".png";
            picture.Save(file, encoder(L"image/png"));
            pictures.push_back(cairo_image_surface_create_from_png(file.c_str()));
            const POINT at = placeOf(i);
            body += "<image name=\"p" + std::to_string(i) + "\" src=\"p" + std::to_string(i) + ".png\" x=\"" +
                    std::to_string(at.x) + "\" y=\"" + std::to_string(at.y) + "\" w=\"160\" h=\"160\" visible=\"false\">" +
                    "<animationset interval=\"-1\" delay=\"0\">" + animationXml(i) + "</animationset></image>\n";
        }
        zth::gdiplus::Bitmap background(kWidth, kHeight);
        zth::gdiplus::Graphics graphics(&background);
        for (int band = 0; band < 8; ++band) {
            zth::gdiplus::SolidBrush brush(zth::gdiplus::Color(0xFF203858u + 0x00101000u * static_cast<unsigned>(band)));
            graphics.FillRectangle(&brush, 0, band * 240, kWidth, 240);
        }
        background.Save(base / "wallpaper.jpg", encoder(L"image/jpeg"));
        // The raw drawing gets the wallpaper decoded once, as a surface at the canvas's 110 % zoom
        // (the canvas too draws it from a copy at the size it shows).
        wallpaper = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
        cairo_t* cr = cairo_create(wallpaper);
        cairo_translate(cr, -kWidth * 0.05, -kHeight * 0.05);
        cairo_scale(cr, 1.1, 1.1);
        for (int band = 0; band < 8; ++band) {
            const std::uint32_t colour = 0xFF203858u + 0x00101000u * static_cast<unsigned>(band);
            cairo_set_source_rgb(cr, ((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0,
                                 (colour & 0xFF) / 255.0);
            cairo_rectangle(cr, 0, band * 240, kWidth, 240);
            cairo_fill(cr);
        }
        cairo_destroy(cr);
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

    // The same frame drawn by hand: the wallpaper, then each picture with its transform.
    void rawFrame() {
        progress = std::fmod(progress + 0.001, 1.0);
        const double p = progress;
        cairo_t* cr = cairo_create(target);
        cairo_set_source_surface(cr, wallpaper, 0, 0);
        cairo_paint(cr);
        for (int i = 0; i < kPendants; ++i) {
            const POINT at = placeOf(i);
            double alpha = 1;
            cairo_save(cr);
            switch (i % 4) {
            case 0: {
                const double scale = 1 + 0.5 * p;
                cairo_translate(cr, at.x + kSide / 2.0, at.y + kSide / 2.0);
                cairo_scale(cr, scale, scale);
                cairo_translate(cr, -(at.x + kSide / 2.0), -(at.y + kSide / 2.0));
                break;
            }
            case 1:
                cairo_translate(cr, std::floor(80 * p), std::floor(40 * p));
                break;
            case 2:
                alpha = 1 - 0.8 * p;
                break;
            default:
                cairo_translate(cr, at.x + 80, at.y + 80);
                cairo_rotate(cr, 2 * M_PI * p);
                cairo_translate(cr, -(at.x + 80), -(at.y + 80));
                break;
            }
            cairo_set_source_surface(cr, pictures[static_cast<std::size_t>(i)], at.x, at.y);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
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
                                       "a playback frame of 40 pendants through the panel against raw cairo", 2.0}});
}
