// The contacts More page inside the module page on the headless backend: its items and buttons,
// the version rules of its D list and its pictures, the picture replace, and what re-reads its
// colours and pictures.
#include "modules/contacts/resEditMoreContacts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "contactsModulePageFixture.h"
#include "editkit/pictures/pictureViewCell.h"
#include "editkit/pictures/zResPicturePage.h"
#include "modules/contacts/contactsModulePageTable.h"
#include "modules/contacts/resEditContactsMoreSelectAPicture.h"
#include "platform/duilib/buttonUI.h"
#include "support/controlFixture.h"
#include "support/tempDir.h"
#include "ui/zFlowView.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;

// The node of the page's pictures. For its entries getValue gives a path the tests can open or
// delete as it stands, while getDefaultValue gives one that needs the program folder put in front.
const NodePath kContactsImage{"contacts", "image"};

// Read in binary so that two pictures can be compared byte for byte. A file that cannot be opened
// reads as an empty string.
std::string contentsOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Adds the More page's steps to the module page fixture. The helpers look their controls up afresh
// on every call, so they need a hosted page but hold no pointer that a reload could leave stale.
class MoreContactsTest : public ContactsModulePageTest {
protected:
    // The module page with a theme of the version, showing the More page.
    void openMore(int version) {
        hostPage();
        openTheme(version);
        click(named(L"ResEditContactsMoreBtn"));
        backend->pumpUntilIdle();
        // A failed ASSERT leaves this helper but not the test that called it, which runs on with
        // the failure recorded.
        ASSERT_EQ(page->moduleTab()->GetCurSel(), kContactsMoreTab);
    }
    // The tab inside the More page, not the one page->moduleTab() returns. Item A has two pages
    // here, colours at 0 and pictures at 1, so B, C and D follow at 2, 3 and 4.
    CTabLayoutUI* moduleTab() { return tab(L"ResEditContactsMoreModule"); }
    CResEditContactsMoreSelectAPicture* pictures() {
        return dynamic_cast<CResEditContactsMoreSelectAPicture*>(moduleTab()->GetItemAt(1));
    }
    std::vector<std::string> pictureNames() {
        std::vector<std::string> names;
        for (const PictureItemInfo& entry : pictures()->grid()->items())
            names.push_back(sys::wideToUtf8(entry.resourceName));
        return names;
    }
    // The picture's index in the grid's items. A name that is not listed gives the number of
    // names, one past the last valid index, so 6 in a list of six.
    int cellOf(const std::string& name) {
        const std::vector<std::string> names = pictureNames();
        return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
    }

    // The designer shows the picture page and replaces the cell's picture with the file; the
    // boxes that open, as their texts.
    std::vector<std::wstring> replace(int index, const std::string& path, int boxes) {
        click(named(L"ResContactsMoreSelectedItemAPictureBtn"));
        backend->pumpUntilIdle();
        ZResPicturePage* grid = pictures()->grid();
        CPictureViewCell* cell = nullptr;
        // The flow view also holds separators, so a cell's position in it need not be its
        // picture's index. The cell's own index is compared instead, and the search ends at the
        // first match.
        for (int i = 0; i < grid->flowView()->cellCount() && cell == nullptr; ++i) {
            auto* candidate = dynamic_cast<CPictureViewCell*>(grid->flowView()->cellAt(i));
            if (candidate != nullptr && !candidate->options().state.separator && candidate->index() == index)
                cell = candidate;
        }
        // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // here and an empty list returned below.
        EXPECT_NE(cell, nullptr) << "cell " << index;
        if (cell == nullptr)
            return {};
        const POINT over = centre(cell->labelControl());
        backend->mouseMove(hwnd, over.x, over.y);
        backend->pumpUntilIdle();
        return boxesOf(
            [&] {
                // The answer has to be in place before the click, because the click is what opens
                // the file dialog.
                backend->answerOpenFile({sys::utf8ToWide(path)});
                click(cell->replaceButton());
            },
            boxes);
    }

    // Holds the pictures a test offers for replacing. Each test gets its own fixture object, and
    // so its own folder.
    TempDir files;
};

TEST_F(MoreContactsTest, ItemsChooseTheirTabsAndOnlyItemAButtonsSwitch) {
    openMore(kVersionVexo80);
    struct Case {
        const wchar_t* sender;
        int itemTab;
        const wchar_t* marked;
        int moduleTab;
        const wchar_t* preview;
    };
    // Null: unchanged from the row before.
    const Case cases[] = {
        {L"ResContactsMorePreviewSelectItemC", 2, L"ResContactsMoreSelectedItemCColorBtn", 3,
         L"ResContactsMorePreviewSelectItemC"},
        {L"ResContactsMoreSelectedItemCColorBtn", 2, nullptr, 3, nullptr},
        {L"ResContactsMorePreviewSelectItemB", 1, L"ResContactsMoreSelectedItemBColorBtn", 2,
         L"ResContactsMorePreviewSelectItemB"},
        {L"ResContactsMorePreviewSelectItemD", 3, L"ResContactsMoreSelectedItemDColorBtn", 4,
         L"ResContactsMorePreviewSelectItemD"},
        {L"ResContactsMorePreviewSelectItemA", 0, L"ResContactsMoreSelectedItemAColorBtn", 0,
         L"ResContactsMorePreviewSelectItemA"},
        {L"ResContactsMoreSelectedItemAPictureBtn", 0, nullptr, 1, nullptr},
        {L"ResContactsMoreSelectedItemAColorBtn", 0, nullptr, 0, nullptr},
    };
    // The rows run in order on one page and build on each other: the second row's button leaves
    // item C's page at 3 because the first row chose it.
    for (const Case& c : cases) {
        SCOPED_TRACE(sys::wideToUtf8(c.sender));
        // Taken before the click, as a row with a null preview expects this very picture
        // afterwards.
        const std::wstring previewBefore = bkImage(L"ResEditContactsMorePreviewPic");
        sendFrom(named(c.sender), DUI_MSGTYPE_CLICK);
        EXPECT_EQ(tab(L"ResContactsMoreSelectItem_Tab")->GetCurSel(), c.itemTab);
        if (c.marked != nullptr) {
            EXPECT_TRUE(option(c.marked)->IsSelected());
        }
        EXPECT_EQ(moduleTab()->GetCurSel(), c.moduleTab);
        EXPECT_EQ(bkImage(L"ResEditContactsMorePreviewPic"), c.preview != nullptr ? bkImage(c.preview) : previewBefore);
    }
    // Two empty images would also compare equal above, so one preview is checked by its file name.
    EXPECT_NE(bkImage(L"ResContactsMorePreviewSelectItemC").find(L"ContactsMoreC_ch.jpg"), std::wstring::npos);
    // A reload shows item A with its colour page.
    sendFrom(named(L"ResContactsMorePreviewSelectItemD"), DUI_MSGTYPE_CLICK);
    // The loop ended on item A's colours, where a reload that reset nothing would pass unnoticed;
    // item D was chosen first for that reason.
    reload();
    EXPECT_EQ(tab(L"ResContactsMoreSelectItem_Tab")->GetCurSel(), 0);
    EXPECT_EQ(moduleTab()->GetCurSel(), 0);
    EXPECT_TRUE(option(L"ResContactsMoreSelectedItemAColorBtn")->IsSelected());
}

TEST_F(MoreContactsTest, VersionDecidesTheDLinesAndThePictures) {
    struct Case {
        int version;
        bool laterLinesShown;
        std::size_t mostPictures;
    };
    // Both versions run on the same page, so the second has to bring back the lines the first hid.
    // Of the six names below two belong to later versions, which leaves 6 - 2 = 4 for the older
    // theme.
    const Case cases[] = {{kVersionVexo50, false, 4}, {kVersionVexo80, true, 6}};
    hostPage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        openTheme(c.version);
        // The D list shown, so that its lines' own state shows.
        click(named(L"ResEditContactsMoreBtn"));
        sendFrom(named(L"ResContactsMorePreviewSelectItemD"), DUI_MSGTYPE_CLICK);
        auto* list = dynamic_cast<CContainerUI*>(named(L"ContactsMore_selectItemD_color"));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->GetCount(), 5);
        // Rows 3 and 4 show in both versions, while rows 0 to 2 follow the version.
        for (int row = 0; row < 5; ++row)
            EXPECT_EQ(list->GetItemAt(row)->IsVisible(), row >= 3 || c.laterLinesShown) << "row " << row;
        // The pictures the theme holds, in grid order, less those of later versions.
        const StringMap held = g_currentTheme->getChildren(kContactsImage);
        // The order comes from the list of names here; the theme's map decides just whether a name
        // is present.
        std::vector<std::string> expected;
        for (const char* name : {"ic_sync_anim_holo.png", "csp_actionbar_number_circle.9.png",
                                 "csp_actionbar_number_circle_light.9.png", "contact_section_background.9.png",
                                 "contact_expander_open_vexo.9.png", "contact_expander_close_vexo.9.png"}) {
            // Wrapped in a std::string because comparing two char pointers would compare
            // addresses, not text.
            const bool later = std::string(name) == "ic_sync_anim_holo.png" ||
                               std::string(name) == "csp_actionbar_number_circle_light.9.png";
            if (held.contains(name) && (c.laterLinesShown || !later))
                expected.push_back(name);
        }
        // Without this count, a theme that lacked some pictures would shorten both lists alike and
        // still pass.
        EXPECT_EQ(expected.size(), c.mostPictures);
        EXPECT_EQ(pictureNames(), expected);
    }
}

TEST_F(MoreContactsTest, AMissingFileIsListedMarkedUntilReplaced) {
    openMore(kVersionVexo80);
    const std::string name = "ic_sync_anim_holo.png";
    // The file goes but the theme's entry stays, so getValue still names the path.
    fs::remove(g_currentTheme->getValue(kContactsImage, name));
    reload();
    click(named(L"ResEditContactsMoreBtn"));
    const int cell = cellOf(name);
    // Guards the indexing below, since a missing name would give an index past the end.
    ASSERT_LT(cell, static_cast<int>(pictureNames().size()));
    const PictureItemInfo& missing = pictures()->grid()->items()[static_cast<std::size_t>(cell)];
    EXPECT_TRUE(missing.fileMissing);
    // With its own file gone, the item points to the default picture under the program folder.
    EXPECT_EQ(missing.filePath,
              sys::utf8ToWide(programFolder() + g_currentTheme->getDefaultValue(kContactsImage, name)));
    const std::string chosen = duilib::test::solidPng(files, "sync.png", 96, 96, 0xFF336699);
    EXPECT_TRUE(replace(cell, chosen, 0).empty());
    // The items are fetched again rather than read through the earlier reference, which a rebuilt
    // list would leave dangling.
    EXPECT_FALSE(pictures()->grid()->items()[static_cast<std::size_t>(cell)].fileMissing);
    EXPECT_EQ(contentsOf(g_currentTheme->getValue(kContactsImage, name)), contentsOf(chosen));
}

TEST_F(MoreContactsTest, AnUpperCaseExtensionWarnsAndWritesNothing) {
    openMore(kVersionVexo80);
    const std::string name = "contact_expander_open_vexo.9.png";
    const std::string before = contentsOf(g_currentTheme->getValue(kContactsImage, name));
    // A real picture from the same helper as the accepted sync.png, so the warning is not owed to
    // broken contents.
    const std::string chosen = duilib::test::solidPng(files, "a.PNG", 12, 12, 0xFF996633);
    const std::vector<std::wstring> boxes = replace(cellOf(name), chosen, 1);
    EXPECT_EQ(boxes, std::vector<std::wstring>{GetLanguageText(L"kWarn_upload_pic_lower")});
    EXPECT_EQ(contentsOf(g_currentTheme->getValue(kContactsImage, name)), before);
}

// The messaging module's opening re-reads the colours; the contacts module button the pictures.
TEST_F(MoreContactsTest, OtherModulesOpeningAndTheModuleButtonRereadTheTheme) {
    openMore(kVersionVexo80);
    CControlUI* swatch = named(L"ContactsMore_selectItemD_element_line_btn_4");
    ASSERT_EQ(g_currentTheme->setValue({"contacts", "text"}, "contact_section_background_color", "#ff102030"), 0);
    // The theme was changed behind the page's back. Seeing the old colour still shown proves that
    // the notification below causes the repaint.
    EXPECT_NE(swatch->GetBkColor(), shownColour("#ff102030"));
    sendFrom(moduleButton, L"Notify_Select_initItem_mms_Msg");
    EXPECT_EQ(swatch->GetBkColor(), shownColour("#ff102030"));

    const std::string name = "contact_expander_close_vexo.9.png";
    fs::remove(g_currentTheme->getValue(kContactsImage, name));
    // The same check for pictures: the deleted file goes unnoticed until the module button makes
    // the page read again.
    EXPECT_FALSE(pictures()->grid()->items()[static_cast<std::size_t>(cellOf(name))].fileMissing);
    sendFrom(moduleButton, DUI_MSGTYPE_CLICK);
    EXPECT_TRUE(pictures()->grid()->items()[static_cast<std::size_t>(cellOf(name))].fileMissing);
}

}  // namespace
}  // namespace zth::test
