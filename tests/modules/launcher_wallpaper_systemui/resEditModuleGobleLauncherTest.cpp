// The launcher module-global sub-page on the headless backend, in a test window that stands in for
// the launcher module page: a button that shows the sub-page and tells it so
// ("Notify_Select_initItem_Msg"), and the items' example pictures set on every data reload.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "editkit/modulePage/moduleGlobalPicturePage.h"
#include "editkit/modulePage/moduleGlobalTables.h"
#include "editkit/pictures/pictureViewCell.h"
#include "editkit/pictures/zResPicturePage.h"
#include "model/theme/themeNode.h"
#include "model/theme/themeResource.h"
#include "modules/launcher_wallpaper_systemui/launcherModuleGlobalTables.h"
#include "modules/launcher_wallpaper_systemui/resEditModuleGobleLauncher.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/duilib/uiEvents.h"
#include "platform/sys/utf.h"
#include "platform/win/messages.h"
#include "platform/win/standardControls.h"
#include "platform/win/window.h"
#include "support/messageBoxScript.h"
#include "support/pageFixture.h"
#include "support/pictureCells.h"
#include "support/pictureFixtures.h"
#include "support/tempDir.h"
#include "ui/colorHelpers.h"
#include "ui/colorPicker.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"
#include "ui/zFlowView.h"
#include "support/moduleLayoutSweep.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;

// Control names are wide while resource names and test messages are UTF-8, so the tests convert
// between the two all the time.
std::wstring wide(const std::string& text) { return sys::utf8ToWide(text); }
std::string narrow(const std::wstring& text) { return sys::wideToUtf8(text); }

// The launcher's own common settings. The theme keeps a similar node under "contacts" for the
// global settings, and the tests check that picks made here leave that one alone.
const NodePath kLauncherText{"launcher", "commonSetting", "text"};
const NodePath kLauncherImage{"launcher", "commonSetting", "image"};

// Stands in for the launcher module page.
class LauncherHost : public ZLayoutPage {
public:
    // The tab layout starts empty and gets the sub-page in initControls. Of the two buttons only
    // the first is answered by the host; "otherButton" merely serves as a foreign sender for the
    // init message.
    explicit LauncherHost(CPaintManagerUI* manager)
        : ZLayoutPage(manager, L"<VerticalLayout><HorizontalLayout height=\"30\">"
                               L"<Button name=\"ResEditLauncherGobletBtn\" width=\"60\" />"
                               L"<Button name=\"otherButton\" width=\"60\" /></HorizontalLayout>"
                               L"<TabLayout name=\"launcherPages\" /></VerticalLayout>") {}

    // Null until initControls has run, so the tests may use it only after open().
    CResEditModuleGobleLauncher* page = nullptr;

protected:
    // The sub-page is made with the host's paint manager and added to the tab, which puts its
    // controls in the same window; that is why the tests can find them by name.
    void initControls() override {
        auto* tab = static_cast<CTabLayoutUI*>(paintManager()->FindControl(L"launcherPages"));
        page = new CResEditModuleGobleLauncher(paintManager());
        tab->Add(page);
    }
    // Two messages matter: the reload, which comes without a sender, and a click on the sub-page's
    // button. The null checks keep them apart and must come before the sender's name is read.
    void onNotify(TNotifyUI& msg) override {
        if (msg.pSender == nullptr && msg.sType == kNotifyReloadDataMsg) {
            PreviewPictureMap pictures;
            // Letter and number run together: item 0 is "...SelectItemA" with picture 01, and item
            // 6 is "...SelectItemG" with picture 07.
            for (int item = 0; item < 7; ++item) {
                const std::wstring number = L"0" + std::to_wstring(item + 1);
                pictures[std::wstring(L"ResLauncherGlobalModulePreviewSelectItem") + wchar_t(L'A' + item)] = {
                    {L"skin/ZRThemeDesign/itempic/globalsetting/globalsetting_ch_" + number + L".jpg",
                     L"skin/ZRThemeDesign/itempic/globalsetting/globalsetting_en_" + number + L".jpg"}};
            }
            // The large preview starts with item A's picture, so this line has to follow the loop
            // that enters it.
            pictures[L"ResEditLauncherGlobalModulePreviewPic"] = pictures[L"ResLauncherGlobalModulePreviewSelectItemA"];
            SetLocalizedBkImage(pictures, paintManager());
        }
        // The message is sent with the sub-page as its sender, not the button, because the
        // sub-page answers only a message that names itself.
        if (msg.pSender != nullptr && msg.sType == DUI_MSGTYPE_CLICK &&
            msg.pSender->GetName() == L"ResEditLauncherGobletBtn")
            paintManager()->SendNotify(page, kNotifySelectInitItemMsg);
    }
};

class LauncherModuleGlobalTest : public PageTest {
protected:
    // The screen size is set before the page is made, so whatever the page derives from the screen
    // on creation sees this size. The pump lets pending messages finish before a test begins.
    void open(SIZE screen = {1280, 1024}) {
        backend->setFullScreenClientSize(screen);
        host = new LauncherHost(&pm());
        openWith(host, 1100, 760);
        SetLanguagePaintManager(&pm());
        backend->pumpUntilIdle();
    }
    // The null sender marks the message as meant for the whole window: the host sets the example
    // pictures on it, and the sub-page shows the theme's values.
    void reload() {
        pm().SendNotify(nullptr, kNotifyReloadDataMsg);
        backend->pumpUntilIdle();
    }
    CControlUI* find(const std::wstring& name) { return pm().FindControl(name.c_str()); }
    // An ASSERT inside a helper leaves only the helper; a wrong name is reported here, but the
    // calling test goes on.
    void clickOn(const std::wstring& name) {
        CControlUI* control = find(name);
        ASSERT_NE(control, nullptr) << narrow(name);
        pm().SendNotify(control, DUI_MSGTYPE_CLICK);
        backend->pumpUntilIdle();
    }
    CResEditModuleGobleLauncher* page() { return host->page; }
    CModuleGlobalPicturePage* pictures() { return dynamic_cast<CModuleGlobalPicturePage*>(page()->picturePage()); }
    // The swatch clicked, the colour dialog answered (null: cancelled), the expected boxes read.
    std::vector<std::wstring> pick(const std::wstring& swatch, const wchar_t* typed, int boxes = 0) {
        std::vector<std::wstring> texts;
        // The answer is queued before the click is sent, because the dialog runs inside that call
        // and would otherwise wait for an answer that never comes.
        backend->expectModal([&, typed](HWND dialog) {
            if (typed == nullptr) {
                backend->click(win::GetDlgItem(dialog, win::IDCANCEL), 3, 3);
                return;
            }
            HWND field = win::GetDlgItem(dialog, kColorPickerHexFieldId);
            backend->click(field, 2, 2);
            // Selects the colour already in the field, so the typed digits replace it instead of
            // being added to it.
            win::SendMessageW(field, win::EM_SETSEL, 0, -1);
            backend->typeText(field, typed);
            backend->click(win::GetDlgItem(dialog, win::IDOK), 3, 3);
        });
        // Warnings can only come after the colour dialog closes, so their answers are queued
        // behind it. Each one notes the text and presses OK.
        for (int i = 0; i < boxes; ++i)
            backend->expectModal([&](HWND box) {
                ShownMessageBox shown;
                EXPECT_TRUE(readMessageBox(box, shown));
                texts.push_back(shown.text);
                pressMessageBoxOk(*backend, box);
            });
        pm().SendNotify(find(swatch), DUI_MSGTYPE_CLICK);
        backend->pumpUntilIdle();
        // Catches a dialog or warning that never appeared: its queued answer would be left over
        // and could be used up by a later, unrelated box.
        EXPECT_EQ(backend->pendingModalActions(), 0u) << narrow(swatch);
        return texts;
    }
    // Paints a spare control the way a swatch is painted and reads the colour back, so the
    // comparison allows for whatever the conversion does to the stored text.
    static DWORD shownColour(std::string text) {
        CControlUI probe;
        ShowColorOnControl(&probe, TextToColor(text));
        return probe.GetBkColor();
    }
    // A snapshot of the theme's files whose path contains the given part, by path and content. Two
    // equal snapshots show that no such file was changed, added or removed in between.
    std::map<std::string, std::string> themeFiles(const std::string& part) {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(programFolder() + "res/"))
            if (entry.is_regular_file() && entry.path().string().find(part) != std::string::npos)
                files[entry.path().string()] = TempDir::read(entry.path().string());
        return files;
    }

    LauncherHost* host = nullptr;
};

// A control on a tab that is not in front reports itself hidden, whatever its own flag says. The
// inherited flag is raised for a moment, the answer read, and the flag put back to what the
// parent's visibility implies; a control without a parent counts as shown.
bool ownVisible(CControlUI* control) {
    const bool intern = control->GetParent() == nullptr || control->GetParent()->IsVisible();
    control->SetInternVisible(true);
    const bool own = control->IsVisible();
    control->SetInternVisible(intern);
    return own;
}

TEST_F(LauncherModuleGlobalTest, LayoutsHoldEveryNameOfTheTables) {
    open();
    const ModuleGlobalSheet& sheet = LauncherModuleGlobalTables().sheet();
    const ScreenPageSheet& screen = sheet.screen;
    std::vector<std::wstring> names{screen.itemTab, screen.selectionTab, screen.previewPicture,
                                    LauncherModuleGlobalTables().pictureSheet().layoutControl};
    for (int item = 0; item < 7; ++item)
        names.push_back(screen.itemPrefix + std::wstring(1, wchar_t(L'A' + item)));
    for (const wchar_t* label : screen.itemLabels)
        names.emplace_back(label);
    for (const ScreenSelectButton& button : screen.selectButtons)
        names.emplace_back(button.name);
    // The two version rules are lists of different length, so spans let one loop walk both.
    for (std::span<const wchar_t* const> rule : {sheet.hiddenOnVexo50, sheet.shownOnVexo50})
        for (const wchar_t* name : rule)
            names.emplace_back(name);
    for (int letter = 0; letter < 7; ++letter) {
        const ColorSelectPageSheet& colours = LauncherModuleGlobalTables().colorSheet(letter);
        names.emplace_back(colours.listName);
        if (colours.versionRule != nullptr)
            for (const wchar_t* name : colours.versionRule->names)
                names.emplace_back(name);
    }
    for (const ModuleGlobalButton& button : ModuleGlobalButtons(sheet.buttonPrefix))
        names.push_back(wide(button.button));
    // Missing names are reported one by one without ending the test, so a single run lists them
    // all.
    for (const std::wstring& name : names)
        EXPECT_NE(find(name), nullptr) << narrow(name);
    // The terms are the groups collected above, 120 names in all: four single controls, then
    // items, labels, selection buttons, the two version rules, colour lists, the lists' own rules
    // and the 69 swatches. It fails if a table gains or loses a row unnoticed.
    EXPECT_EQ(names.size(), 4u + 7 + 7 + 8 + 6 + 2 + 7 + 10 + 69);
}

// A reload repaints every swatch from the launcher's own colours and goes back to item A; a pick
// writes only there (the global settings' colours stay); Cancel writes nothing.
TEST_F(LauncherModuleGlobalTest, SwatchesShowAndWriteTheLaunchersColours) {
    openTemplateTheme(kVersionVexo80);
    open();
    const std::vector<ModuleGlobalButton> buttons =
        ModuleGlobalButtons(LauncherModuleGlobalTables().sheet().buttonPrefix);
    const StringMap stored = g_currentTheme->getChildren(kLauncherText);
    // Gives each stored resource a colour of its own, "#ff305070" for button 0 and "#ff305071" for
    // button 1, so a swatch that shows its neighbour's value is found. Resources this theme lacks
    // are left out, as setting them would fail.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        char text[16];
        std::snprintf(text, sizeof text, "#ff%06zx", 0x305070 + i);
        if (stored.count(buttons[i].resource) != 0) {
            ASSERT_EQ(g_currentTheme->setValue(kLauncherText, buttons[i].resource, text), 0);
        }
    }
    // Leaves item A first; otherwise finding page 0 after the reload would prove nothing.
    clickOn(L"ResLauncherGlobalModulePreviewSelectItemD");
    reload();
    EXPECT_EQ(page()->itemTab()->GetCurSel(), 0);
    EXPECT_EQ(page()->selectionTab()->GetCurSel(), 0);
    const StringMap shown = g_currentTheme->getChildren(kLauncherText);
    // The global settings' colours, taken as tree values and as file contents before the first
    // pick, to be compared after the last.
    const StringMap global = g_currentTheme->getChildren({"contacts", "commonSetting", "text"});
    const auto globalFiles = themeFiles("com.android.contacts");
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const ModuleGlobalButton& button = buttons[i];
        SCOPED_TRACE(button.button);
        if (shown.count(button.resource) == 0)
            continue;
        EXPECT_EQ(find(wide(button.button))->GetBkColor(), shownColour(shown.at(button.resource)));
        char text[16];
        // The picks count up from another base than the stored colours, 102030 against 305070, and
        // 69 buttons never bridge the gap, so each pick really changes its value.
        std::snprintf(text, sizeof text, "ff%06zx", 0x102030 + i);
        pick(wide(button.button), wide(text).c_str());
        EXPECT_EQ(g_currentTheme->getValue(kLauncherText, button.resource), std::string("#") + text);
        EXPECT_EQ(find(wide(button.button))->GetBkColor(), shownColour(std::string("#") + text));
    }
    const StringMap picked = g_currentTheme->getChildren(kLauncherText);
    // A null text cancels the dialog. The whole node is compared afterwards, so a write to a
    // different resource would be seen as well.
    pick(wide(buttons[3].button), nullptr);
    EXPECT_EQ(g_currentTheme->getChildren(kLauncherText), picked);
    EXPECT_EQ(g_currentTheme->getChildren({"contacts", "commonSetting", "text"}), global);
    EXPECT_EQ(themeFiles("com.android.contacts"), globalFiles);
    // Read from disk by a second ThemeResource, which shows that the picks reached the files and
    // not only the tree in memory.
    auto reopened = ThemeResource::open("t", true, "");
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->getChildren(kLauncherText), picked);
}

// The colour road's failures: a resource the theme lacks (-14) and a colour file that cannot be
// replaced keep the stored colour on the swatch and warn.
TEST_F(LauncherModuleGlobalTest, AColourThatIsNotWrittenWarnsAndKeepsTheSwatch) {
    openTemplateTheme(kVersionVexo80);
    open();
    reload();
    const std::wstring warning = GetLanguageText(L"kColorList_write_failed");
    // An empty text would make the comparisons below match a box without words, so this is settled
    // first.
    ASSERT_FALSE(warning.empty());
    // "sub_tab_title_selected_vexo" is not the VEXO8.0 theme's (button 5 of page A).
    const std::wstring lacking = L"listLauncherGlobalModule_selectItemA_element_line_1_btn_5";
    // Confirms the premise of this half: if the theme held the resource, the pick would succeed
    // and no warning could be expected.
    ASSERT_TRUE(g_currentTheme->getValue(kLauncherText, "sub_tab_title_selected_vexo").empty());
    const DWORD lackingLook = find(lacking)->GetBkColor();
    EXPECT_EQ(pick(lacking, L"ff112233", 1), std::vector<std::wstring>{warning});
    EXPECT_EQ(find(lacking)->GetBkColor(), lackingLook);

    std::string colourFile;
    // The colour file is found by what it contains, not by a fixed path. If several files matched,
    // the last in path order would be taken.
    for (const auto& [path, contents] : themeFiles("launcher"))
        if (contents.find("vexo_text_dark") != std::string::npos)
            colourFile = path;
    ASSERT_FALSE(colourFile.empty());
    fs::remove(colourFile);
    // A folder at the file's own path stops the file from being written there again. The theme in
    // memory still holds the resource, so this failure comes from the disk, unlike the one above.
    fs::create_directories(colourFile);
    const std::wstring swatch = L"listLauncherGlobalModule_selectItemB_element_line_2_btn_1";
    const DWORD look = find(swatch)->GetBkColor();
    EXPECT_EQ(pick(swatch, L"ff445566", 1), std::vector<std::wstring>{warning});
    EXPECT_EQ(find(swatch)->GetBkColor(), look);
}

// "Notify_Select_initItem_Msg" from the sub-page itself brings back item A; from anything else it
// changes nothing.
TEST_F(LauncherModuleGlobalTest, OnlyItsOwnInitMessageReturnsToItemA) {
    openTemplateTheme(kVersionVexo80);
    open();
    reload();
    clickOn(L"ResLauncherGlobalModulePreviewSelectItemE");
    pm().SendNotify(find(L"otherButton"), kNotifySelectInitItemMsg);
    backend->pumpUntilIdle();
    EXPECT_EQ(page()->itemTab()->GetCurSel(), 4);
    // The two tabs count differently: item E is page 4 of the item tab but page 5 of the selection
    // tab, since item A has both a colour and a picture button.
    EXPECT_EQ(page()->selectionTab()->GetCurSel(), 5);
    // Goes through the host, which sends the same message with the sub-page as sender; the sender
    // is all that differs from the attempt above.
    clickOn(L"ResEditLauncherGobletBtn");
    EXPECT_EQ(page()->itemTab()->GetCurSel(), 0);
    EXPECT_EQ(page()->selectionTab()->GetCurSel(), 0);
    EXPECT_TRUE(dynamic_cast<COptionUI*>(find(L"ResLauncherGlobalModuleSelectedItemAColorBtn"))->IsSelected());
    EXPECT_STREQ(find(L"ResEditLauncherGlobalModulePreviewPic")->GetBkImage(),
                 find(L"ResLauncherGlobalModulePreviewSelectItemA")->GetBkImage());
}

// The version rules; VEXO9.1 leaves the lines of rules A and C as the theme before left them.
TEST_F(LauncherModuleGlobalTest, VersionRulesShowAndHideTheirLines) {
    struct Case {
        // The expected visibility for one version: lines hidden on VEXO5.0, lines shown only
        // there, the rule lines of colour pages A and C, and one row of list G.
        int version;
        bool later;
        bool vexo50Only;
        bool rulesAC;
        bool ruleG;
    };
    // The order is part of the test. VEXO9.1 comes once after VEXO5.0, which hides the lines of
    // rules A and C, and once after VEXO8.0, which shows them, so both inherited states are seen.
    const Case cases[] = {
        {kVersionVexo50, false, true, false, false},
        {kVersionVexo91, true, false, false, true},
        {kVersionVexo80, true, false, true, true},
        {kVersionVexo91, true, false, true, true},
    };
    open();
    // Goes into the theme's name, because VEXO9.1 appears twice and the version alone would give
    // both rounds the same one.
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + " round " + std::to_string(round));
        openTemplateTheme(c.version, false, true, "v" + std::to_string(round++));
        reload();
        for (const wchar_t* later : LauncherModuleGlobalTables().sheet().hiddenOnVexo50)
            EXPECT_EQ(ownVisible(find(later)), c.later) << narrow(later);
        for (const wchar_t* line : LauncherModuleGlobalTables().sheet().shownOnVexo50)
            EXPECT_EQ(ownVisible(find(line)), c.vexo50Only) << narrow(line);
        // Pages 0 and 2 are the colour pages of items A and C.
        for (int page : {0, 2})
            for (const wchar_t* line : LauncherModuleGlobalTables().colorSheet(page).versionRule->names)
                EXPECT_EQ(ownVisible(find(line)), c.rulesAC) << narrow(line);
        // The row has no name to look up, so it is reached by position: the fourth entry of list
        // G.
        auto* listG = dynamic_cast<CContainerUI*>(find(L"listLauncherGlobalModule_selectItemG_color"));
        EXPECT_EQ(ownVisible(listG->GetItemAt(3)), c.ruleG);
    }
}

class LauncherModuleGlobalPicturesTest : public LauncherModuleGlobalTest {
protected:
    // The first click returns the sub-page to item A, whose selection buttons include the one for
    // pictures; the second brings up the grid.
    ZResPicturePage* showPictures() {
        clickOn(L"ResEditLauncherGobletBtn");
        clickOn(L"ResLauncherGlobalModuleSelectedItemAPictureBtn");
        return pictures()->grid();
    }
    // Replaces one cell's picture as a user would. The pointer moves over the cell first, and the
    // file dialog's answer is queued before the click that opens it. Nothing may be left in the
    // queue afterwards.
    void replace(ZResPicturePage* grid, int index, const std::string& path) {
        CPictureViewCell* cell = PictureCellAt(grid, index);
        ASSERT_NE(cell, nullptr) << "cell " << index;
        const POINT over = centre(cell->labelControl());
        backend->mouseMove(hwnd, over.x, over.y);
        backend->pumpUntilIdle();
        backend->answerOpenFile({wide(path)});
        click(cell->replaceButton());
        backend->pumpUntilIdle();
        EXPECT_EQ(backend->pendingModalActions(), 0u);
    }
    static std::vector<std::wstring> namesOf(const std::vector<PictureItemInfo>& items) {
        std::vector<std::wstring> names;
        for (const PictureItemInfo& item : items)
            names.push_back(item.resourceName);
        return names;
    }

    // The pictures chosen in the tests are made here, apart from the files of the theme under
    // test.
    TempDir files;
};

// The grid of a VEXO8.0 theme lists the 17 shared names, numbered from 0; a VEXO9.1 theme's
// starts with the launcher's own; a replace writes only the launcher's common pictures.
TEST_F(LauncherModuleGlobalPicturesTest, GridByVersionAndReplaceIntoTheLauncherOnly) {
    // The grid is already filled while no theme is open, with 36 entries, more than a VEXO8.0
    // theme lists. The reload has to replace them.
    open();
    EXPECT_EQ(pictures()->grid()->items().size(), 36u);
    openTemplateTheme(kVersionVexo80);
    reload();
    ZResPicturePage* grid = showPictures();
    std::vector<std::wstring> shared;
    for (const PictureEntry& entry : ModuleGlobalPictures())
        shared.push_back(wide(entry.fileName));
    const std::vector<PictureItemInfo>& items = grid->items();
    EXPECT_EQ(namesOf(items), shared);
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i].index, static_cast<int>(i));
    // The launcher's own folder is "com.quelta.android.launcher", which does not contain
    // "com.android.", so its expected change stays out of this snapshot.
    const auto others = themeFiles("com.android.");
    const std::string chosen = duilib::test::solidPng(files, "launcher_toolbar.png", 24, 24, 0xFF884422);
    // Cell 16 is the last of the 17 shared pictures, "toolbar_bg.9.png". The theme's value for it
    // is a path, so the next line compares the bytes of the two files.
    replace(grid, 16, chosen);
    EXPECT_EQ(TempDir::read(g_currentTheme->getValue(kLauncherImage, "toolbar_bg.9.png")), TempDir::read(chosen));
    EXPECT_EQ(themeFiles("com.android."), others);

    openTemplateTheme(kVersionVexo91, false, true, "new");
    reload();
    const StringMap held = g_currentTheme->getChildren(kLauncherImage);
    // Makes sure the theme really holds the picture expected at the front, so a failure below
    // points to the grid's order and not to the theme.
    ASSERT_TRUE(held.count("alphaindexerlistview_bg_label.9.png") != 0);
    const std::vector<std::wstring> names = namesOf(grid->items());
    // More than the 17 shared names must be listed, so the launcher's own pictures are added to
    // them and do not take their place.
    ASSERT_GT(names.size(), 17u);
    EXPECT_EQ(names.front(), L"alphaindexerlistview_bg_label.9.png");
}

// Pictures for a person to look at: the sub-page on VEXO8.0 in both languages.
TEST_F(LauncherModuleGlobalTest, PicturesOfThePage) {
    openTemplateTheme(kVersionVexo80);
    open();
    for (int language : {0, 1}) {
        showLanguage(language);
        // The host picks the example pictures on a reload, so it has to follow the change of
        // language.
        reload();
        clickOn(L"ResEditLauncherGobletBtn");
        clickOn(L"ResLauncherGlobalModulePreviewSelectItemC");
        savePicture(hwnd, std::string("launcher_moduleglobal") + (language == 0 ? "_ch" : "_en") + ".png");
        EXPECT_LAYOUT_CLEAN(pm().GetRoot());
    }
}

}  // namespace
}  // namespace zth::test
