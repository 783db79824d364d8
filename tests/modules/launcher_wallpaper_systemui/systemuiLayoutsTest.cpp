// The notification-panel layouts hold every control that the module page, its screen pages and
// their colour and picture pages look up by name; the labels show in both languages; every example
// picture the module page maps is built.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "modules/launcher_wallpaper_systemui/systemuiColorPageTables.h"
#include "modules/launcher_wallpaper_systemui/systemuiModulePageTable.h"
#include "modules/launcher_wallpaper_systemui/systemuiPicturePageTables.h"
#include "modules/launcher_wallpaper_systemui/systemuiScreenPageTables.h"
#include "platform/duilib/containerUI.h"
#include "support/skinLayoutCheck.h"
#include "systemuiPageFixture.h"
#include "support/moduleLayoutSweep.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;

std::string narrow(const wchar_t* text) { return sys::wideToUtf8(text); }

using SystemuiLayoutsTest = SystemuiPageTest;

TEST_F(SystemuiLayoutsTest, EveryLayoutHoldsTheNamesLookedUpInIt) {
    std::vector<LayoutNames> lookups;
    const ModulePageSheet& module = SystemuiModulePageSheet();
    LayoutNames modulePage{narrow(module.layoutFile), {module.tabLayout, module.firstButton, module.title}};
    for (const ModuleTabButton& button : module.buttons)
        modulePage.names.push_back(button.name);
    lookups.push_back(modulePage);
    for (SystemuiScreenPageId id : {SystemuiScreenPageId::notice, SystemuiScreenPageId::task, SystemuiScreenPageId::other}) {
        const ScreenPageSheet& sheet = SystemuiScreenPageSheetOf(id);
        LayoutNames names{narrow(sheet.layoutFile), {sheet.itemTab, sheet.selectionTab, sheet.previewPicture}};
        for (std::size_t item = 0; item < sheet.itemSelection.size(); ++item)
            names.names.push_back(sheet.itemPrefix + std::wstring(1, static_cast<wchar_t>(L'A' + item)));
        names.names.insert(names.names.end(), sheet.itemLabels.begin(), sheet.itemLabels.end());
        for (const ScreenSelectButton& button : sheet.selectButtons)
            names.names.push_back(button.name);
        // Found, never acted on.
        if (id == SystemuiScreenPageId::other)
            names.names.push_back(L"ResSystemuiOtherSelectedItemCColorBtn");
        lookups.push_back(names);
    }
    std::size_t buttons = 0;
    for (SystemuiColorPageId id : {SystemuiColorPageId::noticeA, SystemuiColorPageId::noticeB, SystemuiColorPageId::otherA,
                                   SystemuiColorPageId::otherC, SystemuiColorPageId::taskA}) {
        const ColorSelectPageSheet& sheet = SystemuiColorPageSheetOf(id);
        LayoutNames names{narrow(sheet.layoutFile), {sheet.listName}};
        for (std::size_t k = 1; k <= sheet.resources.size(); ++k)
            names.names.push_back(sys::utf8ToWide(sheet.buttonPrefix + std::to_string(k)));
        buttons += sheet.resources.size();
        lookups.push_back(names);
    }
    EXPECT_EQ(buttons, 20u);
    for (SystemuiPicturePageId id : {SystemuiPicturePageId::otherA, SystemuiPicturePageId::taskA}) {
        const PictureSelectPageSheet& sheet = SystemuiPicturePageSheetOf(id);
        lookups.push_back({narrow(sheet.layoutFile), {sheet.layoutControl}});
    }
    for (const std::string& problem : checkSkinLayouts(programFolder() + "skin/ZRThemeDesign", lookups))
        ADD_FAILURE() << problem;
}

TEST_F(SystemuiLayoutsTest, EveryMappedExamplePictureIsBuilt) {
    ASSERT_EQ(SystemuiModulePageSheet().pictures.size(), 16u);
    for (const ModulePreviewPicture& picture : SystemuiModulePageSheet().pictures)
        for (const wchar_t* path : {picture.chinese, picture.english})
            EXPECT_TRUE(fs::is_regular_file(programFolder() + "skin/ZRThemeDesign/itempic/" + narrow(path)))
                << narrow(path);
}

// Every label, caption and button of the module's own layouts, in English and in Chinese.
TEST_F(SystemuiLayoutsTest, LabelsShowInBothLanguages) {
    hostPage();
    const std::vector<CControlUI*> labels = labelsBelow(pm().GetRoot(), [](const std::wstring& name) {
        const bool ours =
            name.find(L"Systemui") != std::wstring::npos && name.find(L"GlobalModule") == std::wstring::npos;
        const bool label = ours && (name.ends_with(L"Text") || name.find(L"_label_") != std::wstring::npos ||
                                    name.ends_with(L"Btn") || name.ends_with(L"Atn"));
        return (label && name != L"ResEditSystemuiBtn") || name == L"systemTitle";
    });
    // 20 colour labels, 5 captions, 7 selection buttons, 4 module buttons and the title.
    ASSERT_EQ(labels.size(), 37u);
    expectLabelsFollowLanguage(labels);
}

// Pictures for a person to look at: the notice, other and task pages on a VEXO8.0 theme, in
// Chinese and in English.
TEST_F(SystemuiLayoutsTest, PicturesOfThePages) {
    hostPage({1280, 1024}, {1100, 620});
    for (int language : {0, 1}) {
        showLanguage(language);
        openTheme(kVersionVexo80);
        openModule();
        const std::string ending = language == 0 ? "_ch.png" : "_en.png";
        // Clicked as the designer clicks, so that the options show which one is chosen.
        const auto press = [&](const wchar_t* name) {
            click(named(name));
            backend->pumpUntilIdle();
        };
        savePicture(hwnd, "systemui_notice" + ending);
        EXPECT_LAYOUT_CLEAN(pm().GetRoot());
        press(L"ResEditSystemuiOtherBtn");
        press(L"ResSystemuiOtherSelectedItemAPictureBtn");
        savePicture(hwnd, "systemui_other" + ending);
        EXPECT_LAYOUT_CLEAN(pm().GetRoot());
        press(L"ResEditSystemuiTaskBtn");
        press(L"ResSystemuiTaskSelectedItemAPictureBtn");
        savePicture(hwnd, "systemui_task" + ending);
        EXPECT_LAYOUT_CLEAN(pm().GetRoot());
        // The task page keeps its tab through the next opening; the other page goes back by itself.
        press(L"ResSystemuiTaskSelectedItemAColorBtn");
    }
}

}  // namespace
}  // namespace zth::test
