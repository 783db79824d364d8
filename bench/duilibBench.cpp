// The control library at work: one notification delivered to 130 notifiers (the pages of the main
// window), and a 1280 x 775 window of 500 controls laid out and painted, on the headless backend.
// The goal, against a fixed budget rather than another benchmark: the window laid out and painted
// whole in at most 8 ms, half a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/support/benchWindow.h"
#include "bench/support/ratioReporter.h"
#include "platform/duilib/horizontalLayoutUI.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/verticalLayoutUI.h"
#include "platform/duilib/windowImplBase.h"
#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/imageEncoders.h"
#include "platform/sys/utf.h"
#include "platform/win/gdi.h"
#include "platform/win/headlessBackend.h"
#include "platform/win/windowSystem.h"
#include "support/tempDir.h"

namespace {

using namespace zth::duilib;

// A page that filters by type, as the program's pages do.
class Page : public INotifyUI {
public:
    // The manager does not filter by type for the page, so the string comparison is part of the
    // delivery cost being measured.
    void Notify(TNotifyUI& msg) override {
        if (msg.sType == L"Notify_Page_Reload")
            ++reloads;
    }
    int reloads = 0;
};

void DeliverOneNotificationTo130Notifiers(benchmark::State& state) {
    CPaintManagerUI manager;
    // Sized once and never grown: the manager holds pointers to the elements, and a reallocation
    // would leave them dangling.
    std::vector<Page> pages(130);
    for (Page& page : pages)
        manager.AddNotifier(&page);
    CControlUI sender;
    for (auto _ : state)
        manager.SendNotify(&sender, L"Notify_Page_Reload");
    benchmark::DoNotOptimize(pages.back().reloads);
    // The pages are destroyed before the manager, which was declared earlier, so they are taken
    // out while their addresses are still valid.
    for (Page& page : pages)
        manager.RemoveNotifier(&page);
}
BENCHMARK(DeliverOneNotificationTo130Notifiers);

using zth::bench::BenchWindow;

// A window of 25 rows of 20 controls each: labels with Chinese and Latin text, coloured and
// bordered boxes, and pictures (a quarter of each).
struct BenchScene {
    // Declared first so that the folder is deleted last, after the window that shows its picture.
    zth::test::TempDir skin;
    BenchWindow window;
    HWND hwnd = nullptr;
    // The attached root layout, kept so that the benchmarks can lay it out or search it; the scene
    // does not delete it.
    CControlUI* root = nullptr;

    BenchScene() {
        auto owned = std::make_unique<zth::win::HeadlessBackend>();
        // The window system has to run before the window is created below.
        zth::win::StartWindowSystem(std::move(owned));
        zth::gdiplus::Bitmap icon(48, 48);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x)
                icon.SetPixel(x, y, zth::gdiplus::Color(255, static_cast<std::uint8_t>(x * 5), static_cast<std::uint8_t>(y * 5), 200));
        icon.Save(skin / "icon.png", zth::gdiplus::makeEncoderClassId(5));
        // Lets the controls name the picture as plain "icon.png", without its folder.
        CPaintManagerUI::SetResourcePath(zth::sys::utf8ToWide(skin.path()).c_str());

        hwnd = window.Create(nullptr, L"bench", zth::win::WS_POPUP | zth::win::WS_VISIBLE, 0, 0, 0, 1280, 775);
        window.manager().AddFont(L"sans-serif", 12, false, false, false);
        auto* column = new CVerticalLayoutUI;
        column->SetBkColor(0xFFF4F6F8);
        column->SetInset(RECT{4, 4, 4, 4});
        column->SetChildPadding(2);
        for (int row = 0; row < 25; ++row) {
            auto* line = new CHorizontalLayoutUI;
            line->SetChildPadding(2);
            for (int i = 0; i < 20; ++i) {
                // Twenty is a multiple of four, so a row holds five of each kind and the window
                // 125 of each. Adding the row shifts the pattern: row 0 starts with a numbered
                // label, row 1 with a box.
                switch ((row + i) % 4) {
                case 0: {
                    auto* label = new CLabelUI;
                    // The number runs through the window, so no two of these labels share a text:
                    // row 3, position 1 gets 61.
                    label->SetText((L"主题 Theme " + std::to_wstring(row * 20 + i)).c_str());
                    label->SetFont(0);
                    label->SetTextStyle(DT_SINGLELINE | DT_VCENTER | DT_CENTER);
                    line->Add(label);
                    break;
                }
                case 1: {
                    auto* box = new CControlUI;
                    box->SetBkColor(0xFF007DFF);
                    box->SetBorderColor(0xFF1F3A5F);
                    box->SetBorderSize(1);
                    line->Add(box);
                    break;
                }
                case 2: {
                    auto* picture = new CControlUI;
                    picture->SetBkImage(L"icon.png");
                    line->Add(picture);
                    break;
                }
                // These labels all carry one text, unlike the numbered ones, and keep the font
                // they start with.
                default: {
                    auto* label = new CLabelUI;
                    label->SetText(L"壁纸 wallpaper");
                    label->SetBkColor(0xFFFFE3B3);
                    line->Add(label);
                    break;
                }
                }
            }
            column->Add(line);
        }
        root = column;
        window.manager().AttachDialog(column);
        // The cast holds because the constructor started the system with this backend. Pumping
        // works off the messages left by creating and filling the window, so that they do not fall
        // into the timing.
        static_cast<zth::win::HeadlessBackend*>(zth::win::CurrentBackend())->pumpUntilIdle();
    }

    ~BenchScene() {
        // The resource path is static, not part of the window, and would otherwise still point
        // into the skin folder after its deletion.
        CPaintManagerUI::SetResourcePath(L"");
        zth::win::StopWindowSystem();
    }

    // The whole client area painted now, as a WM_PAINT does it.
    void paint() {
        // UpdateWindow paints at once, but only what is marked invalid, so the whole client area
        // is marked first.
        zth::win::InvalidateRect(hwnd, nullptr, false);
        zth::win::UpdateWindow(hwnd);
    }
};

// The scene is local, so its window system is stopped on return, before another benchmark starts
// its own. SetPos on the root times layout without a paint.
void LayOutA1280x775WindowOf500Controls(benchmark::State& state) {
    BenchScene scene;
    for (auto _ : state)
        scene.root->SetPos(RECT{0, 0, 1280, 775}, false);
    // Counts the 25 x 20 leaf controls, not the row layouts or the root.
    state.counters["controls"] = 500;
}
BENCHMARK(LayOutA1280x775WindowOf500Controls)->Unit(benchmark::kMillisecond);

void PaintA1280x775WindowOf500Controls(benchmark::State& state) {
    BenchScene scene;
    for (auto _ : state)
        scene.paint();
}
BENCHMARK(PaintA1280x775WindowOf500Controls)->Unit(benchmark::kMillisecond);

// Every label shows a text not seen before, so that each paint lays all the text out anew.
void PaintA1280x775WindowOf500ControlsWithNewTexts(benchmark::State& state) {
    BenchScene scene;
    std::vector<CLabelUI*> labels;
    // Used as a walk over the tree: the callback collects labels through the data pointer and
    // returns null, so no match ends the search.
    scene.root->FindControl(
        [](CControlUI* control, LPVOID data) -> CControlUI* {
            if (auto* label = static_cast<CLabelUI*>(control->GetInterface(L"Label")))
                static_cast<std::vector<CLabelUI*>*>(data)->push_back(label);
            return nullptr;
        },
        &labels, UIFIND_ALL);
    int round = 0;
    for (auto _ : state) {
        // Building the strings and setting them stays outside the measured time. The round number
        // keeps texts from repeating within a call: round 2 gives label 3 the text with "2-3".
        state.PauseTiming();
        ++round;
        for (std::size_t i = 0; i < labels.size(); ++i)
            labels[i]->SetText((L"主题 " + std::to_wstring(round) + L"-" + std::to_wstring(i) + L" 文字").c_str());
        state.ResumeTiming();
        scene.paint();
    }
    // 250 here: the numbered labels and the ones with a fixed text.
    state.counters["labels"] = static_cast<double>(labels.size());
}
BENCHMARK(PaintA1280x775WindowOf500ControlsWithNewTexts)->Unit(benchmark::kMillisecond);

void LayOutAndPaintA1280x775WindowOf500Controls(benchmark::State& state) {
    BenchScene scene;
    for (auto _ : state) {
        // Marks the layout as stale, so that the paint that follows has to place the controls
        // again before drawing them.
        scene.root->NeedUpdate();
        scene.paint();
    }
}
BENCHMARK(LayOutAndPaintA1280x775WindowOf500Controls)->Unit(benchmark::kMillisecond);

// Half of a 16.67 ms frame is 8.33 ms, so the budget is slightly stricter than that.
constexpr double kFullPaintBudgetMs = 8;

// The full paint's median time against its budget.
void printFullPaint(const zth::bench::RatioReporter& reporter) {
    // Looked up by name, so the string must match the benchmark function. Without a result, as
    // when a filter left it out, nothing is printed.
    const std::optional<double> seconds = reporter.medianTime("LayOutAndPaintA1280x775WindowOf500Controls");
    if (!seconds)
        return;
    char value[32];
    char goal[32];
    // A median of 0.0065 s prints as "6.50 ms" against "8 ms". The verdict uses the unrounded
    // value, so 8.004 ms shows as 8.00 and still misses.
    std::snprintf(value, sizeof value, "%.2f ms", *seconds * 1000);
    std::snprintf(goal, sizeof goal, "%g ms", kFullPaintBudgetMs);
    zth::bench::printResult("a 1280 x 775 window of 500 controls laid out and painted", value,
                            "half a 60 Hz frame", goal, *seconds * 1000 <= kFullPaintBudgetMs);
}

}  // namespace

// The setup is empty because the benchmarks build their own scenes, and the list of ratios is
// empty because the goal is a fixed time.
int main(int argc, char** argv) { return zth::bench::runWithRatios(argc, argv, [] {}, {}, printFullPaint); }
