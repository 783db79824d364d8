// The notification-panel notice, other and task pages inside the real module page: their selection
// pages made once, the clicks on their items and buttons, what brings each back to item A (a
// reload, the module button) and the item captions' tooltips.
#include "modules/launcher_wallpaper_systemui/systemuiScreenPages.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/duilib/containerUI.h"
#include "systemuiPageFixture.h"

namespace zth::test {
namespace {

// Clicks and notifications go into the hosted module page, and the outcome is read back from tab
// indices, option states and background pictures. The fixture hosts the page, opens a theme and
// opens the module in that order, so its tests start with loaded data; the tooltip test hosts the
// page alone because it needs the state before a reload. A click() followed by pumpUntilIdle()
// acts as the designer's click and changes the option's own state, while clickNamed() sends just
// the click notification. Checks of an option's state therefore clear it first or use the real
// click.
constexpr const wchar_t* kNoticeStrip = L"ResSystemuiNoticeSelectItem_Tab";
constexpr const wchar_t* kNoticeSelection = L"ResEditSystemuiNotice";
constexpr const wchar_t* kNoticePreview = L"ResEditSystemuiNoitcePreviewPic";
constexpr const wchar_t* kNoticeA = L"ResSystemuiNoticeSelectItemA";
constexpr const wchar_t* kNoticeB = L"ResSystemuiNoticeSelectItemB";
constexpr const wchar_t* kNoticeAColour = L"ResSystemuiNoticeSelectedItemAColorBtn";
constexpr const wchar_t* kNoticeBColour = L"ResSystemuiNoticeSelectedItemBColorBtn";
constexpr const wchar_t* kOtherStrip = L"ResSystemuiOtherSelectItem_Tab";
constexpr const wchar_t* kOtherSelection = L"ResEditSystemuiOther";
constexpr const wchar_t* kOtherPreview = L"ResEditSystemuiOtherPreviewPic";
constexpr const wchar_t* kOtherA = L"ResSystemuiOtherPreviewSelectItemA";
constexpr const wchar_t* kOtherB = L"ResSystemuiOtherPreviewSelectItemB";
// Ends in Atn where the other button names here end in Btn; a lookup needs the control's exact
// name.
constexpr const wchar_t* kOtherAColour = L"ResSystemuiOtherSelectedItemAColorAtn";
constexpr const wchar_t* kOtherAPicture = L"ResSystemuiOtherSelectedItemAPictureBtn";
constexpr const wchar_t* kOtherCColour = L"ResSystemuiOtherSelectedItemCColorBtn";
constexpr const wchar_t* kTaskSelection = L"ResEditSystemuiTask";
constexpr const wchar_t* kTaskPreview = L"ResEditSystemuiTaskPreviewPic";
constexpr const wchar_t* kTaskA = L"ResSystemuiTaskPreviewSelectItemA";
constexpr const wchar_t* kTaskColour = L"ResSystemuiTaskSelectedItemAColorBtn";
constexpr const wchar_t* kTaskPicture = L"ResSystemuiTaskSelectedItemAPictureBtn";

class SystemuiScreenPageTest : public SystemuiPageTest {
protected:
    void SetUp() override {
        SystemuiPageTest::SetUp();
        hostPage();
        openTheme(kVersionVexo80);
        openModule();
    }
};

// The counts are exact, so selection pages added twice would show here as 4, 6 and 4. The other
// page has three because item A has a colour and a picture page, and item B leads to a third.
TEST_F(SystemuiScreenPageTest, OneWindowInitMakesEverySelectionPageOnce) {
    struct Case {
        const wchar_t* tab;
        int pages;
    };
    for (const Case& c : {Case{kNoticeSelection, 2}, Case{kOtherSelection, 3}, Case{kTaskSelection, 2}}) {
        ASSERT_NE(tab(c.tab), nullptr);
        EXPECT_EQ(tab(c.tab)->GetCount(), c.pages) << sys::wideToUtf8(c.tab);
    }
    // These two containers sit inside picture pages; a second child would mean their content was
    // made twice.
    for (const wchar_t* container : {L"ResEditSystemuiOtherAPic", L"ResEditSystemuiTaskAPic"}) {
        auto* holder = dynamic_cast<CContainerUI*>(named(container));
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->GetCount(), 1) << sys::wideToUtf8(container);
    }
}

// Opening the module shows each page's first item's example picture large, in the UI language.
TEST_F(SystemuiScreenPageTest, ExamplePicturesFollowTheUiLanguage) {
    // The language is switched before the theme and the module are opened, because the pictures
    // are checked as the opening leaves them. The second round runs on the same hosted page, so it
    // also shows that Chinese pictures give way to English ones.
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        useLanguage(language);
        openTheme(kVersionVexo80);
        openModule();
        const std::wstring folder = sys::utf8ToWide(programFolder()) + L"skin/ZRThemeDesign/itempic/notice/";
        const std::wstring ending = language == 0 ? L"_ch.jpg" : L"_en.jpg";
        struct Case {
            const wchar_t* control;
            const wchar_t* stem;
        };
        // The last three rows are the large previews, each expecting its page's first item: with
        // language 0 the notice preview is noticeA_ch.jpg, the same file as item A's.
        const Case cases[] = {{kNoticeA, L"noticeA"}, {kNoticeB, L"noticeB"}, {kOtherA, L"otherA"},
                              {kOtherB, L"otherB"},   {kTaskA, L"task"},      {kNoticePreview, L"noticeA"},
                              {kOtherPreview, L"otherA"}, {kTaskPreview, L"task"}};
        for (const Case& c : cases)
            EXPECT_EQ(bkImage(c.control), folder + c.stem + ending) << sys::wideToUtf8(c.control);
    }
}

TEST_F(SystemuiScreenPageTest, NoticeItemBShowsItsPageAndLeavesTheBColourButton) {
    // Cleared first, so that the check after the click tells whether item B selects this button.
    // It does not, unlike item A, which selects its own colour button.
    option(kNoticeBColour)->Selected(false);
    click(named(kNoticeB));
    backend->pumpUntilIdle();
    EXPECT_EQ(selected(kNoticeStrip), 1);
    EXPECT_EQ(selected(kNoticeSelection), 1);
    EXPECT_TRUE(option(kNoticeB)->IsSelected());
    EXPECT_EQ(bkImage(kNoticePreview), bkImage(kNoticeB));
    EXPECT_FALSE(option(kNoticeBColour)->IsSelected());
    // The colour buttons move the selection pages without the items: A's button leads to page 0,
    // B's to page 1.
    clickNamed(kNoticeAColour);
    EXPECT_EQ(selected(kNoticeSelection), 0);
    clickNamed(kNoticeBColour);
    EXPECT_EQ(selected(kNoticeSelection), 1);
}

// Item A, the module button and a reload bring the notice page back to item A; a reload that names
// a sender does not.
TEST_F(SystemuiScreenPageTest, NoticeGoesBackToItemA) {
    struct Case {
        const char* what;
        std::function<void()> action;
        bool resets;
    };
    // The last two rows are the counterparts of the resetting ones. A reload counts only without a
    // sender, and the opening message, which is the second half of openModule(), resets nothing,
    // so the reset on opening comes from the click before it.
    const std::vector<Case> cases = {
        {"item A", [&] { click(named(kNoticeA)); backend->pumpUntilIdle(); }, true},
        {"module button", [&] { sendFrom(moduleButton, DUI_MSGTYPE_CLICK); }, true},
        {"reload", [&] { reload(); }, true},
        {"reload with a sender", [&] { sendFrom(moduleButton, kNotifyReloadDataMsg); }, false},
        {"opening message alone", [&] { sendFrom(moduleButton, kNotifySelectInitItemSystemMsg); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round starts from item B, with strip and selection both at 1, so no case can pass
        // on what the previous one left.
        click(named(kNoticeB));
        backend->pumpUntilIdle();
        // Cleared so that a selected colour button afterwards can only be the work of the action.
        option(kNoticeAColour)->Selected(false);
        c.action();
        EXPECT_EQ(selected(kNoticeStrip), c.resets ? 0 : 1);
        EXPECT_EQ(selected(kNoticeSelection), c.resets ? 0 : 1);
        EXPECT_EQ(option(kNoticeA)->IsSelected(), c.resets);
        EXPECT_EQ(option(kNoticeAColour)->IsSelected(), c.resets);
        EXPECT_EQ(bkImage(kNoticePreview), bkImage(c.resets ? kNoticeA : kNoticeB));
    }
}

TEST_F(SystemuiScreenPageTest, OtherClicksChooseStripSelectionAndPreview) {
    struct Case {
        const wchar_t* sender;
        int strip;
        int selection;
        const wchar_t* picture;
    };
    // The rows run in order and each starts from the state the last one left. Item B and the C
    // colour button both end at strip 1, selection 2; item A's two buttons keep strip 0 and switch
    // the selection between 0 for colour and 1 for picture, with the preview staying on A.
    const Case cases[] = {
        {kOtherB, 1, 2, kOtherB},       {kOtherCColour, 1, 2, kOtherB}, {kOtherA, 0, 0, kOtherA},
        {kOtherAPicture, 0, 1, kOtherA}, {kOtherAColour, 0, 0, kOtherA}, {kOtherAPicture, 0, 1, kOtherA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(sys::wideToUtf8(c.sender));
        clickNamed(c.sender);
        EXPECT_EQ(selected(kOtherStrip), c.strip);
        EXPECT_EQ(selected(kOtherSelection), c.selection);
        EXPECT_EQ(bkImage(kOtherPreview), bkImage(c.picture));
    }
    // The last row left the picture page chosen; item A must select the colour button again, not
    // just change the tab.
    option(kOtherAColour)->Selected(false);
    clickNamed(kOtherA);
    EXPECT_TRUE(option(kOtherAColour)->IsSelected());
}

// The other page goes back to item A on a reload only; the task page keeps its tab through both.
TEST_F(SystemuiScreenPageTest, OtherResetsOnAReloadTaskNever) {
    // Both pages are moved off their first tab, and the module button's click must leave them
    // there, at 2 and 1.
    clickNamed(kOtherB);
    clickNamed(kTaskPicture);
    sendFrom(moduleButton, DUI_MSGTYPE_CLICK);
    EXPECT_EQ(selected(kOtherSelection), 2);
    EXPECT_EQ(selected(kTaskSelection), 1);
    // Opening another theme brings the reload that the click alone lacks: the other page returns
    // to 0 while the task page stays at 1.
    openTheme(kVersionVexo50);
    openModule();
    EXPECT_EQ(selected(kOtherStrip), 0);
    EXPECT_EQ(selected(kOtherSelection), 0);
    EXPECT_TRUE(option(kOtherA)->IsSelected());
    EXPECT_TRUE(option(kOtherAColour)->IsSelected());
    EXPECT_EQ(bkImage(kOtherPreview), bkImage(kOtherA));
    EXPECT_EQ(selected(kTaskSelection), 1);
    struct Case {
        const wchar_t* sender;
        int selection;
    };
    // The task tab stands at 1 here, so the expected 0, 1, 0 makes every click change it; a click
    // that did nothing would fail.
    for (const Case& c : {Case{kTaskA, 0}, Case{kTaskPicture, 1}, Case{kTaskColour, 0}}) {
        clickNamed(c.sender);
        EXPECT_EQ(selected(kTaskSelection), c.selection) << sys::wideToUtf8(c.sender);
    }
    option(kTaskColour)->Selected(false);
    clickNamed(kTaskA);
    EXPECT_TRUE(option(kTaskColour)->IsSelected());
    EXPECT_EQ(bkImage(kTaskPreview), bkImage(kTaskA));
}

// Task and other captions have their tooltips from the start; the notice's come with a reload,
// which renews the others' too.
TEST_F(SystemuiPageTest, CaptionsShowTheirOwnTextsAsTooltips) {
    hostPage();
    // The text must not be empty, since an empty tooltip would otherwise equal an empty text and
    // pass. With fromText false the tooltip must differ from the text. A failed ASSERT leaves only
    // this lambda, not the test.
    const auto expectTooltips = [&](std::initializer_list<const wchar_t*> labels, bool fromText) {
        for (const wchar_t* label : labels) {
            ASSERT_NE(named(label), nullptr);
            EXPECT_FALSE(named(label)->GetText().IsEmpty());
            EXPECT_EQ(named(label)->GetToolTip() == named(label)->GetText(), fromText) << sys::wideToUtf8(label);
        }
    };
    const auto startingTooltips = {L"ResSystemuiTaskSelectItemAText", L"ResSystemuiOtherSelectItemAText",
                                   L"ResSystemuiOtherSelectItemBText"};
    const auto reloadTooltips = {L"ResSystemuiNoticeSelectItemAText", L"ResSystemuiNoticeSelectItemBText"};
    // No theme has been opened yet, so these are the tooltips the page was built with.
    expectTooltips(startingTooltips, true);
    expectTooltips(reloadTooltips, false);
    // Relabelled in the other language: only a reload brings the tooltips along.
    showLanguage(1);
    // The texts are now English while the tooltips still hold the Chinese ones, hence the
    // mismatch.
    expectTooltips(startingTooltips, false);
    reload();
    // The task caption's tooltip follows too, so that no tooltip stays in the other language.
    expectTooltips({L"ResSystemuiTaskSelectItemAText"}, true);
    expectTooltips({L"ResSystemuiOtherSelectItemAText", L"ResSystemuiOtherSelectItemBText"}, true);
    expectTooltips(reloadTooltips, true);
}

}  // namespace
}  // namespace zth::test
