// The launcher layouts hold every control that the module page, its screen pages and their colour
// and picture pages look up by name; the labels show in both languages; every element button and
// grid picture has its tooltip text; every example picture the module page maps is built.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "launcherPageFixture.h"
#include "modules/launcher_wallpaper_systemui/launcherScreenPages.h"
#include "modules/launcher_wallpaper_systemui/launcherSelectPages.h"
#include "support/skinLayoutCheck.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;

// The page tables hold wide names, while LayoutNames and the file paths take UTF-8 strings, so
// each file name passes through here.
std::string narrow(const wchar_t* text) { return sys::wideToUtf8(text); }

// This list is kept by hand: a colour page left out has neither its layout checked nor its element
// buttons counted, and the total of element buttons below then falls short.
constexpr LauncherColorPageId kColorPages[] = {LauncherColorPageId::folderA, LauncherColorPageId::folderB,
                                               LauncherColorPageId::otherA,  LauncherColorPageId::otherB,
                                               LauncherColorPageId::otherC,  LauncherColorPageId::simpleA,
                                               LauncherColorPageId::simpleB};

using LauncherLayoutsTest = LauncherPageTest;

// Collects pairs of a layout file and the control names expected in it, mostly from the same
// tables the pages use, and checks them all in one go at the end.
TEST_F(LauncherLayoutsTest, EveryLayoutHoldsTheNamesLookedUpInIt) {
    std::vector<LayoutNames> lookups;
    const ModulePageSheet& module = LauncherModulePageSheet();
    LayoutNames modulePage{narrow(module.layoutFile), {module.tabLayout, module.firstButton, module.title}};
    for (const ModuleTabButton& button : module.buttons)
        modulePage.names.push_back(button.name);
    lookups.push_back(modulePage);
    for (LauncherScreenId id : {LauncherScreenId::folder, LauncherScreenId::other, LauncherScreenId::simpleLauncher}) {
        const ScreenPageSheet& sheet = LauncherScreenPageSheetOf(id);
        LayoutNames names{narrow(sheet.layoutFile), {sheet.itemTab, sheet.selectionTab, sheet.previewPicture}};
        // Item controls are named by the prefix plus a letter counted from A, so three items give
        // the endings A, B and C.
        for (std::size_t item = 0; item < sheet.itemSelection.size(); ++item)
            names.names.push_back(sheet.itemPrefix + std::wstring(1, static_cast<wchar_t>(L'A' + item)));
        names.names.insert(names.names.end(), sheet.itemLabels.begin(), sheet.itemLabels.end());
        for (const ScreenSelectButton& button : sheet.selectButtons)
            names.names.push_back(button.name);
        // A screen may have no version rule, in which case the pointer is null and there are no
        // further names to add.
        if (sheet.versionRule != nullptr)
            names.names.insert(names.names.end(), sheet.versionRule->names.begin(), sheet.versionRule->names.end());
        lookups.push_back(names);
    }
    // Every element button lies on the colour page of its list.
    std::size_t buttons = 0;
    for (LauncherColorPageId id : kColorPages) {
        const ColorSelectPageSheet& sheet = LauncherColorPageSheetOf(id);
        LayoutNames names{narrow(sheet.layoutFile), {sheet.listName}};
        const std::string list = narrow(sheet.listName);
        // Cuts the last six characters of the list name and puts "_element_" in their place:
        // "listlauncher_fold_selectItemA_color" would give
        // "listlauncher_fold_selectItemA_element_". The ending is not checked here, so every list
        // name has to end in "_color".
        const std::string prefix = list.substr(0, list.size() - std::string("_color").size()) + "_element_";
        for (const LauncherElementButton& element : LauncherElementButtons())
            if (std::string(element.button).starts_with(prefix)) {
                names.names.push_back(sys::utf8ToWide(element.button));
                ++buttons;
            }
        lookups.push_back(names);
    }
    // A button whose name fits no list would silently be looked up nowhere, and one that fits two
    // would be counted twice. The total catches both.
    EXPECT_EQ(buttons, 22u);
    // These controls change with the theme version and are not picked up by the loops above, so
    // they are listed by hand. VersionRulesHold in the sub-page tests checks how they behave.
    lookups.push_back({"res_edit_launcher_fold_select_a_color_page.xml",
                       {L"LauncherFolderABtn2AndText", L"listlauncher_fold_selectItemA_color_Header_title_4",
                        L"listlauncher_fold_selectItemA_color_Header_title_5"}});
    lookups.push_back({"res_edit_launcher_fold_select_b_color_page.xml", {L"LauncherFolderBBtn2AndText"}});
    lookups.push_back({"res_edit_launcher_other_select_b_color_page.xml",
                       {L"listlauncher_other_selectItemB_element_title_2",
                        L"listlauncher_other_selectItemB_element_line_2_label_1"}});
    for (LauncherPicturePageId id : {LauncherPicturePageId::folder, LauncherPicturePageId::other}) {
        const PictureSelectPageSheet& sheet = LauncherPicturePageSheetOf(id);
        lookups.push_back({narrow(sheet.layoutFile), {sheet.layoutControl}});
    }
    // Each returned string is one problem, reported without stopping, so a single run shows every
    // missing name.
    for (const std::string& problem : checkSkinLayouts(programFolder() + "skin/ZRThemeDesign", lookups))
        ADD_FAILURE() << problem;
}

// Looks for the files below the program folder, so the skin has to be in place there before the
// test runs. Both language variants of a picture must exist.
TEST_F(LauncherLayoutsTest, EveryMappedExamplePictureIsBuilt) {
    for (const ModulePreviewPicture& picture : LauncherModulePageSheet().pictures)
        for (const wchar_t* path : {picture.chinese, picture.english})
            EXPECT_TRUE(fs::is_regular_file(programFolder() + "skin/ZRThemeDesign/itempic/" + narrow(path)))
                << narrow(path);
}

// The tooltips: "<resource>_context" of every element button and every grid picture, in both
// languages.
TEST_F(LauncherLayoutsTest, EveryTooltipKeyHasTextInBothLanguages) {
    std::vector<std::wstring> keys;
    for (const LauncherElementButton& element : LauncherElementButtons())
        keys.push_back(sys::utf8ToWide(element.resource) + L"_context");
    // Only the first list of each picture page is read, and front() needs that list to exist.
    for (LauncherPicturePageId id : {LauncherPicturePageId::folder, LauncherPicturePageId::other})
        for (const PictureEntry& entry : LauncherPicturePageSheetOf(id).lists.front().entries)
            keys.push_back(sys::utf8ToWide(entry.fileName) + L"_context");
    // The two titles that the second entry of the other screen's item B takes, depending on the
    // theme version. They are whole keys without the "_context" ending.
    keys.push_back(L"kDesktop_other_textdouble_background");
    keys.push_back(L"kGlobal_setup_text_highlight");
    // Element buttons, folder pictures, home-screen pictures and the two titles make 45. Without
    // this count an emptied table would let the loop below pass with nothing checked.
    EXPECT_EQ(keys.size(), 22u + 3u + 18u + 2u);
    for (int language : {0, 1}) {
        useLanguage(language);
        for (const std::wstring& key : keys)
            EXPECT_FALSE(GetLanguageText(key).empty()) << language << " " << sys::wideToUtf8(key);
    }
}

// Every label, caption, check box and button of the launcher's layouts, in English and in Chinese.
TEST_F(LauncherLayoutsTest, LabelsShowInBothLanguages) {
    hostPage();
    const std::vector<CControlUI*> labels = labelsBelow(page, [](const std::wstring& name) {
        // Controls are chosen by name pattern alone: "ResLauncherOtherPreviewSelectItemB_name"
        // passes by its ending, "ResEditLauncherFolderBtn" by its start and ending together. A new
        // label that fits none of the patterns is not tested until one is added.
        return name.ends_with(L"_name") || name.find(L"_label_") != std::wstring::npos ||
               name.find(L"_title_") != std::wstring::npos || name.ends_with(L"header_check_btn") ||
               (name.starts_with(L"ResEditLauncher") && name.ends_with(L"Btn")) ||
               (name.starts_with(L"ResLauncher") && name.ends_with(L"Btn"));
    });
    // Stops the test if the patterns stop matching, since a short or empty list would make the
    // language check below prove little.
    ASSERT_GT(labels.size(), 50u);
    expectLabelsFollowLanguage(labels);
}

}  // namespace
}  // namespace zth::test
