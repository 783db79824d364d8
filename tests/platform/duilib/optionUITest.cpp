// Options and check boxes: "click" arrives while the old state holds, "selectchanged" follows
// every change (from the user or from code) and nothing else, groups keep one option selected.
#include "platform/duilib/optionUI.h"

#include <gtest/gtest.h>

#include "platform/duilib/horizontalLayoutUI.h"
#include "support/controlFixture.h"

namespace zth::duilib::test {
namespace {

// The option stands alone here, in no tree and with no paint manager, so group, selection and look
// must all be settable before it joins a window. Values in the list may use either kind of quote:
// the selectedimage value is wrapped in double quotes so that the single quotes inside it survive,
// and the getter returns that text unchanged.
TEST(OptionUITest, AttributesSetGroupStateAndLook) {
    COptionUI option;
    option.ApplyAttributeList(
        L"group='newcheckgroup' selected='true' selectedimage=\"file='png\\col-s.png' dest='25, 8, 44, 27'\" "
        L"selectedhotimage='hot-s.png' selectedtextcolor='#FF007DFF' selectedbkcolor='#ffffffff'");
    EXPECT_EQ(narrow(option.GetGroup()), "newcheckgroup");
    EXPECT_TRUE(option.IsSelected());
    EXPECT_EQ(narrow(option.GetSelectedImage()), "file='png\\col-s.png' dest='25, 8, 44, 27'");
    EXPECT_EQ(narrow(option.GetSelectedHotImage()), "hot-s.png");
    EXPECT_EQ(option.GetSelectedTextColor(), 0xFF007DFFu);
    EXPECT_EQ(option.GetSelectedBkColor(), 0xFFFFFFFFu);
    EXPECT_EQ(narrow(option.GetClass()), "OptionUI");

    CCheckBoxUI box;
    // SetCheck and IsSelected work on the same state, so a value written through one pair of names
    // is read back through the other.
    box.SetCheck(true);
    EXPECT_TRUE(box.GetCheck());
    EXPECT_TRUE(box.IsSelected());
    EXPECT_EQ(narrow(box.GetClass()), "CheckBoxUI");
    // A check box answers to its own interface name and to that of its base. The recorder in SetUp
    // relies on the second to read the state of "box" as an option.
    EXPECT_EQ(box.GetInterface(L"CheckBox"), &box);
    EXPECT_EQ(box.GetInterface(L"Option"), &box);
}

class OptionTest : public ControlTest {
protected:
    // A row of 50-pixel options: "a", "b", "c" in group "g", a lone option "solo" and a check
    // box "box". The recorder writes each notification with the sender's state at that moment.
    void SetUp() override {
        ControlTest::SetUp();
        auto* root = new CHorizontalLayoutUI;
        root->SetBkColor(kWhite);
        for (const wchar_t* name : {L"a", L"b", L"c"}) {
            auto* option = new COptionUI;
            option->SetName(name);
            option->SetGroup(L"g");
            add(root, option);
        }
        add(root, new COptionUI)->SetName(L"solo");
        box = new CCheckBoxUI;
        box->SetName(L"box");
        add(root, box);
        // The options take 5 x 50 = 250 of the 400 pixels; this control without a width fills the
        // remaining 150, which gives the pointer a place that is over no option.
        root->Add(new CControlUI);
        openWith(root, 400, 40);
        recorder.onNotify = [this](TNotifyUI& msg) {
            // Other notifications may come from senders that are not options, or from none, so
            // they are dropped before the sender is used.
            if ((msg.sType != L"click" && msg.sType != L"selectchanged") || msg.pSender == nullptr)
                return;
            // GetInterface yields an untyped pointer, null when the sender does not offer the
            // interface; such a sender is recorded as "off".
            auto* option = static_cast<COptionUI*>(msg.pSender->GetInterface(L"Option"));
            states.push_back(narrow(msg.sType) + ":" + narrow(msg.pSender->GetName()) + ":" +
                             (option != nullptr && option->IsSelected() ? "on" : "off"));
        };
    }

    COptionUI* add(CContainerUI* root, COptionUI* option) {
        option->SetFixedWidth(50);
        root->Add(option);
        return option;
    }

    // The cast is unchecked and an unknown name gives null, so pass only names of options that are
    // still in the tree.
    COptionUI* named(const wchar_t* name) { return static_cast<COptionUI*>(pm().FindControl(name)); }

    CCheckBoxUI* box = nullptr;
    std::vector<std::string> states;
};

TEST_F(OptionTest, UserClicksReportClickBeforeTheToggle) {
    struct Case {
        const wchar_t* control;
        std::vector<std::string> expected;
    };
    // The rows run in order on one window and each starts from the state the previous one left.
    // With "a" on, the click on "b" first reports "b" as still off, then turns "a" off, then "b"
    // on, so no handler sees two selected members of the group.
    const Case cases[] = {
        {L"a", {"click:a:off", "selectchanged:a:on"}},
        {L"b", {"click:b:off", "selectchanged:a:off", "selectchanged:b:on"}},
        // A selected option of a group stays selected.
        {L"b", {"click:b:on"}},
        {L"solo", {"click:solo:off", "selectchanged:solo:on"}},
        {L"solo", {"click:solo:on", "selectchanged:solo:off"}},
        {L"box", {"click:box:off", "selectchanged:box:on"}},
        {L"box", {"click:box:on", "selectchanged:box:off"}},
        // Another group's members are not touched by a lone option.
        {L"c", {"click:c:off", "selectchanged:b:off", "selectchanged:c:on"}},
    };
    for (const Case& c : cases) {
        states.clear();
        click(named(c.control));
        EXPECT_EQ(states, c.expected) << narrow(c.control);
    }
    EXPECT_FALSE(named(L"a")->IsSelected());
    EXPECT_FALSE(named(L"b")->IsSelected());
    EXPECT_TRUE(named(L"c")->IsSelected());
}

TEST_F(OptionTest, SelectedFromCodeReportsOnlyChanges) {
    struct Case {
        const wchar_t* control;
        bool select;
        std::vector<std::string> expected;
    };
    // These rows build on one another too. Code may do what a click cannot: Selected(false) on "c"
    // leaves group "g" with nothing selected. No row expects a "click", since that is reported for
    // user input alone.
    const Case cases[] = {
        {L"a", false, {}},
        {L"a", true, {"selectchanged:a:on"}},
        {L"a", true, {}},
        {L"c", true, {"selectchanged:a:off", "selectchanged:c:on"}},
        {L"c", false, {"selectchanged:c:off"}},
        {L"box", true, {"selectchanged:box:on"}},
        {L"box", true, {}},
    };
    for (const Case& c : cases) {
        states.clear();
        named(c.control)->Selected(c.select);
        EXPECT_EQ(states, c.expected) << narrow(c.control) << " " << c.select;
    }
    // SetCheck is Selected.
    states.clear();
    // The last rows left the box on, so this is a real change and must be reported.
    box->SetCheck(false);
    EXPECT_EQ(states, (std::vector<std::string>{"selectchanged:box:off"}));
}

TEST_F(OptionTest, AHandlerOfClickReadsTheOldStateAndMayWriteTheOpposite) {
    // The way the pages use it: on "click" they store the opposite of what they read.
    bool stored = false;
    // This replaces the recorder from SetUp, so states stays empty in this test.
    recorder.onNotify = [&](TNotifyUI& msg) {
        if (msg.sType == L"click" && msg.pSender == box)
            stored = !box->GetCheck();
    };
    // First click: the box is off, the handler stores true, then the toggle makes it true. Second
    // click: it reads true, stores false, and the box follows.
    click(box);
    EXPECT_TRUE(stored);
    EXPECT_TRUE(box->GetCheck());
    click(box);
    EXPECT_FALSE(stored);
    EXPECT_FALSE(box->GetCheck());
}

TEST_F(OptionTest, GroupsBelongToTheirPaintManager) {
    // An option leaves its group when it is removed.
    COptionUI* a = named(L"a");
    a->Selected(true);
    // The parent is asked to remove the option, which destroys it, so the pointer a must not be
    // used from here on.
    static_cast<CContainerUI*>(a->GetParent())->Remove(a);
    backend->pumpUntilIdle();
    const std::vector<CControlUI*>* group = pm().GetOptionGroup(L"g");
    ASSERT_NE(group, nullptr);
    // "b" and "c" remain.
    EXPECT_EQ(group->size(), 2u);
    states.clear();
    named(L"b")->Selected(true);
    // "a" was selected when it left. A stale entry in the group would add "selectchanged:a:off"
    // before this one.
    EXPECT_EQ(states, (std::vector<std::string>{"selectchanged:b:on"}));
    // Moving to another group.
    named(L"c")->SetGroup(L"other");
    named(L"c")->Selected(true);
    EXPECT_TRUE(named(L"b")->IsSelected());
}

TEST_F(OptionTest, SelectedLookIsDrawn) {
    COptionUI* solo = named(L"solo");
    solo->SetSelectedBkColor(0xFF00FF00);
    solo->SetBkColor(0xFF0000FF);
    // Both fills are opaque, so the pixel at the centre has exactly the colour of the fill that
    // applies.
    const POINT at = centre(solo);
    EXPECT_EQ(pixel(at.x, at.y), 0xFF0000FFu);
    solo->Selected(true);
    EXPECT_EQ(pixel(at.x, at.y), 0xFF00FF00u);
}

TEST_F(OptionTest, SelectedPicturesAreDrawn) {
    // The pictures are files in this directory, so it has to exist for as long as the option may
    // load them.
    const zth::test::TempDir dir;
    COptionUI* solo = named(L"solo");
    solo->SetNormalImage(CDuiString(sys::utf8ToWide(solidPng(dir, "normal.png", 4, 4, 0xFF00FF00))));
    solo->SetHotImage(CDuiString(sys::utf8ToWide(solidPng(dir, "hot.png", 4, 4, 0xFFFF0000))));
    solo->SetDisabledImage(CDuiString(sys::utf8ToWide(solidPng(dir, "disabled.png", 4, 4, 0xFF808080))));
    solo->SetSelectedImage(CDuiString(sys::utf8ToWide(solidPng(dir, "selected.png", 4, 4, 0xFF0000FF))));
    solo->SetSelectedHotImage(CDuiString(sys::utf8ToWide(solidPng(dir, "selected-hot.png", 4, 4, 0xFF00FFFF))));
    const POINT at = centre(solo);
    struct Step {
        const char* what;
        std::function<void()> action;
        DWORD expected;
    };
    // Each picture has a colour of its own, so one pixel tells which was drawn. The steps are
    // cumulative: the pointer stays over the option from the third step on, and the fifth finds it
    // disabled already.
    const Step steps[] = {
        {"not selected", [] {}, 0xFF00FF00},
        {"selected", [&] { solo->Selected(true); }, 0xFF0000FF},
        {"selected and hot", [&] { backend->mouseMove(hwnd, at.x, at.y); }, 0xFF00FFFF},
        // The selected picture stays while the option is disabled.
        {"selected and disabled", [&] { solo->SetEnabled(false); }, 0xFF0000FF},
        {"deselected and disabled", [&] { solo->Selected(false); }, 0xFF808080},
        {"enabled and hot again",
         [&] {
             solo->SetEnabled(true);
             // The pointer was over the option all along, so it goes to the filler control and
             // back to make the option receive a new enter event and become hot again.
             backend->mouseMove(hwnd, 390, 35);
             backend->mouseMove(hwnd, at.x, at.y);
         },
         0xFFFF0000},
    };
    for (const Step& step : steps) {
        step.action();
        EXPECT_EQ(pixel(at.x, at.y), step.expected) << step.what;
    }
}

}  // namespace
}  // namespace zth::duilib::test
