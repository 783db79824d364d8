// What a change of a control leaves to repaint: a setter given the value the control holds leaves
// nothing, one given another value the control, and a change inside a hidden page nothing until
// the page shows; and a paint slower than the timer that asks for it still completes and shows.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>

#include "platform/duilib/labelUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/duilib/verticalLayoutUI.h"
#include "platform/win/gdi.h"
#include "platform/win/timers.h"
#include "support/duiFixture.h"

namespace zth::duilib::test {
namespace {

class RepaintTest : public DuiTest {
protected:
    // A window 300 x 200 whose root is a tab layout of two pages, each a vertical layout holding
    // one label of 120 x 40 (with a padding, a text and a text padding); the first page shows.
    void SetUp() override {
        DuiTest::SetUp();
        tabs = new CTabLayoutUI;
        for (CLabelUI*& label : labels) {
            auto* page = new CVerticalLayoutUI;
            label = new CLabelUI;
            label->SetFixedWidth(120);
            label->SetFixedHeight(40);
            label->SetPadding(RECT{4, 4, 0, 0});
            label->SetText(L"text");
            label->SetTextPadding(RECT{2, 2, 2, 2});
            page->Add(label);
            tabs->Add(page);
        }
        tabs->SelectItem(0);
        hwnd = open(window, tabs, 300, 200);
        ASSERT_NE(hwnd, nullptr);
        backend->pumpUntilIdle();
        ASSERT_FALSE(leftToRepaint());
    }

    bool leftToRepaint() const { return win::GetUpdateRect(hwnd, nullptr, false); }

    HostWindow window;
    CTabLayoutUI* tabs = nullptr;
    CLabelUI* labels[2] = {};
    HWND hwnd = nullptr;
};

struct SetterCase {
    const char* name;
    std::function<void(CLabelUI&)> same;
    std::function<void(CLabelUI&)> other;
};

// Each setter given what the control holds, then something else.
RECT wider(RECT rc) {
    ++rc.left;
    return rc;
}
std::wstring posText(const CLabelUI& c, int extraHeight) {
    const SIZE xy = c.GetFixedXY();
    return std::to_wstring(xy.cx) + L"," + std::to_wstring(xy.cy) + L"," + std::to_wstring(xy.cx + c.GetFixedWidth()) +
           L"," + std::to_wstring(xy.cy + c.GetFixedHeight() + extraHeight);
}

const SetterCase kSetters[] = {
    {"FixedWidth", [](CLabelUI& c) { c.SetFixedWidth(c.GetFixedWidth()); },
     [](CLabelUI& c) { c.SetFixedWidth(c.GetFixedWidth() + 10); }},
    {"FixedHeight", [](CLabelUI& c) { c.SetFixedHeight(c.GetFixedHeight()); },
     [](CLabelUI& c) { c.SetFixedHeight(c.GetFixedHeight() + 10); }},
    {"Padding", [](CLabelUI& c) { c.SetPadding(c.GetPadding()); }, [](CLabelUI& c) { c.SetPadding(wider(c.GetPadding())); }},
    {"FixedXY", [](CLabelUI& c) { c.SetFixedXY(c.GetFixedXY()); },
     [](CLabelUI& c) { c.SetFixedXY(SIZE{c.GetFixedXY().cx + 3, 0}); }},
    {"Text", [](CLabelUI& c) { c.SetText(c.GetText().GetData()); },
     [](CLabelUI& c) { c.SetText((c.GetText().str() + L"x").c_str()); }},
    {"TextPadding", [](CLabelUI& c) { c.SetTextPadding(c.GetTextPadding()); },
     [](CLabelUI& c) { c.SetTextPadding(wider(c.GetTextPadding())); }},
    {"TextColor", [](CLabelUI& c) { c.SetTextColor(c.GetTextColor()); },
     [](CLabelUI& c) { c.SetTextColor(c.GetTextColor() ^ 0xFF); }},
    {"BorderSize", [](CLabelUI& c) { c.SetBorderSize(c.GetBorderSizes()); },
     [](CLabelUI& c) { c.SetBorderSize(wider(c.GetBorderSizes())); }},
    {"PosAttribute", [](CLabelUI& c) { c.SetAttribute(L"pos", posText(c, 0).c_str()); },
     [](CLabelUI& c) { c.SetAttribute(L"pos", posText(c, 4).c_str()); }},
};

// A value set again as the control holds it lays nothing out and leaves nothing to repaint; the
// same setter with another value leaves the control to repaint.
TEST_F(RepaintTest, ASetterGivenTheValueHeldLeavesNothingToRepaint) {
    for (const SetterCase& setter : kSetters) {
        setter.same(*labels[0]);
        EXPECT_FALSE(leftToRepaint()) << setter.name;
        backend->pumpUntilIdle();
        setter.other(*labels[0]);
        EXPECT_TRUE(leftToRepaint()) << setter.name;
        backend->pumpUntilIdle();
    }
}

// A control of the hidden page that changes its size asks for no layout and no repaint of the
// window; the page shows it at its new size once it is selected.
TEST_F(RepaintTest, AChangeInsideAHiddenPageRepaintsNothingUntilThePageShows) {
    labels[1]->SetFixedWidth(150);
    labels[1]->SetPadding(RECT{8, 8, 0, 0});
    labels[1]->SetText(L"hidden");
    EXPECT_FALSE(leftToRepaint());
    tabs->SelectItem(1);
    EXPECT_TRUE(leftToRepaint());
    backend->pumpUntilIdle();
    const RECT pos = labels[1]->GetPos();
    EXPECT_EQ(pos.left, 8);
    EXPECT_EQ(pos.right - pos.left, 150);
}

// A canvas of 10,000 squares whose paint takes 86 ms of the clock, asked for anew by its own 20 ms
// timer, as a preview whose playback runs while it shows a page of 10,000 elements. Each paint
// fills the squares in the colour of the frame it shows. After `kRunaway` ticks it stops asking,
// which ends a run that the paints never get out of.
class SlowCanvas : public CControlUI {
public:
    static constexpr UINT kTick = 20;
    static constexpr std::uint64_t kPaintMs = 86;
    static constexpr int kRunaway = 100;
    static constexpr int kSide = 100;

    explicit SlowCanvas(win::HeadlessBackend& backend) : _backend(backend) {}

    static std::uint32_t colourOf(int frame) { return 0xFF000000u | static_cast<std::uint32_t>(frame * 2 + 1); }

    void start() { m_pManager->SetTimer(this, 1, kTick); }
    void DoEvent(TEventUI& event) override {
        if (event.Type != UIEVENT_TIMER) {
            CControlUI::DoEvent(event);
            return;
        }
        ++ticks;
        if (ticks < kRunaway)
            Invalidate();
    }
    void DoPaint(HDC dc, const RECT&) override {
        cairo_t* cr = win::GetDcCairo(dc);
        const std::uint32_t colour = colourOf(ticks);
        cairo_set_source_rgb(cr, ((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0,
                             (colour & 0xFF) / 255.0);
        for (int i = 0; i < kSide * kSide; ++i)
            cairo_rectangle(cr, m_rcItem.left + i % kSide, m_rcItem.top + i / kSide, 1, 1);
        cairo_fill(cr);
        _backend.clock().advance(kPaintMs);
        painted = ticks;
        ++paints;
    }

    int ticks = 0;
    int paints = 0;
    // The frame of the last paint that completed.
    int painted = -1;

private:
    win::HeadlessBackend& _backend;
};

// Every paint outlasts the tick: the timer is due again each time a paint ends. The timer comes
// once in a turn of the desktop, so each turn ends with the paint complete on the window's
// surface; the ticks never keep the loop from the desktop (before, the pump never got back to it
// until the canvas stopped asking).
TEST_F(DuiTest, APaintSlowerThanItsTimerCompletesAndReachesTheWindow) {
    HostWindow window;
    auto* canvas = new SlowCanvas(*backend);
    canvas->SetFixedWidth(SlowCanvas::kSide);
    canvas->SetFixedHeight(SlowCanvas::kSide);
    auto* root = new CVerticalLayoutUI;
    root->Add(canvas);
    const HWND hwnd = open(window, root, SlowCanvas::kSide, SlowCanvas::kSide);
    ASSERT_NE(hwnd, nullptr);
    canvas->start();
    canvas->paints = 0;
    const auto surfaceColour = [&] {
        cairo_surface_t* surface = win::GetWindowSurface(hwnd);
        cairo_surface_flush(surface);
        return *reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    };
    for (int turn = 1; turn <= 5; ++turn) {
        backend->clock().advance(SlowCanvas::kTick);
        backend->pumpUntilIdle();
        EXPECT_EQ(canvas->ticks, turn) << "one tick in a turn";
        EXPECT_EQ(canvas->painted, canvas->ticks) << "the paint the tick asked for completed";
        EXPECT_EQ(surfaceColour(), SlowCanvas::colourOf(canvas->ticks)) << "and is on the window";
        EXPECT_FALSE(win::GetUpdateRect(hwnd, nullptr, false));
    }
    // The clock moved on by a second: every turn of it painted what its tick asked for.
    const int ticks = canvas->ticks;
    backend->advanceClock(1000);
    EXPECT_LT(canvas->ticks - ticks, SlowCanvas::kRunaway - ticks);
    EXPECT_EQ(canvas->paints, canvas->ticks);
    EXPECT_EQ(surfaceColour(), SlowCanvas::colourOf(canvas->painted));
}

}  // namespace
}  // namespace zth::duilib::test
