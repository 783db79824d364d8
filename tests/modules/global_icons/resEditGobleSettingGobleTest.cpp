// The global-settings sub-page inside the real module page on the headless backend: its colours in
// {"contacts","commonSetting","text"}, its version rules, its fit to the screen and the cover
// that copies the global values to other modules.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "editkit/modulePage/moduleGlobalTables.h"
#include "globalSettingPageFixture.h"
#include "model/theme/themeNode.h"
#include "modules/global_icons/globalSettingTables.h"
#include "support/pictureFixtures.h"
#include "support/tempDir.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;

// Drives the global-settings sub-page inside the hosted module page and checks both what its
// controls show and what reaches the theme's files. The tests host the page first, then open a
// theme, then click one of the module's two buttons before they look at values or version rules.
// Colours picked on the swatches go to the contacts module's common settings, which are also the
// source the cover copies to other modules. Several tests open the theme a second time, so that
// saved values are compared and not just those held in g_currentTheme.
std::wstring wide(const std::string& text) { return sys::utf8ToWide(text); }
std::string narrow(const std::wstring& text) { return sys::wideToUtf8(text); }

// The global values have no node of their own: they live under contacts, so a test that changes
// this node changes the contacts module's common colours as well.
const NodePath kGlobalText{"contacts", "commonSetting", "text"};
const NodePath kGlobalImage{"contacts", "commonSetting", "image"};

// The control's own visibility, whatever its containers show.
bool ownVisible(CControlUI* control) {
    // IsVisible also takes in the internal flag that containers set on their children, for example
    // on a tab page not selected. The flag is raised for one reading and then put back to the
    // parent's state; a control without a parent counts as shown.
    const bool intern = control->GetParent() == nullptr || control->GetParent()->IsVisible();
    control->SetInternVisible(true);
    const bool own = control->IsVisible();
    control->SetInternVisible(intern);
    return own;
}

// Gives each swatch a colour of its own, so that a value written to the wrong resource is noticed.
// The step is 3: index 0 gives "#ff204060" and index 1 "#ff204063". The text has to keep the
// "#aarrggbb" form with lower-case digits, because it is compared as a string with what the page
// writes.
std::string colourText(std::size_t i) {
    char text[16];
    std::snprintf(text, sizeof text, "#ff%06zx", 0x204060 + i * 3);
    return text;
}

TEST_F(GlobalSettingPageTest, LayoutsHoldEveryNameOfTheTables) {
    hostPage();
    const ModuleGlobalSheet& sheet = GlobalSettingTables().sheet();
    const ScreenPageSheet& screen = sheet.screen;
    std::vector<std::wstring> names{screen.itemTab, screen.selectionTab, screen.previewPicture,
                                    L"ResEditGobleModule", L"ResEditUnlockGobleBtn", L"Ver_goble_setting",
                                    L"ResGlobalSettingCoverTitle", L"ResGlobalSettingCover_makesure",
                                    L"ResGlobalSettingCover_launcher", L"ResGlobalSettingCover_contacts",
                                    L"ResGlobalSettingCover_mms", L"ResGlobalSettingCover_systemui",
                                    GlobalSettingTables().pictureSheet().layoutControl};
    // The seven items are lettered A to G, and the control name is the prefix with the letter
    // appended.
    for (int item = 0; item < 7; ++item)
        names.push_back(screen.itemPrefix + std::wstring(1, wchar_t(L'A' + item)));
    for (const wchar_t* label : screen.itemLabels)
        names.emplace_back(label);
    for (const ScreenSelectButton& button : screen.selectButtons)
        names.emplace_back(button.name);
    for (std::span<const wchar_t* const> rule : {sheet.hiddenOnVexo50, sheet.shownOnVexo50})
        for (const wchar_t* name : rule)
            names.emplace_back(name);
    for (int letter = 0; letter < 7; ++letter) {
        const ColorSelectPageSheet& colours = GlobalSettingTables().colorSheet(letter);
        names.emplace_back(colours.listName);
        // A colour page without a version rule has a null pointer here and adds just its list
        // name.
        if (colours.versionRule != nullptr)
            for (const wchar_t* name : colours.versionRule->names)
                names.emplace_back(name);
    }
    for (const ModuleGlobalButton& button : ModuleGlobalButtons(sheet.buttonPrefix))
        names.push_back(wide(button.button));
    for (const ModulePreviewPicture& picture : GlobalSettingPreviewPictures())
        names.emplace_back(picture.control);
    for (const std::wstring& name : names)
        EXPECT_NE(named(name), nullptr) << narrow(name);
    // The sum follows the order in which the names were gathered: 13 fixed names, 7 items, 7
    // labels, 8 select buttons, 10 and 2 version controls, 7 lists, 5 rule names, 69 swatches and
    // 8 pictures, 136 in all. It keeps an emptied table from passing unnoticed, as the loop above
    // would then have nothing to look for.
    EXPECT_EQ(names.size(), 13u + 7 + 7 + 8 + 10 + 2 + 7 + 5 + 69 + 8);
}

// Every one of the 69 swatches: OK writes "#aarrggbb" into the global common colours, a freshly
// opened theme reads it back, and the swatch paints it; Cancel writes nothing.
TEST_F(GlobalSettingPageTest, EverySwatchWritesTheGlobalColours) {
    hostPage();
    openTheme(kVersionVexo80);
    clickOn(L"ResEditGobleSetBtn");
    const std::vector<ModuleGlobalButton> buttons = ModuleGlobalButtons(GlobalSettingTables().sheet().buttonPrefix);
    ASSERT_EQ(buttons.size(), 69u);
    // Taken before the first pick, this tells which resources the theme has; the loop uses it to
    // know which swatches must stay as they are.
    const StringMap before = g_currentTheme->getChildren(kGlobalText);
    std::map<std::string, std::string> written;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const ModuleGlobalButton& button = buttons[i];
        SCOPED_TRACE(button.button);
        const std::string text = colourText(i);
        // The colour before the pick is kept for a swatch whose resource the theme lacks: a
        // confirmed pick must leave its look unchanged.
        const DWORD look = named(wide(button.button))->GetBkColor();
        // The pick takes the digits without the leading "#", so "#ff204060" is entered as
        // "ff204060".
        pick(wide(button.button), wide(text.substr(1)).c_str());
        // Two resources of the table are not the VEXO8.0 theme's: nothing to show.
        if (before.count(button.resource) == 0) {
            EXPECT_EQ(named(wide(button.button))->GetBkColor(), look);
            continue;
        }
        EXPECT_EQ(g_currentTheme->getValue(kGlobalText, button.resource), text);
        EXPECT_EQ(named(wide(button.button))->GetBkColor(), shownColour(text));
        written[button.resource] = text;
    }
    // 69 swatches less the two without a resource. The map is keyed by resource, so two swatches
    // sharing one would also make the number smaller.
    EXPECT_EQ(written.size(), 67u);
    const StringMap afterPicks = g_currentTheme->getChildren(kGlobalText);
    // A null text stands for Cancel. The first and the last swatch are tried, and then three
    // controls that are no swatches, before the colours are compared with the state after the
    // picks.
    pick(wide(buttons.front().button), nullptr);
    pick(wide(buttons.back().button), nullptr);
    for (const wchar_t* other : {L"ResGlobalSettingPreviewSelectItemB_name", L"ResEditUnlockGobleBtn",
                                 L"ResGlobalSettingSelectedItemAPictureBtn"})
        clickOn(other);
    EXPECT_EQ(g_currentTheme->getChildren(kGlobalText), afterPicks);
    // A second ThemeResource on the same theme shows that the colours were saved; g_currentTheme
    // alone would also return values held just in memory.
    auto reopened = ThemeResource::open("t", true, "");
    ASSERT_NE(reopened, nullptr);
    for (const auto& [resource, text] : written)
        EXPECT_EQ(reopened->getValue(kGlobalText, resource), text) << resource;
}

// The theme's values are read on the module's two buttons, not on a data reload.
TEST_F(GlobalSettingPageTest, ValuesAreReadOnTheModuleButtons) {
    hostPage();
    openTheme(kVersionVexo80);
    const std::wstring swatch = L"listgloabalsetting_selectItemB_element_line_2_btn_1";
    int round = 0;
    for (const wchar_t* click : {L"", L"ResEditGobleSetBtn", L"ResEditUnlockGobleBtn"}) {
        // Each round has a new colour, "#ff102030", "#ff102130" and "#ff102230", so a swatch still
        // painted from the round before cannot pass for an updated one.
        const std::string colour = "#ff10" + std::to_string(20 + round++) + "30";
        ASSERT_EQ(g_currentTheme->setValue(kGlobalText, "vexo_text_dark", colour), 0);
        if (*click == L'\0')
            reload();
        else
            clickOn(click);
        // Both sides are booleans: the swatch must show the new colour after a button click and
        // must not show it after a mere reload.
        EXPECT_EQ(named(swatch)->GetBkColor() == shownColour(colour), *click != L'\0') << narrow(click);
    }
}

// What the page shows for each version; VEXO9.1 leaves rule A's lines as the theme before left them.
TEST_F(GlobalSettingPageTest, VersionRulesShowAndHideTheirControls) {
    struct Case {
        int version;
        bool later;       // launcher box, item F and its caption, the later-version controls
        bool vexo50Only;  // item A's two VEXO5.0 lines
        bool ruleA;
        bool ruleCG;
    };
    // The order of the rows matters. VEXO9.1 comes once after VEXO5.0, where rule A's lines stay
    // hidden, and once after VEXO8.0, where they stay shown; moving a row changes the expected
    // ruleA values.
    const Case cases[] = {
        {kVersionVexo50, false, true, false, false},
        {kVersionVexo91, true, false, false, true},
        {kVersionVexo80, true, false, true, true},
        {kVersionVexo91, true, false, true, true},
    };
    hostPage();
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + " round " + std::to_string(round));
        openTheme(c.version, false, "v" + std::to_string(round++));
        clickOn(L"ResEditUnlockGobleBtn");
        EXPECT_EQ(ownVisible(named(L"ResGlobalSettingCover_launcher")), c.later);
        for (const wchar_t* later : GlobalSettingTables().sheet().hiddenOnVexo50)
            EXPECT_EQ(ownVisible(named(later)), c.later) << narrow(later);
        for (const wchar_t* line : GlobalSettingTables().sheet().shownOnVexo50)
            EXPECT_EQ(ownVisible(named(line)), c.vexo50Only) << narrow(line);
        for (const wchar_t* row :
             {L"listelement_gloabalsetting_selectItemA_2", L"listelement_gloabalsetting_selectItemA_3"})
            EXPECT_EQ(ownVisible(named(row)), c.ruleA) << narrow(row);
        for (const wchar_t* control : {L"globle_globle_c_blackbg", L"listgloabalsetting_selectItemC_element_line_5_btn_2"})
            EXPECT_EQ(ownVisible(named(control)), c.ruleCG) << narrow(control);
        // These two rows are reached by their place in the list, so a row inserted above them in
        // the layout shifts the indexes 5 and 3.
        auto* listC = dynamic_cast<CContainerUI*>(named(L"listgloabalsetting_selectItemC_color"));
        auto* listG = dynamic_cast<CContainerUI*>(named(L"listgloabalsetting_selectItemG_color"));
        EXPECT_EQ(ownVisible(listC->GetItemAt(5)), c.ruleCG);
        EXPECT_EQ(ownVisible(listG->GetItemAt(3)), c.ruleCG);
        EXPECT_EQ(settings()->itemTab()->GetCurSel(), 0);
    }
}

// The sub-page's and the lists' fit to the screen width (and page C's to its height).
struct ScreenCase {
    SIZE screen;
    int columnWidth;  // -1 the layout's
    LONG titleLeft;
    LONG titleTop;
    int listCHeight;  // -1 the layout's
    int topPadding;
};

// Runs once for each ScreenCase. The screen size has to be known when the page is hosted, so each
// case hosts a page of its own and opens no theme.
class GlobalSettingScreenTest : public GlobalSettingPageTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(GlobalSettingScreenTest, ControlsFitTheScreen) {
    const ScreenCase& c = GetParam();
    // A newly made control carries the library's default limits. Equality with them shows that the
    // page set no limit, which is what -1 in a case stands for.
    const CControlUI untouched;
    hostPage(c.screen);
    EXPECT_EQ(named(L"Ver_goble_setting")->GetMaxWidth(), c.columnWidth < 0 ? untouched.GetMaxWidth() : c.columnWidth);
    const RECT padding = named(L"ResGlobalSettingCoverTitle")->GetPadding();
    EXPECT_EQ(padding.left, c.titleLeft);
    EXPECT_EQ(padding.top, c.titleTop);
    CControlUI* listC = named(L"listgloabalsetting_selectItemC_color");
    EXPECT_EQ(listC->GetMaxHeight(), c.listCHeight < 0 ? untouched.GetMaxHeight() : c.listCHeight);
    // The top padding is the same for all seven lists, while the height limit is checked on list C
    // alone.
    for (int letter = 0; letter < 7; ++letter) {
        const std::wstring list = std::wstring(L"listgloabalsetting_selectItem") + wchar_t(L'A' + letter) + L"_color";
        EXPECT_EQ(named(list)->GetPadding().top, c.topPadding) << narrow(list);
    }
}

// The column narrows with the screen: 632 at 1200, 580 at 1100 and 540 at 1024. The 1024 by 768
// screen also trades the title's left padding of 70 for a top padding of 20 and limits list C to
// 520. At 1280 the layout's own sizes stay and the paddings are 0.
INSTANTIATE_TEST_SUITE_P(Screens, GlobalSettingScreenTest,
                         ::testing::Values(ScreenCase{{1200, 900}, 632, 70, 0, -1, 20},
                                           ScreenCase{{1100, 900}, 580, 70, 0, -1, 20},
                                           ScreenCase{{1024, 768}, 540, 0, 20, 520, 20},
                                           ScreenCase{{1280, 1024}, -1, 0, 0, -1, 0}));

// The cover, after a colour and a picture of the global settings changed.
class GlobalSettingCoverTest : public GlobalSettingPageTest {
protected:
    static constexpr const char* kColour = "vexo_text_dark";
    static constexpr const char* kPicture = "toolbar_bg.9.png";

    // Leaves a VEXO8.0 theme whose global colour and picture differ from the template's, so that a
    // copy made by the cover can be told from what a module held before. A fatal failure here
    // keeps the test body from running.
    void SetUp() override {
        GlobalSettingPageTest::SetUp();
        hostPage();
        openTheme(kVersionVexo80);
        clickOn(L"ResEditGobleSetBtn");
        ASSERT_EQ(g_currentTheme->setValue(kGlobalText, kColour, "#ff123456"), 0);
        ASSERT_TRUE(g_currentTheme->commit(kGlobalText));
        newPicture = duilib::test::solidPng(files, "cover.png", 24, 24, 0xFF336699);
        ASSERT_EQ(g_currentTheme->setValue(kGlobalImage, kPicture, newPicture), 0);
    }
    // Sets the box directly instead of clicking it. The fatal check leaves just this helper, not
    // the calling test.
    void check(const char* module, bool on) {
        auto* box = dynamic_cast<CCheckBoxUI*>(named(std::wstring(L"ResGlobalSettingCover_") + wide(module)));
        ASSERT_NE(box, nullptr);
        box->SetCheck(on);
    }
    bool checked(const char* module) {
        return dynamic_cast<CCheckBoxUI*>(named(std::wstring(L"ResGlobalSettingCover_") + wide(module)))->IsSelected();
    }
    // The cover button clicked, its boxes answered (the last one with Cancel when asked); their texts.
    std::vector<std::wstring> cover(int boxes, bool cancelLast = false) {
        std::vector<std::wstring> texts;
        // The answers are queued before the click, because the boxes are modal and the click does
        // not return until they are closed. With cover(2) the confirmation and the warning after
        // it both get OK; with cover(1, true) the single confirmation is cancelled.
        for (int i = 0; i < boxes; ++i)
            backend->expectModal(readBox(texts, cancelLast && i == boxes - 1));
        clickOn(L"ResGlobalSettingCover_makesure");
        // An answer left over means that an expected box did not come up.
        EXPECT_EQ(backend->pendingModalActions(), 0u);
        return texts;
    }
    // Every file under the theme, by path.
    std::map<std::string, std::string> themeFiles() {
        std::map<std::string, std::string> all;
        // The walk starts at the res folder, so it takes in each theme the test has opened so far,
        // not just the current one. With whole contents as values, comparing two such maps finds
        // added, removed and changed files alike.
        for (const auto& entry : fs::recursive_directory_iterator(programFolder() + "res/"))
            if (entry.is_regular_file())
                all[entry.path().string()] = TempDir::read(entry.path().string());
        return all;
    }

    TempDir files;
    std::string newPicture;
};

TEST_F(GlobalSettingCoverTest, NoBoxCheckedWarnsAndWritesNothing) {
    // SetUp has already changed the global colour and picture, so a copy made in spite of the
    // warning would show up as a changed file.
    const auto before = themeFiles();
    EXPECT_EQ(cover(1), std::vector<std::wstring>{GetLanguageText(L"kWarn_no_select_Item")});
    EXPECT_EQ(themeFiles(), before);
}

TEST_F(GlobalSettingCoverTest, CancelLeavesBoxesAndFiles) {
    for (const char* module : {"launcher", "contacts", "mms", "systemui"})
        check(module, true);
    const auto before = themeFiles();
    // All four boxes are checked, yet a single confirmation is asked for the whole cover, and
    // Cancel there stops it before any module is written.
    EXPECT_EQ(cover(1, true), std::vector<std::wstring>{GetLanguageText(L"kWarn_cover_makesure")});
    EXPECT_EQ(themeFiles(), before);
    for (const char* module : {"launcher", "contacts", "mms", "systemui"})
        EXPECT_TRUE(checked(module)) << module;
}

// One box at a time: its modules take the global values (read back by a freshly opened theme),
// the box is cleared, the global values and the other modules stay.
TEST_F(GlobalSettingCoverTest, ACheckedBoxCopiesTheGlobalValuesToItsModules) {
    struct Case {
        const char* box;
        std::vector<const char*> modules;
        std::vector<const char*> untouched;
    };
    // The contacts box stands for the modules that share its settings: contacts is itself the
    // source, so the copies go to phone, recorder and telecom. The untouched modules are samples,
    // not the full list of the others.
    const Case cases[] = {
        {"launcher", {"launcher"}, {"mms", "phone"}},
        {"mms", {"mms"}, {"launcher", "systemui"}},
        {"systemui", {"systemui"}, {"mms", "telecom"}},
        {"contacts", {"phone", "recorder", "telecom"}, {"launcher", "mms"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        // A theme of its own for each box keeps the copies of one case out of the next. SetUp's
        // changes went into another theme, so the colour and the picture are set again here.
        openTheme(kVersionVexo80, false, std::string("cover_") + c.box);
        ASSERT_EQ(g_currentTheme->setValue(kGlobalText, kColour, "#ff123456"), 0);
        ASSERT_TRUE(g_currentTheme->commit(kGlobalText));
        ASSERT_EQ(g_currentTheme->setValue(kGlobalImage, kPicture, newPicture), 0);
        std::map<std::string, std::string> untouchedColours;
        // Read before the cover, to be compared with the reopened theme afterwards.
        for (const char* module : c.untouched)
            untouchedColours[module] = g_currentTheme->getValue({module, "commonSetting", "text"}, kColour);
        const StringMap global = g_currentTheme->getChildren(kGlobalText);
        check(c.box, true);
        EXPECT_EQ(cover(1), std::vector<std::wstring>{GetLanguageText(L"kWarn_cover_makesure")});
        EXPECT_FALSE(checked(c.box));
        auto reopened = ThemeResource::open(std::string("cover_") + c.box, true, "");
        ASSERT_NE(reopened, nullptr);
        for (const char* module : c.modules) {
            const NodePath text{module, "commonSetting", "text"};
            EXPECT_EQ(reopened->getValue(text, kColour), "#ff123456") << module;
            // A module may hold common colours that the global settings lack; just the resources
            // found in both are compared.
            for (const auto& [resource, value] : reopened->getChildren(text))
                if (global.count(resource) != 0) {
                    EXPECT_EQ(value, global.at(resource)) << module << " " << resource;
                }
            // Each module keeps a picture file under its own path, so the contents are compared
            // and not the paths.
            EXPECT_EQ(TempDir::read(reopened->getValue({module, "commonSetting", "image"}, kPicture)),
                      TempDir::read(newPicture))
                << module;
        }
        for (const char* module : c.untouched)
            EXPECT_EQ(reopened->getValue({module, "commonSetting", "text"}, kColour), untouchedColours[module])
                << module;
        // The cover must leave its source as it was.
        EXPECT_EQ(reopened->getChildren(kGlobalText), global);
    }
}

// A box hidden for the theme's version does not count: the launcher box checked on VEXO8.0 leaves
// a VEXO5.0 theme's launcher files alone (and alone it is no box at all).
TEST_F(GlobalSettingCoverTest, AHiddenLauncherBoxDoesNotCount) {
    check("launcher", true);
    openTheme(kVersionVexo50, false, "old");
    // This click applies the version rule that hides the launcher box; the check set under VEXO8.0
    // stays on the hidden box.
    clickOn(L"ResEditUnlockGobleBtn");
    const auto before = themeFiles();
    EXPECT_EQ(cover(1), std::vector<std::wstring>{GetLanguageText(L"kWarn_no_select_Item")});
    // With a visible box checked too, the cover goes ahead. It clears the contacts box and passes
    // over the hidden one, whose check remains.
    check("contacts", true);
    EXPECT_EQ(cover(1), std::vector<std::wstring>{GetLanguageText(L"kWarn_cover_makesure")});
    EXPECT_FALSE(checked("contacts"));
    EXPECT_TRUE(checked("launcher"));
    // The other files are left out, since the contacts box has rightly changed some of them. A
    // launcher file that was not there before makes at() throw, which fails the test as well.
    for (const auto& [path, contents] : themeFiles())
        if (path.find("launcher") != std::string::npos) {
            EXPECT_EQ(contents, before.at(path)) << path;
        }
}

// A module whose colour file cannot be written keeps its box and warns; the others go on.
TEST_F(GlobalSettingCoverTest, AFailedModuleKeepsItsBoxAndWarns) {
    std::string colourFile;
    // The colour file is found by its contents, a file under a launcher path that names the
    // colour, so the test does not depend on the file's name.
    for (const auto& [path, contents] : themeFiles())
        if (path.find("launcher") != std::string::npos && contents.find(kColour) != std::string::npos)
            colourFile = path;
    ASSERT_FALSE(colourFile.empty());
    fs::remove(colourFile);
    // A folder in the file's place makes writing fail while the path still exists.
    fs::create_directories(colourFile);
    check("launcher", true);
    check("mms", true);
    // Two boxes come up in this order: the confirmation, then one warning after the modules have
    // been tried.
    EXPECT_EQ(cover(2), (std::vector<std::wstring>{GetLanguageText(L"kWarn_cover_makesure"),
                                                   GetLanguageText(L"kWarn_cover_failed")}));
    EXPECT_TRUE(checked("launcher"));
    EXPECT_FALSE(checked("mms"));
    // The mms module still got the colour, so the launcher's failure did not end the cover for the
    // other checked box.
    EXPECT_EQ(g_currentTheme->getValue({"mms", "commonSetting", "text"}, kColour), "#ff123456");
}

}  // namespace
}  // namespace zth::test
