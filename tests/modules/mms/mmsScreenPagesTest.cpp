// The messaging module's conversation and message-list pages inside the real module page: their
// selection pages made once, the clicks on their items and buttons, the example pictures in the UI
// language, and what a data reload does to each.
#include "modules/mms/mmsScreenPages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mmsPageFixture.h"
#include "platform/duilib/containerUI.h"
#include "support/moduleLayoutSweep.h"

namespace zth::test {
namespace {

constexpr const wchar_t* kDialogueItem = L"ResMmsDialoguePreviewSelectItem";
constexpr const wchar_t* kDialoguePreview = L"ResEditMmsDialoguePreviewPic";
constexpr const wchar_t* kDialogueStrip = L"ResMmsDialogueSelectItem_Tab";
constexpr const wchar_t* kDialogueSelection = L"ResEditMmsDialogueModule";
constexpr const wchar_t* kListStrip = L"ResSystemuiMmsListSelectItem_Tab";
constexpr const wchar_t* kListSelection = L"ResEditSystemuiMmsList";

std::wstring item(wchar_t letter) { return kDialogueItem + std::wstring(1, letter); }

using MmsScreenPageTest = MmsPageTest;

TEST_F(MmsScreenPageTest, OneWindowInitMakesEverySelectionPageOnce) {
    hostPage();
    struct Case {
        const wchar_t* tab;
        int pages;
    };
    for (const Case& c : {Case{kDialogueSelection, 6}, Case{kListSelection, 2}}) {
        ASSERT_NE(tab(c.tab), nullptr);
        EXPECT_EQ(tab(c.tab)->GetCount(), c.pages) << sys::wideToUtf8(c.tab);
        EXPECT_EQ(tab(c.tab)->GetCurSel(), 0);
    }
    // One grid in each picture page's container.
    for (const wchar_t* container : {L"ResEditMmsGlobalModuleSelectAPictureLayout", L"ResEditSystemuiMmsListAPic"}) {
        auto* holder = dynamic_cast<CContainerUI*>(named(container));
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->GetCount(), 1) << sys::wideToUtf8(container);
    }
    EXPECT_TRUE(option(L"ResMmsDialogueSelectedItemAColorBtn")->IsSelected());
}

// Opening the module on a detailed theme gives every preview control its example picture in the UI
// language; a reload in English puts item A's English picture into the conversation's preview.
TEST_F(MmsScreenPageTest, ExamplePicturesFollowTheUiLanguage) {
    hostPage();
    struct Case {
        int language;
        int version;
        const wchar_t* ending;
    };
    const Case cases[] = {{0, kVersionVexo50, L"_ch.jpg"}, {0, kVersionVexo80, L"_ch.jpg"}, {1, kVersionVexo80, L"_en.jpg"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        useLanguage(c.language);
        openTheme(c.version);
        openModule();
        const std::wstring folder = sys::utf8ToWide(programFolder()) + L"skin/ZRThemeDesign/itempic/mms/";
        const auto expectPicture = [&](const std::wstring& control, const std::wstring& stem) {
            EXPECT_EQ(bkImage(control), folder + stem + c.ending) << sys::wideToUtf8(control);
        };
        expectPicture(L"ResSystemuiMmsListPreviewSelectItemA", L"mmsList");
        for (wchar_t letter : std::wstring(L"ABCDE"))
            expectPicture(item(letter), std::wstring(L"mmsDlg") + letter);
        expectPicture(kDialoguePreview, L"mmsDlgA");
        expectPicture(L"ResEditMmsListPreviewPic", L"mmsList");
    }
}

TEST_F(MmsScreenPageTest, ConversationClicksChooseStripSelectionAndPreview) {
    hostPage();
    openTheme(kVersionVexo80);
    openModule();
    click(named(L"ResEditMmsDialogueBtn"));
    backend->pumpUntilIdle();
    struct Case {
        std::wstring sender;
        int strip;
        int selection;
        // The item whose picture the preview shows; 0 keeps the one before.
        wchar_t picture;
    };
    const Case cases[] = {
        {item('D'), 3, 4, 'D'},
        {L"ResMmsDialogueSelectedItemAPictureBtn", 3, 1, 'D'},
        {item('B'), 1, 2, 'B'},
        {item('E'), 4, 5, 'E'},
        {item('C'), 2, 3, 'C'},
        {L"ResMmsDialogueSelectedItemCColorBtn", 2, 3, 'C'},
        {item('A'), 0, 0, 'A'},
        {L"ResMmsDialogueSelectedItemAPictureBtn", 0, 1, 'A'},
        {L"ResMmsDialogueSelectedItemAColorBtn", 0, 0, 'A'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(sys::wideToUtf8(c.sender));
        pm().SendNotify(named(c.sender), DUI_MSGTYPE_CLICK);
        backend->pumpUntilIdle();
        EXPECT_EQ(tab(kDialogueStrip)->GetCurSel(), c.strip);
        EXPECT_EQ(tab(kDialogueSelection)->GetCurSel(), c.selection);
        EXPECT_EQ(bkImage(kDialoguePreview), bkImage(item(c.picture)));
    }
    // Item A also marks its colour button.
    pm().SendNotify(named(L"ResMmsDialogueSelectedItemAPictureBtn"), DUI_MSGTYPE_CLICK);
    option(L"ResMmsDialogueSelectedItemAPictureBtn")->Selected(true);
    pm().SendNotify(named(item('A')), DUI_MSGTYPE_CLICK);
    backend->pumpUntilIdle();
    EXPECT_TRUE(option(L"ResMmsDialogueSelectedItemAColorBtn")->IsSelected());
}

TEST_F(MmsScreenPageTest, MessageListClicksChooseColourOrPictures) {
    hostPage();
    openTheme(kVersionVexo80);
    openModule();
    struct Case {
        const wchar_t* sender;
        int selection;
        bool colourMarked;
    };
    const Case cases[] = {
        {L"ResEditMmsListPicBtn", 1, false},
        {L"ResEditMmsListColorBtn", 0, true},
        {L"ResEditMmsListPicBtn", 1, false},
        {L"ResSystemuiMmsListPreviewSelectItemA", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(sys::wideToUtf8(c.sender));
        click(named(c.sender));
        backend->pumpUntilIdle();
        EXPECT_EQ(tab(kListSelection)->GetCurSel(), c.selection);
        EXPECT_EQ(tab(kListStrip)->GetCurSel(), 0);
        EXPECT_EQ(option(L"ResEditMmsListColorBtn")->IsSelected(), c.colourMarked);
    }
    EXPECT_TRUE(option(L"ResSystemuiMmsListPreviewSelectItemA")->IsSelected());
    EXPECT_EQ(bkImage(L"ResEditMmsListPreviewPic"), bkImage(L"ResSystemuiMmsListPreviewSelectItemA"));
}

// The conversation goes back to item A on a reload; the message list keeps its picture page in front.
// Both give their item captions their own texts as tooltips.
TEST_F(MmsScreenPageTest, AReloadResetsTheConversationButNotTheList) {
    hostPage();
    openTheme(kVersionVexo80);
    openModule();
    pm().SendNotify(named(item('D')), DUI_MSGTYPE_CLICK);
    pm().SendNotify(named(L"ResEditMmsListPicBtn"), DUI_MSGTYPE_CLICK);
    backend->pumpUntilIdle();
    // A reload that names a sender is no reload.
    sendFrom(moduleButton, kNotifyReloadDataMsg);
    EXPECT_EQ(tab(kDialogueSelection)->GetCurSel(), 4);
    // Neither is the module's opening for the screen pages.
    openModule();
    EXPECT_EQ(tab(kDialogueSelection)->GetCurSel(), 4);
    reload();
    EXPECT_EQ(tab(kDialogueStrip)->GetCurSel(), 0);
    EXPECT_EQ(tab(kDialogueSelection)->GetCurSel(), 0);
    EXPECT_TRUE(option(item('A'))->IsSelected());
    EXPECT_TRUE(option(L"ResMmsDialogueSelectedItemAColorBtn")->IsSelected());
    EXPECT_EQ(bkImage(kDialoguePreview), bkImage(item('A')));
    EXPECT_EQ(tab(kListSelection)->GetCurSel(), 1);
    for (const wchar_t* label : {L"ResMmsDialogueSelectItemAText", L"ResMmsDialogueSelectItemBText",
                                 L"ResMmsDialogueSelectItemCText", L"ResMmsDialogueSelectItemDText",
                                 L"ResMmsDialogueSelectItemEText", L"ResSystemuiMmsListSelectItemAText"}) {
        ASSERT_NE(named(label), nullptr);
        EXPECT_FALSE(named(label)->GetText().IsEmpty());
        EXPECT_EQ(named(label)->GetToolTip(), named(label)->GetText()) << sys::wideToUtf8(label);
    }
}

}  // namespace
}  // namespace zth::test

namespace zth::test {
namespace {

// Pictures for a person to look at: the message list with its pictures and the conversation on
// item A's colours, in Chinese and in English, on a VEXO8.0 theme.
TEST_F(MmsScreenPageTest, PicturesOfThePages) {
    hostPage({1280, 1024}, {1100, 620});
    for (int language : {0, 1}) {
        showLanguage(language);
        openTheme(kVersionVexo80);
        openModule();
        const std::string ending = language == 0 ? "_ch.png" : "_en.png";
        click(named(L"ResEditMmsListPicBtn"));
        backend->pumpUntilIdle();
        savePicture(hwnd, "mms_list" + ending);
        EXPECT_LAYOUT_CLEAN(pm().GetRoot());
        click(named(L"ResEditMmsDialogueBtn"));
        backend->pumpUntilIdle();
        savePicture(hwnd, "mms_dialogue" + ending);
        EXPECT_LAYOUT_CLEAN(pm().GetRoot());
    }
}

}  // namespace
}  // namespace zth::test
