// The launcher module page on the headless backend: its tabs and sub-pages, the module button and
// the version rules, the simple page's size and refresh, the element buttons it serves, the
// example pictures, and screenshots of its sub-pages.
#include "modules/launcher_wallpaper_systemui/resEditLauncherPage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "launcherPageFixture.h"
#include "model/theme/themeNode.h"
#include "modules/launcher_wallpaper_systemui/resEditModuleGobleLauncher.h"
#include "support/moduleLayoutSweep.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;

// Each theme value that the tests below read, set or delete, colour or switch alike, is a child of
// this node.
const NodePath kLauncherText{"launcher", "text"};
// The swatch whose pick spreads to further resources on VEXO9.1; the highlight tests and the one
// without a theme share it.
constexpr const wchar_t* kHighlightSwatch = L"listlauncher_other_selectItemB_element_line_2_btn_1";

// Gives each index a colour of its own, so two swatches that wrote each other's resource would be
// noticed: index 0 gives "#80a0b0c0" and index 1 "#80a1b3c5". The step leaves the alpha at 80 for
// the few indexes used here. The buffer holds exactly the hash sign, eight digits and the
// terminator.
std::string colourText(std::size_t index) {
    char text[10];
    std::snprintf(text, sizeof text, "#%08x", 0x80a0b0c0u + static_cast<unsigned>(index) * 0x010305u);
    return text;
}

// The text that a failed write is expected to show; the tests compare the whole list of boxes with
// it, so an extra or a missing box fails as well.
std::wstring warning() { return GetLanguageText(kColorWriteFailedKey); }

// Exact counts are the point here: a second run of the page's set-up would add tabs and push the
// count past 5. No theme is open yet, so the folder tab in front is the page's own starting state.
TEST_F(LauncherPageTest, OneWindowInitMakesEveryPageOnce) {
    hostPage();
    ASSERT_NE(page->moduleTab(), nullptr);
    EXPECT_EQ(page->moduleTab()->GetCount(), 5);
    EXPECT_EQ(page->moduleTab()->GetItemAt(kLauncherSimpleTab), page->simplePage());
    EXPECT_NE(simple(), nullptr);
    EXPECT_EQ(page->moduleTab()->GetItemAt(kLauncherGlobalTab), page->globalPage());
    EXPECT_NE(dynamic_cast<CResEditModuleGobleLauncher*>(page->globalPage()), nullptr);
    EXPECT_EQ(moduleTab(), kLauncherFolderTab);
    EXPECT_EQ(page->previewPictures().size(), 18u);
    EXPECT_EQ(page->elementButtonMap().size(), 22u);
}

// One table over the 22 element buttons, on both detailed versions: a swatch writes the picked
// "#aarrggbb" and shows it, a check box the state it is about to take, and a fresh open of the
// theme reads back from the colour file what belongs to its version.
TEST_F(LauncherPageTest, EveryElementButtonWritesItsResource) {
    hostPage();
    for (int version : {kVersionVexo50, kVersionVexo80}) {
        SCOPED_TRACE(version);
        // A name for each version keeps the second theme's files apart from those the first round
        // has written.
        const std::string name = "t" + std::to_string(version);
        openTheme(version, name);
        // Taken before the first write, so it tells which resources this version's theme came
        // with; only those are looked for in the reopened file.
        const StringMap held = g_currentTheme->getChildren(kLauncherText);
        // Keyed by resource, so a later write to the same resource replaces the earlier
        // expectation; after a check box's two clicks the state it started from is what remains.
        std::map<std::string, std::string> expected;
        std::size_t index = 0;
        for (const LauncherElementButton& element : LauncherElementButtons()) {
            SCOPED_TRACE(element.button);
            CControlUI* control = named(sys::utf8ToWide(element.button));
            ASSERT_NE(control, nullptr);
            if (IsLauncherHeaderCheckBox(element.button)) {
                auto* box = dynamic_cast<COptionUI*>(control);
                ASSERT_NE(box, nullptr);
                // Twice: "true" from unchecked, "false" from checked (or the other way round).
                for (int click = 0; click < 2; ++click) {
                    // Read before the click, because the value written is the state the box is
                    // changing to: an unchecked box must store "true".
                    const bool wasOn = box->IsSelected();
                    EXPECT_TRUE(toggle(box).empty());
                    expected[element.resource] = wasOn ? "false" : "true";
                    EXPECT_EQ(box->IsSelected(), !wasOn);
                }
                continue;
            }
            // Only swatches use up an index, as check boxes have left the loop by now. The hash
            // sign is cut off for typing and belongs to the stored value: "80a0b0c0" is typed and
            // "#80a0b0c0" expected.
            const std::string text = colourText(index++);
            EXPECT_TRUE(pick(control, sys::utf8ToWide(text.substr(1)).c_str()).empty());
            expected[element.resource] = text;
            EXPECT_EQ(control->GetBkColor(), shownColour(text));
        }
        // Since the map is keyed by resource, 22 entries for 22 buttons also show that no two
        // buttons write the same resource.
        EXPECT_EQ(expected.size(), 22u);
        // A second ThemeResource reads the files again, so the values compared come from the disk
        // and not from the tree the page has just changed.
        auto reopened = ThemeResource::open(name, true, "");
        ASSERT_NE(reopened, nullptr);
        std::size_t readBack = 0;
        for (const auto& [resource, value] : expected) {
            if (!held.contains(resource))
                continue;
            EXPECT_EQ(reopened->getValue(kLauncherText, resource), value) << resource;
            ++readBack;
        }
        // Resources outside this version are skipped above, so without a lower bound the loop
        // could pass after comparing nothing. At least nine must have been read back.
        EXPECT_GT(readBack, 8u);
    }
}

// The pressed-home swatch is the launcher's highlight on VEXO9.1 themes: the pick goes to three
// more resources there, and no warning shows.
TEST_F(LauncherPageTest, HighlightSwatchWritesMoreResourcesOnVexo91) {
    struct Case {
        // One round of the test: the resources that must hold the picked colour afterwards, and
        // those that must keep the value they had before the pick.
        int version;
        std::vector<const char*> written;
        std::vector<const char*> untouched;
    };
    const Case cases[] = {
        {kVersionVexo80, {"ic_home_bg_pressed_color"}, {"checked"}},
        {kVersionVexo91,
         {"ic_home_bg_pressed_color", "ic_home_checkbox_color", "checked", "alphaindexer_pop_text_color"},
         {}},
    };
    hostPage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const std::string name = "t" + std::to_string(c.version);
        openTheme(c.version, name);
        // The old values are noted before the pick, as the theme in memory may differ afterwards.
        // On VEXO8.0 this covers "checked", which only the later version's pick may change; on
        // VEXO9.1 it stays empty.
        std::map<std::string, std::string> before;
        for (const char* resource : c.untouched)
            before[resource] = g_currentTheme->getValue(kLauncherText, resource);
        EXPECT_TRUE(pick(named(kHighlightSwatch), L"ff123456").empty());
        auto reopened = ThemeResource::open(name, true, "");
        for (const char* resource : c.written)
            EXPECT_EQ(reopened->getValue(kLauncherText, resource), "#ff123456") << resource;
        for (const auto& [resource, value] : before)
            EXPECT_EQ(reopened->getValue(kLauncherText, resource), value) << resource;
        // The theme holds no pinch-gesture stroke colour, which is why the page writes none.
        EXPECT_EQ(g_currentTheme->setValue(kLauncherText, "home_pinch_in_gesture_stroke", "#ff123456"), -14);
    }
}

// A highlight resource the theme refuses (-14 for one it lacks) warns once, where it used to fail
// unseen; the swatch and the other resources keep the picked colour.
TEST_F(LauncherPageTest, ARefusedHighlightWriteWarns) {
    hostPage();
    openTheme(kVersionVexo91);
    ResNode* text = g_currentTheme->tree()->findByPath(kLauncherText);
    ASSERT_NE(text, nullptr);
    // Deleting the node from the tree in memory is enough to make the theme refuse this one
    // resource, while the other three highlight resources can still be written.
    text->deleteChild(text->findChild("checked"));
    CControlUI* swatch = named(kHighlightSwatch);
    // The last argument is the number of warning boxes to expect. One refused resource out of four
    // must give exactly one box.
    EXPECT_EQ(pick(swatch, L"ff123456", 1), std::vector<std::wstring>{warning()});
    // The swatch takes the new colour here, since its own resource was written and only a further
    // one was refused. Where its own resource is refused, it keeps the old look.
    EXPECT_EQ(swatch->GetBkColor(), shownColour("#ff123456"));
    for (const char* resource : {"ic_home_bg_pressed_color", "ic_home_checkbox_color", "alphaindexer_pop_text_color"})
        EXPECT_EQ(g_currentTheme->getValue(kLauncherText, resource), "#ff123456") << resource;
}

TEST_F(LauncherPageTest, CancelWritesNothingAndOtherNamesOpenNoDialog) {
    hostPage();
    openTheme(kVersionVexo80);
    // Any swatch would do for this check; the first of the table is taken. Its stored value and
    // its look are both noted, since Cancel must leave the two alone.
    const LauncherElementButton& element = LauncherElementButtons().front();
    CControlUI* swatch = named(sys::utf8ToWide(element.button));
    const std::string before = g_currentTheme->getValue(kLauncherText, element.resource);
    const DWORD look = swatch->GetBkColor();
    // A null text makes the helper cancel the colour dialog instead of typing into it.
    pick(swatch, nullptr);
    EXPECT_EQ(g_currentTheme->getValue(kLauncherText, element.resource), before);
    EXPECT_EQ(swatch->GetBkColor(), look);
    // An unexpected dialog fails the test.
    for (const wchar_t* name : {L"ResEditLauncherOtherBtn", L"ResLauncherFoldPreviewSelectItemB",
                                L"listlauncher_fold_selectItemA_color", L"ResEditLauncherFolderBtn"})
        sendFrom(named(name), DUI_MSGTYPE_CLICK);
}

// Written first, shown after: a colour file that cannot be replaced warns and keeps the stored
// look, and a check box goes back to the stored state; without a theme nothing is written or shown.
TEST_F(LauncherPageTest, AFailedWriteWarnsAndKeepsTheStoredState) {
    hostPage();
    openTheme(kVersionVexo50);
    CControlUI* swatch = named(L"listlauncher_fold_selectItemA_element_line_1_btn_1");
    auto* box = option(L"listlauncher_fold_selectItemB_element_header_check_btn");
    // Noted once and compared after each failure below, also after the theme is opened again: no
    // write in between succeeds, so the stored look stays the same.
    const DWORD look = swatch->GetBkColor();
    const bool checked = box->IsSelected();
    // A resource the theme lacks is refused (-14).
    ResNode* text = g_currentTheme->tree()->findByPath(kLauncherText);
    ASSERT_NE(text, nullptr);
    // This is the swatch's resource, and "folderadd_text_shadow" further down is the check box's.
    // Each is deleted just before the control that writes it is used, so each refusal has a single
    // cause.
    text->deleteChild(text->findChild("folder_app_text_color"));
    EXPECT_EQ(pick(swatch, L"ff0000ff", 1), std::vector<std::wstring>{warning()});
    EXPECT_EQ(swatch->GetBkColor(), look);
    text->deleteChild(text->findChild("folderadd_text_shadow"));
    EXPECT_EQ(toggle(box, 1), std::vector<std::wstring>{warning()});
    EXPECT_EQ(box->IsSelected(), checked);
    // A colour file that cannot be replaced: a folder at its name.
    openTheme(kVersionVexo50);
    // Opening the theme again has brought back the two deleted nodes, so the failures from here on
    // come from the file alone. The asserted removal proves that the path names an existing file;
    // a wrong path would otherwise create an unrelated folder and block nothing.
    const std::string file = programFolder() + "res/t/com.quelta.android.launcher/theme.xml";
    ASSERT_TRUE(fs::remove(file));
    fs::create_directories(file);
    EXPECT_EQ(pick(swatch, L"ffff0000", 1), std::vector<std::wstring>{warning()});
    EXPECT_EQ(swatch->GetBkColor(), look);
    EXPECT_EQ(toggle(box, 1), std::vector<std::wstring>{warning()});
    EXPECT_EQ(box->IsSelected(), checked);

    // The blocking folder goes first. With the name free again, a write without a theme could
    // succeed, and the last check would then find the file.
    fs::remove(file);
    // The global is cleared together with the delete, because the page looks at it on the next
    // pick and must find null, not a pointer to a deleted theme.
    delete g_currentTheme;
    g_currentTheme = nullptr;
    EXPECT_TRUE(pick(swatch, L"ff00ff00").empty());
    EXPECT_EQ(swatch->GetBkColor(), look);
    EXPECT_FALSE(fs::exists(file));
}

// A reload shows every stored value: colours on the swatches, "true" as a checked box.
TEST_F(LauncherPageTest, ReloadShowsEveryStoredValue) {
    hostPage();
    ThemeResource* theme = openTemplateTheme(kVersionVexo50);
    // These values go straight into the theme, past the page's controls, so the page can only
    // learn of them through the reload.
    ASSERT_EQ(theme->setValue(kLauncherText, "folderadd_text_color", "#ff010203"), 0);
    ASSERT_EQ(theme->setValue(kLauncherText, "folder_app_text_shadow", "true"), 0);
    ASSERT_EQ(theme->setValue(kLauncherText, "folderadd_text_shadow", "false"), 0);
    // Set to the opposite of the stored "false", so the reload has to clear the box; one that only
    // ever checked boxes would fail.
    option(L"listlauncher_fold_selectItemB_element_header_check_btn")->Selected(true);
    reload();
    std::size_t shown = 0;
    for (const LauncherElementButton& element : LauncherElementButtons()) {
        const std::string value = theme->getValue(kLauncherText, element.resource);
        if (value.empty())
            continue;
        CControlUI* control = named(sys::utf8ToWide(element.button));
        if (IsLauncherHeaderCheckBox(element.button))
            EXPECT_EQ(option(control->GetName().str())->IsSelected(), value == "true") << element.button;
        else
            EXPECT_EQ(control->GetBkColor(), shownColour(value)) << element.button;
        ++shown;
    }
    // Buttons without a stored value are skipped, so the count shows how many were really
    // compared: ten on VEXO5.0.
    EXPECT_EQ(shown, 10u);
    EXPECT_EQ(named(L"listlauncher_fold_selectItemB_element_line_1_btn_1")->GetBkColor(), shownColour("#ff010203"));
    EXPECT_TRUE(option(L"listlauncher_fold_selectItemA_element_header_check_btn")->IsSelected());
}

TEST_F(LauncherPageTest, ModuleButtonChoosesThePagesByVersion) {
    struct Case {
        // What one press of the module button must lead to: the tab in front, whether the button
        // bar shows, whether the folder page gets the init message, and the simple page's size,
        // key and number of repaint requests.
        int version;
        int tab;
        bool barShown;
        bool folderTold;
        SIZE previewSize;
        const char* key;
        std::size_t refreshes;
    };
    const Case cases[] = {
        {kVersionVexo91, kLauncherSimpleTab, false, false, {1080, 2160}, "launcher", 1},
        {kVersionVexo50, kLauncherFolderTab, true, true, {1080, 2160}, "launcher", 0},
        {kVersionVexo80, kLauncherFolderTab, true, true, {1080, 2160}, "launcher", 0},
    };
    hostPage();
    CControlUI* folderPage = page->moduleTab()->GetItemAt(kLauncherFolderTab);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        openTemplateTheme(c.version, false, true, "t" + std::to_string(c.version));
        // Each round starts on the "other" tab, which no case expects, so the tab found after the
        // press was chosen by the press.
        sendFrom(named(L"ResEditLauncherOtherBtn"), DUI_MSGTYPE_CLICK);
        ASSERT_EQ(moduleTab(), kLauncherOtherTab);
        // The bar is put into the opposite state first. If the module button left it alone, the
        // check below would fail for each version.
        named(L"Hor_editpage_Launchers")->SetVisible(!c.barShown);
        // Messages from opening the theme and changing the tab are dropped, so the counts below
        // belong to the module button alone.
        recorder.seen.clear();
        pressModuleButton();
        EXPECT_EQ(moduleTab(), c.tab);
        EXPECT_EQ(named(L"Hor_editpage_Launchers")->IsVisible(), c.barShown);
        const auto told = recorder.of("Notify_Select_initItem_Msg");
        EXPECT_EQ(told.size(), c.folderTold ? 1u : 0u);
        // An EXPECT does not end the test, so the list is checked again before its first entry is
        // read.
        if (c.folderTold && !told.empty()) {
            EXPECT_EQ(told.front().sender, folderPage);
            EXPECT_TRUE(option(L"ResEditLauncherFolderBtn")->IsSelected());
        }
        EXPECT_EQ(simple()->previewSize().cx, c.previewSize.cx);
        EXPECT_EQ(simple()->previewSize().cy, c.previewSize.cy);
        EXPECT_EQ(simple()->moduleKey(), c.key);
        const auto repaints = recorder.of("Refulsh_Preview_Picture_Msg");
        // Size and key are set on all three versions, but a repaint is asked for only on VEXO9.1,
        // where the simple page comes to the front.
        EXPECT_EQ(repaints.size(), c.refreshes);
        for (const auto& repaint : repaints)
            EXPECT_EQ(repaint.sender, page->simplePage());
    }
}

// Without a theme the module button and a swatch's pick change nothing.
TEST_F(LauncherPageTest, WithoutAThemeNothingChanges) {
    hostPage();
    click(named(L"ResEditLauncherOtherBtn"));
    backend->pumpUntilIdle();
    // The "other" tab and the hidden bar are a state that the module button changes when a theme
    // is open, so finding both unchanged shows that it stopped early.
    named(L"Hor_editpage_Launchers")->SetVisible(false);
    recorder.seen.clear();
    pressModuleButton();
    EXPECT_EQ(moduleTab(), kLauncherOtherTab);
    EXPECT_FALSE(named(L"Hor_editpage_Launchers")->IsVisible());
    EXPECT_TRUE(recorder.of("Notify_Select_initItem_Msg").empty());
    EXPECT_EQ(simple()->moduleKey(), "");
    CControlUI* swatch = named(kHighlightSwatch);
    const DWORD look = swatch->GetBkColor();
    EXPECT_TRUE(pick(swatch, L"ff00ff00").empty());
    EXPECT_EQ(swatch->GetBkColor(), look);
}

TEST_F(LauncherPageTest, VersionShowsOrHidesTheModuleGlobalAndSimpleLauncherButtons) {
    struct Case {
        int version;
        bool shown;
    };
    // The order matters: VEXO8.0 comes again after VEXO5.0 to show that hidden buttons return, and
    // VEXO9.1 follows a theme that shows them, so it has to hide them itself.
    const Case cases[] = {{kVersionVexo80, true}, {kVersionVexo50, false}, {kVersionVexo80, true}, {kVersionVexo91, false}};
    hostPage();
    for (const Case& c : cases) {
        openTheme(c.version);
        EXPECT_EQ(named(L"ResEditLauncherGobleMoudleBtn")->IsVisible(), c.shown) << c.version;
        EXPECT_EQ(named(L"ResEditLauncherSimpleLauncherBtn")->IsVisible(), c.shown) << c.version;
    }
}

// A VEXO5.0 reload leaves the tab of a button it hides: the folder comes to the front and is told
// so while the button still shows.
TEST_F(LauncherPageTest, Vexo50ReloadLeavesTheTabOfAHiddenButton) {
    struct Case {
        const wchar_t* button;
        int tab;
    };
    const Case cases[] = {{L"ResEditLauncherSimpleLauncherBtn", kLauncherSimpleLauncherTab},
                          {L"ResEditLauncherGobleMoudleBtn", kLauncherGlobalTab}};
    hostPage();
    for (const Case& c : cases) {
        SCOPED_TRACE(sys::wideToUtf8(c.button));
        openTheme(kVersionVexo80);
        click(named(c.button));
        backend->pumpUntilIdle();
        ASSERT_EQ(moduleTab(), c.tab);
        // Both start at values the checks reject, so a message that never arrives fails the test
        // too.
        bool shownWhenTold = false;
        int tabWhenTold = -1;
        // Tab and button are read while the message is being delivered. After openTheme returns
        // the button is hidden, and the order of the two steps could no longer be seen.
        recorder.onNotify = [&](TNotifyUI& msg) {
            if (msg.sType == kNotifySelectInitItemMsg && msg.pSender == page->moduleTab()->GetItemAt(kLauncherFolderTab)) {
                shownWhenTold = named(c.button)->IsVisible();
                tabWhenTold = moduleTab();
            }
        };
        openTheme(kVersionVexo50);
        // The callback holds references to variables of this round, so it must be gone before they
        // are, and before the next round opens a theme.
        recorder.onNotify = nullptr;
        EXPECT_EQ(tabWhenTold, kLauncherFolderTab);
        EXPECT_TRUE(shownWhenTold);
        EXPECT_EQ(moduleTab(), kLauncherFolderTab);
        EXPECT_TRUE(option(L"ResEditLauncherFolderBtn")->IsSelected());
        EXPECT_FALSE(named(c.button)->IsVisible());
    }
}

TEST_F(LauncherPageTest, SubPageButtonsChooseTheirTabsAndTellTheirPage) {
    struct Case {
        const wchar_t* button;
        int tab;
    };
    // The folder comes last because the page starts on it; clicked first, its button would have no
    // tab to change.
    const Case cases[] = {{L"ResEditLauncherOtherBtn", kLauncherOtherTab},
                          {L"ResEditLauncherSimpleLauncherBtn", kLauncherSimpleLauncherTab},
                          {L"ResEditLauncherGobleMoudleBtn", kLauncherGlobalTab},
                          {L"ResEditLauncherFolderBtn", kLauncherFolderTab}};
    hostPage();
    openTheme(kVersionVexo80);
    for (const Case& c : cases) {
        SCOPED_TRACE(sys::wideToUtf8(c.button));
        // No tab has the number -1, so the last check fails unless the message came. It must find
        // the new tab already in front: the tab changes first, then the page is told.
        int tabWhenTold = -1;
        recorder.onNotify = [&](TNotifyUI& msg) {
            if (msg.sType == kNotifySelectInitItemMsg)
                tabWhenTold = moduleTab();
        };
        recorder.seen.clear();
        click(named(c.button));
        backend->pumpUntilIdle();
        EXPECT_EQ(moduleTab(), c.tab);
        const auto told = recorder.of("Notify_Select_initItem_Msg");
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told.front().sender, page->moduleTab()->GetItemAt(c.tab));
        EXPECT_EQ(tabWhenTold, c.tab);
    }
    recorder.onNotify = nullptr;
}

// The reload gives the previews their example pictures in the UI's language, and every mapped
// picture is built.
TEST_F(LauncherPageTest, ReloadSetsTheExamplePictures) {
    hostPage();
    openTheme(kVersionVexo80);
    for (const std::wstring control : {L"ResEditLauncherFoldPreviewPic", L"ResLauncherFoldPreviewSelectItemB",
                                       L"ResLauncherOtherPreviewSelectItemC", L"ResLauncherSimpleLauncherPreviewSelectItemB"})
        EXPECT_NE(bkImage(control).find(L"_ch_"), std::wstring::npos) << sys::wideToUtf8(control);
    EXPECT_NE(bkImage(L"ResLauncherOtherPreviewSelectItemA").find(L"desktop_other_ch_02.jpg"), std::wstring::npos);
    // The pictures are chosen when data is reloaded, so the reload follows the change of language.
    showLanguage(1);
    reload();
    EXPECT_NE(bkImage(L"ResLauncherOtherPreviewSelectItemA").find(L"desktop_other_en_02.jpg"), std::wstring::npos);
    // Each control maps to pairs of paths, Chinese and English, relative to the program folder.
    // Both are checked on disk, since a missing picture would show only in its own language.
    for (const auto& [control, pictures] : page->previewPictures())
        for (const auto& [chinese, english] : pictures)
            for (const std::wstring& picture : {chinese, english})
                EXPECT_TRUE(fs::is_regular_file(programFolder() + sys::wideToUtf8(picture))) << sys::wideToUtf8(picture);
}

// The simple page's view by the screen width, and the colour lists fitted to it; both follow the
// screen the page was made on.
struct ScreenCase {
    // The height is 900 in each case, so only the width can cause a different result.
    int width;
    SIZE view;
    // The widest the colour lists may grow; the same limit is expected of all seven lists.
    int listWidth;
};

class LauncherScreenWidthTest : public LauncherPageTest, public ::testing::WithParamInterface<ScreenCase> {};

// The screen is set before the page exists and not changed later. The module button is pressed
// with a VEXO9.1 theme because that is the version for which it brings up the simple page.
TEST_P(LauncherScreenWidthTest, SimpleViewAndListsFollowTheScreen) {
    const ScreenCase& c = GetParam();
    hostPage({c.width, 900});
    openTemplateTheme(kVersionVexo91);
    pressModuleButton();
    EXPECT_EQ(simple()->previewViewSize().cx, c.view.cx);
    EXPECT_EQ(simple()->previewViewSize().cy, c.view.cy);
    for (const wchar_t* list : {L"listlauncher_fold_selectItemA_color", L"listlauncher_fold_selectItemB_color",
                                L"listlauncher_other_selectItemA_color", L"listlauncher_other_selectItemB_color",
                                L"listlauncher_other_selectItemC_color", L"listlauncher_simple_selectItemA_color",
                                L"listlauncher_simple_selectItemB_color"})
        EXPECT_EQ(named(list)->GetMaxWidth(), c.listWidth) << sys::wideToUtf8(list);
}

// The views keep the proportion 9 to 20: 144 wide gives 320 high and 180 gives 400, while 160
// gives 355.5, cut to 355. 1000 and 1024 expect the same sizes, so narrower screens do not shrink
// the view further.
INSTANTIATE_TEST_SUITE_P(Widths, LauncherScreenWidthTest,
                         ::testing::Values(ScreenCase{1000, {144, 320}, 520}, ScreenCase{1024, {144, 320}, 520},
                                           ScreenCase{1152, {160, 355}, 585}, ScreenCase{1280, {180, 400}, 9999}));

// For a person to look at: the four sub-page tabs on VEXO8.0 in both languages, and the folder's
// text shadow switches of VEXO5.0.
TEST_F(LauncherPageTest, SubPageScreenshots) {
    hostPage();
    for (const auto& [language, suffix] : {std::pair{0, "ch"}, std::pair{1, "en"}}) {
        openTemplateTheme(kVersionVexo80);
        showLanguage(language);
        pressModuleButton();
        // Comes after the change of language, so that the example pictures in the screenshots
        // match the texts.
        reload();
        for (const auto& [button, name] : {std::pair{L"ResEditLauncherFolderBtn", "folder"},
                                           std::pair{L"ResEditLauncherOtherBtn", "other"},
                                           std::pair{L"ResEditLauncherSimpleLauncherBtn", "simpleLauncher"},
                                           std::pair{L"ResEditLauncherGobleMoudleBtn", "moduleGlobal"}}) {
            click(named(button));
            backend->pumpUntilIdle();
            savePicture(hwnd, std::string("launcher_") + name + "_" + suffix + ".png");
            EXPECT_LAYOUT_CLEAN(pm().GetRoot());
        }
    }
    // The loop ended in English and nothing changes the language back, hence the "_en" in this
    // picture's name.
    openTheme(kVersionVexo50, "five");
    pressModuleButton();
    savePicture(hwnd, "launcher_folder_vexo50_en.png");
    EXPECT_LAYOUT_CLEAN(pm().GetRoot());
}

}  // namespace
}  // namespace zth::test
