// The messaging layouts hold every control that the module page, its screen pages and their colour
// and picture pages look up by name; the labels show in both languages; every example picture the
// module page maps is built.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "mmsPageFixture.h"
#include "modules/mms/mmsColorPageTables.h"
#include "modules/mms/mmsModulePageTable.h"
#include "modules/mms/mmsPicturePageTables.h"
#include "modules/mms/mmsScreenPageTables.h"
#include "support/skinLayoutCheck.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;

std::string narrow(const wchar_t* text) { return sys::wideToUtf8(text); }

using MmsLayoutsTest = MmsPageTest;

TEST_F(MmsLayoutsTest, EveryLayoutHoldsTheNamesLookedUpInIt) {
    std::vector<LayoutNames> lookups;
    const ModulePageSheet& module = MmsModulePageSheet();
    // The names begin with the three single controls of the module page; the loop then adds one
    // name for each tab button.
    LayoutNames modulePage{narrow(module.layoutFile), {module.tabLayout, module.firstButton, module.title}};
    for (const ModuleTabButton& button : module.buttons)
        modulePage.names.push_back(button.name);
    lookups.push_back(modulePage);
    for (MmsScreenPageId id : {MmsScreenPageId::messageList, MmsScreenPageId::dialogue, MmsScreenPageId::search,
                               MmsScreenPageId::smart, MmsScreenPageId::setting}) {
        const ScreenPageSheet& sheet = MmsScreenPageSheetOf(id);
        LayoutNames names{narrow(sheet.layoutFile), {sheet.itemTab, sheet.selectionTab, sheet.previewPicture}};
        // Item controls are named by prefix and letter: item 0 ends in A, item 2 in C. Only the
        // number of entries in itemSelection matters here, and the scheme reaches no further than
        // Z, the 26th item.
        for (std::size_t item = 0; item < sheet.itemSelection.size(); ++item)
            names.names.push_back(sheet.itemPrefix + std::wstring(1, static_cast<wchar_t>(L'A' + item)));
        names.names.insert(names.names.end(), sheet.itemLabels.begin(), sheet.itemLabels.end());
        for (const ScreenSelectButton& button : sheet.selectButtons)
            names.names.push_back(button.name);
        lookups.push_back(names);
    }
    // Sums the swatches of all colour sheets, so that a resource dropped from a table shows up
    // even though the remaining names are still found.
    std::size_t buttons = 0;
    for (MmsColorPageId id : {MmsColorPageId::dialogueA, MmsColorPageId::dialogueB, MmsColorPageId::dialogueC,
                              MmsColorPageId::dialogueD, MmsColorPageId::dialogueE, MmsColorPageId::listA,
                              MmsColorPageId::searchA, MmsColorPageId::searchB, MmsColorPageId::searchC,
                              MmsColorPageId::settingA, MmsColorPageId::settingB, MmsColorPageId::settingC,
                              MmsColorPageId::smartA, MmsColorPageId::smartB, MmsColorPageId::smartC}) {
        const ColorSelectPageSheet& sheet = MmsColorPageSheetOf(id);
        LayoutNames names{narrow(sheet.layoutFile), {sheet.listName}};
        // Button numbers start at 1 while the resources are indexed from 0: a sheet with three
        // resources needs the prefix followed by 1, 2 and 3.
        for (std::size_t k = 1; k <= sheet.resources.size(); ++k)
            names.names.push_back(sys::utf8ToWide(sheet.buttonPrefix + std::to_string(k)));
        // This control is optional, and a sheet without one holds null, which must not be turned
        // into a string.
        if (sheet.narrowExtraControl != nullptr)
            names.names.push_back(sheet.narrowExtraControl);
        // Only some sheets have a version rule. Its named controls must be in the layout whatever
        // theme is open, since the check reads layouts and opens no theme.
        if (sheet.versionRule != nullptr)
            names.names.insert(names.names.end(), sheet.versionRule->names.begin(), sheet.versionRule->names.end());
        buttons += sheet.resources.size();
        lookups.push_back(names);
    }
    // The exact total has to be changed together with the tables whenever a colour resource is
    // added or removed.
    EXPECT_EQ(buttons, 118u);
    for (MmsPicturePageId id : {MmsPicturePageId::dialogueA, MmsPicturePageId::listA, MmsPicturePageId::settingA}) {
        const PictureSelectPageSheet& sheet = MmsPicturePageSheetOf(id);
        lookups.push_back({narrow(sheet.layoutFile), {sheet.layoutControl}});
    }
    // Each problem is reported as its own non-fatal failure, so one run lists every missing name
    // instead of stopping at the first.
    for (const std::string& problem : checkSkinLayouts(programFolder() + "skin/ZRThemeDesign", lookups))
        ADD_FAILURE() << problem;
}

TEST_F(MmsLayoutsTest, EveryMappedExamplePictureIsBuilt) {
    // Both language variants of each picture are checked on disk below the skin's itempic folder.
    // A folder with the picture's name would not count.
    for (const ModulePreviewPicture& picture : MmsModulePageSheet().pictures)
        for (const wchar_t* path : {picture.chinese, picture.english})
            EXPECT_TRUE(fs::is_regular_file(programFolder() + "skin/ZRThemeDesign/itempic/" + narrow(path)))
                << narrow(path);
}

// Every label, caption and button of the module's layouts, in English and in Chinese.
TEST_F(MmsLayoutsTest, LabelsShowInBothLanguages) {
    hostPage();
    // The predicate picks labels by their control names, so a new label that fits none of these
    // patterns is not covered. ResEditMmsBtn is left out although it matches the prefix and the
    // ending.
    const std::vector<CControlUI*> labels = labelsBelow(pm().GetRoot(), [](const std::wstring& name) {
        // Rows named "...andText" hold a swatch and its label: only the label itself is looked at.
        return name.ends_with(L"Text") || name.find(L"_label_") != std::wstring::npos ||
               (name.starts_with(L"ResEditMms") && name.ends_with(L"Btn") && name != L"ResEditMmsBtn") ||
               name == L"systemTitleMms";
    });
    // Guards against a predicate that matches too little: with an empty list the language check
    // would have nothing to compare.
    ASSERT_GT(labels.size(), 90u);
    expectLabelsFollowLanguage(labels);
}

}  // namespace
}  // namespace zth::test
