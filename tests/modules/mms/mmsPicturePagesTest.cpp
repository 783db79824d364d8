// The messaging picture pages inside the real module page: the conversation's and the message
// list's pictures of {"mms","image"} by theme version, their hint lines, and replacing a picture.
#include "modules/mms/mmsPictureSelectPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "editkit/pictures/pictureViewCell.h"
#include "editkit/pictures/zResPicturePage.h"
#include "mmsPageFixture.h"
#include "model/theme/themeNode.h"
#include "platform/duilib/buttonUI.h"
#include "support/pictureCells.h"
#include "support/tempDir.h"
#include "ui/zFlowView.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;
using duilib::test::solidPng;

const NodePath kImageNode{"mms", "image"};

// Keeps the order of the cells, so comparing the result with a list checks the order of the
// pictures as well as their presence.
std::vector<std::wstring> namesOf(const std::vector<PictureItemInfo>& entries) {
    std::vector<std::wstring> names;
    for (const PictureItemInfo& entry : entries)
        names.push_back(entry.resourceName);
    return names;
}

class MmsPicturePageTest : public MmsPageTest {
protected:
    // The conversation's picture page in front (module tab 2, selection tab 1), or the message
    // list's (module tab 0, selection tab 1).
    ZResPicturePage* showDialoguePictures() {
        // The module tab is switched first and the selection tab second, with the message queue
        // drained after each, so that the page is in front before its grid is handed out.
        click(named(L"ResEditMmsDialogueBtn"));
        backend->pumpUntilIdle();
        pm().SendNotify(named(L"ResMmsDialogueSelectedItemAPictureBtn"), DUI_MSGTYPE_CLICK);
        backend->pumpUntilIdle();
        return pageAt(L"ResEditMmsDialogueModule")->grid();
    }
    ZResPicturePage* showListPictures() {
        click(named(L"ResEditMmsListBtn"));
        backend->pumpUntilIdle();
        pm().SendNotify(named(L"ResEditMmsListPicBtn"), DUI_MSGTYPE_CLICK);
        backend->pumpUntilIdle();
        return pageAt(L"ResEditSystemuiMmsList")->grid();
    }
    CPictureSelectPage* pageAt(const wchar_t* selectionTab) {
        // The picture page has to be item 1 of the selection tab. With another kind of control
        // there the cast gives null, so both helpers above depend on this tab order.
        return dynamic_cast<CPictureSelectPage*>(tab(selectionTab)->GetItemAt(1));
    }
};

// VEXO5.0 themes are offered the eight 9-patch pictures, later ones all eleven; the list's three
// on every version.
TEST_F(MmsPicturePageTest, PicturesFollowTheThemeVersion) {
    hostPage();
    struct Case {
        int version;
        std::size_t dialogue;
    };
    // Going back to VEXO5.0 after VEXO8.0 shows that the list shrinks again: 8, then 11, then 8
    // cells in the same page.
    for (const Case& c : {Case{kVersionVexo50, 8}, Case{kVersionVexo80, 11}, Case{kVersionVexo50, 8}}) {
        SCOPED_TRACE(c.version);
        openTheme(c.version);
        openModule();
        const std::vector<std::wstring> names = namesOf(showDialoguePictures()->items());
        ASSERT_EQ(names.size(), c.dialogue);
        EXPECT_EQ(names.front(), L"duoqu_has_botton_bg.9.png");
        // Index 7 is the last cell for VEXO5.0 and must hold the same picture for VEXO8.0, so the
        // three additional pictures come after the first eight.
        EXPECT_EQ(names[7], L"v_bg_4.9.png");
        EXPECT_EQ(namesOf(showListPictures()->items()),
                  (std::vector<std::wstring>{L"mms_messagelist_background.9.png", L"toolbar_bg.9.png",
                                             L"line_split_bottom_vexo.9.png"}));
    }
}

TEST_F(MmsPicturePageTest, CellsCarryTheirSizeAndFormatLines) {
    hostPage();
    openTheme(kVersionVexo80);
    const std::vector<PictureItemInfo>& items = showDialoguePictures()->items();
    ASSERT_EQ(items.size(), 11u);
    // The expected lines are put together from the same language texts the user sees, so the test
    // does not depend on which language is current.
    const std::wstring size = GetLanguageText(L"kIcon_systemIcon_static_size");
    const std::wstring format = GetLanguageText(L"kIcon_systemIcon_static_format");
    struct Case {
        std::size_t cell;
        std::wstring sizeText;
        std::wstring formatText;
    };
    // Cell 0 stands for the 9-patch pictures, which have no fixed size. Cells 8 to 10 are the ones
    // only later themes have, each a plain png with its own size.
    const Case cases[] = {
        {0, size + GetLanguageText(L"kIcon_systemIcon_static_none_fixed_size"), format + L".9.png"},
        {8, size + L"54*54", format + L"png"},
        {9, size + L"1032*1032", format + L"png"},
        {10, size + L"688*688", format + L"png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(items[c.cell].sizeText, c.sizeText) << c.cell;
        EXPECT_EQ(items[c.cell].formatText, c.formatText) << c.cell;
        EXPECT_EQ(items[c.cell].displayName, items[c.cell].resourceName);
        EXPECT_EQ(items[c.cell].toolTip, GetLanguageText(items[c.cell].resourceName + L"_context"));
        // Needed beside the comparison above, because two empty texts would be equal too.
        EXPECT_FALSE(items[c.cell].toolTip.empty());
    }
}

// Each refusal warns once with its own text and leaves the cell and the theme as they were.
TEST_F(MmsPicturePageTest, RefusedReplacesWarnAndChangeNothing) {
    hostPage();
    openTheme(kVersionVexo80);
    ZResPicturePage* grid = showDialoguePictures();
    struct Case {
        const char* what;
        std::string file;
        const wchar_t* key;
    };
    // The first file fails on its extension alone. The second has an accepted extension but bytes
    // that are no picture, so it gets past the name check and fails when its size is read.
    const Case cases[] = {
        {"upper-case extension", picture("photo.PNG"), L"kWarn_upload_pic_lower"},
        {"unreadable size (-23)", fileWith("noise.png", "not a picture"), L"KWarn_upload_JPGPNG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken as a copy before the replace, so that a change to the grid's entry cannot change
        // the expected value with it.
        const std::wstring shown = grid->items()[0].filePath;
        // The node's value is the path of the picture file. Comparing the bytes read from it also
        // notices a file overwritten under an unchanged path.
        const std::string stored = TempDir::read(g_currentTheme->getValue(kImageNode, "duoqu_has_botton_bg.9.png"));
        EXPECT_EQ(replace(grid, 0, c.file, 1), std::vector<std::wstring>{GetLanguageText(c.key)});
        EXPECT_EQ(grid->items()[0].filePath, shown);
        EXPECT_EQ(TempDir::read(g_currentTheme->getValue(kImageNode, "duoqu_has_botton_bg.9.png")), stored);
    }
}

// A picture the node lacks has no cell: the later ones move up, and a replace after the gap
// reaches the cell it was made on.
TEST_F(MmsPicturePageTest, APictureTheNodeLacksHasNoCell) {
    hostPage();
    openTemplateTheme(kVersionVexo80);
    ResNode* node = g_currentTheme->tree()->findByPath(kImageNode);
    ASSERT_NE(node, nullptr);
    // Removes the entry from the theme's tree, not the file from disk. The reload after it is what
    // makes the page build its cells from the changed node.
    node->deleteChild(node->findChild("duoqu_menu_bg.9.png"));
    reload();
    ZResPicturePage* grid = showDialoguePictures();
    // A copy, not a reference: the replace below changes the grid's entries, and the loop needs
    // the paths from before it.
    const std::vector<PictureItemInfo> before = grid->items();
    // One of the eleven VEXO8.0 pictures is gone, which leaves 10 cells.
    ASSERT_EQ(before.size(), 10u);
    EXPECT_EQ(before[1].resourceName, L"duoqu_no_button_bg.9.png");
    const std::string chosen = picture("no_button.png");
    EXPECT_TRUE(replace(grid, 1, chosen).empty());
    // The cell index must lead to the picture shown there. Counting the removed picture as well
    // would write the chosen file to the wrong resource.
    EXPECT_EQ(TempDir::read(g_currentTheme->getValue(kImageNode, "duoqu_no_button_bg.9.png")), TempDir::read(chosen));
    ASSERT_EQ(grid->items().size(), before.size());
    // Only cell 1 may show the chosen file; every other cell must keep its earlier path.
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(grid->items()[i].filePath, i == 1 ? sys::utf8ToWide(chosen) : before[i].filePath) << i;
    // A node without any of the list's pictures leaves an empty grid.
    for (const char* name : {"mms_messagelist_background.9.png", "toolbar_bg.9.png", "line_split_bottom_vexo.9.png"})
        node->deleteChild(node->findChild(name));
    reload();
    EXPECT_TRUE(showListPictures()->items().empty());
}

TEST_F(MmsPicturePageTest, AMissingFileShowsItsTemplateMarked) {
    hostPage();
    openTemplateTheme(kVersionVexo80);
    // Here the file goes but the node keeps its entry, so the cell stays and the count remains 3,
    // unlike a picture deleted from the node.
    fs::remove(g_currentTheme->getValue(kImageNode, "toolbar_bg.9.png"));
    reload();
    ZResPicturePage* grid = showListPictures();
    ASSERT_EQ(grid->items().size(), 3u);
    const PictureItemInfo& missing = grid->items()[1];
    EXPECT_TRUE(missing.fileMissing);
    // The default value is a path relative to the program folder, so the folder is put in front
    // before comparing it with the path shown.
    EXPECT_EQ(missing.filePath,
              sys::utf8ToWide(programFolder() + g_currentTheme->getDefaultValue(kImageNode, "toolbar_bg.9.png")));
    EXPECT_TRUE(fs::exists(sys::wideToUtf8(missing.filePath)));
    // The mark belongs to the single cell: its neighbour still has its file.
    EXPECT_FALSE(grid->items()[0].fileMissing);
    const std::string chosen = picture("toolbar.png");
    EXPECT_TRUE(replace(grid, 1, chosen).empty());
    // The items are fetched again after the replace, so the check does not rely on the earlier
    // reference still being valid.
    EXPECT_FALSE(grid->items()[1].fileMissing);
    EXPECT_EQ(grid->items()[1].filePath, sys::utf8ToWide(chosen));
}

}  // namespace
}  // namespace zth::test
