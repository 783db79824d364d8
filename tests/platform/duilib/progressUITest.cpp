// Progress bars and sliders: the range and the value, the drawn share of the foreground, and
// the slider's "valuechanged" for what the user does (and not for code).
#include "platform/duilib/progressUI.h"

#include <gtest/gtest.h>

#include "platform/duilib/sliderUI.h"
#include "support/controlFixture.h"

namespace zth::duilib::test {
namespace {

TEST(ProgressUITest, ValueStaysWithinTheRange) {
    struct Case {
        const wchar_t* attributes;
        int min;
        int max;
        int value;
    };
    const Case cases[] = {
        {L"", 0, 100, 0},
        {L"value='40'", 0, 100, 40},
        {L"value='140'", 0, 100, 100},
        {L"value='-5'", 0, 100, 0},
        {L"min='10' max='20' value='5'", 10, 20, 10},
        {L"value='90' max='50'", 0, 50, 50},
        {L"value='30' min='50'", 50, 100, 50},
        // A minimum above the maximum takes the maximum along.
        {L"max='20' min='30'", 30, 30, 30},
    };
    for (const Case& c : cases) {
        CProgressUI progress;
        progress.ApplyAttributeList(c.attributes);
        EXPECT_EQ(progress.GetMinValue(), c.min) << narrow(c.attributes);
        EXPECT_EQ(progress.GetMaxValue(), c.max) << narrow(c.attributes);
        EXPECT_EQ(progress.GetValue(), c.value) << narrow(c.attributes);
    }
    CProgressUI progress;
    progress.ApplyAttributeList(L"hor='false' foreimage='fore.png'");
    EXPECT_FALSE(progress.IsHorizontal());
    EXPECT_EQ(narrow(progress.GetForeImage()), "fore.png");
    EXPECT_EQ(narrow(progress.GetClass()), "ProgressUI");
    CSliderUI slider;
    slider.ApplyAttributeList(L"step='5' thumbsize='12,20'");
    EXPECT_EQ(slider.GetChangeStep(), 5);
    EXPECT_EQ(slider.GetThumbSize().cx, 12);
    EXPECT_EQ(slider.GetThumbSize().cy, 20);
    EXPECT_EQ(narrow(slider.GetClass()), "SliderUI");
    EXPECT_EQ(slider.GetInterface(L"Progress"), &slider);
}

class ProgressTest : public ControlTest {
protected:
    // A horizontal progress bar and a vertical one, 200 x 20 and 20 x 200, and a horizontal
    // slider of 210 x 20 with a 10-pixel thumb: its value is the pixel of the thumb's left edge.
    void SetUp() override {
        ControlTest::SetUp();
        across = fixed(new CProgressUI, nullptr, 200, 20);
        upright = fixed(new CProgressUI, nullptr, 20, 200);
        upright->SetHorizontal(false);
        slider = fixed(new CSliderUI, L"slider", 210, 20);
        slider->SetMaxValue(200);
        openColumnOf({across, upright, slider}, 300, 300);
        const std::wstring fore = sys::utf8ToWide(solidPng(dir, "fore.png", 50, 50, 0xFFFF0000));
        across->SetForeImage(fore.c_str());
        upright->SetForeImage(fore.c_str());
    }

    const zth::test::TempDir dir;
    CProgressUI* across = nullptr;
    CProgressUI* upright = nullptr;
    CSliderUI* slider = nullptr;
};

TEST_F(ProgressTest, TheForegroundCoversTheValuesShare) {
    struct Case {
        int value;
        // The painted part of the horizontal bar (from its left) and of the vertical one (from
        // its bottom), in pixels.
        int painted;
    };
    const Case cases[] = {{0, 0}, {25, 50}, {50, 100}, {100, 200}};
    for (const Case& c : cases) {
        across->SetValue(c.value);
        upright->SetValue(c.value);
        const RECT a = ink(across->GetPos(), kWhite);
        const RECT u = ink(upright->GetPos(), kWhite);
        EXPECT_EQ(a.right - a.left, c.painted) << c.value << " " << show(a);
        EXPECT_EQ(u.bottom - u.top, c.painted) << c.value << " " << show(u);
        if (c.painted > 0) {
            EXPECT_EQ(a.left, across->GetPos().left) << c.value;
            EXPECT_EQ(u.bottom, upright->GetPos().bottom) << c.value;
            EXPECT_EQ(pixel(a.left + 1, a.top + 1), 0xFFFF0000u) << c.value;
        }
    }
}

TEST_F(ProgressTest, TheSliderReportsTheUsersChanges) {
    const RECT track = slider->GetPos();
    const int y = (track.top + track.bottom) / 2;
    // The thumb's centre is 5 pixels right of the value's pixel.
    const auto at = [&](int value) { return POINT{track.left + value + 5, y}; };
    struct Step {
        const char* what;
        std::function<void()> action;
        int value;
        std::vector<WPARAM> reports;
    };
    const Step steps[] = {
        {"a press on the track", [&] { click(at(120)); }, 120, {120}},
        {"a press at the same value", [&] { click(at(120)); }, 120, {}},
        {"a drag", [&] {
             backend->mouseMove(hwnd, at(120).x, y);
             backend->mouseDown(hwnd, at(120).x, y);
             backend->mouseMove(hwnd, at(60).x, y);
             backend->mouseMove(hwnd, at(30).x, y);
             backend->mouseUp(hwnd, at(30).x, y);
         },
         30, {60, 30}},
        {"beyond the end", [&] { click(POINT{track.right + 50, y}); }, 30, {}},
        {"the wheel", [&] {
             backend->wheel(hwnd, at(30).x, y, 120);
             backend->wheel(hwnd, at(30).x, y, -120);
             backend->wheel(hwnd, at(30).x, y, -120);
         },
         29, {31, 30, 29}},
        {"from code", [&] { slider->SetValue(150); }, 150, {}},
        {"disabled", [&] {
             slider->SetEnabled(false);
             click(at(10));
         },
         150, {}},
    };
    for (const Step& step : steps) {
        recorder.seen.clear();
        step.action();
        EXPECT_EQ(slider->GetValue(), step.value) << step.what;
        std::vector<WPARAM> reports;
        for (const Seen& s : recorder.of("valuechanged")) {
            EXPECT_EQ(s.sender, slider) << step.what;
            reports.push_back(s.wParam);
        }
        EXPECT_EQ(reports, step.reports) << step.what;
    }
    EXPECT_EQ(slider->GetThumbRect().left, track.left + 150);
}

}  // namespace
}  // namespace zth::duilib::test
