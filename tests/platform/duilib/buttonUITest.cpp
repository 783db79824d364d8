// Buttons: one "click" for a press released over the button, with the button as sender; the
// keys that click; hover reports; the pictures and text colours of the states.
#include "platform/duilib/buttonUI.h"

#include <gtest/gtest.h>

#include "support/controlFixture.h"

namespace zth::duilib::test {
namespace {

// Checks a button first on its own, by reading back an attribute list, and then in a window with
// two buttons side by side, driven by simulated mouse and key input. The window tests judge the
// result in two ways: by the notifications a recorder collects, each written as event and sender,
// and by the colour of single pixels. Input acts on the state left by earlier input, so the order
// of the steps within a test matters.
TEST(ButtonUITest, AttributesSetPicturesAndTextColours) {
    CButtonUI button;
    button.ApplyAttributeList(
        L"normalimage=\"file='png\\btn.png' source='0,0,17,17'\" hotimage='hot.png' pushedimage='pushed.png' "
        L"focusedimage='focused.png' disabledimage='disabled.png' hottextcolor='#FF007DFE' "
        L"pushedtextcolor='0xFF007DFF' focusedtextcolor='#102030' textcolor='#FFFFFFFF' text='OK'");
    // The file and source parts come back as the text that was given; the getter does not split
    // them.
    EXPECT_EQ(narrow(button.GetNormalImage()), "file='png\\btn.png' source='0,0,17,17'");
    EXPECT_EQ(narrow(button.GetHotImage()), "hot.png");
    EXPECT_EQ(narrow(button.GetPushedImage()), "pushed.png");
    EXPECT_EQ(narrow(button.GetFocusedImage()), "focused.png");
    EXPECT_EQ(narrow(button.GetDisabledImage()), "disabled.png");
    // Three ways of writing a colour: eight digits after "#", eight after "0x", and six after "#".
    // The six-digit form has no alpha and becomes opaque, so "#102030" reads as 0xFF102030.
    EXPECT_EQ(button.GetHotTextColor(), 0xFF007DFEu);
    EXPECT_EQ(button.GetPushedTextColor(), 0xFF007DFFu);
    EXPECT_EQ(button.GetFocusedTextColor(), 0xFF102030u);
    EXPECT_EQ(button.GetTextColor(), 0xFFFFFFFFu);
    EXPECT_EQ(button.GetText(), L"OK");
    // No attribute above sets this, so it is the style a button starts with.
    EXPECT_EQ(button.GetTextStyle(), DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    EXPECT_EQ(narrow(button.GetClass()), "ButtonUI");
}

class ButtonTest : public ControlTest {
protected:
    // Two buttons side by side, "left" (0-100) and "right" (100-200), above an empty strip.
    void SetUp() override {
        ControlTest::SetUp();
        left = fixed(new CButtonUI, L"left", 100, 0);
        right = fixed(new CButtonUI, L"right", 100, 0);
        // The row is 40 high, so points at y 70 hit neither button, and neither do points from x
        // 200 on.
        openRowOf(40, {left, right}, 300, 100);
    }

    CButtonUI* left = nullptr;
    CButtonUI* right = nullptr;
};

TEST_F(ButtonTest, AClickAtAButtonGivesOneClickFromIt) {
    struct Case {
        const char* what;
        POINT at;
        std::vector<std::string> expected;
    };
    // The buttons meet at x 100, and that point already belongs to the right one: a button covers
    // its left edge but not its right.
    const Case cases[] = {
        {"left button", POINT{50, 20}, {"click:left"}},
        {"right button", POINT{150, 20}, {"click:right"}},
        {"right button's edge", POINT{100, 0}, {"click:right"}},
        {"beside the buttons", POINT{250, 20}, {}},
    };
    for (const Case& c : cases) {
        recorder.seen.clear();
        click(c.at);
        std::vector<std::string> clicks;
        // Moving and pressing can be recorded too, so only entries that begin with "click:" are
        // kept.
        for (const std::string& entry : recorder.log())
            if (entry.rfind("click:", 0) == 0)
                clicks.push_back(entry);
        EXPECT_EQ(clicks, c.expected) << c.what;
    }
}

TEST_F(ButtonTest, NoClickWithoutAReleaseOverTheEnabledButton) {
    // Pressed on the left button, released on the right one.
    backend->mouseDown(hwnd, 50, 20);
    backend->mouseMove(hwnd, 150, 20);
    backend->mouseUp(hwnd, 150, 20);
    // Pressed away from both, released on the left one.
    backend->mouseDown(hwnd, 250, 70);
    backend->mouseUp(hwnd, 50, 20);
    // Disabled.
    left->SetEnabled(false);
    click(POINT{50, 20});
    // Hidden: nothing is there any more.
    right->SetVisible(false);
    click(POINT{150, 20});
    // The recorder is not cleared between the four attempts, so a click from any one of them, from
    // either button, fails here.
    EXPECT_TRUE(recorder.of("click").empty());
}

TEST_F(ButtonTest, SpaceAndReturnClickTheFocusedButton) {
    right->SetFocus();
    key(win::VK_SPACE);
    key(win::VK_RETURN);
    key(win::VK_TAB);
    // The whole log is compared: Space and Return give one click each from the focused button, and
    // Tab adds nothing.
    EXPECT_EQ(recorder.log(), (std::vector<std::string>{"click:right", "click:right"}));
}

TEST_F(ButtonTest, HoverReportsEnterAndLeave) {
    backend->mouseMove(hwnd, 50, 20);
    // Still inside the left button, so no second "mouseenter" may follow.
    backend->mouseMove(hwnd, 60, 25);
    backend->mouseMove(hwnd, 150, 20);
    backend->mouseMove(hwnd, 250, 70);
    // Going straight from one button to the other reports the leave before the enter.
    EXPECT_EQ(recorder.log(), (std::vector<std::string>{"mouseenter:left", "mouseleave:left", "mouseenter:right",
                                                        "mouseleave:right"}));
}

TEST_F(ButtonTest, PicturesAndTextColourFollowTheState) {
    const zth::test::TempDir dir;
    // The pictures are 4 by 4 in a single colour, while the probe at 5, 5 lies outside that size,
    // so the colour shows there only if the picture is stretched over the button.
    left->SetNormalImage(CDuiString(sys::utf8ToWide(solidPng(dir, "normal.png", 4, 4, 0xFF00FF00))));
    left->SetHotImage(CDuiString(sys::utf8ToWide(solidPng(dir, "hot.png", 4, 4, 0xFFFF0000))));
    left->SetPushedImage(CDuiString(sys::utf8ToWide(solidPng(dir, "pushed.png", 4, 4, 0xFF0000FF))));
    left->SetDisabledImage(CDuiString(sys::utf8ToWide(solidPng(dir, "disabled.png", 4, 4, 0xFF808080))));
    // Full block characters fill their cells, so the probe in the middle of the button meets solid
    // text colour and not a gap within a letter.
    right->SetText(L"\u2588\u2588");
    right->SetTextColor(0xFF000000);
    right->SetHotTextColor(0xFFFF0000);
    right->SetPushedTextColor(0xFF0000FF);
    const POINT textAt{150, 20};

    struct Step {
        const char* what;
        std::function<void()> action;
        DWORD leftPicture;
        DWORD rightText;
    };
    // Each step starts from the state the last one left. A pressed button shows its normal picture
    // again once the pointer moves away, even before the release, and a release over the button
    // leaves it hot.
    const Step steps[] = {
        {"normal", [] {}, 0xFF00FF00, 0xFF000000},
        {"left hot", [&] { backend->mouseMove(hwnd, 5, 5); }, 0xFFFF0000, 0xFF000000},
        {"left pushed", [&] { backend->mouseDown(hwnd, 5, 5); }, 0xFF0000FF, 0xFF000000},
        {"pushed, pointer away", [&] { backend->mouseMove(hwnd, 250, 70); }, 0xFF00FF00, 0xFF000000},
        {"released away", [&] { backend->mouseUp(hwnd, 250, 70); }, 0xFF00FF00, 0xFF000000},
        {"right hot", [&] { backend->mouseMove(hwnd, textAt.x, textAt.y); }, 0xFF00FF00, 0xFFFF0000},
        {"right pushed", [&] { backend->mouseDown(hwnd, textAt.x, textAt.y); }, 0xFF00FF00, 0xFF0000FF},
        {"right released", [&] { backend->mouseUp(hwnd, textAt.x, textAt.y); }, 0xFF00FF00, 0xFFFF0000},
        {"left disabled", [&] { left->SetEnabled(false); }, 0xFF808080, 0xFFFF0000},
    };
    for (const Step& step : steps) {
        step.action();
        // Both buttons are probed after each step, so a change that spills over to the other
        // button is noticed.
        EXPECT_EQ(pixel(5, 5), step.leftPicture) << step.what;
        EXPECT_EQ(pixel(textAt.x, textAt.y), step.rightText) << step.what;
    }
}

}  // namespace
}  // namespace zth::duilib::test
