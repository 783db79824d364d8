// The notification-panel colour and picture pages inside the real module page: every swatch shows
// and writes its own resource of {"systemui","text"}, what a reload and an opening re-read, the
// lists fitted to narrow screens, and the pictures of {"systemui","image"} with their labels.
#include "modules/launcher_wallpaper_systemui/systemuiSelectPages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "editkit/pictures/pictureViewCell.h"
#include "editkit/pictures/zResPicturePage.h"
#include "model/nodes/resNode.h"
#include "model/theme/themeNode.h"
#include "support/controlFixture.h"
#include "support/pictureCells.h"
#include "support/tempDir.h"
#include "systemuiPageFixture.h"
#include "ui/zFlowView.h"

namespace zth::test {
namespace {

// Colours and pictures are changed through the page's own controls, then checked on both sides:
// what the control shows and what the theme holds. Names come from the page sheets, so the loops
// follow the tables and need no list of their own. The main fixture hosts the page, keeps the
// opened theme and opens the module, and its helpers bring a picture page to the front before
// cells are used. The width tests have a separate fixture, because the screen size must be given
// when the page is hosted.
const NodePath kColourNode{"systemui", "text"};
const NodePath kImageNode{"systemui", "image"};
constexpr SystemuiColorPageId kColourPages[] = {SystemuiColorPageId::noticeA, SystemuiColorPageId::noticeB,
                                                SystemuiColorPageId::otherA, SystemuiColorPageId::otherC,
                                                SystemuiColorPageId::taskA};

// Buttons are numbered from 1 in the layout: prefix plus "1" is the first.
std::wstring buttonName(SystemuiColorPageId id, std::size_t k) {
    return sys::utf8ToWide(SystemuiColorPageSheetOf(id).buttonPrefix + std::to_string(k));
}
// Shifts the button number to the table's index, so button 1 has resources[0]; k must be between 1
// and the table's size.
std::string resourceOf(SystemuiColorPageId id, std::size_t k) { return SystemuiColorPageSheetOf(id).resources[k - 1]; }

// Keeps the grid's order, so a comparison of the result checks the order of the cells as well as
// their names.
std::vector<std::wstring> namesOf(const std::vector<PictureItemInfo>& entries) {
    std::vector<std::wstring> names;
    for (const PictureItemInfo& entry : entries)
        names.push_back(entry.resourceName);
    return names;
}

class SystemuiSelectPageTest : public SystemuiPageTest {
protected:
    void SetUp() override {
        SystemuiPageTest::SetUp();
        hostPage();
        theme = openTheme(kVersionVexo80);
        openModule();
    }
    // The theme holds colour text and the control a DWORD, so the tests pass this text through
    // shownColour() before comparing it with swatch().
    std::string stored(const std::string& resource) { return theme->getValue(kColourNode, resource); }
    DWORD swatch(SystemuiColorPageId id, std::size_t k) { return named(buttonName(id, k))->GetBkColor(); }
    // Every swatch set to a colour no stored text gives.
    void paintOver() {
        for (SystemuiColorPageId id : kColourPages)
            for (std::size_t k = 1; k <= SystemuiColorPageSheetOf(id).resources.size(); ++k)
                named(buttonName(id, k))->SetBkColor(0xFF010203u);
    }
    // Tab 1 is the picture page on the other and task pages only. On the notice page it belongs to
    // item B's colours, so the cast would give null; otherGrid() and taskGrid() rely on getting
    // one of the two right tabs.
    CPictureSelectPage* picturePage(const wchar_t* selectionTab) {
        return dynamic_cast<CPictureSelectPage*>(tab(selectionTab)->GetItemAt(1));
    }
    ZResPicturePage* otherGrid() { return picturePage(L"ResEditSystemuiOther")->grid(); }
    ZResPicturePage* taskGrid() { return picturePage(L"ResEditSystemuiTask")->grid(); }
    // The page's pictures in front, so that the grid lays out its cells.
    ZResPicturePage* showOtherPictures() {
        // The module's button brings the other page up first, then the picture button chooses the
        // tab inside it.
        clickNamed(L"ResEditSystemuiOtherBtn");
        clickNamed(L"ResSystemuiOtherSelectedItemAPictureBtn");
        return otherGrid();
    }
    ZResPicturePage* showTaskPictures() {
        clickNamed(L"ResEditSystemuiTaskBtn");
        clickNamed(L"ResSystemuiTaskSelectedItemAPictureBtn");
        return taskGrid();
    }

    // Set in SetUp() from openTheme(); the fixture reads and edits through it but never deletes
    // it.
    ThemeResource* theme = nullptr;
};

// One table over the five pages: each button shows its own stored colour and resource tooltip, and
// a pick writes its own resource.
TEST_F(SystemuiSelectPageTest, EveryButtonShowsAndWritesItsOwnResource) {
    // Counts on across all five pages, so that it can number the colours as well as check the
    // total.
    std::size_t buttons = 0;
    for (SystemuiColorPageId id : kColourPages) {
        for (std::size_t k = 1; k <= SystemuiColorPageSheetOf(id).resources.size(); ++k, ++buttons) {
            const std::string resource = resourceOf(id, k);
            SCOPED_TRACE(resource);
            ASSERT_NE(named(buttonName(id, k)), nullptr);
            // An empty stored value would make the comparison below say nothing about the
            // resource.
            ASSERT_FALSE(stored(resource).empty());
            // Where two buttons share a resource, this also sees the earlier button's pick: the
            // second swatch must already show it.
            EXPECT_EQ(swatch(id, k), shownColour(stored(resource)));
            EXPECT_EQ(named(buttonName(id, k))->GetToolTip(), GetLanguageText(sys::utf8ToWide(resource) + L"_context"));
            EXPECT_FALSE(named(buttonName(id, k))->GetToolTip().IsEmpty());
            // Gives each button a colour of its own, eight hex digits long. The first button has k
            // = 1 and buttons = 0, hence "#80" + "34cd" + "0" + "0" = "#8034cd00"; an even k with
            // buttons = 13 gives "#8012ab13". The zero keeps the length fixed below ten.
            const std::string typed = "#80" + std::string(k % 2 == 0 ? "12ab" : "34cd") + (buttons < 10 ? "0" : "") +
                                      std::to_string(buttons);
            // The picker takes the digits without the "#", while the stored value has it.
            pick(named(buttonName(id, k)), sys::utf8ToWide(typed.substr(1)).c_str());
            EXPECT_EQ(stored(resource), typed);
            EXPECT_EQ(swatch(id, k), shownColour(typed));
        }
    }
    // Keeps the loops from passing on an emptied or shortened table.
    EXPECT_EQ(buttons, 20u);
}

// Buttons 2 and 4 of the notice page A edit one resource: a pick on either shows on both.
TEST_F(SystemuiSelectPageTest, APickShowsOnEverySwatchOfItsResource) {
    // The rest of the test means something only while the sheet gives both buttons the same
    // resource.
    ASSERT_EQ(resourceOf(SystemuiColorPageId::noticeA, 2), resourceOf(SystemuiColorPageId::noticeA, 4));
    pick(named(buttonName(SystemuiColorPageId::noticeA, 4)), L"80654321");
    EXPECT_EQ(stored("notification_header_clock_text_color_pressed"), "#80654321");
    EXPECT_EQ(swatch(SystemuiColorPageId::noticeA, 2), shownColour("#80654321"));
    EXPECT_EQ(swatch(SystemuiColorPageId::noticeA, 4), shownColour("#80654321"));
}

// A reload re-reads the other and task swatches but leaves the notice swatches to the next opening,
// which re-reads every swatch.
TEST_F(SystemuiSelectPageTest, AReloadRereadsAllButTheNoticeSwatches) {
    // Painted first, so that a swatch showing its stored colour afterwards must have been read
    // again.
    paintOver();
    reload();
    for (SystemuiColorPageId id : kColourPages) {
        const bool notice = id == SystemuiColorPageId::noticeA || id == SystemuiColorPageId::noticeB;
        // The notice swatches must still have the paint, which shows that the reload did not touch
        // them.
        for (std::size_t k = 1; k <= SystemuiColorPageSheetOf(id).resources.size(); ++k)
            EXPECT_EQ(swatch(id, k), notice ? 0xFF010203u : shownColour(stored(resourceOf(id, k))))
                << resourceOf(id, k);
    }
    // The reload has already put the other and task swatches right; without new paint the opening
    // would prove nothing for them.
    paintOver();
    // Sent without the module button's click, so the re-reading is this message's doing.
    sendFrom(moduleButton, kNotifySelectInitItemSystemMsg);
    for (SystemuiColorPageId id : kColourPages)
        for (std::size_t k = 1; k <= SystemuiColorPageSheetOf(id).resources.size(); ++k)
            EXPECT_EQ(swatch(id, k), shownColour(stored(resourceOf(id, k)))) << resourceOf(id, k);
}

// The notice tooltips still come with a reload, in the language then shown.
TEST_F(SystemuiSelectPageTest, AReloadRenewsTheNoticeTooltips) {
    // Blanked so that the texts found after the reload cannot be left over from the opening.
    for (SystemuiColorPageId id : {SystemuiColorPageId::noticeA, SystemuiColorPageId::noticeB})
        for (std::size_t k = 1; k <= SystemuiColorPageSheetOf(id).resources.size(); ++k)
            named(buttonName(id, k))->SetToolTip(L"");
    reload();
    for (SystemuiColorPageId id : {SystemuiColorPageId::noticeA, SystemuiColorPageId::noticeB})
        for (std::size_t k = 1; k <= SystemuiColorPageSheetOf(id).resources.size(); ++k)
            EXPECT_EQ(named(buttonName(id, k))->GetToolTip(),
                      GetLanguageText(sys::utf8ToWide(resourceOf(id, k)) + L"_context"))
                << resourceOf(id, k);
}

TEST_F(SystemuiSelectPageTest, PicturesCarryTheirLabels) {
    // The other page's format key told from the usual one by a text of its own.
    const std::string language = programFolder() + "skin/ZRThemeDesign/Chinese.ini";
    std::string content = TempDir::read(language);
    const std::string line = "kIcon_thirdIcon_fomat=";
    // The leading newline makes the key match only at the start of a line, not inside another key
    // or a value.
    const std::size_t at = content.find("\n" + line);
    ASSERT_NE(at, std::string::npos);
    // Skips the newline and the "key=" part, so the addition lands at the head of the value: "=X"
    // becomes "=3rd X".
    content.insert(at + 1 + line.size(), "3rd ");
    // The unnamed stream closes at the end of the statement, so the file is complete before
    // useLanguage() reads it. Binary mode keeps the line endings as they were read.
    std::ofstream(language, std::ios::binary | std::ios::trunc) << content;
    useLanguage(0);
    reload();
    // Fetched after the language is loaded again; earlier, the third format would lack the added
    // text.
    const std::wstring size = GetLanguageText(L"kIcon_systemIcon_static_size");
    const std::wstring thirdFormat = GetLanguageText(L"kIcon_thirdIcon_fomat");
    const std::wstring format = GetLanguageText(L"kIcon_systemIcon_static_format");
    // With equal texts the test could not tell which of the two keys a page uses.
    ASSERT_NE(thirdFormat, format);
    struct Case {
        ZResPicturePage* grid;
        const wchar_t* name;
        std::wstring sizeText;
        std::wstring formatText;
    };
    // The nine-patch picture has a text in place of pixel numbers and the ending ".9.png"; the
    // plain ones have their size and "png" without a dot. volume_arrow_down.png thus reads size +
    // "72*72" and thirdFormat + "png".
    const Case cases[] = {
        {otherGrid(), L"volume_popup.9.png", size + GetLanguageText(L"kIcon_systemIcon_static_none_fixed_size"),
         thirdFormat + L".9.png"},
        {otherGrid(), L"volume_arrow_down.png", size + L"72*72", thirdFormat + L"png"},
        {otherGrid(), L"volume_arrow_up.png", size + L"72*72", thirdFormat + L"png"},
        {otherGrid(), L"ic_onekey_widget_preview.png", size + L"192*192", thirdFormat + L"png"},
        {otherGrid(), L"ic_onekey_widget_shortcut.png", size + L"192*192", thirdFormat + L"png"},
        {taskGrid(), L"zr_recents_close_all.png", size + L"160*160", format + L"png"},
        {taskGrid(), L"zr_recents_close_all_press.png", size + L"160*160", format + L"png"},
        {taskGrid(), L"zr_recents_dismiss.png", size + L"96*96", format + L"png"},
        {taskGrid(), L"zr_recents_lock.png", size + L"96*96", format + L"png"},
        {taskGrid(), L"zr_recents_unlock.png", size + L"96*96", format + L"png"},
    };
    // Five items in each grid match the five rows for each above, so no picture goes unchecked.
    ASSERT_EQ(otherGrid()->items().size(), 5u);
    ASSERT_EQ(taskGrid()->items().size(), 5u);
    for (const Case& c : cases) {
        SCOPED_TRACE(sys::wideToUtf8(c.name));
        const std::vector<PictureItemInfo>& items = c.grid->items();
        // Looked up by name, so this test leaves the order of the cells open.
        const auto found = std::find_if(items.begin(), items.end(),
                                        [&](const PictureItemInfo& item) { return item.resourceName == c.name; });
        ASSERT_NE(found, items.end());
        EXPECT_EQ(found->sizeText, c.sizeText);
        EXPECT_EQ(found->formatText, c.formatText);
        EXPECT_EQ(found->toolTip, GetLanguageText(std::wstring(c.name) + L"_context"));
        EXPECT_FALSE(found->toolTip.empty());
    }
}

// A picture the node lacks has no cell, and a replace after the gap reaches the cell it was made
// on; a node with none of the pictures leaves empty grids.
TEST_F(SystemuiSelectPageTest, APictureTheNodeLacksHasNoCell) {
    ResNode* node = theme->tree()->findByPath(kImageNode);
    ASSERT_NE(node, nullptr);
    // Takes out the third of five pictures, which leaves later ones whose cell number no longer
    // equals their place in the table.
    node->deleteChild(node->findChild("volume_arrow_up.png"));
    reload();
    // A copy, because the replace below changes the grid's own items. Showing the page also lays
    // out the cells that replace() needs.
    const std::vector<PictureItemInfo> before = showOtherPictures()->items();
    EXPECT_EQ(namesOf(before), (std::vector<std::wstring>{L"volume_popup.9.png", L"volume_arrow_down.png",
                                                          L"ic_onekey_widget_preview.png",
                                                          L"ic_onekey_widget_shortcut.png"}));
    const std::string chosen = duilib::test::solidPng(files, "preview.png", 192, 192, 0xFF336699u);
    // Cell 2 is now ic_onekey_widget_preview.png, fourth in the full list; counting by the table
    // instead would hit the deleted volume_arrow_up.png. An empty result means no warning came up.
    EXPECT_TRUE(replace(otherGrid(), 2, chosen).empty());
    // The stored value is a file's path, so the contents are compared.
    EXPECT_EQ(TempDir::read(theme->getValue(kImageNode, "ic_onekey_widget_preview.png")), TempDir::read(chosen));
    ASSERT_EQ(otherGrid()->items().size(), before.size());
    // Only the replaced cell may change its path; the others must keep what they had before.
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(otherGrid()->items()[i].filePath, i == 2 ? sys::utf8ToWide(chosen) : before[i].filePath) << i;
    // One of these pictures is already gone, so each child is looked up before it is deleted; the
    // task pictures below are all still there.
    for (const PictureEntry& entry : SystemuiPicturePageSheetOf(SystemuiPicturePageId::otherA).lists.front().entries)
        if (ResNode* child = node->findChild(entry.fileName))
            node->deleteChild(child);
    for (const PictureEntry& entry : SystemuiPicturePageSheetOf(SystemuiPicturePageId::taskA).lists.front().entries)
        node->deleteChild(node->findChild(entry.fileName));
    reload();
    EXPECT_TRUE(otherGrid()->items().empty());
    EXPECT_TRUE(picturePage(L"ResEditSystemuiOther")->entries().empty());
    EXPECT_TRUE(taskGrid()->items().empty());
}

TEST_F(SystemuiSelectPageTest, ARefusedPictureWarnsAndChangesNothing) {
    showTaskPictures();
    const std::wstring shown = taskGrid()->items()[0].filePath;
    // Keeps the content, not the path, since a file overwritten in place would still have the same
    // path.
    const std::string storedBefore = TempDir::read(theme->getValue(kImageNode, "zr_recents_close_all.png"));
    // The name ends in .png but the content is text, so the refusal has to come from reading the
    // file. Exactly one warning is expected.
    EXPECT_EQ(replace(taskGrid(), 0, files.write("noise.png", "not a picture"), 1),
              std::vector<std::wstring>{GetLanguageText(L"KWarn_upload_JPGPNG")});
    EXPECT_EQ(taskGrid()->items()[0].filePath, shown);
    EXPECT_EQ(TempDir::read(theme->getValue(kImageNode, "zr_recents_close_all.png")), storedBefore);
}

// The other page's cells are 160 x 160, the task page's 80 wide and 160 high with 80 x 80 pictures;
// neither page gives its grid scroll bars.
TEST_F(SystemuiSelectPageTest, GridsHaveThePagesCellSizesAndNoScrollBars) {
    // Holds a function rather than a grid, so that each page comes to the front just before its
    // cells are measured.
    struct Case {
        std::function<ZResPicturePage*()> show;
        SIZE cell;
    };
    const Case cases[] = {{[&] { return showOtherPictures(); }, {160, 160}}, {[&] { return showTaskPictures(); }, {80, 160}}};
    for (const Case& c : cases) {
        ZResPicturePage* grid = c.show();
        EXPECT_EQ(grid->GetVerticalScrollBar(), nullptr);
        CPictureViewCell* cell = PictureCellAt(grid, 0);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->GetFixedWidth(), c.cell.cx);
        EXPECT_EQ(cell->GetFixedHeight(), c.cell.cy);
    }
    // The picture's box.
    CControlUI* box = PictureCellAt(taskGrid(), 0)->labelControl()->GetParent();
    // The loop ended on the task page, so its cells are still laid out. The box takes the upper or
    // lower 80 of the cell's 160 at most, the rest being left for other content.
    EXPECT_EQ(box->GetFixedWidth(), 80);
    EXPECT_EQ(box->GetFixedHeight(), 80);
}

// The colour lists take the width rule: 520 at 1024 or less, 520 x (w / 1024) up to 1279, the
// layout's own from 1280.
class SystemuiColourListWidthTest : public SystemuiPageTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(SystemuiColourListWidthTest, ListsFollowTheScreenWidth) {
    // An expected 0 is not a width: it marks the case where the page sets none.
    const auto [width, expected] = GetParam();
    hostPage({width, 900});
    // A fresh control supplies the default maximum width, so the number itself need not be written
    // here.
    const CControlUI untouched;
    for (SystemuiColorPageId id : kColourPages) {
        CControlUI* list = named(SystemuiColorPageSheetOf(id).listName);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetMaxWidth(), expected == 0 ? untouched.GetMaxWidth() : expected)
            << sys::wideToUtf8(SystemuiColorPageSheetOf(id).listName);
    }
}

// The values stand on both sides of each limit. 520 x 1100 / 1024 is 558.6 and gives 558, so the
// fraction is cut off, not rounded; 1279 gives 649.5 and so 649.
INSTANTIATE_TEST_SUITE_P(ScreenWidths, SystemuiColourListWidthTest,
                         ::testing::Values(std::pair{1024, 520}, std::pair{1100, 558}, std::pair{1279, 649},
                                           std::pair{1280, 0}));

}  // namespace
}  // namespace zth::test
