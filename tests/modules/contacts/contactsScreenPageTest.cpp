// The contacts screen pages and the module-global page on the headless backend, hosted as the
// contacts module page hosts them: the host joins the window first, makes the pages on
// "windowinit" and assigns the example pictures on every data reload before the pages see it.
#include "modules/contacts/contactsScreenPage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/theme/themeResource.h"
#include "modules/contacts/contactsGlobalElementTable.h"
#include "modules/contacts/contactsModulePageTable.h"
#include "modules/contacts/contactsPictureSelectPage.h"
#include "modules/contacts/resEditCallSettingContacts.h"
#include "modules/contacts/resEditContactsCallSettingSelectAPicture.h"
#include "modules/contacts/resEditModuleGobleContacts.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/duilib/uiEvents.h"
#include "platform/sys/utf.h"
#include "platform/win/messages.h"
#include "platform/win/standardControls.h"
#include "platform/win/window.h"
#include "support/messageBoxScript.h"
#include "support/pageFixture.h"
#include "support/tempDir.h"
#include "ui/colorHelpers.h"
#include "ui/colorPicker.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"
#include "support/moduleLayoutSweep.h"

namespace zth::test {
namespace {

using Id = ContactsScreenPageId;
// The tests that cover all pages walk this list, so a new page has to be added here as well as to
// the host's own list of pages.
constexpr Id kPages[] = {Id::dialing, Id::callSetting, Id::list, Id::addContacts, Id::detail, Id::moduleGlobal};

// Stands in for the contacts module page: its module buttons, its tab of pages, the example
// pictures on reload and item A of the module-global page when that page's tab button is clicked.
class ContactsModuleHost : public ZLayoutPage {
public:
    // The names tie the layout to the code: initControls() looks the tab up by its name, and the
    // tests click the three buttons. "otherButton" has no branch in onNotify(), so a test can use
    // it for a click that concerns no page.
    explicit ContactsModuleHost(CPaintManagerUI* manager)
        : ZLayoutPage(manager, L"<VerticalLayout><HorizontalLayout height=\"30\">"
                               L"<Button name=\"ResEditContactsBtn\" width=\"80\" />"
                               L"<Button name=\"ResEditContactsGobletBtn\" width=\"80\" />"
                               L"<Button name=\"otherButton\" width=\"80\" /></HorizontalLayout>"
                               L"<TabLayout name=\"ResEditContactsModule\" /></VerticalLayout>") {}

    // Indexed by the numeric value of the page id. Empty until initControls() has run.
    std::vector<CModuleScreenPage*> pages;
    CTabLayoutUI* tab = nullptr;

    // There is no range check here, so call it only after open() has let initControls() fill the
    // list.
    CModuleScreenPage* page(Id id) const { return pages[static_cast<std::size_t>(id)]; }

protected:
    void initControls() override {
        tab = static_cast<CTabLayoutUI*>(paintManager()->FindControl(L"ResEditContactsModule"));
        CPaintManagerUI* manager = paintManager();
        // The order must follow the values of ContactsScreenPageId. The same number serves as
        // index into this list and, through Add() below, as tab index, so swapping two entries
        // would make page() and SelectItem() reach the wrong page.
        pages = {new CResEditDialingContacts(manager),     new CResEditCallSettingContacts(manager),
                 new CResEditContactsListContacts(manager), new CResEditContactsAddContacts(manager),
                 new CResEditContactsDetailContacts(manager), new CResEditModuleGobleContacts(manager)};
        for (CModuleScreenPage* page : pages)
            tab->Add(page);
        tab->SelectItem(0);
    }
    // Two notifications matter here. A data reload is sent without a sender, and the example
    // pictures are then set for the current UI language. A click on the goblet button brings the
    // module-global page to the front and then asks it, as the sender of the init message, to go
    // back to its first item. The null tests also keep GetName() from being called on a missing
    // sender.
    void onNotify(TNotifyUI& msg) override {
        if (msg.pSender == nullptr && msg.sType == kNotifyReloadDataMsg)
            SetLocalizedBkImage(ModulePreviewPictureMap(ContactsModulePageSheet().pictures), paintManager());
        if (msg.pSender != nullptr && msg.sType == DUI_MSGTYPE_CLICK &&
            msg.pSender->GetName() == L"ResEditContactsGobletBtn") {
            tab->SelectItem(static_cast<int>(Id::moduleGlobal));
            paintManager()->SendNotify(page(Id::moduleGlobal), kNotifySelectInitItemMsg);
        }
    }
};

// Builds a control name from the sheet's prefix and a letter counted from A: item 0 gives the
// prefix followed by "A", item 4 the prefix followed by "E". It works for item numbers up to 25.
std::wstring itemName(const ScreenPageSheet& sheet, std::size_t item) {
    return sheet.itemPrefix + std::wstring(1, static_cast<wchar_t>(L'A' + item));
}

// The example picture that the module page gives a control, for the Chinese or the English UI.
std::wstring examplePicture(const std::wstring& control, bool chinese) {
    // Built once and kept, so the references bound below stay valid. at() throws for a control
    // without example pictures, and only the first Chinese and English pair of a control is looked
    // at.
    static const PreviewPictureMap examples = ModulePreviewPictureMap(ContactsModulePageSheet().pictures);
    const auto& [inChinese, inEnglish] = *examples.at(control).begin();
    return chinese ? inChinese : inEnglish;
}

// A test calls open() once, then reload() to fill the pages, and repeats reload() after changing
// the theme or the language. Most tests open a theme first, but the window also opens without one.
class ContactsScreenPageTest : public PageTest {
protected:
    // Pumping until idle lets the window's start-up finish, so that host->page() and host->tab can
    // be used as soon as this returns.
    void open() {
        host = new ContactsModuleHost(&pm());
        openWith(host, 1240, 1240);
        backend->pumpUntilIdle();
    }
    // The sender has to be null, because the host takes only a reload without a sender as its cue
    // to assign the example pictures.
    void reload() {
        pm().SendNotify(nullptr, kNotifyReloadDataMsg);
        backend->pumpUntilIdle();
    }
    CControlUI* find(const std::wstring& name) { return pm().FindControl(name.c_str()); }
    // Gives null both for an unknown name and for a control of another type, so a caller that
    // dereferences the result relies on the name being that of an option.
    COptionUI* option(const std::wstring& name) { return dynamic_cast<COptionUI*>(find(name)); }
    // The page in front of the host and the named control clicked.
    void clickOn(Id page, const std::wstring& name) {
        // The page comes to the front before the click, even when the named control is one of the
        // host's own buttons. The page argument therefore also decides which page is showing when
        // such a button is pressed. A missing control ends only this helper with a failure; the
        // calling test runs on.
        host->tab->SelectItem(static_cast<int>(page));
        backend->pumpUntilIdle();
        CControlUI* control = find(name);
        ASSERT_NE(control, nullptr) << narrow(name);
        click(control);
        backend->pumpUntilIdle();
    }
    static std::string narrow(const std::wstring& text) { return sys::wideToUtf8(text); }

    // Null until open() has run.
    ContactsModuleHost* host = nullptr;
};

// Item A chosen, its colour page in front, its colour button marked and its picture in the preview.
void expectOnItemA(ContactsScreenPageTest& test, CModuleScreenPage* page, const ScreenPageSheet& sheet,
                   CPaintManagerUI& pm) {
    // These fatal checks leave only this function, so a test that calls it goes on with its next
    // page or step after a failure.
    ASSERT_NE(page->itemTab(), nullptr);
    ASSERT_NE(page->selectionTab(), nullptr);
    EXPECT_EQ(page->itemTab()->GetCurSel(), 0);
    EXPECT_EQ(page->selectionTab()->GetCurSel(), 0);
    auto* itemA = dynamic_cast<COptionUI*>(pm.FindControl(itemName(sheet, 0).c_str()));
    // The first select button of a sheet is taken to be the colour button and the second the
    // picture button; the tests depend on that order.
    auto* colourA = dynamic_cast<COptionUI*>(pm.FindControl(sheet.selectButtons[0].name));
    ASSERT_NE(itemA, nullptr);
    ASSERT_NE(colourA, nullptr);
    EXPECT_TRUE(itemA->IsSelected());
    EXPECT_TRUE(colourA->IsSelected());
    // The preview is compared with what item A itself shows, so this holds in either language.
    // Whether that picture is the right one for the language is checked by the tests themselves.
    EXPECT_STREQ(pm.FindControl(sheet.previewPicture)->GetBkImage(), itemA->GetBkImage());
    (void)test;
}

TEST_F(ContactsScreenPageTest, ReloadPutsEveryPageOnItemAWithItsPicture) {
    openTemplateTheme(kVersionVexo80);
    open();
    reload();
    // Moves each page to item B, so that the second reload has something to undo. Without this
    // step the test would pass even if a reload left the chosen item alone.
    for (Id id : kPages)
        clickOn(id, itemName(ContactsScreenPageSheetOf(id), 1));
    reload();
    for (Id id : kPages) {
        const ScreenPageSheet& sheet = ContactsScreenPageSheetOf(id);
        SCOPED_TRACE(narrow(sheet.layoutFile));
        expectOnItemA(*this, host->page(id), sheet, pm());
        const std::wstring preview = find(sheet.previewPicture)->GetBkImage();
        // The example's path is searched for inside the image string instead of compared with the
        // whole of it. The Chinese picture is expected because this test does not change the UI
        // language.
        EXPECT_NE(preview.find(examplePicture(itemName(sheet, 0), true)), std::wstring::npos) << narrow(preview);
    }
}

// Every item of every page: its item tab, its selection page and its picture in the preview.
TEST_F(ContactsScreenPageTest, ChoosingAnItemShowsItsSelectionPageAndPicture) {
    openTemplateTheme(kVersionVexo80);
    open();
    reload();
    for (Id id : kPages) {
        const ScreenPageSheet& sheet = ContactsScreenPageSheetOf(id);
        for (std::size_t item = 0; item < sheet.itemSelection.size(); ++item) {
            SCOPED_TRACE(narrow(itemName(sheet, item)));
            clickOn(id, itemName(sheet, item));
            EXPECT_EQ(host->page(id)->itemTab()->GetCurSel(), static_cast<int>(item));
            // The sheet gives the selection page for each item. It is not simply the item's
            // number, because the selection tab also holds the picture page.
            EXPECT_EQ(host->page(id)->selectionTab()->GetCurSel(), sheet.itemSelection[item]);
            EXPECT_STREQ(find(sheet.previewPicture)->GetBkImage(), find(itemName(sheet, item))->GetBkImage());
            EXPECT_NE(std::wstring(find(sheet.previewPicture)->GetBkImage())
                          .find(examplePicture(itemName(sheet, item), true)),
                      std::wstring::npos);
        }
    }
    // The module-global page marks the chosen item's colour button: item E, colour page E.
    clickOn(Id::moduleGlobal, L"ResContactsGlobalModulePreviewSelectItemE");
    // Item E is number 4 in the item tab but its colour page is number 5 in the selection tab.
    // Index 1 there is the page that the picture button opens, so the two tabs do not count in
    // step.
    EXPECT_EQ(host->page(Id::moduleGlobal)->itemTab()->GetCurSel(), 4);
    EXPECT_EQ(host->page(Id::moduleGlobal)->selectionTab()->GetCurSel(), 5);
    EXPECT_TRUE(option(L"ResContactsGlobalModuleSelectedItemEColorBtn")->IsSelected());
}

TEST_F(ContactsScreenPageTest, PictureButtonThenItemABringsBackTheColourPage) {
    openTemplateTheme(kVersionVexo80);
    open();
    reload();
    for (Id id : kPages) {
        const ScreenPageSheet& sheet = ContactsScreenPageSheetOf(id);
        SCOPED_TRACE(narrow(sheet.layoutFile));
        // Leaves item A chosen but replaces its colour page with the picture page. Clicking item A
        // again must then bring the colour page back, although the chosen item does not change.
        clickOn(id, sheet.selectButtons[1].name);
        EXPECT_EQ(host->page(id)->selectionTab()->GetCurSel(), 1);
        EXPECT_FALSE(option(sheet.selectButtons[0].name)->IsSelected());
        clickOn(id, itemName(sheet, 0));
        expectOnItemA(*this, host->page(id), sheet, pm());
    }
}

TEST_F(ContactsScreenPageTest, SelectionButtonsShowTheirPages) {
    openTemplateTheme(kVersionVexo80);
    open();
    reload();
    for (Id id : {Id::dialing, Id::list, Id::detail}) {
        const ScreenPageSheet& sheet = ContactsScreenPageSheetOf(id);
        for (std::size_t item = 0; item < sheet.itemSelection.size(); ++item) {
            clickOn(id, itemName(sheet, item));
            for (const ScreenSelectButton& button : sheet.selectButtons) {
                // A button that is hidden for the chosen item is passed over, since there is
                // nothing to click. The visible ones must each lead to the selection index that
                // their sheet entry gives.
                if (find(button.name)->IsVisible()) {
                    clickOn(id, button.name);
                    EXPECT_EQ(host->page(id)->selectionTab()->GetCurSel(), button.selectionIndex) << narrow(button.name);
                }
            }
        }
    }
}

TEST_F(ContactsScreenPageTest, LaterVersionItemsFollowTheOpenTheme) {
    struct Case {
        Id page;
        const wchar_t* control;
    };
    // An item's picture and its "_name" label are separate controls, so both are listed: a label
    // left behind without its picture, or the reverse, fails the test.
    const Case cases[] = {
        {Id::callSetting, L"ResContactsCallSettingPreviewSelectItemC"},
        {Id::callSetting, L"ResContactsCallSettingPreviewSelectItemD"},
        {Id::callSetting, L"ResContactsCallSettingPreviewSelectItemE"},
        {Id::callSetting, L"ResContactsCallSettingPreviewSelectItemC_name"},
        {Id::callSetting, L"ResContactsCallSettingPreviewSelectItemD_name"},
        {Id::callSetting, L"ResContactsCallSettingPreviewSelectItemE_name"},
        {Id::dialing, L"ResContacts_DialingPreviewSelectItemC"},
        {Id::dialing, L"ResContacts_DialingPreviewSelectItemC_name"},
        {Id::moduleGlobal, L"ResContactsGlobalModulePreviewSelectItemF"},
        {Id::moduleGlobal, L"ResContactsGlobalModulePreviewSelectItemF_name"},
    };
    // The window is opened before there is a theme, so the items have to adapt on reload and not
    // merely when the pages are made.
    open();
    struct Step {
        int version;
        bool shown;
    };
    // Going from 5.0 to 8.0 and back to 5.0 shows that the items can appear and can also be hidden
    // again after they were shown.
    for (const Step step : {Step{kVersionVexo50, false}, Step{kVersionVexo80, true}, Step{kVersionVexo50, false}}) {
        openTemplateTheme(step.version);
        reload();
        for (const Case& c : cases) {
            // In duilib a control inside a hidden tab page reports itself as not visible, so its
            // page has to be in front before the visibility is asked for.
            host->tab->SelectItem(static_cast<int>(c.page));
            backend->pumpUntilIdle();
            EXPECT_EQ(find(c.control)->IsVisible(), step.shown) << narrow(c.control) << " version " << step.version;
        }
    }
    // Without a theme every screen item shows; the module-global page keeps what it had.
    delete g_currentTheme;
    // Cleared before the reload, as the pointer would otherwise lead to a deleted theme. The last
    // step above hid item E with a 5.0 theme, so finding it visible below proves that this reload
    // changed it.
    g_currentTheme = nullptr;
    reload();
    host->tab->SelectItem(static_cast<int>(Id::callSetting));
    backend->pumpUntilIdle();
    EXPECT_TRUE(find(L"ResContactsCallSettingPreviewSelectItemE")->IsVisible());
}

TEST_F(ContactsScreenPageTest, ContactsButtonResetsOnlyTheDialingPage) {
    openTemplateTheme(kVersionVexo80);
    open();
    reload();
    // The list page is moved off item A first, so that a reset reaching too far would show. Its
    // item C has index 2 and selection page 3, and both must still be there at the end.
    clickOn(Id::list, L"ResContacts_ContactsListPreviewSelectItemC");
    clickOn(Id::dialing, L"ResContacts_DialingPreviewSelectItemB");
    ASSERT_EQ(host->page(Id::dialing)->itemTab()->GetCurSel(), 1);
    clickOn(Id::dialing, L"ResEditContactsBtn");
    expectOnItemA(*this, host->page(Id::dialing), ContactsScreenPageSheetOf(Id::dialing), pm());
    EXPECT_EQ(host->page(Id::list)->itemTab()->GetCurSel(), 2);
    EXPECT_EQ(host->page(Id::list)->selectionTab()->GetCurSel(), 3);
}

TEST_F(ContactsScreenPageTest, ExamplePicturesFollowTheUiLanguage) {
    openTemplateTheme(kVersionVexo80);
    open();
    // English comes first, then Chinese and English again, so the pictures have to change in both
    // directions.
    for (int language : {1, 0, 1}) {
        useLanguage(language);
        // The host sets the example pictures only on a reload, so changing the language alone
        // would leave the old ones in place.
        reload();
        for (Id id : kPages) {
            const ScreenPageSheet& sheet = ContactsScreenPageSheetOf(id);
            const std::wstring preview = find(sheet.previewPicture)->GetBkImage();
            // Language 0 is Chinese and 1 is English, hence the comparison that picks the expected
            // picture.
            EXPECT_NE(preview.find(examplePicture(itemName(sheet, 0), language == 0)), std::wstring::npos)
                << narrow(preview) << " language " << language;
        }
    }
}

// The host hands the call-settings page its three loads as the module page does; the arrow folder
// set before a load reaches the picture page, and the last one lasts into the next reload.
TEST_F(ContactsScreenPageTest, CallSettingsPassesTheArrowFolderOn) {
    openTemplateTheme(kVersionVexo80);
    open();
    auto* page = static_cast<CResEditCallSettingContacts*>(host->page(Id::callSetting));
    auto* pictures = static_cast<CResEditContactsCallSettingSelectAPicture*>(page->picturePage());
    ASSERT_NE(pictures, nullptr);
    EXPECT_EQ(page->pendingArrowFolder, -1);
    // An empty map is enough, because only the arrow folder is looked at here and not the listed
    // pictures.
    const StringMap none;
    page->LoadPictureEntry(none, "list_section_divider_vexo.9.png", true);
    // With nothing set beforehand the value is -1, and a load leaves the picture page at -1 too.
    EXPECT_EQ(pictures->arrowFolderStage(), -1);
    page->pendingArrowFolder = 0;
    page->LoadPictureEntry(none, "ic_arrow.png", false);
    EXPECT_EQ(pictures->arrowFolderStage(), 0);
    page->pendingArrowFolder = 1;
    page->LoadPictureEntry(none, "ic_arrow.png", false);
    EXPECT_EQ(pictures->arrowFolderStage(), 1);
    // The picture page is put on 0 behind the call-settings page's back. The next load, although
    // it names a divider and not the arrow, brings it back to 1: a load does not use up the
    // pending folder, it hands on the last one set.
    pictures->setArrowFolderStage(0);
    page->LoadPictureEntry(none, "list_section_divider_vexo.9.png", true);
    EXPECT_EQ(pictures->arrowFolderStage(), 1);
}

// The module page hands the four pages the theme's {"contacts","image"} children; each page's
// picture page lists the pictures of its screen from them.
TEST_F(ContactsScreenPageTest, PictureMapsReachThePicturePages) {
    ThemeResource* theme = openTemplateTheme(kVersionVexo80);
    open();
    const StringMap pictures = theme->getChildren({"contacts", "image"});
    // The call-settings page is left out because it is fed through LoadPictureEntry(), as the test
    // before this one shows.
    for (Id id : {Id::dialing, Id::list, Id::addContacts, Id::detail}) {
        auto* pictureList = static_cast<CPictureSelectPage*>(host->page(id)->picturePage());
        ASSERT_NE(pictureList, nullptr);
        host->page(id)->LoadPictureMap(pictures);
        EXPECT_FALSE(pictureList->entries().empty()) << static_cast<int>(id);
    }
}

TEST_F(ContactsScreenPageTest, EveryExamplePictureExists) {
    const PreviewPictureMap examples = ModulePreviewPictureMap(ContactsModulePageSheet().pictures);
    // These are non-fatal checks, so one run names each missing picture together with its control.
    // The program folder's path ends in a separator, which is why the picture's path can be
    // appended directly.
    for (const auto& [control, pairs] : examples)
        for (const auto& [chinese, english] : pairs)
            for (const std::wstring& picture : {chinese, english})
                EXPECT_TRUE(std::filesystem::is_regular_file(programFolder() + narrow(picture)))
                    << narrow(control) << ": " << narrow(picture);
}

class ModuleGlobalPageTest : public ContactsScreenPageTest {
protected:
    CResEditModuleGobleContacts* global() {
        return static_cast<CResEditModuleGobleContacts*>(host->page(Id::moduleGlobal));
    }
    // The colour the swatch would show for the text.
    static DWORD shownColour(std::string text) {
        // A probe control is coloured by the same helper as the swatches, so the expected value
        // follows the helper's own treatment of transparency and the tests need not repeat it.
        CControlUI probe;
        ShowColorOnControl(&probe, TextToColor(text));
        return probe.GetBkColor();
    }
    // A swatch clicked (a swatch may lie outside the visible part of its list) and the colour
    // dialog answered: typed and confirmed, or cancelled.
    void pick(const std::wstring& swatch, const wchar_t* typed) {
        // The answer is registered before the click, because the modal dialog runs inside the
        // click's handling and must find its answer waiting. A null text means cancel.
        backend->expectModal([&](HWND dialog) {
            if (typed == nullptr) {
                backend->click(win::GetDlgItem(dialog, win::IDCANCEL), 3, 3);
                return;
            }
            HWND field = win::GetDlgItem(dialog, kColorPickerHexFieldId);
            backend->click(field, 2, 2);
            // Selecting from 0 to -1 marks the whole field, so the typed text replaces the old
            // colour instead of being inserted into it.
            win::SendMessageW(field, win::EM_SETSEL, 0, -1);
            backend->typeText(field, typed);
            backend->click(win::GetDlgItem(dialog, win::IDOK), 3, 3);
        });
        // The click is sent as a notification and not by mouse position, so it also reaches a
        // swatch that is scrolled out of sight.
        pm().SendNotify(find(swatch), DUI_MSGTYPE_CLICK);
        backend->pumpUntilIdle();
        // Nothing left pending proves that the dialog really opened and was answered. Otherwise a
        // swatch that ignored the click could pass for one that was cancelled.
        EXPECT_EQ(backend->pendingModalActions(), 0u);
    }
    // Reads the open theme's value in memory, not its files, and needs a theme to be open.
    std::string stored(const std::string& resource) {
        return g_currentTheme->getValue({"contacts", "commonSetting", "text"}, resource);
    }
};

TEST_F(ModuleGlobalPageTest, TabButtonShowsItemAAndPaintsTheStoredColours) {
    ThemeResource* theme = openTemplateTheme(kVersionVexo80);
    open();
    reload();
    // Item C is chosen first, so the goblet button has a choice to undo.
    clickOn(Id::moduleGlobal, L"ResContactsGlobalModulePreviewSelectItemC");
    clickOn(Id::moduleGlobal, L"ResEditContactsGobletBtn");
    expectOnItemA(*this, global(), ContactsScreenPageSheetOf(Id::moduleGlobal), pm());
    const StringMap colours = theme->getChildren({"contacts", "commonSetting", "text"});
    int painted = 0;
    for (const ContactsGlobalElement& element : ContactsGlobalElements()) {
        const auto value = colours.find(element.resource);
        // Swatches whose resource the theme does not hold are passed over; they have no stored
        // colour to compare with.
        if (value == colours.end())
            continue;
        EXPECT_EQ(find(sys::utf8ToWide(element.button))->GetBkColor(), shownColour(value->second)) << element.button;
        ++painted;
    }
    // Guards the loop above: if the names in the table and in the theme stopped matching, nearly
    // all swatches would be skipped and the test would otherwise still pass.
    EXPECT_GT(painted, 60);
}

TEST_F(ModuleGlobalPageTest, PickedColourIsStoredAndCommitted) {
    openTemplateTheme(kVersionVexo80);
    open();
    reload();
    const std::wstring swatch = L"listContactsGlobalModule_selectItemB_element_line_1_btn_1";
    EXPECT_EQ(find(swatch)->GetToolTip(), GetLanguageText(L"globalmodule_vexo_list_separator_default_context"));
    // Two empty texts would also be equal, so the check above needs this one beside it.
    EXPECT_FALSE(find(swatch)->GetToolTip().IsEmpty());
    // The colour is typed as eight hex digits without a leading "#"; the theme stores it with one.
    pick(swatch, L"80123456");
    EXPECT_EQ(stored("vexo_list_separator_default"), "#80123456");
    EXPECT_EQ(find(swatch)->GetBkColor(), shownColour("#80123456"));
    // Committed: the theme's files hold it.
    bool written = false;
    // Searching for the name with its closing quote and the value up to the next tag ties the
    // colour to this resource, so the same colour under another name does not count.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(programFolder() + "res/"))
        if (entry.is_regular_file() &&
            TempDir::read(entry.path().string()).find("\"vexo_list_separator_default\">#80123456<") != std::string::npos)
            written = true;
    EXPECT_TRUE(written);
}

TEST_F(ModuleGlobalPageTest, CancelledOrRefusedPicksChangeNothing) {
    openTemplateTheme(kVersionVexo80);
    open();
    reload();
    clickOn(Id::moduleGlobal, L"ResEditContactsGobletBtn");
    const std::wstring kept = L"listContactsGlobalModule_selectItemB_element_line_2_btn_1";
    // Remembered before the dialog opens, since the swatch must look the same after the cancel.
    const DWORD keptLook = find(kept)->GetBkColor();
    pick(kept, nullptr);
    EXPECT_EQ(stored("vexo_text_dark"), "#D8242424");
    EXPECT_EQ(find(kept)->GetBkColor(), keptLook);
    // The template's colours lack "sub_tab_title_selected_vexo": the refresh leaves its swatch as the
    // layout gave it.
    const std::wstring lacking = L"listContactsGlobalModule_selectItemA_element_line_1_btn_5";
    EXPECT_EQ(find(lacking)->GetBkColor(), 0xFFFFFFFFu);
    // A pick whose write is refused (here: no theme open) leaves the swatch's old look.
    delete g_currentTheme;
    // The dialog still opens and is confirmed without a theme, as pick() checks. The typed green
    // differs from the swatch's white, so a colour shown in spite of the refused write would be
    // noticed.
    g_currentTheme = nullptr;
    pick(lacking, L"ff00ff00");
    EXPECT_EQ(find(lacking)->GetBkColor(), 0xFFFFFFFFu);
    // A click on a name that is not a swatch opens no dialog (an unexpected one fails the test).
    clickOn(Id::moduleGlobal, L"otherButton");
    clickOn(Id::moduleGlobal, L"ResContactsGlobalModulePreviewSelectItemB_name");
}

// The theme takes the colour but its file cannot be written (a folder stands in the place of every
// file that holds the colour): the designer is warned and the swatch keeps its old look.
TEST_F(ModuleGlobalPageTest, AColourFileThatCannotBeWrittenWarnsAndShowsNothing) {
    openTemplateTheme(kVersionVexo80);
    open();
    reload();
    const std::wstring swatch = L"listContactsGlobalModule_selectItemB_element_line_1_btn_1";
    // Built from the value now stored, in the form in which the files hold it, so the search finds
    // the files that a new colour would have to be written to.
    const std::string line = "\"vexo_list_separator_default\">" + stored("vexo_list_separator_default") + "<";
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(programFolder() + "res/"))
        if (entry.is_regular_file() && TempDir::read(entry.path().string()).find(line) != std::string::npos)
            files.push_back(entry.path().string());
    // With no file found, nothing would be blocked below, and the write would succeed for a reason
    // that has nothing to do with the test.
    ASSERT_FALSE(files.empty());
    // The files are changed only after the search has ended, so the folder walk does not run over
    // entries that are being replaced. Each file must go before a folder can take its name.
    for (const std::string& file : files) {
        std::filesystem::remove(file);
        std::filesystem::create_directory(file);
    }
    const DWORD before = find(swatch)->GetBkColor();
    std::vector<std::wstring> boxes;
    // pick() does not fit here: it expects no modal window to be left once the colour dialog is
    // answered, while this click leads to two. Both answers are registered before the click, in
    // the order in which the windows appear.
    backend->expectModal([&](HWND dialog) {
        HWND field = win::GetDlgItem(dialog, kColorPickerHexFieldId);
        backend->click(field, 2, 2);
        win::SendMessageW(field, win::EM_SETSEL, 0, -1);
        backend->typeText(field, L"80123456");
        backend->click(win::GetDlgItem(dialog, win::IDOK), 3, 3);
    });
    backend->expectModal([&](HWND box) {
        ShownMessageBox shown;
        EXPECT_TRUE(readMessageBox(box, shown));
        boxes.push_back(shown.text);
        pressMessageBoxOk(*backend, box);
    });
    pm().SendNotify(find(swatch), DUI_MSGTYPE_CLICK);
    backend->pumpUntilIdle();
    EXPECT_EQ(backend->pendingModalActions(), 0u);
    // Comparing the whole list checks the text and also that exactly one warning was shown.
    EXPECT_EQ(boxes, std::vector<std::wstring>{GetLanguageText(kColorWriteFailedKey)});
    EXPECT_EQ(find(swatch)->GetBkColor(), before);
}

// Every swatch gets a tooltip from its resource's key in both languages.
TEST_F(ModuleGlobalPageTest, EverySwatchHasItsTooltip) {
    openTemplateTheme(kVersionVexo80);
    open();
    for (int language : {0, 1}) {
        useLanguage(language);
        // The swatches are checked after a reload in each language, so a tooltip missing in only
        // one of them is found too.
        reload();
        for (const ContactsGlobalElement& element : ContactsGlobalElements()) {
            CControlUI* swatch = find(sys::utf8ToWide(element.button));
            ASSERT_NE(swatch, nullptr) << element.button;
            EXPECT_FALSE(swatch->GetToolTip().IsEmpty()) << element.button << " language " << language;
        }
    }
}

// Pictures for a person to look at: the call-settings and module-global pages in both languages,
// relabelled as the main window does, on a VEXO8.0 theme.
TEST_F(ContactsScreenPageTest, PicturesOfThePages) {
    openTemplateTheme(kVersionVexo80);
    open();
    for (int language : {0, 1}) {
        showLanguage(language);
        reload();
        for (Id id : {Id::callSetting, Id::moduleGlobal}) {
            host->tab->SelectItem(static_cast<int>(id));
            // This button puts the module-global page in front whichever page was showing, so the
            // call-settings page has to be brought back afterwards.
            clickOn(id, L"ResEditContactsGobletBtn");
            if (id == Id::callSetting)
                host->tab->SelectItem(static_cast<int>(id));
            clickOn(id, itemName(ContactsScreenPageSheetOf(id), 1));
            // The name is made of the page and the language, for example
            // "contacts_callsetting_ch.png" for language 0, so the four pictures do not overwrite
            // one another.
            savePicture(hwnd, std::string("contacts_") + (id == Id::callSetting ? "callsetting" : "moduleglobal") +
                                  (language == 0 ? "_ch" : "_en") + ".png");
            EXPECT_LAYOUT_CLEAN(pm().GetRoot());
        }
    }
}

}  // namespace
}  // namespace zth::test
