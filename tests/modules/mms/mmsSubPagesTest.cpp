// The messaging search, settings and smart-message pages inside the real module page: their items
// and selection buttons, the return to item A on a data reload, which colour pages repaint on the
// module's opening, their lists on narrow screens, the rows VEXO5.0 themes lack, and the settings
// screen's pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editkit/modulePage/pictureSelectPage.h"
#include "editkit/pictures/zResPicturePage.h"
#include "mmsPageFixture.h"
#include "model/theme/themeNode.h"
#include "modules/mms/mmsColorPageTables.h"
#include "platform/duilib/containerUI.h"
#include "support/moduleLayoutSweep.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;

const NodePath kColourNode{"mms", "text"};
const NodePath kImageNode{"mms", "image"};

// A sub-page's names and its place in the module page.
struct SubPage {
    int moduleTab;
    const wchar_t* moduleButton;
    const wchar_t* itemTab;
    const wchar_t* selectionTab;
    const wchar_t* preview;
    const wchar_t* item;
    const wchar_t* label;
    const wchar_t* colourOptionA;
};
const SubPage kSearch{1, L"ResEditMmsSearchBtn", L"ResMmsSearchtSelectItem_Tab", L"ResEditMmsSearch",
                      L"ResEditMmsSearchPreviewPic", L"ResMmsSearchtSelectItem", L"ResMmsSearchtSelectItem",
                      L"ResMmsSearchtSelectedItemAColorBtn"};
const SubPage kSmart{3, L"ResEditMmsSmartBtn", L"ResMmsSmartSelectItem_Tab", L"ResEditMmsSmart",
                     L"ResEditMmsSmartPreviewPic", L"ResMmsSmartSelectItem", L"ResMmsSmartSelectItem",
                     L"ResMmsSmartSelectedItemAColorBtn"};
const SubPage kSetting{4, L"ResEditMmsSetBtn", L"ResMmsSettingtSelectItem_Tab", L"ResEditMmsSetting",
                       L"ResEditMmsSettingPreviewPic", L"ResMmsSettingtSelectItem", L"ResMmsSettingtSelectItem",
                       L"ResMmsSettingtSelectedItemAColorBtn"};

std::wstring letter(const wchar_t* prefix, wchar_t item) { return prefix + std::wstring(1, item); }

class MmsSubPageTest : public MmsPageTest {
protected:
    void show(const SubPage& sub) {
        click(named(sub.moduleButton));
        backend->pumpUntilIdle();
        ASSERT_EQ(page->moduleTab()->GetCurSel(), sub.moduleTab);
    }
    // The colour page in front of its module tab and its selection tab.
    void bringToFront(const SubPage& sub, int selection) {
        page->moduleTab()->SelectItem(sub.moduleTab);
        tab(sub.selectionTab)->SelectItem(selection);
        backend->pumpUntilIdle();
    }
    CControlUI* swatch(MmsColorPageId id, std::size_t k) {
        const ColorSelectPageSheet& sheet = MmsColorPageSheetOf(id);
        return named(sys::utf8ToWide(sheet.buttonPrefix + std::to_string(k)));
    }
    CContainerUI* listOf(MmsColorPageId id) {
        return dynamic_cast<CContainerUI*>(named(MmsColorPageSheetOf(id).listName));
    }
    CPictureSelectPage* settingPictures() {
        return dynamic_cast<CPictureSelectPage*>(tab(kSetting.selectionTab)->GetItemAt(1));
    }
    std::vector<std::wstring> settingPictureNames() {
        std::vector<std::wstring> names;
        for (const PictureItemInfo& entry : settingPictures()->grid()->items())
            names.push_back(entry.resourceName);
        return names;
    }
};

// What a user sees after each click, in order: the item tab, the selection page, the item whose
// picture the preview shows, and whether the item's A colour option is still marked.
TEST_F(MmsSubPageTest, ClicksChooseItemTabSelectionAndPreview) {
    hostPage();
    openTheme(kVersionVexo80);
    openModule();
    struct Case {
        const SubPage* sub;
        std::wstring sender;
        int itemTab;
        int selection;
        wchar_t picture;
        bool optionAMarked;
    };
    const Case cases[] = {
        // Items B and C leave the colour options as they were.
        {&kSearch, letter(kSearch.item, 'B'), 1, 1, 'B', true},
        {&kSearch, letter(kSearch.item, 'C'), 2, 2, 'C', true},
        {&kSearch, L"ResMmsSearchtSelectedItemCColorBtn", 2, 2, 'C', true},
        {&kSearch, letter(kSearch.item, 'A'), 0, 0, 'A', true},
        {&kSetting, L"ResEditMmsSettingPicBtn", 0, 1, 'A', false},
        {&kSetting, letter(kSetting.item, 'B'), 1, 2, 'B', false},
        {&kSetting, letter(kSetting.item, 'C'), 2, 3, 'C', false},
        {&kSetting, letter(kSetting.item, 'A'), 0, 0, 'A', true},
        {&kSetting, L"ResEditMmsSettingPicBtn", 0, 1, 'A', false},
        {&kSetting, kSetting.colourOptionA, 0, 0, 'A', true},
        {&kSmart, letter(kSmart.item, 'C'), 2, 2, 'C', true},
        {&kSmart, L"ResMmsSmartSelectedItemCColorBtn", 2, 2, 'C', true},
        {&kSmart, letter(kSmart.item, 'B'), 1, 1, 'B', true},
        {&kSmart, L"ResMmsSmartSelectedItemBColorBtn", 1, 1, 'B', true},
        {&kSmart, letter(kSmart.item, 'A'), 0, 0, 'A', true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(sys::wideToUtf8(c.sender));
        show(*c.sub);
        click(named(c.sender));
        backend->pumpUntilIdle();
        EXPECT_EQ(tab(c.sub->itemTab)->GetCurSel(), c.itemTab);
        EXPECT_EQ(tab(c.sub->selectionTab)->GetCurSel(), c.selection);
        EXPECT_EQ(bkImage(c.sub->preview), bkImage(letter(c.sub->item, c.picture)));
        EXPECT_NE(bkImage(c.sub->preview), L"");
        EXPECT_TRUE(option(letter(c.sub->item, c.picture))->IsSelected());
        EXPECT_EQ(option(c.sub->colourOptionA)->IsSelected(), c.optionAMarked);
    }
}

// The C colour option is in the tabs' strip while item A is chosen: a click on it (as the main
// window would route it) changes the selection page alone.
TEST_F(MmsSubPageTest, SearchOptionCWhileItemAChangesOnlyTheSelection) {
    hostPage();
    openTheme(kVersionVexo80);
    openModule();
    show(kSearch);
    sendFrom(named(L"ResMmsSearchtSelectedItemCColorBtn"), DUI_MSGTYPE_CLICK);
    EXPECT_EQ(tab(kSearch.selectionTab)->GetCurSel(), 2);
    EXPECT_EQ(tab(kSearch.itemTab)->GetCurSel(), 0);
    EXPECT_EQ(bkImage(kSearch.preview), bkImage(letter(kSearch.item, 'A')));
    EXPECT_TRUE(option(letter(kSearch.item, 'A'))->IsSelected());
    EXPECT_TRUE(option(kSearch.colourOptionA)->IsSelected());
}

// Each sub-page is left on another item; the module's opening and a reload naming a sender leave
// it there, a data reload brings back item A with its picture and its A option, and the item
// captions get their own texts as tooltips.
TEST_F(MmsSubPageTest, AReloadGoesBackToItemA) {
    hostPage();
    openTheme(kVersionVexo80);
    openModule();
    struct Case {
        const SubPage* sub;
        const wchar_t* sender;
        int selection;
    };
    const Case cases[] = {{&kSearch, L"ResMmsSearchtSelectItemB", 1},
                          {&kSetting, L"ResEditMmsSettingPicBtn", 1},
                          {&kSmart, L"ResMmsSmartSelectItemC", 2}};
    for (const Case& c : cases) {
        show(*c.sub);
        click(named(c.sender));
        backend->pumpUntilIdle();
    }
    openModule();
    sendFrom(moduleButton, kNotifyReloadDataMsg);
    for (const Case& c : cases)
        EXPECT_EQ(tab(c.sub->selectionTab)->GetCurSel(), c.selection) << sys::wideToUtf8(c.sender);
    reload();
    for (const Case& c : cases) {
        const SubPage& sub = *c.sub;
        SCOPED_TRACE(sys::wideToUtf8(sub.selectionTab));
        EXPECT_EQ(tab(sub.itemTab)->GetCurSel(), 0);
        EXPECT_EQ(tab(sub.selectionTab)->GetCurSel(), 0);
        EXPECT_TRUE(option(letter(sub.item, 'A'))->IsSelected());
        EXPECT_TRUE(option(sub.colourOptionA)->IsSelected());
        EXPECT_EQ(bkImage(sub.preview), bkImage(letter(sub.item, 'A')));
        for (wchar_t item : std::wstring(L"ABC")) {
            CControlUI* label = named(letter(sub.label, item) + L"Text");
            ASSERT_NE(label, nullptr);
            EXPECT_FALSE(label->GetText().IsEmpty());
            EXPECT_EQ(label->GetToolTip(), label->GetText());
        }
    }
}

// Every page's first swatch after the stored colour changed behind its back: the module's opening
// repaints the pages that listen for it, the same notification without a sender none, a data
// reload every page.
TEST_F(MmsSubPageTest, TheModulesOpeningRepaintsThePagesThatListen) {
    hostPage();
    ThemeResource* theme = openTheme(kVersionVexo80);
    openModule();
    struct Case {
        MmsColorPageId page;
        bool onOpening;
    };
    const Case cases[] = {
        {MmsColorPageId::searchA, true},   {MmsColorPageId::searchB, true},  {MmsColorPageId::searchC, true},
        {MmsColorPageId::settingA, true},  {MmsColorPageId::settingB, true}, {MmsColorPageId::settingC, false},
        {MmsColorPageId::smartA, false},   {MmsColorPageId::smartB, true},   {MmsColorPageId::smartC, true},
    };
    const std::string changed = "#123456";
    for (const Case& c : cases) {
        const std::string resource = MmsColorPageSheetOf(c.page).resources[0];
        ASSERT_NE(theme->getValue(kColourNode, resource), changed) << resource;
        ASSERT_EQ(theme->setValue(kColourNode, resource, changed), 0) << resource;
    }
    const auto expectShown = [&](bool shownOnOpening, bool all) {
        for (const Case& c : cases) {
            const std::string resource = MmsColorPageSheetOf(c.page).resources[0];
            const bool repainted = all || (shownOnOpening && c.onOpening);
            EXPECT_EQ(swatch(c.page, 1)->GetBkColor() == shownColour(changed), repainted) << resource;
        }
    };
    sendFrom(nullptr, kNotifySelectInitItemMmsMsg);
    expectShown(false, false);
    openModule();
    expectShown(true, false);
    reload();
    expectShown(true, true);
}

TEST_F(MmsSubPageTest, ListsFitNarrowScreens) {
    constexpr int kKept = -1;
    struct Case {
        int width;
        int rule;
        int narrower;
    };
    const Case cases[] = {{1024, 520, 500}, {1152, 585, 562}, {1279, 649, 624}, {1280, kKept, kKept}};
    using enum MmsColorPageId;
    const MmsColorPageId byRule[] = {searchB, searchC, settingA, settingC, smartA, smartB, smartC};
    const CControlUI untouched;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        hostPage({c.width, 1024});
        const auto expectWidth = [&](MmsColorPageId id, int width) {
            ASSERT_NE(listOf(id), nullptr);
            EXPECT_EQ(listOf(id)->GetMaxWidth(), width == kKept ? untouched.GetMaxWidth() : width)
                << sys::wideToUtf8(MmsColorPageSheetOf(id).listName);
        };
        for (MmsColorPageId id : byRule)
            expectWidth(id, c.rule);
        expectWidth(settingB, c.narrower);
        expectWidth(searchA, kKept);
    }
}

// One reload after another, each with the theme then open; the settings page C has no opening
// rule, the smart page C follows the module's opening too.
TEST_F(MmsSubPageTest, RowsVexo50LacksFollowTheOpenTheme) {
    hostPage();
    struct Row {
        const SubPage* sub;
        int selection;
        MmsColorPageId page;
        std::vector<int> hidden;
        // Beside the rule's rows, the page hides those of resources VEXO5.0 lacks: a colour
        // picked there used to be refused without a word.
        std::vector<int> lacked;
        std::vector<int> kept;
        bool onOpening;
    };
    const Row rows[] = {
        {&kSetting, 3, MmsColorPageId::settingC, {2, 4, 5, 6}, {1, 7, 8}, {0, 3}, false},
        {&kSmart, 2, MmsColorPageId::smartC, {0}, {}, {1, 2, 3}, true},
    };
    const auto expectRows = [&](const Row& row, bool hiddenShown, bool lackedShown, const char* when) {
        bringToFront(*row.sub, row.selection);
        for (int index : row.hidden) {
            ASSERT_NE(listOf(row.page)->GetItemAt(index), nullptr);
            EXPECT_EQ(listOf(row.page)->GetItemAt(index)->IsVisible(), hiddenShown) << when << " row " << index;
        }
        for (int index : row.lacked)
            EXPECT_EQ(listOf(row.page)->GetItemAt(index)->IsVisible(), lackedShown) << when << " row " << index;
        for (int index : row.kept)
            EXPECT_TRUE(listOf(row.page)->GetItemAt(index)->IsVisible()) << when << " row " << index;
    };
    for (int version : {kVersionVexo50, kVersionVexo80, kVersionVexo50, kVersionNone}) {
        SCOPED_TRACE(version);
        if (version == kVersionNone) {
            delete g_currentTheme;
            g_currentTheme = nullptr;
            reload();
        } else {
            openTheme(version);
        }
        for (const Row& row : rows)
            expectRows(row, version != kVersionVexo50, version != kVersionVexo50, "after the reload");
    }
    // The module's opening on a VEXO5.0 theme, the rows shown before it.
    openTheme(kVersionVexo50);
    for (const Row& row : rows)
        for (int index : row.hidden)
            listOf(row.page)->GetItemAt(index)->SetVisible(true);
    openModule();
    for (const Row& row : rows)
        expectRows(row, !row.onOpening, false, "after the opening");
}

// Lists shorter than the rows: the positions they lack are skipped, the others still hidden.
TEST_F(MmsSubPageTest, ShortListsSkipTheMissingRows) {
    hostPage();
    CContainerUI* settings = listOf(MmsColorPageId::settingC);
    CContainerUI* smart = listOf(MmsColorPageId::smartC);
    // The rows move out of the list to its page, where their swatches live on.
    const auto shorten = [](CContainerUI* list, int rows) {
        auto* holder = dynamic_cast<CContainerUI*>(list->GetParent());
        ASSERT_NE(holder, nullptr);
        while (list->GetCount() > rows) {
            CControlUI* row = list->GetItemAt(list->GetCount() - 1);
            list->RemoveAt(list->GetCount() - 1, true);
            holder->Add(row);
        }
    };
    shorten(settings, 5);
    shorten(smart, 0);
    openTheme(kVersionVexo50);
    openModule();
    bringToFront(kSetting, 3);
    // Row 1 edits a resource VEXO5.0 lacks.
    for (int index = 0; index < 5; ++index)
        EXPECT_EQ(settings->GetItemAt(index)->IsVisible(), index != 1 && index != 2 && index != 4) << index;
    EXPECT_EQ(smart->GetCount(), 0);
}

class MmsSettingPicturesTest : public MmsSubPageTest {
protected:
    ResNode* imageNode() { return g_currentTheme->tree()->findByPath(kImageNode); }
    void showPictures() {
        show(kSetting);
        click(named(L"ResEditMmsSettingPicBtn"));
        backend->pumpUntilIdle();
    }
};

TEST_F(MmsSettingPicturesTest, CellsFollowTheNodesPictures) {
    hostPage();
    openTemplateTheme(kVersionVexo80);
    reload();
    showPictures();
    EXPECT_EQ(settingPictureNames(), (std::vector<std::wstring>{L"list_section_divider_vexo.9.png",
                                                                L"duoqu_point_off.png", L"duoqu_point_on.png"}));
    const std::vector<PictureItemInfo>& items = settingPictures()->grid()->items();
    const std::wstring size = GetLanguageText(L"kIcon_systemIcon_static_size");
    const std::wstring format = GetLanguageText(L"kIcon_systemIcon_static_format");
    EXPECT_EQ(items[0].sizeText, size + GetLanguageText(L"kIcon_systemIcon_static_none_fixed_size"));
    EXPECT_EQ(items[0].formatText, format + L".9.png");
    for (std::size_t cell : {std::size_t{1}, std::size_t{2}}) {
        EXPECT_EQ(items[cell].sizeText, size + L"16*16") << cell;
        EXPECT_EQ(items[cell].formatText, format + L"png") << cell;
        EXPECT_FALSE(items[cell].toolTip.empty()) << cell;
        EXPECT_EQ(items[cell].toolTip, GetLanguageText(items[cell].resourceName + L"_context"));
    }

    imageNode()->deleteChild(imageNode()->findChild("duoqu_point_off.png"));
    openModule();
    ASSERT_EQ(settingPictureNames(),
              (std::vector<std::wstring>{L"list_section_divider_vexo.9.png", L"duoqu_point_on.png"}));
    EXPECT_EQ(settingPictures()->entries()[1].index, 1);

    for (const char* name : {"list_section_divider_vexo.9.png", "duoqu_point_on.png"})
        imageNode()->deleteChild(imageNode()->findChild(name));
    reload();
    EXPECT_TRUE(settingPictures()->grid()->items().empty());
}

TEST_F(MmsSettingPicturesTest, AMissingFileShowsItsTemplateMarked) {
    hostPage();
    openTemplateTheme(kVersionVexo80);
    fs::remove(g_currentTheme->getValue(kImageNode, "duoqu_point_on.png"));
    reload();
    showPictures();
    const std::vector<PictureItemInfo>& items = settingPictures()->grid()->items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(items[2].fileMissing);
    EXPECT_EQ(items[2].filePath,
              sys::utf8ToWide(programFolder() + g_currentTheme->getDefaultValue(kImageNode, "duoqu_point_on.png")));
    EXPECT_TRUE(fs::exists(sys::wideToUtf8(items[2].filePath)));
    EXPECT_FALSE(items[1].fileMissing);
}

// Pictures for a person to look at: the three sub-pages on a VEXO8.0 theme in Chinese and English,
// the settings page with its pictures.
TEST_F(MmsSubPageTest, PicturesOfTheSubPages) {
    hostPage({1280, 1024}, {1100, 620});
    for (int language : {0, 1}) {
        showLanguage(language);
        openTheme(kVersionVexo80);
        openModule();
        const std::string ending = language == 0 ? "_ch.png" : "_en.png";
        show(kSearch);
        savePicture(hwnd, "mms_search" + ending);
        EXPECT_LAYOUT_CLEAN(pm().GetRoot());
        show(kSmart);
        click(named(L"ResMmsSmartSelectItemC"));
        backend->pumpUntilIdle();
        savePicture(hwnd, "mms_smart" + ending);
        EXPECT_LAYOUT_CLEAN(pm().GetRoot());
        show(kSetting);
        savePicture(hwnd, "mms_setting" + ending);
        EXPECT_LAYOUT_CLEAN(pm().GetRoot());
        click(named(L"ResEditMmsSettingPicBtn"));
        backend->pumpUntilIdle();
        savePicture(hwnd, "mms_setting_pictures" + ending);
        EXPECT_LAYOUT_CLEAN(pm().GetRoot());
    }
}

}  // namespace
}  // namespace zth::test
