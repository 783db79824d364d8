// The library's control tags: each makes its class, and a layout of every control carries its
// attributes to the controls, which then show and report as the attributes say.
#include "platform/duilib/dialogBuilder.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/duilib/comboUI.h"
#include "platform/duilib/editUI.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/richEditUI.h"
#include "platform/duilib/scrollBarUI.h"
#include "platform/duilib/sliderUI.h"
#include "platform/duilib/textUI.h"
#include "support/controlFixture.h"

namespace zth::duilib::test {
namespace {

TEST(StandardControlsTest, TagsMakeTheirClasses) {
    struct Case {
        const wchar_t* tag;
        const char* className;
    };
    // The last row repeats CheckBox in small letters and expects the same class, so the tag's case
    // must not matter there.
    const Case cases[] = {
        {L"Label", "LabelUI"},       {L"Text", "TextUI"},
        {L"Button", "ButtonUI"},     {L"Option", "OptionUI"},
        {L"CheckBox", "CheckBoxUI"}, {L"Edit", "EditUI"},
        {L"RichEdit", "RichEditUI"}, {L"Combo", "ComboUI"},
        {L"ListLabelElement", "ListLabelElementUI"},
        {L"Progress", "ProgressUI"}, {L"Slider", "SliderUI"},
        {L"ScrollBar", "ScrollBarUI"}, {L"checkbox", "CheckBoxUI"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CControlUI> control(createRegisteredControl(c.tag));
        // Fatal, because the next line dereferences the control; the unique_ptr frees each control
        // at the end of its round.
        ASSERT_NE(control, nullptr) << narrow(c.tag);
        EXPECT_EQ(narrow(control->GetClass()), c.className) << narrow(c.tag);
    }
}

// Builds one layout holding the controls under test and opens it in a 400 by 400 window before
// each test, so clicks and selections made in one test do not reach the next.
class LayoutOfControlsTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        CDialogBuilder builder;
        CControlUI* root = builder.Create(
            L"<Window size='400,400'><VerticalLayout bkcolor='#FFFFFFFF'>"
            L"<Label name='label' text='名称' textcolor='#FF333333' align='right' endellipsis='true' "
            L"textpadding='4,0,4,0' height='30'/>"
            L"<Text name='link' text='{a http://x.example} http://x.example {/a}' showhtml='true' height='30'/>"
            L"<HorizontalLayout height='30'>"
            L"<Button name='ok' text='OK' hottextcolor='#FF007DFE' width='80'/>"
            L"<Option name='v9' group='newcheckgroup' selected='true' width='40'/>"
            L"<Option name='v8' group='newcheckgroup' width='40'/>"
            L"<CheckBox name='check' selected='true' width='40'/>"
            L"</HorizontalLayout>"
            L"<Edit name='number' numberonly='true' tipvalue='tip' text='12' height='30'/>"
            L"<RichEdit name='summary' readonly='true' vscrollbar='true' inset='2,2,2,2' text='report' height='60'/>"
            L"<Combo name='yltp' itemalign='center' textpadding='-16,0,0,0' height='20' width='100'>"
            L"<ListLabelElement name='picsz' text='number' height='16'/>"
            L"<ListLabelElement name='wz' text='text' height='16'/>"
            L"</Combo>"
            L"<Slider name='alpha' max='100' value='90' height='20'/>"
            L"<Control/>"
            L"</VerticalLayout></Window>",
            nullptr, nullptr, nullptr);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a tree
        // that was not built. The builder's own message says what stopped it.
        ASSERT_NE(root, nullptr) << narrow(builder.GetLastErrorMessage());
        openWith(root, 400, 400);
    }

    // Looks a control up by name and asks it for the named interface; a name that is not in the
    // window gives nullptr. The static_cast is unchecked, so interfaceName has to be the one that
    // belongs to T.
    template <class T>
    T* find(const wchar_t* name, const wchar_t* interfaceName) {
        CControlUI* control = pm().FindControl(name);
        return control != nullptr ? static_cast<T*>(control->GetInterface(interfaceName)) : nullptr;
    }
};

TEST_F(LayoutOfControlsTest, AttributesReachTheControls) {
    struct Case {
        const char* what;
        std::function<bool()> holds;
    };
    // The checks are lambdas, so nothing is looked up until the loop calls them, and a failure is
    // reported under the row's own label. The label row shows how attributes combine:
    // align='right' and endellipsis='true' give DT_RIGHT and DT_END_ELLIPSIS on top of the
    // single-line, vertically centred style. The item row checks that a list element inside the
    // combo is found through the window and has the combo as its parent.
    const Case cases[] = {
        {"label style", [&] { return find<CLabelUI>(L"label", L"Label")->GetTextStyle() ==
                                     (DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_END_ELLIPSIS); }},
        {"label text", [&] { return find<CLabelUI>(L"label", L"Label")->GetText() == L"名称"; }},
        {"link", [&] { return *find<CTextUI>(L"link", L"Text")->GetLinkContent(0) == L"http://x.example"; }},
        {"button colour", [&] { return find<CButtonUI>(L"ok", L"Button")->GetHotTextColor() == 0xFF007DFE; }},
        {"option group", [&] { return find<COptionUI>(L"v9", L"Option")->IsSelected() &&
                                      !find<COptionUI>(L"v8", L"Option")->IsSelected(); }},
        {"check box", [&] { return find<CCheckBoxUI>(L"check", L"CheckBox")->GetCheck(); }},
        {"edit", [&] { return find<CEditUI>(L"number", L"Edit")->IsNumberOnly() &&
                              find<CEditUI>(L"number", L"Edit")->GetText() == L"12"; }},
        {"rich edit", [&] { return find<CRichEditUI>(L"summary", L"RichEdit")->IsReadOnly() &&
                                   find<CRichEditUI>(L"summary", L"RichEdit")->GetVerticalScrollBar() != nullptr; }},
        {"combo items", [&] { return find<CComboUI>(L"yltp", L"Combo")->GetCount() == 2; }},
        {"item found by name", [&] { return pm().FindControl(L"wz") != nullptr &&
                                            pm().FindControl(L"wz")->GetParent() == pm().FindControl(L"yltp"); }},
        {"slider", [&] { return find<CSliderUI>(L"alpha", L"Slider")->GetValue() == 90; }},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(c.holds()) << c.what;
}

// The steps build on each other, and the recorder collects notifications from all of them for a
// single comparison. A step added or moved here changes the expected log as well.
TEST_F(LayoutOfControlsTest, ControlsOfTheLayoutShowAndReport) {
    // The second option of the group takes the selection from the first.
    click(pm().FindControl(L"v8"));
    EXPECT_FALSE(find<COptionUI>(L"v9", L"Option")->IsSelected());
    // Digits only.
    click(pm().FindControl(L"number"));
    // The field starts with "12" from the layout. The 3 is appended and the x is dropped, which
    // gives "123" and a single textchanged in the log below.
    type(L"3x");
    EXPECT_EQ(pm().FindControl(L"number")->GetText(), L"123");
    // The combo's item chosen from code shows its text.
    auto* combo = find<CComboUI>(L"yltp", L"Combo");
    // The index counts from zero, so 1 is the element named wz, whose text is "text".
    combo->SelectItem(1);
    EXPECT_EQ(combo->GetText(), L"text");
    // The order is part of the check: v9 reports losing the selection before v8 reports gaining
    // it, and both come after the click. The final itemselect shows that a choice made from code
    // is reported too.
    EXPECT_EQ(recorder.log(), (std::vector<std::string>{
                                  "mouseenter:v8", "click:v8", "selectchanged:v9", "selectchanged:v8",
                                  "mouseleave:v8", "setfocus:number", "textchanged:number", "itemselect:yltp"}));
    // Every row shows something.
    for (const wchar_t* name : {L"label", L"link", L"ok", L"number", L"summary", L"yltp"}) {
        // The root's background is opaque white, so ink is measured against that colour, and a box
        // with no width means that the row drew nothing. This runs after SelectItem, when the
        // combo has a chosen text to show.
        const RECT drawn = ink(pm().FindControl(name)->GetPos(), 0xFFFFFFFF);
        EXPECT_GT(drawn.right, drawn.left) << narrow(name);
    }
}

}  // namespace
}  // namespace zth::duilib::test
