// The launcher's folder, other and simple-launcher sub-pages inside the real module page: choosing
// items and selection pages, the return to item A, the version rules of the screens and of their
// colour pages, and the two picture grids of {"launcher","image"}.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "editkit/pictures/pictureViewCell.h"
#include "editkit/pictures/zResPicturePage.h"
#include "launcherPageFixture.h"
#include "modules/launcher_wallpaper_systemui/launcherSelectPages.h"
#include "platform/duilib/containerUI.h"
#include "support/pictureCells.h"
#include "support/pictureFixtures.h"
#include "support/tempDir.h"
#include "ui/zFlowView.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;
using duilib::test::solidPng;

const NodePath kImageNode{"launcher", "image"};

// Keeps the order of the grid, so that the tests can check the first name as well as search for
// one.
std::vector<std::wstring> namesOf(const std::vector<PictureItemInfo>& entries) {
    std::vector<std::wstring> names;
    for (const PictureItemInfo& entry : entries)
        names.push_back(entry.resourceName);
    return names;
}

// The helpers look controls up in the hosted page, so a test calls hostPage before using them.
class LauncherSubPageTest : public LauncherPageTest {
protected:
    // The control in front: every tab layout above it shows the page that holds it.
    CControlUI* inFront(const std::wstring& name) {
        // Climbs from the control to the root and, at each tab layout on the way, selects the
        // branch it came from. The tabs stay switched afterwards. The control's own visibility is
        // not set, so one hidden by a version rule remains hidden.
        CControlUI* control = named(name);
        for (CControlUI* child = control; child != nullptr && child->GetParent() != nullptr; child = child->GetParent())
            if (auto* tabs = dynamic_cast<CTabLayoutUI*>(child->GetParent()))
                tabs->SelectItem(child);
        return control;
    }
    // Asks whether the control is visible once its pages are in front, which separates a control
    // hidden by a rule from one on a tab not chosen. Because it switches tabs, read tab selections
    // before calling it.
    bool shown(const std::wstring& name) { return inFront(name)->IsVisible(); }
    int selected(const wchar_t* tabName) { return tab(tabName)->GetCurSel(); }

    // The picture page at selection tab 1 of a screen.
    template <class Page>
    Page* picturePage(const wchar_t* selectionTab) {
        // The cast yields null if the page at index 1 is of another type, so a changed tab order
        // shows up here first.
        return dynamic_cast<Page*>(tab(selectionTab)->GetItemAt(1));
    }
    CResEditLauncherFoldSelectAPicturer* folderPictures() {
        return picturePage<CResEditLauncherFoldSelectAPicturer>(L"ResEditLauncherFoldModule");
    }
    CResEditLauncherOtherSelectAPicture* otherPictures() {
        return picturePage<CResEditLauncherOtherSelectAPicture>(L"ResEditLauncherOtherModule");
    }
};

// Choosing an item shows its row of buttons and its selection page and copies its example picture
// to the large one; a selection button shows its page alone.
TEST_F(LauncherSubPageTest, ItemsAndButtonsChooseTheirPages) {
    // The item and selection numbers are tab indexes counted from 0. A null itemTab or
    // largePicture means that the row does not check that part, as for the picture buttons, which
    // leave the item alone.
    struct Case {
        const wchar_t* screenButton;
        const wchar_t* sender;
        const wchar_t* itemTab;
        int item;
        const wchar_t* selectionTab;
        int selection;
        const wchar_t* largePicture;
    };
    // In the folder module page 0 is item A's colours, 1 its pictures and 2 item B. The other
    // module has B at 2 and C at 3. The simple launcher has no picture page in between, so its
    // item B is at 1.
    const Case cases[] = {
        {L"ResEditLauncherFolderBtn", L"ResLauncherFoldPreviewSelectItemB", L"ResLauncherFoldSelectItem_Tab", 1,
         L"ResEditLauncherFoldModule", 2, L"ResEditLauncherFoldPreviewPic"},
        {L"ResEditLauncherFolderBtn", L"ResLauncherFoldSelectedItemAPictureBtn", nullptr, 0,
         L"ResEditLauncherFoldModule", 1, nullptr},
        {L"ResEditLauncherOtherBtn", L"ResLauncherOtherPreviewSelectItemC", L"ResLauncherOtherSelectItem_Tab", 2,
         L"ResEditLauncherOtherModule", 3, L"ResEditLauncherOtherPreviewPic"},
        {L"ResEditLauncherOtherBtn", L"ResLauncherOtherPreviewSelectItemB", L"ResLauncherOtherSelectItem_Tab", 1,
         L"ResEditLauncherOtherModule", 2, L"ResEditLauncherOtherPreviewPic"},
        {L"ResEditLauncherOtherBtn", L"ResLauncherOtherSelectedItemAPictureBtn", nullptr, 0,
         L"ResEditLauncherOtherModule", 1, nullptr},
        {L"ResEditLauncherSimpleLauncherBtn", L"ResLauncherSimpleLauncherPreviewSelectItemB",
         L"ResLauncherSimpleLauncherSelectItem_Tab", 1, L"ResEditLauncherSimpleLauncherModule", 1,
         L"ResEditLauncherSimpleLauncherPreviewPic"},
    };
    hostPage();
    // The theme is opened after the page is hosted, because openTheme also reloads the page.
    // VEXO8.0 is the version whose rules show folder item B and other items B and C together, so
    // every sender in the table is available.
    openTheme(kVersionVexo80);
    for (const Case& c : cases) {
        SCOPED_TRACE(sys::wideToUtf8(c.sender));
        click(named(c.screenButton));
        // Lets the work queued by the screen button finish first, so that it cannot reset the item
        // chosen next.
        backend->pumpUntilIdle();
        sendFrom(named(c.sender), DUI_MSGTYPE_CLICK);
        if (c.itemTab != nullptr) {
            EXPECT_EQ(selected(c.itemTab), c.item);
        }
        EXPECT_EQ(selected(c.selectionTab), c.selection);
        if (c.largePicture != nullptr) {
            EXPECT_EQ(bkImage(c.largePicture), bkImage(c.sender));
            // Two empty images would also compare equal, so this makes sure that a picture is
            // really set.
            EXPECT_NE(bkImage(c.largePicture).find(L".jpg"), std::wstring::npos);
        }
    }
}

// A reload goes back to item A of every screen, its colour page and its example picture.
TEST_F(LauncherSubPageTest, ReloadReturnsToItemA) {
    // Each row takes one screen: the item to move away to, the item to come back to, and the
    // controls that must follow it.
    struct Case {
        const wchar_t* itemB;
        const wchar_t* itemA;
        const wchar_t* itemTab;
        const wchar_t* selectionTab;
        const wchar_t* colourButton;
        const wchar_t* largePicture;
        const wchar_t* pictureA;
    };
    const Case cases[] = {
        {L"ResLauncherFoldPreviewSelectItemB", L"ResLauncherFoldPreviewSelectItemA", L"ResLauncherFoldSelectItem_Tab",
         L"ResEditLauncherFoldModule", L"ResLauncherFoldSelectedItemAColorBtn", L"ResEditLauncherFoldPreviewPic",
         L"desktop_fold_ch_01.jpg"},
        {L"ResLauncherOtherPreviewSelectItemB", L"ResLauncherOtherPreviewSelectItemA", L"ResLauncherOtherSelectItem_Tab",
         L"ResEditLauncherOtherModule", L"ResLauncherOtherSelectedItemAColorBtn", L"ResEditLauncherOtherPreviewPic",
         L"desktop_other_ch_02.jpg"},
        {L"ResLauncherSimpleLauncherPreviewSelectItemB", L"ResLauncherSimpleLauncherPreviewSelectItemA",
         L"ResLauncherSimpleLauncherSelectItem_Tab", L"ResEditLauncherSimpleLauncherModule",
         L"ResLauncherSimpleLauncherSelectedItemAColorBtn", L"ResEditLauncherSimpleLauncherPreviewPic",
         L"desktop_simple_ch_01.jpg"},
    };
    hostPage();
    openTheme(kVersionVexo80);
    for (const Case& c : cases) {
        SCOPED_TRACE(sys::wideToUtf8(c.itemA));
        // Item B is marked as selected and its click is sent as well. If the mark stayed on item
        // A, the later check that A is selected could pass without the reload doing anything.
        option(c.itemB)->Selected(true);
        sendFrom(named(c.itemB), DUI_MSGTYPE_CLICK);
        // Proves that the screen has left item A before the reload. If it has not, the whole test
        // ends here, since a return to 0 would mean nothing.
        ASSERT_EQ(selected(c.itemTab), 1);
        reload();
        EXPECT_TRUE(option(c.itemA)->IsSelected());
        EXPECT_EQ(selected(c.itemTab), 0);
        EXPECT_EQ(selected(c.selectionTab), 0);
        EXPECT_TRUE(option(c.colourButton)->IsSelected());
        // The large picture must match item A's own, and the next line ties that one to a file
        // name, so the pair cannot agree on a wrong or empty image.
        EXPECT_EQ(bkImage(c.largePicture), bkImage(c.itemA));
        EXPECT_NE(bkImage(c.itemA).find(c.pictureA), std::wstring::npos);
    }
}

// The module page's folder button brings the folder back to item A without touching its large
// picture.
TEST_F(LauncherSubPageTest, FolderButtonResetsTheFolderToItemA) {
    hostPage();
    openTheme(kVersionVexo80);
    option(L"ResLauncherFoldPreviewSelectItemB")->Selected(true);
    sendFrom(named(L"ResLauncherFoldPreviewSelectItemB"), DUI_MSGTYPE_CLICK);
    // Taken after item B was chosen, so it is item B's picture that has to survive the button. A
    // reload differs here, as it copies item A's picture to the large one.
    const std::wstring large = bkImage(L"ResEditLauncherFoldPreviewPic");
    // Goes to the other screen first, so that the folder button really changes the screen when it
    // is clicked.
    click(named(L"ResEditLauncherOtherBtn"));
    click(named(L"ResEditLauncherFolderBtn"));
    backend->pumpUntilIdle();
    EXPECT_EQ(selected(L"ResLauncherFoldSelectItem_Tab"), 0);
    EXPECT_EQ(selected(L"ResEditLauncherFoldModule"), 0);
    EXPECT_TRUE(option(L"ResLauncherFoldPreviewSelectItemA")->IsSelected());
    EXPECT_TRUE(option(L"ResLauncherFoldSelectedItemAColorBtn")->IsSelected());
    EXPECT_TRUE(option(L"ResEditLauncherFolderBtn")->IsSelected());
    EXPECT_EQ(bkImage(L"ResEditLauncherFoldPreviewPic"), large);
}

// The screens' and colour pages' version rules, one row per version (VEXO9.1 keeps the folder B
// shadow as VEXO8.0 left it).
TEST_F(LauncherSubPageTest, VersionRulesHold) {
    // What one theme version shows. folderShadows covers folder A's shadow controls and one of
    // folder B's, while folderBShadow covers the remaining two of folder B, which follow a
    // different rule. otherBEntries holds one flag per list entry, with index 0 standing for the
    // entry whose name ends in 1.
    struct Case {
        int version;
        bool folderItemB;
        bool otherItemsBC;
        bool folderShadows;
        bool folderLaterEntries;
        bool folderBShadow;
        const wchar_t* otherBTitleKey;
        bool otherBLabel;
        std::vector<bool> otherBEntries;
    };
    // The order of the rows matters: all of them run on the same page, and the last expects folder
    // B's shadow hidden only because the VEXO8.0 row before it hid it. Moving the VEXO9.1 row, or
    // running it alone, would change what that column should say.
    const Case cases[] = {
        {kVersionVexo50, true, false, true, false, true, L"kDesktop_other_textdouble_background", true, {false, false, true}},
        {kVersionVexo80, true, true, false, true, false, L"kDesktop_other_textdouble_background", true, {true, true, true}},
        {kVersionVexo91, false, false, true, false, false, L"kGlobal_setup_text_highlight", false, {true, false, false}},
    };
    hostPage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // The version number becomes part of the theme name, so each row opens a theme of its own.
        openTheme(c.version, "t" + std::to_string(c.version));
        EXPECT_EQ(shown(L"ResLauncherFoldPreviewSelectItemBV"), c.folderItemB);
        // The picture and the caption of an item must appear and disappear together, so both names
        // are checked against the same flag.
        for (const wchar_t* name : {L"ResLauncherOtherPreviewSelectItemB", L"ResLauncherOtherPreviewSelectItemC",
                                    L"ResLauncherOtherPreviewSelectItemB_name", L"ResLauncherOtherPreviewSelectItemC_name"})
            EXPECT_EQ(shown(name), c.otherItemsBC) << sys::wideToUtf8(name);
        // Item A is not subject to a version rule and stays visible in every row.
        EXPECT_TRUE(shown(L"ResLauncherOtherPreviewSelectItemA"));
        for (const wchar_t* name : {L"LauncherFolderABtn2AndText", L"listlauncher_fold_selectItemA_element_header_check_btn",
                                    L"LauncherFolderBBtn2AndText"})
            EXPECT_EQ(shown(name), c.folderShadows) << sys::wideToUtf8(name);
        for (const wchar_t* name : {L"listelement_launcher_fold_selectItemA_2", L"listelement_launcher_fold_selectItemA_3",
                                    L"listlauncher_fold_selectItemA_color_Header_title_4",
                                    L"listlauncher_fold_selectItemA_color_Header_title_5"})
            EXPECT_EQ(shown(name), c.folderLaterEntries) << sys::wideToUtf8(name);
        for (const wchar_t* name : {L"listlauncher_fold_selectItemB_element_line_1_btn_2",
                                    L"listlauncher_fold_selectItemB_element_header_check_btn"})
            EXPECT_EQ(shown(name), c.folderBShadow) << sys::wideToUtf8(name);
        // The title is compared with the text for the expected key, so the test holds in whichever
        // language is active. It is read without bringing the control to the front, as its text
        // does not depend on being seen.
        EXPECT_EQ(named(L"listlauncher_other_selectItemB_element_title_2")->GetText().str(),
                  GetLanguageText(c.otherBTitleKey));
        // Where the label is not offered, the button must lose its tooltip too, which is why
        // VEXO9.1 expects an empty text.
        EXPECT_EQ(named(L"listlauncher_other_selectItemB_element_line_2_btn_1")->GetToolTip().str(),
                  c.otherBLabel ? GetLanguageText(L"ic_home_bg_pressed_color_context") : L"");
        // The label lies in the first entry: seen only where that entry shows.
        if (c.otherBEntries[0]) {
            // In the VEXO5.0 row otherBLabel is true while the first entry is hidden, so this
            // check would fail there for the wrong reason.
            EXPECT_EQ(shown(L"listlauncher_other_selectItemB_element_line_2_label_1"), c.otherBLabel);
        }
        for (std::size_t entry = 0; entry < c.otherBEntries.size(); ++entry)
            EXPECT_EQ(shown(L"listelement_launcher_other_selectItemB_" + std::to_wstring(entry + 1)), c.otherBEntries[entry])
                << entry;
    }
}

// The folder grid labels its three pictures; the home-screen grid numbers what the theme has
// without gaps and leaves the VEXO9.1 share frame out (also while no theme is open).
TEST_F(LauncherSubPageTest, GridsListTheThemesPictures) {
    hostPage();
    openTheme(kVersionVexo80);
    const std::vector<PictureItemInfo>& folder = folderPictures()->grid()->items();
    // Stops here on a different count, because the lines below index items 0 to 2 directly.
    ASSERT_EQ(folder.size(), 3u);
    const std::wstring size = GetLanguageText(L"kIcon_systemIcon_static_size");
    const std::wstring format = GetLanguageText(L"kIcon_systemIcon_static_format");
    // The cell texts are a translated caption followed by the value. The ".9.png" picture shows
    // the text for no size instead of a width and height.
    EXPECT_EQ(folder[0].formatText, format + L".9.png");
    EXPECT_EQ(folder[0].sizeText, GetLanguageText(L"kIcon_no_size"));
    EXPECT_EQ(folder[1].sizeText, size + L"168*168");
    EXPECT_EQ(folder[2].formatText, format + L"png");
    EXPECT_EQ(folder[2].toolTip, GetLanguageText(L"btn_check_on.png_context"));

    const std::vector<std::wstring> other = namesOf(otherPictures()->grid()->items());
    EXPECT_EQ(other.size(), 16u);
    EXPECT_NE(std::find(other.begin(), other.end(), L"ic_edit_share.9.png"), other.end());
    // The numbers must follow the position in the grid, not in the page's table: that table has 18
    // entries, of which this theme yields 16.
    for (std::size_t i = 0; i < otherPictures()->grid()->items().size(); ++i)
        EXPECT_EQ(otherPictures()->grid()->items()[i].index, static_cast<int>(i));

    // A map without some pictures: the rest numbered from 0 on.
    StringMap children = g_currentTheme->getChildren(kImageNode);
    // Only the local map loses the picture, and the theme itself keeps it. Of the three pictures
    // two remain, so "folder_add_icon.png" moves from 1 to 0 and "btn_check_on.png" from 2 to 1.
    children.erase("folder_open_shadow.9.png");
    folderPictures()->LoadPictures(children);
    ASSERT_EQ(folderPictures()->grid()->items().size(), 2u);
    EXPECT_EQ(folderPictures()->grid()->items()[0].resourceName, L"folder_add_icon.png");
    EXPECT_EQ(folderPictures()->grid()->items()[1].index, 1);

    // Opens the theme without reloading the page, so the grid is filled by the direct call to
    // LoadPictures with the new theme's pictures.
    openTemplateTheme(kVersionVexo91, false, true, "nine");
    otherPictures()->LoadPictures(g_currentTheme->getChildren(kImageNode));
    const std::vector<std::wstring> vexo91 = namesOf(otherPictures()->grid()->items());
    EXPECT_EQ(vexo91.size(), 17u);
    EXPECT_EQ(std::find(vexo91.begin(), vexo91.end(), L"ic_edit_share.9.png"), vexo91.end());
    EXPECT_EQ(vexo91.front(), L"zr_recents_lock.png");
}

// A replace writes the chosen file into {"launcher","image"}; refusals warn with their own text
// and leave the cell and the theme as they were.
TEST_F(LauncherSubPageTest, ReplacesWriteOrWarn) {
    hostPage();
    openTheme(kVersionVexo80);
    ZResPicturePage* grid = folderPictures()->grid();
    ASSERT_EQ(grid->items().size(), 3u);
    // Brings the grid's page to the front and lets the layout settle before its cells are used.
    inFront(L"ResEditLauncherFoldSelectAPictureLayout");
    backend->pumpUntilIdle();
    struct Case {
        const char* what;
        std::string file;
        const wchar_t* key;
    };
    // The two refusals have different causes: the first file is a real picture with a wrong
    // extension, the second has a right extension but content that is no picture. Each must give
    // its own warning.
    const Case cases[] = {
        {"upper-case extension", picture("a.PNG"), L"kWarn_upload_pic_lower"},
        {"unreadable size (-23)", fileWith("noise.png", "not a picture"), L"KWarn_upload_JPGPNG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::wstring shown = grid->items()[1].filePath;
        // The stored value is a path, so the file behind it is read. Comparing contents also
        // notices a file overwritten under an unchanged path.
        const std::string stored = TempDir::read(g_currentTheme->getValue(kImageNode, "folder_add_icon.png"));
        // Cell 1 is "folder_add_icon.png". The comparison with a list of one text means that a
        // second warning would fail the test as well.
        EXPECT_EQ(replace(grid, 1, c.file, 1), std::vector<std::wstring>{GetLanguageText(c.key)});
        EXPECT_EQ(grid->items()[1].filePath, shown);
        EXPECT_EQ(TempDir::read(g_currentTheme->getValue(kImageNode, "folder_add_icon.png")), stored);
    }
    const std::string chosen = picture("check.png", 57);
    // An empty result means that no warning was shown. Cell 2 is "btn_check_on.png", whose stored
    // file is checked next.
    EXPECT_TRUE(replace(grid, 2, chosen).empty());
    EXPECT_EQ(TempDir::read(g_currentTheme->getValue(kImageNode, "btn_check_on.png")), TempDir::read(chosen));
    // The theme is compared by content, but the cell by path: after a replace it points to the
    // chosen file itself.
    EXPECT_EQ(grid->items()[2].filePath, sys::utf8ToWide(chosen));
}

}  // namespace
}  // namespace zth::test
