// State pictures: which one a control draws for its state, and the attributes that set them;
// every control with state pictures draws them through StateImages.
#include "platform/duilib/stateImages.h"

#include <gtest/gtest.h>

#include "platform/duilib/comboUI.h"
#include "platform/duilib/editUI.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/scrollBarUI.h"
#include "platform/duilib/sliderUI.h"
#include "support/controlFixture.h"

namespace zth::duilib::test {
namespace {

// Checks the choice alone, without a window: the slots hold plain words instead of picture paths,
// and current must return the word of the slot that wins.
TEST(StateImagesTest, PicksThePictureOfTheState) {
    struct Case {
        const char* what;
        bool enabled, pushed, hot, focused;
        bool withDisabled, withPushed;
        const char* expected;
    };
    // Together the rows fix the precedence: disabled, then pushed, hot, focused and normal. A
    // missing pushed picture falls back to normal when nothing else applies. A missing disabled
    // picture also gives normal, even with pushed, hot and focused all set, so a disabled control
    // never shows one of the live states.
    const Case cases[] = {
        {"resting", true, false, false, false, true, true, "normal"},
        {"pushed over hot and focused", true, true, true, true, true, true, "pushed"},
        {"hot over focused", true, false, true, true, true, true, "hot"},
        {"focused", true, false, false, true, true, true, "focused"},
        {"pushed without its picture", true, true, false, false, true, false, "normal"},
        {"disabled over every state", false, true, true, true, true, true, "disabled"},
        {"disabled without its picture", false, true, true, true, false, true, "normal"},
    };
    for (const Case& c : cases) {
        // A new object for each row keeps the pushed and disabled slots empty unless the row fills
        // them.
        StateImages images;
        images.normal = L"normal";
        images.hot = L"hot";
        images.focused = L"focused";
        if (c.withPushed)
            images.pushed = L"pushed";
        if (c.withDisabled)
            images.disabled = L"disabled";
        EXPECT_EQ(narrow(images.current(c.enabled, c.pushed, c.hot, c.focused)), c.expected) << c.what;
    }
}

// slotFor returns the address of a member of the same object, so the pointers are compared and not
// the contents. A name outside the table gives nullptr.
TEST(StateImagesTest, AttributesNameTheirPictures) {
    StateImages images;
    EXPECT_EQ(images.slotFor(L"normalimage"), &images.normal);
    EXPECT_EQ(images.slotFor(L"hotimage"), &images.hot);
    EXPECT_EQ(images.slotFor(L"pushedimage"), &images.pushed);
    EXPECT_EQ(images.slotFor(L"focusedimage"), &images.focused);
    EXPECT_EQ(images.slotFor(L"disabledimage"), &images.disabled);
    EXPECT_EQ(images.slotFor(L"thumbimage"), nullptr);
}

// Adds the selected state and the choice between hot and focused, which is fixed when the object
// is constructed.
TEST(StateImagesTest, SelectedPicturesAndTheOrderOfHotAndFocused) {
    struct Case {
        const char* what;
        StateImages::Order order;
        bool enabled, hot, focused, selected;
        bool withSelected, withSelectedHot;
        const char* expected;
    };
    using Order = StateImages::Order;
    // Selected comes before disabled, unlike the other states. With hot as well, selectedHot wins
    // if it is set, even when selected itself is empty; without it, selected is used. If both are
    // empty, the choice goes on as if the control were not selected, so a hot control shows "hot".
    // FocusedOverHot matters only when both states hold: hot alone still shows "hot", and disabled
    // still comes before both.
    const Case cases[] = {
        {"selected", Order::HotOverFocused, true, false, false, true, true, true, "selected"},
        {"selected and hot", Order::HotOverFocused, true, true, true, true, true, true, "selectedHot"},
        {"selected and hot without its picture", Order::HotOverFocused, true, true, false, true, true, false,
         "selected"},
        {"selected and hot without the selected picture", Order::HotOverFocused, true, true, false, true, false, true,
         "selectedHot"},
        {"selected over disabled", Order::HotOverFocused, false, true, false, true, true, true, "selected"},
        {"selected without pictures", Order::HotOverFocused, true, true, false, true, false, false, "hot"},
        {"hot over focused", Order::HotOverFocused, true, true, true, false, true, true, "hot"},
        {"focused over hot", Order::FocusedOverHot, true, true, true, false, true, true, "focused"},
        {"hot alone", Order::FocusedOverHot, true, true, false, false, true, true, "hot"},
        {"disabled, focused and hot", Order::FocusedOverHot, false, true, true, false, true, true, "disabled"},
    };
    for (const Case& c : cases) {
        StateImages images(StateImages::selectableAttributes(), c.order);
        images.normal = L"normal";
        images.hot = L"hot";
        images.focused = L"focused";
        images.disabled = L"disabled";
        if (c.withSelected)
            images.selected = L"selected";
        if (c.withSelectedHot)
            images.selectedHot = L"selectedHot";
        // The second argument is pushed, which is false throughout, so these rows say nothing
        // about how pushed and selected rank.
        EXPECT_EQ(narrow(images.current(c.enabled, false, c.hot, c.focused, c.selected)), c.expected) << c.what;
    }
}

// The table passed to the constructor decides which attribute names an object answers to. Without
// one, selectedimage is unknown.
TEST(StateImagesTest, EachControlNamesItsOwnPictures) {
    StateImages selectable(StateImages::selectableAttributes());
    EXPECT_EQ(selectable.slotFor(L"selectedimage"), &selectable.selected);
    EXPECT_EQ(selectable.slotFor(L"selectedhotimage"), &selectable.selectedHot);
    EXPECT_EQ(selectable.slotFor(L"hotimage"), &selectable.hot);
    EXPECT_EQ(StateImages().slotFor(L"selectedimage"), nullptr);
    // The table pairs a name with a pointer to member, so it is not tied to one object. It
    // replaces the default names and does not add to them: thumbimage now leads to the normal
    // slot, and normalimage leads nowhere.
    const StateImages::Attribute thumb[] = {{L"thumbimage", &StateImages::normal}};
    StateImages own(thumb);
    EXPECT_EQ(own.slotFor(L"thumbimage"), &own.normal);
    EXPECT_EQ(own.slotFor(L"normalimage"), nullptr);
}

// The state pictures as the controls draw them in a window, set through their attributes.
class StatePicturesTest : public ControlTest {
protected:
    // The window opens with an empty column, and the test puts its controls into it one at a time.
    void SetUp() override {
        ControlTest::SetUp();
        openColumnOf({}, 300, 200);
    }

    // The cast is unchecked and relies on the root being a container, which AddAt and Remove need.
    CContainerUI* root() { return static_cast<CContainerUI*>(pm().GetRoot()); }
};

// Takes each kind of control through the same series of states and reads one pixel after each, so
// the attribute names, the choice of picture and the repainting are checked together.
TEST_F(StatePicturesTest, ControlsShowHotUnderThePointerAndDisabledWhenDisabled) {
    // Four opaque colours that differ from each other, so a single pixel tells which picture was
    // drawn.
    constexpr DWORD kNormal = 0xFF00FF00;
    constexpr DWORD kHot = 0xFFFF0000;
    constexpr DWORD kFocused = 0xFF0000FF;
    constexpr DWORD kDisabled = 0xFF808080;
    const zth::test::TempDir dir;
    const auto picture = [&](const char* name, DWORD colour) {
        // A picture of one colour looks the same at any size, so stretching it does not change the
        // pixel that is read.
        return sys::utf8ToWide(solidPng(dir, name, 4, 4, colour));
    };
    const std::wstring normal = picture("normal.png", kNormal);
    const std::wstring hot = picture("hot.png", kHot);
    const std::wstring focused = picture("focused.png", kFocused);
    const std::wstring disabled = picture("disabled.png", kDisabled);

    const auto centre = [](CControlUI* control) { return ControlTest::centre(control); };
    // The thumb covers only part of its bar, so the middle of the control could miss it. The
    // middle of the thumb's own rectangle is used: left 10 and right 30 give x = 20.
    const auto thumbOfBar = [](CControlUI* control) {
        const RECT rc = static_cast<CScrollBarUI*>(control)->GetThumbRect();
        return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    };
    const auto thumbOfSlider = [](CControlUI* control) {
        const RECT rc = static_cast<CSliderUI*>(control)->GetThumbRect();
        return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    };
    struct Case {
        const char* what;
        std::function<CControlUI*()> make;
        // The attributes of the pictures; nullptr where the control has none.
        const wchar_t* normal;
        const wchar_t* hot;
        const wchar_t* focused;
        const wchar_t* disabled;
        // Focused and hot together show the focused picture.
        bool focusedOverHot;
        // Where the picture is drawn and the pointer goes.
        std::function<POINT(CControlUI*)> spot;
    };
    // Only the edit has focusedOverHot set. The slider and the scroll bar have no focused or
    // disabled attribute, so their expected colours fall back to hot or normal below.
    const Case cases[] = {
        {"button", [] { return new CButtonUI; }, L"normalimage", L"hotimage", L"focusedimage", L"disabledimage", false,
         centre},
        {"option", [] { return new COptionUI; }, L"normalimage", L"hotimage", L"focusedimage", L"disabledimage", false,
         centre},
        {"check box", [] { return new CCheckBoxUI; }, L"normalimage", L"hotimage", L"focusedimage", L"disabledimage",
         false, centre},
        {"combo", [] { return new CComboUI; }, L"normalimage", L"hotimage", L"focusedimage", L"disabledimage", false,
         centre},
        {"edit", [] { return new CEditUI; }, L"normalimage", L"hotimage", L"focusedimage", L"disabledimage", true,
         centre},
        {"slider thumb", [] { return new CSliderUI; }, L"thumbimage", L"thumbhotimage", nullptr, nullptr, false,
         thumbOfSlider},
        {"scroll bar thumb", [] { return new CScrollBarUI; }, L"thumbnormalimage", L"thumbhotimage", nullptr, nullptr,
         false, thumbOfBar},
    };
    for (const Case& c : cases) {
        CControlUI* control = c.make();
        // Builds a list such as normalimage='...' hotimage='...'. The focused and disabled entries
        // are added only where the control has such attributes.
        std::wstring attributes = std::wstring(c.normal) + L"='" + normal + L"' " + c.hot + L"='" + hot + L"'";
        if (c.focused != nullptr)
            attributes += std::wstring(L" ") + c.focused + L"='" + focused + L"'";
        if (c.disabled != nullptr)
            attributes += std::wstring(L" ") + c.disabled + L"='" + disabled + L"'";
        control->ApplyAttributeList(attributes.c_str());
        // The window is 200 high and the control sits at the top of the column with a height of
        // 100. The point 290,190 used below is therefore under it, outside the control.
        control->SetFixedHeight(100);
        root()->AddAt(control, 0);
        // The layout has to be done before the spot is taken, because the thumb and centre
        // positions come from the control's place in the window.
        backend->pumpUntilIdle();
        const POINT at = c.spot(control);
        // What focus and pointer give together: the button has a focused picture but keeps hot,
        // the edit shows focused, and the slider, which has no focused picture, stays hot.
        const DWORD focusedAndHot = c.focused == nullptr ? kHot : c.focusedOverHot ? kFocused : kHot;
        const DWORD focusedAlone = c.focused == nullptr ? kNormal : kFocused;
        const DWORD disabledLook = c.disabled == nullptr ? kNormal : kDisabled;

        struct Step {
            const char* what;
            std::function<void()> action;
            DWORD expected;
        };
        // Each step starts from the state the one before it left, so their order matters. "Focused
        // under the pointer" relies on the pointer still being there, and "disabled under the
        // pointer" shows that hovering does not bring the hot picture back.
        const Step steps[] = {
            {"resting", [] {}, kNormal},
            {"pointer over it", [&] { backend->mouseMove(hwnd, at.x, at.y); }, kHot},
            {"focused under the pointer", [&] { control->SetFocus(); }, focusedAndHot},
            {"focused, pointer away", [&] { backend->mouseMove(hwnd, 290, 190); }, focusedAlone},
            {"focus gone", [&] { pm().SetFocus(nullptr); }, kNormal},
            {"disabled", [&] { control->SetEnabled(false); }, disabledLook},
            {"disabled under the pointer", [&] { backend->mouseMove(hwnd, at.x, at.y); }, disabledLook},
            {"enabled again, pointer away",
             [&] {
                 // The pointer leaves before the control is enabled; otherwise it would be over an
                 // enabled control and hot could be drawn instead of normal.
                 backend->mouseMove(hwnd, 290, 190);
                 control->SetEnabled(true);
             },
             kNormal},
        };
        for (const Step& step : steps) {
            step.action();
            // The pixel is always read at the spot found before the steps, even when the pointer
            // has moved elsewhere.
            EXPECT_EQ(pixel(at.x, at.y), step.expected) << c.what << ": " << step.what;
        }
        // The control is taken out and the queue emptied before the next case, which puts its own
        // control at the same index.
        root()->Remove(control);
        backend->pumpUntilIdle();
    }
}

}  // namespace
}  // namespace zth::duilib::test
