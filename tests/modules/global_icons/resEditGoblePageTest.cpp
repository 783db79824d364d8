// The global settings module page's switch between its detailed and simple pages, and the
// global-settings picture page, on the headless backend.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "editkit/modulePage/moduleGlobalTables.h"
#include "editkit/pictures/pictureViewCell.h"
#include "editkit/simple/cDrawPictureCell.h"
#include "globalSettingPageFixture.h"
#include "model/theme/themeNode.h"
#include "support/pictureCells.h"
#include "support/pictureFixtures.h"
#include "support/tempDir.h"
#include "ui/shellState.h"
#include "ui/themePicturePaths.h"
#include "ui/zFlowView.h"
#include "support/moduleLayoutSweep.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;

std::wstring wide(const std::string& text) { return sys::utf8ToWide(text); }
std::string narrow(const std::wstring& text) { return sys::wideToUtf8(text); }

const NodePath kGlobalImage{"contacts", "commonSetting", "image"};
constexpr const char* kSharing[] = {"contacts", "phone", "recorder", "telecom"};

// VEXO9.1 shows the simple page and hides the detailed page's button; VEXO8.0 brings both back;
// a small VEXO9.1 theme keeps the simple page as it was.
TEST_F(GlobalSettingPageTest, VersionChoosesTheDetailedOrTheSimplePage) {
    struct Case {
        int version;
        bool small;
        int tab;
        bool button;
        std::size_t refreshes;
    };
    // The small theme first: its simple page is never set to the module.
    const Case cases[] = {
        {kVersionVexo91, true, 1, false, 0},
        {kVersionVexo91, false, 1, false, 1},
        {kVersionVexo80, false, 0, true, 0},
        {kVersionVexo50, false, 0, true, 0},
    };
    hostPage();
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + (c.small ? " small" : " big"));
        g_bigThemeMode = !c.small;
        openTemplateTheme(c.version, c.small, true, "v" + std::to_string(round++));
        recorder.seen.clear();
        reload();
        EXPECT_EQ(page->moduleTab()->GetCurSel(), c.tab);
        EXPECT_EQ(named(L"ResEditUnlockGobleBtn")->IsVisible(), c.button);
        const auto repaints = recorder.of("Refulsh_Preview_Picture_Msg");
        EXPECT_EQ(repaints.size(), c.refreshes);
        for (const auto& repaint : repaints)
            EXPECT_EQ(repaint.sender, page->simplePage());
        if (round == 1) {
            EXPECT_EQ(simple()->moduleKey(), "");
        }
        if (c.refreshes != 0) {
            EXPECT_EQ(simple()->moduleKey(), "commonSetting");
        }
    }
    // The detailed page's button brings back tab 0; the editing page's button the version's page.
    click(named(L"ResEditUnlockGobleBtn"));
    backend->pumpUntilIdle();
    EXPECT_EQ(page->moduleTab()->GetCurSel(), 0);
    g_bigThemeMode = true;
    openTemplateTheme(kVersionVexo91, false, true, "last");
    clickOn(L"ResEditGobleSetBtn");
    EXPECT_EQ(page->moduleTab()->GetCurSel(), 1);
    EXPECT_EQ(simple()->moduleKey(), "commonSetting");
}

TEST_F(GlobalSettingPageTest, SimplePreviewViewShrinksFromItsWideSize) {
    struct Case {
        int width;
        SIZE view;
    };
    const Case cases[] = {{1024, {144, 320}}, {1100, {167, 372}}, {1280, {180, 400}}};
    hostPage();
    g_bigThemeMode = true;
    openTheme(kVersionVexo91);
    for (const Case& c : cases) {
        backend->setFullScreenClientSize({c.width, 900});
        reload();
        EXPECT_EQ(simple()->cellSize().cx, c.view.cx) << c.width;
        EXPECT_EQ(simple()->cellSize().cy - CCDrawPictureCell::captionSpace(), c.view.cy) << c.width;
    }
}

// The picture page of the global settings: placeholders, the pictures of the version, defaults
// of missing files and replaces into the four modules that share them.
class GlobalSettingPicturesTest : public GlobalSettingPageTest {
protected:
    ZResPicturePage* showPictures() {
        clickOn(L"ResEditGobleSetBtn");
        clickOn(L"ResGlobalSettingSelectedItemAPictureBtn");
        return pictures()->grid();
    }
    void replace(ZResPicturePage* grid, int index, const std::string& path, bool warns = false) {
        CPictureViewCell* cell = PictureCellAt(grid, index);
        ASSERT_NE(cell, nullptr) << "cell " << index;
        const POINT over = centre(cell->labelControl());
        backend->mouseMove(hwnd, over.x, over.y);
        backend->pumpUntilIdle();
        if (warns)
            backend->expectModal(readBox(warnings));
        backend->answerOpenFile({wide(path)});
        click(cell->replaceButton());
        backend->pumpUntilIdle();
        EXPECT_EQ(backend->pendingModalActions(), 0u);
    }
    std::string picture(const std::string& fileName) {
        return duilib::test::solidPng(files, fileName, 24, 24, 0xFF000000 | static_cast<DWORD>(fileName.size() * 7919));
    }

    std::vector<std::wstring> warnings;
    TempDir files;
};

TEST_F(GlobalSettingPicturesTest, PlaceholdersUntilTheFirstRefresh) {
    hostPage();
    const std::vector<PictureItemInfo> items = pictures()->grid()->items();
    ASSERT_EQ(items.size(), 17u);
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].displayName, wide(ModuleGlobalPictures()[i].fileName));
        EXPECT_EQ(items[i].formatText, L"格式：.9.png");
        EXPECT_NE(items[i].filePath.find(L"missdefault.png"), std::wstring::npos);
    }
}

// A VEXO5.0 theme lacks two of the names: its 15 in list order, each cell numbered by its place,
// so that a replace in either of the last two cells updates that cell.
TEST_F(GlobalSettingPicturesTest, AVexo50ThemeListsItsFifteenNamesInOrder) {
    hostPage();
    openTheme(kVersionVexo50);
    ZResPicturePage* grid = showPictures();
    std::vector<std::wstring> expected;
    const StringMap held = g_currentTheme->getChildren(kGlobalImage);
    for (const PictureEntry& entry : ModuleGlobalPictures())
        if (held.count(entry.fileName) != 0)
            expected.push_back(wide(entry.fileName));
    ASSERT_EQ(expected.size(), 15u);
    std::vector<std::wstring> names;
    for (const PictureItemInfo& item : grid->items())
        names.push_back(item.resourceName);
    EXPECT_EQ(names, expected);
    for (int cell : {13, 14}) {
        const std::string chosen = picture("last" + std::to_string(cell) + ".png");
        replace(grid, cell, chosen);
        EXPECT_EQ(grid->items()[static_cast<std::size_t>(cell)].filePath, wide(chosen)) << cell;
        EXPECT_EQ(TempDir::read(g_currentTheme->getValue(kGlobalImage, narrow(expected[static_cast<std::size_t>(cell)]))),
                  TempDir::read(chosen));
    }
}

// A file gone from the theme shows the template's default, marked missing: the phone's for the
// list divider, the contacts common picture otherwise; a replace writes all four modules and
// clears the mark; an upper-case extension is refused before anything is written.
TEST_F(GlobalSettingPicturesTest, MissingFilesShowDefaultsAndReplacesReachFourModules) {
    hostPage();
    openTheme(kVersionVexo80);
    for (const char* name : {"list_section_divider_vexo.9.png", "toolbar_bg.9.png"})
        fs::remove(g_currentTheme->getValue(kGlobalImage, name));
    ZResPicturePage* grid = showPictures();
    ASSERT_EQ(grid->items().size(), 17u);
    std::wstring divider;
    std::wstring toolbar;
    GetThemePicturePath("phone", "image", divider, L"list_section_divider_vexo.9.png");
    GetThemePicturePath("contacts", "commonSetting", toolbar, L"toolbar_bg.9.png", "image");
    struct Case {
        std::size_t cell;
        std::wstring shown;
    };
    for (const Case& c : {Case{9, divider}, Case{16, toolbar}}) {
        const PictureItemInfo& item = grid->items()[c.cell];
        EXPECT_TRUE(item.fileMissing) << c.cell;
        EXPECT_EQ(item.filePath, c.shown) << c.cell;
        EXPECT_TRUE(fs::is_regular_file(narrow(c.shown))) << narrow(c.shown);
    }
    EXPECT_NE(divider.find(L"com.android.phone"), std::wstring::npos) << narrow(divider);

    replace(grid, 16, picture("upper.PNG"), true);
    EXPECT_EQ(warnings, std::vector<std::wstring>{GetLanguageText(L"kWarn_upload_pic_lower")});
    EXPECT_TRUE(grid->items()[16].fileMissing);

    const std::string chosen = picture("toolbar.png");
    replace(grid, 16, chosen);
    EXPECT_FALSE(grid->items()[16].fileMissing);
    EXPECT_EQ(grid->items()[16].filePath, wide(chosen));
    for (const char* module : kSharing)
        EXPECT_EQ(TempDir::read(g_currentTheme->getValue({module, "commonSetting", "image"}, "toolbar_bg.9.png")),
                  TempDir::read(chosen))
            << module;
}

// A module after the contacts one that cannot take the file warns; the cell shows the contacts
// picture it now holds.
TEST_F(GlobalSettingPicturesTest, AFailedSharingModuleWarnsAndTheCellFollowsContacts) {
    hostPage();
    openTheme(kVersionVexo80);
    ZResPicturePage* grid = showPictures();
    const std::string phoneFile = g_currentTheme->getValue({"phone", "commonSetting", "image"}, "toolbar_bg.9.png");
    const fs::path phoneFolder = fs::path(phoneFile).parent_path();
    fs::remove_all(phoneFolder);
    std::ofstream(phoneFolder) << "a file where the folder must be";
    const std::string chosen = picture("blocked.png");
    replace(grid, 16, chosen, true);
    EXPECT_EQ(warnings, std::vector<std::wstring>{GetLanguageText(L"kWarn_upload_systemui_pic")});
    EXPECT_EQ(grid->items()[16].filePath, wide(chosen));
    EXPECT_EQ(TempDir::read(g_currentTheme->getValue(kGlobalImage, "toolbar_bg.9.png")), TempDir::read(chosen));
}

// Pictures for a person to look at: item C and the picture page, in both languages.
TEST_F(GlobalSettingPicturesTest, PicturesOfThePage) {
    hostPage({1280, 1024}, {1240, 820});
    openTheme(kVersionVexo80);
    for (int language : {0, 1}) {
        showLanguage(language);
        reload();
        clickOn(L"ResEditGobleSetBtn");
        clickOn(L"ResGlobalSettingPreviewSelectItemC");
        savePicture(hwnd, std::string("globalsetting_itemC") + (language == 0 ? "_ch" : "_en") + ".png");
        EXPECT_LAYOUT_CLEAN(pm().GetRoot());
        clickOn(L"ResGlobalSettingPreviewSelectItemA");
        clickOn(L"ResGlobalSettingSelectedItemAPictureBtn");
        savePicture(hwnd, std::string("globalsetting_pictures") + (language == 0 ? "_ch" : "_en") + ".png");
        EXPECT_LAYOUT_CLEAN(pm().GetRoot());
    }
}

}  // namespace
}  // namespace zth::test
