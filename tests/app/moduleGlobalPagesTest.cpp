// The messaging and notification-panel module-global sub-pages on the headless backend, side by
// side in one test window beside the buttons of both modules, as their module pages host them:
// the host sends "Notify_Select_initItem_Msg" to a sub-page when its module-global button is
// clicked and sets the items' example pictures on every data reload. (Only the shell's suite may
// hold pages of two modules.)
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "editkit/modulePage/moduleGlobalPicturePage.h"
#include "editkit/modulePage/moduleGlobalTables.h"
#include "editkit/pictures/pictureViewCell.h"
#include "editkit/pictures/zResPicturePage.h"
#include "model/theme/themeNode.h"
#include "model/theme/themeResource.h"
#include "modules/launcher_wallpaper_systemui/resEditModuleGobleSystemui.h"
#include "modules/launcher_wallpaper_systemui/systemuiModuleGlobalTables.h"
#include "modules/mms/mmsModuleGlobalTables.h"
#include "modules/mms/resEditModuleGobleMms.h"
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
#include "support/tempDir.h"
#include "ui/colorHelpers.h"
#include "ui/colorPicker.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"
#include "ui/themePicturePaths.h"
#include "ui/zFlowView.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;

// One module's names as the tests use them.
struct Module {
    // First part of the module's node paths in the theme, and the end of its folder's name: "mms"
    // gives com.android.mms.
    const char* key;
    const RenamedModuleGlobalTables& (*tables)();
    // The part in which the two modules' control names differ; name() puts it in place of each "$"
    // of a pattern.
    const wchar_t* word;
    // Kept as a full name because the two buttons do not follow one pattern: one ends in
    // GobletBtn, the other in GobleBtn.
    const wchar_t* globalButton;
    const wchar_t* moduleButton;
};
const Module kMms{"mms", MmsModuleGlobalTables, L"Mms", L"ResEditMmsGobletBtn", L"ResEditMmsBtn"};
const Module kSystemui{"systemui", SystemuiModuleGlobalTables, L"Systemui", L"ResEditSystemuiGobleBtn",
                       L"ResEditSystemuiBtn"};
// The order is shared with GlobalPagesHost: entry 0 belongs to pages[0] and tab 0, entry 1 to
// pages[1] and tab 1. Changing it here alone would make the buttons bring up the wrong sub-page.
const Module* const kModules[] = {&kMms, &kSystemui};

std::wstring wide(const std::string& text) {
    return sys::utf8ToWide(text);
}
std::string narrow(const std::wstring& text) {
    return sys::wideToUtf8(text);
}

// The example pictures that the module pages give the items.
PreviewPictureMap itemPictures() {
    // Maps an item's control name to its Chinese and English picture. For item 2 of messaging the
    // key is ResMmsGlobalModulePreviewSelectItemC and the files end in ch_03.jpg and en_03.jpg.
    // Both modules use the same seven pairs, so the map ends with 14 entries.
    PreviewPictureMap map;
    for (const Module* module : kModules)
        for (int item = 0; item < 7; ++item) {
            // The fixed leading zero gives two digits only up to item 9; with seven items the
            // numbers run from 01 to 07.
            const std::wstring number = L"0" + std::to_wstring(item + 1);
            map[std::wstring(L"Res") + module->word + L"GlobalModulePreviewSelectItem" + wchar_t(L'A' + item)] = {
                {L"skin/ZRThemeDesign/itempic/globalsetting/globalsetting_ch_" + number + L".jpg",
                 L"skin/ZRThemeDesign/itempic/globalsetting/globalsetting_en_" + number + L".jpg"}};
        }
    return map;
}

// Stands in for the two module pages.
class GlobalPagesHost : public ZLayoutPage {
public:
    // The tab layout starts empty, since the two sub-pages are made in initControls. The button
    // named otherButton belongs to neither module and serves as a click that must have no effect.
    explicit GlobalPagesHost(CPaintManagerUI* manager)
        : ZLayoutPage(manager,
                      L"<VerticalLayout><HorizontalLayout height=\"30\">"
                      L"<Button name=\"ResEditMmsBtn\" width=\"60\" />"
                      L"<Button name=\"ResEditMmsGobletBtn\" width=\"60\" />"
                      L"<Button name=\"ResEditSystemuiBtn\" width=\"60\" />"
                      L"<Button name=\"ResEditSystemuiGobleBtn\" width=\"60\" />"
                      L"<Button name=\"otherButton\" width=\"60\" /></HorizontalLayout>"
                      L"<TabLayout name=\"globalPages\" /></VerticalLayout>") {}

    // Null until initControls has found it in the layout.
    CTabLayoutUI* tab = nullptr;
    // Indexed like kModules: messaging at 0, the panel at 1.
    CModuleGlobalPage* pages[2] = {};

protected:
    void initControls() override {
        tab = static_cast<CTabLayoutUI*>(paintManager()->FindControl(L"globalPages"));
        pages[0] = new CResEditModuleGobleMms(paintManager());
        pages[1] = new CResEditModuleGobleSystemui(paintManager());
        // The order of the two calls gives each sub-page its tab index, which onNotify relies on
        // when it uses one number for the tab, the page and the module.
        tab->Add(pages[0]);
        tab->Add(pages[1]);
        tab->SelectItem(0);
    }
    // Handles two notifications: the reload with a null sender renews the items' pictures, and a
    // click on a module-global button brings its sub-page to the front and tells it to read its
    // values. Other clicks pass through the loop without a match.
    void onNotify(TNotifyUI& msg) override {
        if (msg.pSender == nullptr && msg.sType == kNotifyReloadDataMsg)
            SetLocalizedBkImage(itemPictures(), paintManager());
        // Also guards the loop below, which asks the sender for its name.
        if (msg.pSender == nullptr || msg.sType != DUI_MSGTYPE_CLICK)
            return;
        for (int page = 0; page < 2; ++page)
            if (msg.pSender->GetName() == kModules[page]->globalButton) {
                // The sub-page is brought to the front first and notified second, so it is already
                // the chosen tab when it handles the message.
                tab->SelectItem(page);
                // The sub-page itself is passed as the sender, which tells the two modules' pages
                // apart although both get the same message type.
                paintManager()->SendNotify(pages[page], kNotifySelectInitItemMsg);
            }
    }
};

// Hosts both sub-pages in one window and offers helpers to press, read and compare them. A test
// calls open() first, since the helpers look controls up in the window it fills, and reload() when
// it needs what the pages do on a data reload. A theme that should be there from the start is
// opened before open().
class ModuleGlobalPagesTest : public PageTest {
protected:
    void open(SIZE screen = {1280, 1024}) {
        // Set before the host is built, because the pages fit their colour lists to the screen
        // size. The default of 1280 x 1024 is a size at which the lists keep the limits of their
        // layout.
        backend->setFullScreenClientSize(screen);
        host = new GlobalPagesHost(&pm());
        openWith(host, 1100, 760);
        // Set once the window holds the host's controls; the texts and pictures that depend on the
        // language are then looked up in this window.
        SetLanguagePaintManager(&pm());
        backend->pumpUntilIdle();
    }
    void reload() {
        // The null sender is what the host tests for before it renews the example pictures; a
        // reload sent by a control would not pass that test.
        pm().SendNotify(nullptr, kNotifyReloadDataMsg);
        backend->pumpUntilIdle();
    }
    CControlUI* find(const std::wstring& name) { return pm().FindControl(name.c_str()); }
    COptionUI* option(const std::wstring& name) { return dynamic_cast<COptionUI*>(find(name)); }
    // Sends the click notification directly and not through the mouse, so the control may be
    // hidden or out of view. For the same reason nothing but the notification happens: an option
    // is not selected by it.
    void clickOn(const std::wstring& name) {
        CControlUI* control = find(name);
        ASSERT_NE(control, nullptr) << narrow(name);
        pm().SendNotify(control, DUI_MSGTYPE_CLICK);
        backend->pumpUntilIdle();
    }
    // Tells the modules apart by address, so it needs a reference to kMms or kSystemui themselves;
    // a copy of kMms would yield the panel's page.
    CModuleGlobalPage* page(const Module& module) { return host->pages[&module == &kMms ? 0 : 1]; }
    CModuleGlobalPicturePage* pictures(const Module& module) {
        return dynamic_cast<CModuleGlobalPicturePage*>(page(module)->picturePage());
    }
    // Fills a pattern with the module's word: "list$GlobalModule_selectItemB_color" becomes
    // "listMmsGlobalModule_selectItemB_color" for messaging.
    std::wstring name(const Module& module, const std::wstring& pattern) {
        std::wstring text = pattern;
        // Each search starts again at the front, which ends only because neither module's word
        // contains a "$".
        for (std::size_t at = text.find(L"$"); at != std::wstring::npos; at = text.find(L"$"))
            text.replace(at, 1, module.word);
        return text;
    }
    // The swatch clicked and the colour dialog answered with the typed digits, or cancelled.
    void pick(const std::wstring& swatch, const wchar_t* typed) {
        // The answer is queued first, as the dialog opens and closes within the SendNotify below.
        backend->expectModal([&](HWND dialog) {
            // A null text stands for a designer who cancels; otherwise the digits are typed and
            // confirmed.
            if (typed == nullptr) {
                backend->click(win::GetDlgItem(dialog, win::IDCANCEL), 3, 3);
                return;
            }
            HWND field = win::GetDlgItem(dialog, kColorPickerHexFieldId);
            backend->click(field, 2, 2);
            // Selects the whole field, so that the typed digits replace the colour shown there and
            // are not added to it.
            win::SendMessageW(field, win::EM_SETSEL, 0, -1);
            backend->typeText(field, typed);
            backend->click(win::GetDlgItem(dialog, win::IDOK), 3, 3);
        });
        pm().SendNotify(find(swatch), DUI_MSGTYPE_CLICK);
        backend->pumpUntilIdle();
        // An answer still pending would mean that the swatch opened no dialog.
        EXPECT_EQ(backend->pendingModalActions(), 0u);
    }
    // The background a swatch should have for a colour text. The program's own helper is run on a
    // control made for the purpose, so the tests compare final colours without repeating the
    // conversion.
    static DWORD shownColour(std::string text) {
        CControlUI probe;
        ShowColorOnControl(&probe, TextToColor(text));
        return probe.GetBkColor();
    }
    // Every file of the module's folder in the open theme, by path.
    std::map<std::string, std::string> moduleFiles(const char* module) {
        // Path to contents, so that comparing two of these maps notices a changed, an added and a
        // removed file alike.
        std::map<std::string, std::string> files;
        // Walks the whole of res/, so the files of other themes lying there are gathered as well.
        // The folder part of the path is what must contain the module's name; a file whose own
        // name contains it does not count.
        for (const auto& entry : fs::recursive_directory_iterator(programFolder() + "res/"))
            if (entry.is_regular_file() &&
                entry.path().parent_path().string().find(std::string("com.android.") + module) != std::string::npos)
                files[entry.path().string()] = TempDir::read(entry.path().string());
        return files;
    }
    // Stops at the first file that contains the text. It reads the files from disk on each call,
    // so it sees what was committed and not what the model holds in memory.
    bool fileHolds(const char* module, const std::string& text) {
        for (const auto& [path, contents] : moduleFiles(module))
            if (contents.find(text) != std::string::npos)
                return true;
        return false;
    }

    // Null until open() has run.
    GlobalPagesHost* host = nullptr;
};

// The control's own visibility, whatever its containers show (item A's two VEXO5.0 lines lie in
// rows that page A hides on VEXO5.0).
bool ownVisible(CControlUI* control) {
    // IsVisible combines the control's own flag with the one inherited from its containers, so the
    // inherited flag is worked out from the parent. A control without a parent counts as shown
    // from outside.
    const bool intern = control->GetParent() == nullptr || control->GetParent()->IsVisible();
    control->SetInternVisible(true);
    const bool own = control->IsVisible();
    // Undoes the forced flag; otherwise a control in a hidden row would go on counting as visible
    // for the checks that follow.
    control->SetInternVisible(intern);
    return own;
}

// The element-line buttons of the module's layouts, by their name's shape.
std::set<std::string> swatchesOf(CControlUI* root) {
    // Walks the control tree with a stack of its own instead of recursion. The order of the visits
    // does not matter, since the names end up in a set.
    std::set<std::string> names;
    std::vector<CControlUI*> stack{root};
    while (!stack.empty()) {
        CControlUI* control = stack.back();
        stack.pop_back();
        const std::string name = narrow(control->GetName().GetData());
        // Both parts are required: a name with "_element_line_2_btn_1" is a swatch, one with
        // "_element_line_8_label_3" is a caption and stays out.
        if (name.find("_element_line_") != std::string::npos && name.find("_btn_") != std::string::npos)
            names.insert(name);
        if (auto* container = dynamic_cast<CContainerUI*>(control))
            for (int i = 0; i < container->GetCount(); ++i)
                stack.push_back(container->GetItemAt(i));
    }
    return names;
}

// Every control that the tables of both modules name is in the layouts the pages load.
TEST_F(ModuleGlobalPagesTest, LayoutsHoldEveryNameOfTheTables) {
    // No theme is opened: the names must be in the layouts themselves, whatever a theme later
    // shows or hides.
    open();
    for (const Module* module : kModules) {
        SCOPED_TRACE(module->key);
        const ModuleGlobalSheet& sheet = module->tables().sheet();
        const ScreenPageSheet& screen = sheet.screen;
        // Starts with three names; the loops below add the others in the order in which the sum at
        // the end lists them.
        std::vector<std::wstring> names{screen.itemTab, screen.selectionTab, screen.previewPicture};
        for (int item = 0; item < 7; ++item)
            names.push_back(screen.itemPrefix + std::wstring(1, wchar_t(L'A' + item)));
        for (const wchar_t* label : screen.itemLabels)
            names.emplace_back(label);
        for (const ScreenSelectButton& button : screen.selectButtons)
            names.emplace_back(button.name);
        // Both version rules are walked as one list, as here a control only has to exist,
        // whichever way its rule works.
        for (std::span<const wchar_t* const> rule : {sheet.hiddenOnVexo50, sheet.shownOnVexo50})
            for (const wchar_t* name : rule)
                names.emplace_back(name);
        for (int letter = 0; letter < 7; ++letter) {
            const ColorSelectPageSheet& page = module->tables().colorSheet(letter);
            names.emplace_back(page.listName);
            // Not each letter's page has a rule for versions; a null rule adds no names.
            if (page.versionRule != nullptr)
                for (const wchar_t* name : page.versionRule->names)
                    names.emplace_back(name);
        }
        names.emplace_back(module->tables().pictureSheet().layoutControl);
        for (const ModuleGlobalButton& button : ModuleGlobalButtons(sheet.buttonPrefix))
            names.push_back(wide(button.button));
        for (const std::wstring& name : names)
            EXPECT_NE(find(name), nullptr) << narrow(name);
        // The terms come to 124 names for each module. Without this count a table that lost
        // entries would still pass, as the loop above checks only what the table names. A control
        // added to the tables needs its term raised here.
        EXPECT_EQ(names.size(), 3u + 7 + 7 + 8 + 8 + 7 + 2 + 12 + 1 + 69);
    }
}

// A pick on each of the 69 swatches of both modules: written into that module's common colours and
// committed, the other module's files untouched; on reading the values a resource the node lacks
// keeps its swatch.
TEST_F(ModuleGlobalPagesTest, EverySwatchWritesItsResourceIntoItsModuleOnly) {
    openTemplateTheme(kVersionVexo80);
    open();
    reload();
    for (const Module* module : kModules) {
        SCOPED_TRACE(module->key);
        const std::vector<ModuleGlobalButton> buttons = ModuleGlobalButtons(module->tables().sheet().buttonPrefix);
        std::set<std::string> expected;
        for (const ModuleGlobalButton& button : buttons)
            expected.insert(button.button);
        // The layouts must hold exactly the swatches of the table. The loop below runs over the
        // table, so a swatch missing from it would otherwise go untested.
        ASSERT_EQ(swatchesOf(page(*module)), expected);
        clickOn(module->globalButton);
        const Module& other = module == &kMms ? kSystemui : kMms;
        const auto otherFiles = moduleFiles(other.key);
        // Keeps the comparison at the end from passing on two empty maps.
        ASSERT_FALSE(otherFiles.empty());
        const NodePath node{module->key, "commonSetting", "text"};
        // A copy taken before the first pick. It says which resources the node has, and which
        // colour each swatch should show when its turn comes.
        const StringMap before = g_currentTheme->getChildren(node);
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const ModuleGlobalButton& button = buttons[i];
            SCOPED_TRACE(button.button);
            char digits[16];
            // Each swatch gets its own opaque colour, so a pick written to the wrong resource
            // cannot pass as the right one. Swatch 0 gets ff102030, swatch 1 gets ff102031 and
            // swatch 68 gets ff102074.
            std::snprintf(digits, sizeof digits, "ff%06zx", 0x102030 + i);
            // The values read: a resource the node lacks keeps the swatch its layout gave it.
            if (before.count(button.resource) == 0)
                EXPECT_EQ(find(wide(button.button))->GetBkColor(), 0xFFFFFFFFu);
            else
                EXPECT_EQ(find(wide(button.button))->GetBkColor(), shownColour(before.at(button.resource)));
            // Kept for the resources the theme lacks, whose swatch must look the same after the
            // pick as before it.
            const DWORD look = find(wide(button.button))->GetBkColor();
            pick(wide(button.button), wide(digits).c_str());
            // "sub_tab_title_selected_vexo" and "sub_tab_title_normal_pressed_vexo" are not the
            // VEXO8.0 theme's: the model takes the pick, but the theme holds nothing to show.
            if (before.count(button.resource) == 0) {
                EXPECT_EQ(g_currentTheme->getValue(node, button.resource), "");
                EXPECT_EQ(find(wide(button.button))->GetBkColor(), look);
                continue;
            }
            // The dialog takes bare digits; the theme stores them with a leading "#".
            EXPECT_EQ(g_currentTheme->getValue(node, button.resource), std::string("#") + digits);
            EXPECT_EQ(find(wide(button.button))->GetBkColor(), shownColour(std::string("#") + digits));
            // The resource's name and the colour are searched as one piece of text, so the same
            // colour under another name does not count. This is the check on the disk; the two
            // above it read the model and the swatch.
            EXPECT_TRUE(fileHolds(module->key, "\"" + std::string(button.resource) + "\">#" + digits + "<"));
        }
        // Made once after all picks of the module, against the files read before the first of
        // them.
        EXPECT_EQ(moduleFiles(other.key), otherFiles);
    }
    // Clicks on anything else open no dialog (an unexpected one fails the test).
    for (const wchar_t* other : {L"otherButton", L"ResMmsGlobalModulePreviewSelectItemB_name",
                                 L"ResSystemuiGlobalModuleSelectedItemAPictureBtn", L"ResEditMmsBtn"})
        clickOn(other);
    // Null cancels the dialog. After the clicks that must open none, this one shows that a swatch
    // still does.
    pick(L"listMmsGlobalModule_selectItemB_element_line_2_btn_1", nullptr);
}

// Which clicks re-read which module's values; "Notify_ReloadDataMsg" re-reads none.
TEST_F(ModuleGlobalPagesTest, ValuesAreReReadOnlyOnTheModulesButtons) {
    openTemplateTheme(kVersionVexo80);
    open();
    reload();
    struct Case {
        // Null stands for the data reload in place of a click.
        const wchar_t* click;
        bool mmsReRead;
        bool systemuiReRead;
    };
    // The modules differ: messaging reads its values again on its module button too, while the
    // panel does so only on its module-global button.
    const Case cases[] = {
        {L"ResEditMmsBtn", true, false},
        {L"ResEditMmsGobletBtn", true, false},
        {L"ResEditSystemuiBtn", false, false},
        {L"ResEditSystemuiGobleBtn", false, true},
        {nullptr, false, false},
    };
    const std::string resource = "vexo_text_dark";
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.click != nullptr ? narrow(c.click) : "reload");
        // Both sub-pages first read the theme as it stands, so that each round starts with
        // swatches that match it.
        for (const Module* module : kModules)
            clickOn(module->globalButton);
        // A new colour for each round, from #ff001000 in the first to #ff001400 in the fifth. With
        // a repeated colour a swatch that was not read again would match by chance.
        const std::string colour = "#ff00" + std::to_string(10 + round++) + "00";
        // Written straight into the theme, past the pages, so that a swatch can learn of it only
        // by reading the values again.
        for (const Module* module : kModules)
            ASSERT_EQ(g_currentTheme->setValue({module->key, "commonSetting", "text"}, resource, colour), 0);
        if (c.click != nullptr)
            clickOn(c.click);
        else
            reload();
        for (const Module* module : kModules) {
            const bool reRead = module == &kMms ? c.mmsReRead : c.systemuiReRead;
            const DWORD shown =
                find(name(*module, L"list$GlobalModule_selectItemB_element_line_2_btn_1"))->GetBkColor();
            // Works in both directions: a swatch that must not be read again fails the test if it
            // shows the new colour.
            EXPECT_EQ(shown == shownColour(colour), reRead) << module->key;
        }
    }
}

// "Notify_ReloadDataMsg" with item F chosen: messaging always goes back to item A, the panel only
// with a theme open.
TEST_F(ModuleGlobalPagesTest, DataReloadChoosesItemA) {
    struct Case {
        bool theme;
        bool mmsOnA;
        bool systemuiOnA;
    };
    openTemplateTheme(kVersionVexo80);
    open();
    // The round with a theme has to come first, since the second one deletes it and nothing opens
    // another.
    for (const Case& c : {Case{true, true, true}, Case{false, true, false}}) {
        SCOPED_TRACE(c.theme);
        if (!c.theme) {
            delete g_currentTheme;
            g_currentTheme = nullptr;
        }
        for (const Module* module : kModules) {
            // The option is selected by hand because clickOn sends only the notification. Without
            // this, item A could still be the selected option and the check after the reload would
            // prove nothing.
            option(name(*module, L"Res$GlobalModulePreviewSelectItemF"))->Selected(true);
            clickOn(name(*module, L"Res$GlobalModulePreviewSelectItemF"));
            // Index 5 is item F. The starting point is asserted, so that a later index 0 can only
            // come from the reload.
            ASSERT_EQ(page(*module)->itemTab()->GetCurSel(), 5);
        }
        reload();
        for (const Module* module : kModules) {
            const bool onA = module == &kMms ? c.mmsOnA : c.systemuiOnA;
            // For the panel without a theme this demands the opposite: its tabs must be away from
            // index 0 and option A must stay unselected.
            EXPECT_EQ(page(*module)->itemTab()->GetCurSel() == 0, onA) << module->key;
            EXPECT_EQ(page(*module)->selectionTab()->GetCurSel() == 0, onA) << module->key;
            EXPECT_EQ(option(name(*module, L"Res$GlobalModulePreviewSelectItemA"))->IsSelected(), onA) << module->key;
            if (onA) {
                // The large preview must follow the choice too and show the very picture of item
                // A. It is compared only where item A is expected.
                EXPECT_STREQ(find(name(*module, L"ResEdit$GlobalModulePreviewPic"))->GetBkImage(),
                             find(name(*module, L"Res$GlobalModulePreviewSelectItemA"))->GetBkImage());
            }
        }
    }
}

// The version rules of both modules, one reload after another (a page that keeps its lines keeps
// what the reload before gave them).
TEST_F(ModuleGlobalPagesTest, VersionRulesShowAndHideTheirLines) {
    struct Shown {
        bool itemF;        // item F, its caption and the four controls of later versions
        bool vexo50Lines;  // the two lines of item A shown only on VEXO5.0
        // Rows 2 and 3 of page A.
        bool pageARows;
        // Three controls taken from page C's lines, and its black background.
        bool pageCRows;
        // The first row of page D, for messaging only; the panel's is expected hidden in all
        // cases.
        bool mmsPageDFirst;
        // The row at index 3 of page G.
        bool pageGFourth;
    };
    struct Case {
        int version;
        Shown shown;
    };
    // The order matters. The row without a theme expects the same as VEXO8.0 just before it, so a
    // page that leaves its lines alone when no theme is open passes too; after the VEXO9.1 row
    // such a page would not.
    const Case cases[] = {
        {kVersionVexo50, {false, true, false, false, false, false}},
        {kVersionVexo91, {true, false, false, false, false, true}},
        {kVersionVexo80, {true, false, true, true, true, true}},
        {kVersionNone, {true, false, true, true, true, true}},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        if (c.version == kVersionNone) {
            delete g_currentTheme;
            g_currentTheme = nullptr;
        } else {
            // The version is part of the name, so the three themes do not share one.
            openTemplateTheme(c.version, false, true, "v" + std::to_string(c.version));
        }
        reload();
        for (const Module* module : kModules) {
            SCOPED_TRACE(module->key);
            // Fills in the pattern and asks for the control's own flag. A control that is not
            // found is reported and then counts as hidden, so the run goes on to the other lines.
            const auto visible = [&](const wchar_t* pattern) {
                CControlUI* control = find(name(*module, pattern));
                EXPECT_NE(control, nullptr) << narrow(name(*module, pattern));
                return control != nullptr && ownVisible(control);
            };
            // Reaches a row by its place in the list, counted from 0, for rows checked without a
            // name of their own. Moving rows in the layout changes what it looks at.
            const auto listRow = [&](const wchar_t* list, int index) {
                auto* container = dynamic_cast<CContainerUI*>(find(name(*module, list)));
                EXPECT_NE(container, nullptr);
                return container != nullptr && ownVisible(container->GetItemAt(index));
            };
            for (const wchar_t* later :
                 {L"Res$GlobalModulePreviewSelectItemF", L"Res$GlobalModulePreviewSelectItemF_name"})
                EXPECT_EQ(visible(later), c.shown.itemF);
            // The table's own list is checked beside the two names above, so a control added to
            // the rule is covered without a change here.
            for (const ModuleGlobalSheet& sheet = module->tables().sheet(); const wchar_t* later : sheet.hiddenOnVexo50)
                EXPECT_EQ(visible(later), c.shown.itemF) << narrow(later);
            for (const wchar_t* line :
                 {L"listelement$GlobalModule_selectItemA_color_5", L"listelement$GlobalModule_selectItemA_color_6"})
                EXPECT_EQ(visible(line), c.shown.vexo50Lines);
            for (const wchar_t* row :
                 {L"listelement_$GlobalModule_selectItemA_2", L"listelement_$GlobalModule_selectItemA_3"})
                EXPECT_EQ(visible(row), c.shown.pageARows);
            for (const wchar_t* row : {L"list$GlobalModule_selectItemC_element_line_1_btn_2",
                                       L"list$GlobalModule_selectItemC_element_line_8_label_3",
                                       L"list$GlobalModule_selectItemC_element_line_5_btn_2"})
                EXPECT_EQ(visible(row), c.shown.pageCRows);
            // Spelled out for each module because these names begin with the word in lower case,
            // which the "$" patterns cannot produce.
            EXPECT_EQ(ownVisible(find(module == &kMms ? L"mms_globle_c_blackbg" : L"systemui_globle_c_blackbg")),
                      c.shown.pageCRows);
            // The panel's page D keeps its layout's hidden first row.
            EXPECT_EQ(listRow(L"list$GlobalModule_selectItemD_color", 0), module == &kMms && c.shown.mmsPageDFirst);
            // Expected hidden on VEXO5.0 only, unlike the rows of pages A and C, which VEXO9.1
            // hides as well.
            EXPECT_EQ(listRow(L"list$GlobalModule_selectItemG_color", 3), c.shown.pageGFourth);
        }
    }
}

// The colour lists by screen: 500 (C 520) scaled between 1024 and 1280, the layout's at 1280; page C
// at most 520 high on a screen 768 high; E, F and G padded 20 from the top below 1280.
struct ScreenCase {
    SIZE screen;
    int width;  // pages A, B and D to G; -1 the layout's
    int widthC;
    int heightC;  // -1 the layout's
    // Applies to pages E, F and G; the others are expected to have 0 on each screen.
    int topPadding;
};

// Runs the shared fixture once for each screen size; the size has to reach open(), since the lists
// are fitted when the pages are built.
class ModuleGlobalScreenTest : public ModuleGlobalPagesTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ModuleGlobalScreenTest, ColourListsFitTheScreen) {
    const ScreenCase& c = GetParam();
    open(c.screen);
    // A control to which no layout was applied. Its limits are the defaults, which is what a list
    // whose width or height was left alone must still report.
    const CControlUI untouched;
    for (const Module* module : kModules) {
        for (int letter = 0; letter < 7; ++letter) {
            const std::wstring listName =
                name(*module, L"list$GlobalModule_selectItem") + wchar_t(L'A' + letter) + L"_color";
            SCOPED_TRACE(narrow(listName));
            CControlUI* list = find(listName);
            ASSERT_NE(list, nullptr);
            // Letter 2 is page C, the one with its own width.
            const int width = letter == 2 ? c.widthC : c.width;
            EXPECT_EQ(list->GetMaxWidth(), width < 0 ? untouched.GetMaxWidth() : width);
            if (letter == 2) {
                // Only page C has an expected height limit; the heights of the other lists are not
                // looked at.
                EXPECT_EQ(list->GetMaxHeight(), c.heightC < 0 ? untouched.GetMaxHeight() : c.heightC);
            }
            // Letters 4 to 6 are pages E, F and G.
            EXPECT_EQ(list->GetPadding().top, letter >= 4 ? c.topPadding : 0);
        }
    }
}

// At 1152 wide, 500 x 1152 / 1024 is 562.5, cut to 562, and 520 becomes 585. The heights 768 and
// 769 lie on either side of the limit for page C: 520 at the first, the layout's own at the
// second. The 1280 x 768 screen shows that the height limit holds even where the widths are left
// alone.
INSTANTIATE_TEST_SUITE_P(Screens, ModuleGlobalScreenTest,
                         ::testing::Values(ScreenCase{{1152, 864}, 562, 585, -1, 20},
                                           ScreenCase{{1024, 768}, 500, 520, 520, 20},
                                           ScreenCase{{1152, 769}, 562, 585, -1, 20},
                                           ScreenCase{{1280, 768}, -1, -1, 520, 0},
                                           ScreenCase{{1280, 1024}, -1, -1, -1, 0}));

// The picture pages of both modules: the grid, its placeholders and the replace of a cell.
class ModuleGlobalPicturesTest : public ModuleGlobalPagesTest {
protected:
    // The module's sub-page in front with its picture page, its values read.
    ZResPicturePage* showPictures(const Module& module) {
        // The order matters: the module-global button brings the sub-page forward and has it read
        // the theme, and only then is its picture page chosen. Changes made to the theme
        // beforehand therefore show in the grid that is returned.
        clickOn(module.globalButton);
        clickOn(name(module, L"Res$GlobalModuleSelectedItemAPictureBtn"));
        return pictures(module)->grid();
    }
    // The designer replaces the cell's picture with the file; a warning box, when one is expected,
    // is read into `warnings` and closed.
    void replace(ZResPicturePage* grid, int index, const std::string& path, bool warns = false) {
        CPictureViewCell* cell = PictureCellAt(grid, index);
        ASSERT_NE(cell, nullptr) << "cell " << index;
        const POINT over = centre(cell->labelControl());
        // The pointer is moved over the cell and the messages are handled before the click, as
        // with a designer who points at a picture and then presses its button.
        backend->mouseMove(hwnd, over.x, over.y);
        backend->pumpUntilIdle();
        // Queued only when a warning is due, because an answer left over would fail the check at
        // the end.
        if (warns)
            backend->expectModal([this](HWND box) {
                ShownMessageBox shown;
                EXPECT_TRUE(readMessageBox(box, shown));
                warnings.push_back(shown.text);
                pressMessageBoxOk(*backend, box);
            });
        // The chosen file is laid ready before the click, as the file dialog is answered while the
        // click is being handled.
        backend->answerOpenFile({wide(path)});
        click(cell->replaceButton());
        backend->pumpUntilIdle();
        EXPECT_EQ(backend->pendingModalActions(), 0u);
    }
    // Writes a 24 x 24 picture of one opaque colour and returns its path. The colour comes from
    // the length of the name: "mms_bubble.png" has 14 characters, 14 x 4099 is 57386, so the
    // colour is 0xFF00E02A. Two names of equal length give equal pictures, so a test that tells
    // files apart by contents needs names of different lengths.
    std::string picture(const std::string& fileName) {
        return duilib::test::solidPng(files, fileName, 24, 24, 0xFF000000 | static_cast<DWORD>(fileName.size() * 4099));
    }

    // Collects the texts of the boxes that replace() closed; a test clears it before each attempt
    // it wants to judge alone.
    std::vector<std::wstring> warnings;
    // Holds the pictures a designer would choose, apart from the theme's own files.
    TempDir files;
};

TEST_F(ModuleGlobalPicturesTest, PlaceholdersUntilTheFirstReload) {
    open();
    const std::wstring anySize = GetLanguageText(L"kIcon_systemIcon_static_size") + GetLanguageText(L"kIcon_no_size");
    // If the texts were missing from the table, the panel's expected size would be empty and look
    // just like messaging's.
    ASSERT_FALSE(anySize.empty());
    for (const Module* module : kModules) {
        SCOPED_TRACE(module->key);
        const std::vector<PictureItemInfo> items = pictures(*module)->grid()->items();
        // One cell for each of the 17 picture names, in the order of the name list, before a theme
        // has been read.
        ASSERT_EQ(items.size(), 17u);
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i].index, static_cast<int>(i));
            EXPECT_EQ(items[i].displayName, wide(ModuleGlobalPictures()[i].fileName));
            // The two modules word their placeholders differently: messaging says png and leaves
            // the size empty, the panel says .9.png and gives the text for any size.
            EXPECT_EQ(items[i].formatText, module == &kMms ? L"格式：png" : L"格式：.9.png");
            EXPECT_EQ(items[i].sizeText, module == &kMms ? L"" : anySize);
            EXPECT_NE(items[i].filePath.find(L"missdefault.png"), std::wstring::npos);
        }
    }
}

// A picture the node lacks leaves no cell; the cells after it are numbered by their place in the
// grid, so a replace in the cell after the gap writes that cell's picture and shows in that cell
// (numbered by the place in the name list, it would show in the next cell).
TEST_F(ModuleGlobalPicturesTest, CellsAfterAMissingPictureKeepTheirPlace) {
    openTemplateTheme(kVersionVexo80);
    open();
    reload();
    for (const Module* module : kModules) {
        SCOPED_TRACE(module->key);
        const NodePath node{module->key, "commonSetting", "image"};
        ResNode* parent = g_currentTheme->tree()->findByPath(node);
        ASSERT_NE(parent, nullptr);
        ResNode* spinner = parent->findChild("spinner_menu.9.png");
        ASSERT_NE(spinner, nullptr);
        // Removes the entry from the theme in memory only. The pointer must not be used after this
        // line.
        parent->deleteChild(spinner);
        // Called after the removal, because the click inside it makes the page read the node
        // again.
        ZResPicturePage* grid = showPictures(*module);
        ASSERT_EQ(grid->items().size(), 16u);
        // The picture at place 13 of the name list moves up to cell 12 once the one before it is
        // gone. This is the cell in which the two ways of counting differ.
        EXPECT_EQ(grid->items()[12].resourceName, L"textfield_default_bubble_vexo.9.png");
        for (const PictureItemInfo& item : grid->items())
            EXPECT_FALSE(item.toolTip.empty()) << narrow(item.resourceName);
        const std::string chosen = picture(std::string(module->key) + "_bubble.png");
        replace(grid, 12, chosen);
        const std::string stored = g_currentTheme->getValue(node, "textfield_default_bubble_vexo.9.png");
        // Compared by contents, as the theme stores the picture under a path of its own while the
        // cell shows the path of the chosen file.
        EXPECT_EQ(TempDir::read(stored), TempDir::read(chosen));
        EXPECT_EQ(grid->items()[12].filePath, wide(chosen));
        EXPECT_EQ(grid->items()[12].resourceName, L"textfield_default_bubble_vexo.9.png");
        // The next cell is where the picture would turn up if cells were numbered by the name
        // list.
        EXPECT_NE(grid->items()[13].filePath, wide(chosen));
    }
}

// A stored picture whose file is gone shows the contacts template's picture, marked missing; an
// empty map leaves the grid as it was.
TEST_F(ModuleGlobalPicturesTest, AMissingFileShowsTheContactsTemplate) {
    openTemplateTheme(kVersionVexo80);
    open();
    reload();
    for (const Module* module : kModules) {
        SCOPED_TRACE(module->key);
        const NodePath node{module->key, "commonSetting", "image"};
        // Only the file goes; the node keeps its entry. That is the difference from the test
        // above: the cell stays, so the grid still has 17.
        fs::remove(g_currentTheme->getValue(node, "toolbar_bg.9.png"));
        ZResPicturePage* grid = showPictures(*module);
        ASSERT_EQ(grid->items().size(), 17u);
        // The picture is the last of the name list, hence the last cell.
        const PictureItemInfo& toolbar = grid->items().back();
        EXPECT_TRUE(toolbar.fileMissing);
        std::wstring fromContacts;
        // Asks the program's own lookup for the contacts picture, so the test does not spell out
        // the path. The two checks after the comparison make sure the answer really lies in a
        // contacts folder and exists; otherwise two equally wrong paths could match.
        GetThemePicturePath("contacts", "commonSetting", fromContacts, L"toolbar_bg.9.png", "image");
        EXPECT_EQ(toolbar.filePath, fromContacts);
        EXPECT_NE(fromContacts.find(L"contacts"), std::wstring::npos) << narrow(fromContacts);
        EXPECT_TRUE(fs::is_regular_file(narrow(fromContacts))) << narrow(fromContacts);
        // A copy, so that the grid can be compared with what it showed before the empty map was
        // loaded.
        const std::vector<PictureItemInfo> shown = grid->items();
        pictures(*module)->LoadPictures({});
        ASSERT_EQ(grid->items().size(), shown.size());
        for (std::size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(grid->items()[i].filePath, shown[i].filePath);
    }
}

TEST_F(ModuleGlobalPicturesTest, RefusedReplacementsWarnAndChangeNothing) {
    struct Case {
        const char* what;
        std::string file;
        // Language key of the one warning expected.
        const wchar_t* key;
        // Closes the theme after the cell's path has been noted and before the attempt.
        bool closeTheme;
    };
    openTemplateTheme(kVersionVexo80);
    open();
    reload();
    for (const Module* module : kModules) {
        SCOPED_TRACE(module->key);
        // The last case of the first module closed the theme, so the second module needs one
        // again, under a new name: "again_systemui".
        if (g_currentTheme == nullptr)
            openTemplateTheme(kVersionVexo80, false, true, std::string("again_") + module->key);
        // The files are written while the table is being built. The module's key in each name
        // keeps the two rounds apart in the shared folder. The case that closes the theme must
        // stay last, since the others are meant to be refused for their file and not for the lack
        // of a theme.
        const Case cases[] = {
            {"upper-case extension", picture(std::string(module->key) + "upper.PNG"), L"kWarn_upload_pic_lower", false},
            {"empty file (-20)", files.write(std::string(module->key) + "empty.png", ""),
             L"kWarn_upload_lessthenoneM_png_pic", false},
            {"unreadable size (-23)", files.write(std::string(module->key) + "noise.png", "not a picture"),
             L"KWarn_upload_JPGPNG", false},
            {"no theme open", picture(std::string(module->key) + "late.png"), L"kWarn_upload_systemui_pic", true},
        };
        ZResPicturePage* grid = showPictures(*module);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            // Taken anew for each case, so a change is blamed on the attempt that made it.
            const std::wstring before = grid->items()[0].filePath;
            if (c.closeTheme) {
                delete g_currentTheme;
                g_currentTheme = nullptr;
            }
            warnings.clear();
            replace(grid, 0, c.file, true);
            // The whole list is compared, so a second warning fails as much as a wrong one.
            EXPECT_EQ(warnings, std::vector<std::wstring>{GetLanguageText(c.key)});
            EXPECT_EQ(grid->items()[0].filePath, before);
        }
    }
}

// Pictures for a person to look at: both sub-pages in both languages on a VEXO8.0 theme.
TEST_F(ModuleGlobalPagesTest, PicturesOfThePages) {
    openTemplateTheme(kVersionVexo80);
    open();
    for (int language : {0, 1}) {
        showLanguage(language);
        // Follows the change of language, because the host chooses between the Chinese and the
        // English example pictures when a reload arrives.
        reload();
        for (const Module* module : kModules) {
            clickOn(module->globalButton);
            clickOn(name(*module, L"Res$GlobalModulePreviewSelectItemC"));
            savePicture(hwnd, std::string("moduleglobal_") + module->key + (language == 0 ? "_ch" : "_en") + ".png");
            // Goes back from item C before the picture button is pressed, since that button
            // belongs to item A's page.
            clickOn(name(*module, L"Res$GlobalModulePreviewSelectItemA"));
            clickOn(name(*module, L"Res$GlobalModuleSelectedItemAPictureBtn"));
            // The suffix keeps the two shots of a module apart: moduleglobal_mms_ch.png shows item
            // C's colours, moduleglobal_mms_pictures_ch.png the picture grid.
            savePicture(hwnd, std::string("moduleglobal_") + module->key + "_pictures" +
                                  (language == 0 ? "_ch" : "_en") + ".png");
        }
    }
}

}  // namespace
}  // namespace zth::test
